// The download itself, over libcurl. Only http and https are allowed, no
// redirects are followed, the body is capped and the whole transfer is timed.
#include "services/ThemesDownload.h"

#include "lmsdk/LMCloudSyncSuite.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>

namespace lumarch::host {
namespace {

struct Transfer {
    std::string body;
    std::size_t cap = 0;
    bool overflow = false;
    const std::atomic<bool>* cancel = nullptr;
};

size_t onData(char* data, size_t size, size_t count, void* user)
{
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    if (t->body.size() + n > t->cap) {
        t->overflow = true;
        return 0;  // ends the transfer with a write error
    }
    t->body.append(data, n);
    return n;
}

int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<Transfer*>(user)->cancel->load() ? 1 : 0;
}

// Only a declared JSON media type ("application/json", or a "+json" suffix), parameters
// such as the charset aside; an answer that does not say what it is is not taken on trust.
bool isJsonType(const char* type)
{
    if (!type) return false;
    std::string t(type);
    t = t.substr(0, t.find(';'));
    std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    const auto first = t.find_first_not_of(" \t");
    const auto last = t.find_last_not_of(" \t");
    t = first == std::string::npos ? std::string() : t.substr(first, last - first + 1);
    const std::string suffix = "+json";
    return t == "application/json" ||
           (t.size() > suffix.size() && t.compare(t.size() - suffix.size(), suffix.size(), suffix) == 0);
}

void initialiseOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

DownloadResult downloadThemes(const std::string& url, const DownloadLimits& limits, const std::atomic<bool>& cancel)
{
    DownloadResult r;
    initialiseOnce();
    CURL* curl = curl_easy_init();
    if (!curl) {
        r.result = kLMThemesNetworkFailure;
        r.error = "the HTTP client could not start";
        return r;
    }
    Transfer t;
    t.cap = limits.maxBytes;
    t.cancel = &cancel;
    char message[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // worker threads must not get alarms
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, limits.timeoutMs);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, limits.timeoutMs);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onData);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &t);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, message);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "lumarch");

    CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    char* type = nullptr;
    curl_easy_getinfo(curl, CURLINFO_CONTENT_TYPE, &type);
    r.httpStatus = int32_t(status);
    bool json = isJsonType(type);
    std::string typeText = type ? type : "";
    curl_easy_cleanup(curl);  // `type` belonged to the handle

    r.error = message[0] ? message : curl_easy_strerror(code);
    switch (code) {
    case CURLE_OK: break;
    case CURLE_ABORTED_BY_CALLBACK: r.result = kLMThemesCancelled; return r;
    case CURLE_COULDNT_CONNECT: r.result = kLMThemesConnectionRefused; return r;
    case CURLE_OPERATION_TIMEDOUT: r.result = kLMThemesTimedOut; return r;
    case CURLE_WRITE_ERROR:
        r.result = t.overflow ? kLMThemesTooLarge : kLMThemesNetworkFailure;
        if (t.overflow) r.error = "the answer is larger than " + std::to_string(limits.maxBytes) + " bytes";
        return r;
    default: r.result = kLMThemesNetworkFailure; return r;
    }
    r.error.clear();
    // The list of themes is the body of a 200; any other status, 204 and 206 included, is not.
    if (status != 200) {
        r.result = kLMThemesHttpStatus;
        r.error = "the server answered " + std::to_string(status);
        return r;
    }
    if (!json) {
        r.result = kLMThemesNotJson;
        r.error = typeText.empty() ? "the answer has no content type" : "the answer is " + typeText + ", not JSON";
        return r;
    }
    r.body = std::move(t.body);
    return r;
}

}  // namespace lumarch::host
