/*
 * Checks the layout, the indentation and the closed state of the trace log, mostly by reading back
 * the file it writes. The log has to be closed before its lines are read, which closeAndRead does
 * in one step.
 */
#include "QLN/Common/TraceLog.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

#include <sstream>
#include <thread>

using namespace Testing;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::MatchesRegex;

namespace {

std::vector<std::string> closeAndRead(const std::string& path)
{
    TraceLog::Close();
    std::vector<std::string> lines;
    std::istringstream text(readFile(path));
    for (std::string line; std::getline(text, line);) {
        lines.push_back(line);
    }
    return lines;
}

} // namespace

TEST(TraceLog, WritesFixedColumnsIntoAFreshFile)
{
    const std::string path = makeFolder() + "/QLN.log";
    // The text of an earlier run must be gone: the two writes leave exactly two lines.
    writeFile(path, "the last run\n");
    TraceLog::Open(path);
    TraceLog::Write("/a/b/File", "run", 12, 0, "value=%d", 7);
    // The name has 61 characters, too many for its column, so it keeps its last 57 behind three
    // dots, 60 in all.
    TraceLog::Write("F", ("head" + std::string(57, 'x')).c_str(), 1, 0, "%s",
                    std::string(20'000, 'y').c_str());

    const auto lines = closeAndRead(path);
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_THAT(
        lines[0],
        MatchesRegex(
            "[0-9/]{10} [0-9:]{8}\\.[0-9]{3}\tFile   12 - run\\(\\) {63}\t0x[0-9a-f]{4,}\t {10}\tvalue=7"));
    EXPECT_THAT(lines[1], HasSubstr("- ..." + std::string(57, 'x') + "()"));
}

TEST(TraceLog, ScopesIndentTheirOwnThreadOnly)
{
    const std::string path = makeFolder() + "/QLN.log";
    TraceLog::Open(path);
    {
        TRACE_SCOPE();
        TRACE_SCOPE("depth=%d", 2);
        // Depth is kept for each thread, so this line is not indented although two scopes are open
        // here.
        std::thread([] { TRACE_LOG("elsewhere"); }).join();
        TRACE_LOG("inside");
    }
    TRACE_LOG("after");

    // Scopes end in reverse order, so the inner end line, indented by 2, comes before the outer
    // one.
    EXPECT_THAT(closeAndRead(path),
                ElementsAre(MatchesRegex(".*\t[0-9]{10}\t>>>\t"), EndsWith("\t  >>>\tdepth=2"),
                            EndsWith("\telsewhere"), EndsWith("\t    inside"),
                            MatchesRegex(".*\t  <<<\t[0-9]+ mSec"), MatchesRegex(".*\t<<<\t[0-9]+ mSec"),
                            EndsWith("\tafter")));
}

TEST(TraceLog, FormatsNothingWhileClosed)
{
    // The folder does not exist, so the log stays closed. The macros must then leave their
    // arguments unevaluated, which the counter shows.
    TraceLog::Open(home() + "/no such folder/QLN.log");
    int evaluations = 0;
    TRACE_SCOPE("%d", ++evaluations);
    TRACE_LOG("%d", ++evaluations);
    EXPECT_EQ(evaluations, 0);
}
