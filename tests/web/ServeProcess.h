// `lumarch serve` as a child process with a home of its own, and an HTTP client that
// talks to it as the page does.
#pragma once

#include <httplib.h>
#include <rapidjson/document.h>

#include <string>
#include <sys/types.h>

namespace lumarch::test {

class ServeProcess {
public:
    // `preferences`, when given, is the home's preferences.json before the host starts.
    explicit ServeProcess(const std::string& preferences = {});
    ~ServeProcess();  // SIGKILL when still running

    int port() const { return port_; }
    pid_t pid() const { return pid_; }
    const std::string& token() const { return token_; }
    const std::string& home() const { return home_; }
    // What stderr said so far (the child's errors).
    std::string errors() const;

    // A client with the page's headers (Host is set by the client from the address).
    httplib::Client client() const;
    httplib::Headers headers() const { return {{"X-Lumarch-Token", token_}}; }

    // JSON of a GET with the page's token; fails the test when the status differs.
    rapidjson::Document get(const std::string& path, int status = 200) const;
    // POST /api/run; the reply's JSON.
    rapidjson::Document run(const std::string& verb, const std::string& args, int status = 200) const;

    // SIGTERM, then the exit status (or -1 on a signal or a time-out).
    int terminate();

private:
    pid_t pid_ = -1;
    int port_ = 0;
    std::string token_, home_, errorFile_;
};

rapidjson::Document parse(const std::string& json);
std::string text(const rapidjson::Value& v);  // the JSON of a value

}  // namespace lumarch::test
