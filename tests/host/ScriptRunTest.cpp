// How a script run reacts to lines that cannot run: it stops at the first, or with
// keep-going reports each and carries on, failing the run as a whole.
#include "app/Script.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace lumarch;

namespace {

// What a run wrote to each stream, and the status it returned.
struct Outcome {
    std::string out;
    std::string err;
    int status = 0;
};

// Each call builds its own Host, context and engine with two verbs. say echoes its text argument,
// which must be a string, and explode always throws. The script is read from a string stream.
Outcome runScript(const std::string& text, bool keepGoing)
{
    host::Host host;
    app::ScriptContext ctx{host};
    app::ScriptEngine engine;
    engine.addVerb("say", [](const rapidjson::Value& args, app::ScriptContext&, rapidjson::Document& out) {
        out.AddMember("said", rapidjson::Value(app::requireString(args, "text").c_str(), out.GetAllocator()),
                      out.GetAllocator());
    });
    engine.addVerb("explode", [](const rapidjson::Value&, app::ScriptContext&, rapidjson::Document&) {
        throw std::runtime_error("the verb gave up");
    });
    std::istringstream script(text);
    std::ostringstream out, err;
    Outcome r;
    r.status = engine.run(script, ctx, out, err, keepGoing);
    r.out = out.str();
    r.err = err.str();
    return r;
}

// The second, fifth and sixth lines fail, for an unknown verb, a throwing verb and a wrong
// argument type. The comment still counts as a line, so reported numbers follow the text.
const char* kScript = "say {\"text\": \"one\"}\n"
                      "nonsense {}\n"
                      "# a comment keeps its line number\n"
                      "say {\"text\": \"two\"}\n"
                      "explode\n"
                      "say {\"text\": 3}\n"
                      "say {\"text\": \"three\"}\n";

}  // namespace

TEST(ScriptRun, StopsAtTheFirstLineThatCannotRun)
{
    Outcome r = runScript(kScript, false);
    // The run stops at the unknown verb: only the first say runs, and only one error is written.
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "{\"said\":\"one\"}\n");
    EXPECT_EQ(r.err, "{\"error\":\"unknown verb \\\"nonsense\\\"\",\"line\":2}\n");
}

TEST(ScriptRun, KeepGoingReportsEveryFailureWithTheSameTextAndRunsTheRest)
{
    Outcome r = runScript(kScript, true);
    // With keep-going every good line runs, yet the status is still 1 because some lines failed.
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "{\"said\":\"one\"}\n{\"said\":\"two\"}\n{\"said\":\"three\"}\n");
    EXPECT_EQ(r.err, "{\"error\":\"unknown verb \\\"nonsense\\\"\",\"line\":2}\n"
                     "{\"error\":\"the verb gave up\",\"line\":5}\n"
                     "{\"error\":\"argument \\\"text\\\" must be a string\",\"line\":6}\n");
}

TEST(ScriptRun, KeepGoingSucceedsWhenEveryLineRuns)
{
    // Blank and comment lines are not failures, so the status is 0 and err stays empty.
    Outcome r = runScript("say {\"text\": \"only\"}\n\n# nothing else\n", true);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "{\"said\":\"only\"}\n");
    EXPECT_EQ(r.err, "");
}
