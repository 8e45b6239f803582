/*
 * Runs the server binary as a child process for the tests and wraps JSON helpers around it. The
 * constructor makes a fresh temporary home, can write a preferences file into it, and then starts
 * the binary on port 0. It blocks until the child's first stdout line gives the port and the
 * token. client, get and run then talk to that port. terminate asks for a clean exit, and the
 * destructor kills whatever still runs and removes the home.
 */
#include "ServeProcess.h"

#include <gtest/gtest.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace lumarch::test {

// A parse error is recorded as a test failure, but the document is still returned so the test can
// go on.
rapidjson::Document parse(const std::string& json)
{
    rapidjson::Document d;
    d.Parse(json.c_str());
    EXPECT_FALSE(d.HasParseError()) << json;
    return d;
}

std::string text(const rapidjson::Value& v)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
    v.Accept(w);
    return buffer.GetString();
}

ServeProcess::ServeProcess(const std::string& preferences)
{
    // mkdtemp replaces the X's in place, so the array must be writable.
    char home[] = "/tmp/lumarch_serve_test.XXXXXX";
    if (!mkdtemp(home)) throw std::runtime_error("no temporary home");
    home_ = home;
    if (!preferences.empty()) std::ofstream(home_ + "/preferences.json") << preferences;
    errorFile_ = home_ + "/stderr.txt";
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("no pipe");
    const std::string binary = std::string(LUMARCH_BINARY_DIR) + "/bin/lumarch";
    const std::string document = std::string(LUMARCH_SOURCE_DIR) + "/examples/swatches.lm";
    pid_ = fork();
    // In the child, stdout goes to the pipe and stderr to the file that errors() reads; a failed
    // exec ends with 127.
    if (pid_ == 0) {
        dup2(out[1], 1);
        close(out[0]);
        close(out[1]);
        FILE* err = std::fopen(errorFile_.c_str(), "w");
        if (err) dup2(fileno(err), 2);
        setenv("LUMARCH_HOME", home_.c_str(), 1);
        execl(binary.c_str(), binary.c_str(), "serve", "--port", "0", "--doc", document.c_str(), nullptr);
        _exit(127);
    }
    // The parent closes its write end, so if the child dies without printing a line, read sees end
    // of file instead of blocking.
    close(out[1]);
    // The first line names the address and the token.
    std::string line;
    char c;
    while (read(out[0], &c, 1) == 1 && c != '\n') line += c;
    close(out[0]);
    const std::string prefix = "lumarch: serving http://127.0.0.1:";
    if (line.rfind(prefix, 0) != 0) throw std::runtime_error("lumarch serve said: " + line + errors());
    auto rest = line.substr(prefix.size());
    // stoi stops at the first non-digit. For a rest beginning 54321 and ending #token=abc, the
    // port is 54321 and the token, taken 7 characters past the marker's start, is abc.
    port_ = std::stoi(rest);
    auto at = rest.find("#token=");
    if (at == std::string::npos) throw std::runtime_error("no token in: " + line);
    token_ = rest.substr(at + 7);
}

ServeProcess::~ServeProcess()
{
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    std::error_code ec;
    std::filesystem::remove_all(home_, ec);
}

std::string ServeProcess::errors() const
{
    std::ifstream in(errorFile_);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

httplib::Client ServeProcess::client() const
{
    httplib::Client c("127.0.0.1", port_);
    c.set_read_timeout(60, 0);
    return c;
}

rapidjson::Document ServeProcess::get(const std::string& path, int status) const
{
    auto res = client().Get(path.c_str(), headers());
    if (!res) {
        // A missing answer becomes a failure plus a JSON null, so callers indexing the result see
        // a Null value.
        ADD_FAILURE() << "no answer to " << path;
        return parse("null");
    }
    EXPECT_EQ(res->status, status) << path << ": " << res->body;
    return parse(res->body);
}

rapidjson::Document ServeProcess::run(const std::string& verb, const std::string& args, int status) const
{
    auto body = R"({"verb": ")" + verb + R"(", "args": )" + args + "}";
    auto res = client().Post("/api/run", headers(), body, "application/json");
    if (!res) {
        ADD_FAILURE() << "no answer to " << verb;
        return parse("null");
    }
    EXPECT_EQ(res->status, status) << verb << " " << args << ": " << res->body;
    return parse(res->body);
}

int ServeProcess::terminate()
{
    if (pid_ <= 0) return -1;
    kill(pid_, SIGTERM);
    int status = 0;
    // Polls up to 200 times, 50 ms apart, about 10 s. pid_ is cleared only once the child is
    // reaped, so a child that outlives the loop is still killed by the destructor; a death by
    // signal gives -1.
    for (int i = 0; i < 200; ++i) {
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return -1;
}

}  // namespace lumarch::test
