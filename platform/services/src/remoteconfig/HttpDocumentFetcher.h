#pragma once

#include <cstddef>
#include <string>
#include <variant>

#include "services/remoteconfig/RemoteConfigError.h"

namespace services {

// One GET through libcurl with the peer's certificate and host name verified, a time-out and a cap
// on the body. Only https is spoken unless plain http is allowed for a test; a redirect may not
// leave the allowed schemes.
class HttpDocumentFetcher {
public:
    struct Request {
        std::string url;
        bool allowPlainHttp = false;
        double timeoutSeconds = 15.0;
        std::size_t maxBytes = 1024 * 1024;
    };

    static std::variant<std::string, RemoteConfigError> get(const Request& request);
};

}  // namespace services
