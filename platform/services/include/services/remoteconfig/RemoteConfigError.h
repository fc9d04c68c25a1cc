#pragma once

#include <string>

namespace services {

struct RemoteConfigError {
    enum class Code {
        noSource,       // nothing configured to fetch from
        refusedSource,  // a source that is not allowed (plain http, a relative path, another scheme)
        transport,      // the connection, TLS, a time-out or reading the file failed
        httpStatus,     // the server answered with something other than 200
        tooLarge,       // the document passed the size cap
        malformed,      // not one flat JSON object of texts in UTF-8
    };

    Code code;
    std::string message;
};

}  // namespace services
