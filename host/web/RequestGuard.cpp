#include "web/RequestGuard.h"

#include <random>

namespace lumarch::web {

bool sameInConstantTime(const std::string& a, const std::string& b)
{
    // The length of a token is no secret; its characters are.
    if (a.size() != b.size()) return false;
    unsigned char diff = 0;
    for (size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

std::string newToken()
{
    std::random_device device;
    static const char kDigits[] = "0123456789abcdef";
    std::string token;
    while (token.size() < 32) {
        uint32_t bits = device();
        for (int i = 0; i < 8 && token.size() < 32; ++i, bits >>= 4) token += kDigits[bits & 0xf];
    }
    return token;
}

RequestGuard::RequestGuard(int port, std::string token) : port_(port), token_(std::move(token)) {}

bool RequestGuard::ownAddress(const std::string& hostAndPort) const
{
    const std::string port = ":" + std::to_string(port_);
    return hostAndPort == "127.0.0.1" + port || hostAndPort == "localhost" + port;
}

std::optional<Refusal> RequestGuard::check(const RequestFacts& request) const
{
    // A name that resolves here but is not ours is a page rebinding its own name to us.
    if (!request.host || !ownAddress(*request.host)) return Refusal{403, "the Host header does not name this server"};
    if (request.origin && !(request.origin->rfind("http://", 0) == 0 && ownAddress(request.origin->substr(7))))
        return Refusal{403, "requests from another origin are refused"};
    if (request.path.rfind("/api/", 0) == 0) {
        if (!request.token) return Refusal{403, "the request carries no token"};
        if (!sameInConstantTime(*request.token, token_)) return Refusal{403, "the token is wrong"};
    }
    // The page's bodies are small and say their length; a body in chunks could be any size.
    if (request.transferEncoding) return Refusal{411, "a body must come with its length"};
    if (request.contentLength) {
        const auto& text = *request.contentLength;
        if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
            return Refusal{400, "the body's length is not a number"};
        if (text.size() > 12 || std::stoull(text) > kMaxBody) return Refusal{413, "the request's body is over 64 KiB"};
    }
    return std::nullopt;
}

}  // namespace lumarch::web
