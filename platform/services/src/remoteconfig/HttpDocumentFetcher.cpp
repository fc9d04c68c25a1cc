/*
 * Performs one blocking GET with libcurl and returns either the body text or a RemoteConfigError.
 * get() refuses URLs outside the allowed schemes before libcurl is touched, then sets up a fresh
 * easy handle. Its write callback appends into a Body until the byte cap is reached. The outcome
 * is mapped in a fixed order: cap exceeded, transport failure, then any status other than 200.
 */
#include "remoteconfig/HttpDocumentFetcher.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace services {
namespace {

// Target of the write callback: text grows across callbacks, and overflowed records that the cap,
// not the network, ended the transfer.
struct Body {
    std::string text;
    std::size_t maxBytes;
    bool overflowed = false;
};

std::size_t appendToBody(char* data, std::size_t size, std::size_t count, void* userData) {
    auto* body = static_cast<Body*>(userData);
    const std::size_t bytes = size * count;
    // Example: with maxBytes 1024, 1000 bytes held and a 100-byte chunk, 1100 exceeds 1024, so the
    // chunk is dropped whole and the transfer stops.
    if (body->text.size() + bytes > body->maxBytes) {
        body->overflowed = true;
        return 0;  // anything but `bytes` makes libcurl stop the transfer
    }
    body->text.append(data, bytes);
    return bytes;
}

void initializeCurlOnce() {
    static std::once_flag once;
    // curl_global_init is not thread-safe and must come before curl_easy_init; call_once makes
    // concurrent first fetches wait on a single init.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

RemoteConfigError error(RemoteConfigError::Code code, std::string message) {
    return RemoteConfigError{code, std::move(message)};
}

}  // namespace

std::variant<std::string, RemoteConfigError> HttpDocumentFetcher::get(const Request& request) {
    const bool https = request.url.starts_with("https://");
    const bool http = request.url.starts_with("http://");
    // A plain http URL passes only when allowPlainHttp is set; every other scheme is refused here.
    if (!https && !(http && request.allowPlainHttp)) {
        return error(RemoteConfigError::Code::refusedSource, "only https sources are fetched");
    }
    initializeCurlOnce();
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) return error(RemoteConfigError::Code::transport, "could not start a transfer");

    // The same list bounds the first request and each redirect, so a redirect from https to http
    // fails unless plain http is allowed.
    const char* protocols = request.allowPlainHttp ? "http,https" : "https";
    // Example: 15.0 seconds becomes 15000 ms, which bounds both the connect phase and the whole
    // transfer.
    const auto timeoutMs = static_cast<long>(request.timeoutSeconds * 1000.0);
    Body body{{}, request.maxBytes};
    char message[CURL_ERROR_SIZE] = {};
    CURL* handle = curl.get();
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, protocols);
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL,
                     1L);  // time-outs without signals: we are not on the main thread
    // Lets libcurl refuse early when the server declares a larger size; bodies of undeclared size
    // are still stopped by appendToBody.
    curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBytes));
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &appendToBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, message);
    curl_easy_setopt(handle, CURLOPT_USERAGENT, "Vistrel");

    const CURLcode result = curl_easy_perform(handle);
    // Checked before result, because an overflow makes libcurl report a write error that must
    // still read as tooLarge.
    if (body.overflowed || result == CURLE_FILESIZE_EXCEEDED) {
        return error(RemoteConfigError::Code::tooLarge, "the document is larger than the cap");
    }
    if (result != CURLE_OK) {
        // The error buffer holds libcurl's detailed text when it wrote one; otherwise the generic
        // text for the code is used.
        return error(RemoteConfigError::Code::transport, message[0] ? message : curl_easy_strerror(result));
    }
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    // Redirects are followed, so this is the final response's status; any other status, 204
    // included, counts as an error.
    if (status != 200) {
        return error(RemoteConfigError::Code::httpStatus, "the server answered " + std::to_string(status));
    }
    return std::move(body.text);
}

}  // namespace services
