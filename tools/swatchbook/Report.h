#pragma once
// Where the tool's answers go: JSON to standard output on success, a sentence
// to standard error on failure. Scripts that want failures as JSON too ask
// for them with --json-errors.

#include <optional>
#include <string>

namespace swatchbook {

namespace Exit {
constexpr int Ok = 0, Failed = 1, Usage = 2;
}

class Report {
public:
    explicit Report(bool jsonErrors = false) : jsonErrors_(jsonErrors) {}
    // Prints one line of JSON to standard output.
    void Json(const std::string& line) const;
    // Prints "swatchbook: SENTENCE" to standard error (and, with
    // --json-errors, {"error":...,"exit":...,"result":...} to standard
    // output) and returns `exit`.
    int Fail(int exit, const std::string& sentence, std::optional<int> result = std::nullopt) const;

private:
    bool jsonErrors_;
};

}  // namespace swatchbook
