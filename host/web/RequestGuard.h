// What every request must show before the server does anything for it: its Host names
// this server, its Origin (when it has one) is this server, an API request carries the
// token, and its body is small. A browser reaches the server from any page its user visits.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>

namespace lumarch::web {

struct Refusal {
    int status = 403;
    std::string error;
};

struct RequestFacts {
    std::string path;
    std::optional<std::string> host, origin, token;
    std::optional<std::string> contentLength, transferEncoding;
};

class RequestGuard {
public:
    static constexpr size_t kMaxBody = 64 * 1024;

    RequestGuard(int port, std::string token);
    // Nothing when the request may go on.
    std::optional<Refusal> check(const RequestFacts& request) const;
    const std::string& token() const { return token_; }

private:
    bool ownAddress(const std::string& hostAndPort) const;
    int port_;
    std::string token_;
};

// Equal texts, in a time that does not tell how much of them matched.
bool sameInConstantTime(const std::string& a, const std::string& b);
// 32 hexadecimal digits from the system's random device.
std::string newToken();

}  // namespace lumarch::web
