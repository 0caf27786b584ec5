/*
 * Checks the command line parser on its own, without starting a game. Two tables drive most of it:
 * one pairs accepted arguments with a check on the parsed options, the other pairs refused
 * arguments with a part of the error message. The remaining tests cover the argc and argv form and
 * the help text. A result is either ok, with options to read, or carries an error that names the
 * problem.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/CommandLine.h"

namespace {

// The span covers the parameter's own vector, which lives until Parse has returned. The text
// behind the views belongs to the caller.
CommandLine::Result ParseArgs(std::vector<std::string_view> args) {
    return CommandLine::Parse(std::span<const std::string_view>(args));
}

}  // namespace

TEST(CommandLine, GoodArguments) {
    using Options = CommandLine::Options;
    struct Case {
        std::vector<std::string_view> args;
        // A plain function pointer is enough, because the lambdas below capture nothing.
        bool (*check)(const Options&);
    };
    // The values sit on the limits: 18446744073709551615 is the largest 64-bit number, and 16384
    // is accepted as a side where the next test refuses 16385. A value may contain "=", since the
    // split is at the first one: --data-dir=/tmp/x=y gives /tmp/x=y. A value with a single dash,
    // such as -assets, is taken as it stands.
    const Case cases[] = {
        {{}, [](const Options& o) {
             // frames, seed and tracePeriod are unset and not 0, so that --seed 0 can be told from
             // no seed. For the size, 0 is free to mean "not given", because 0x100 is refused as a
             // value.
             return !o.headless && !o.frames && o.width == 0 && o.height == 0 && !o.seed && o.dataDir.empty() &&
                    o.traceFile.empty() && !o.tracePeriod && !o.help && !o.version;
         }},
        {{"--headless", "--frames", "5"}, [](const Options& o) { return o.headless && o.frames == 5u; }},
        {{"--frames=18446744073709551615"}, [](const Options& o) { return o.frames == UINT64_MAX; }},
        {{"--size", "720x1440"}, [](const Options& o) { return o.width == 720 && o.height == 1440; }},
        {{"--size=1X16384"}, [](const Options& o) { return o.width == 1 && o.height == 16384; }},
        {{"--seed", "0"}, [](const Options& o) { return o.seed == 0u; }},
        {{"--seed=18446744073709551615"}, [](const Options& o) { return o.seed == UINT64_MAX; }},
        {{"--screenshot", "out dir/last.png", "--input", "a=b.txt"},
         [](const Options& o) { return o.screenshot == "out dir/last.png" && o.inputFile == "a=b.txt"; }},
        {{"--data-dir=/tmp/x=y", "--assets", "-assets"},
         [](const Options& o) { return o.dataDir == "/tmp/x=y" && o.assetsDir == "-assets"; }},
        {{"--version", "--help"}, [](const Options& o) { return o.help && o.version; }},
        {{"--trace", "t.txt"}, [](const Options& o) { return o.traceFile == "t.txt" && !o.tracePeriod; }},
        {{"--trace-every=4", "--trace", "t.txt"},
         [](const Options& o) { return o.traceFile == "t.txt" && o.tracePeriod == 4u; }},
    };
    for (const Case& c : cases) {
        std::string joined;
        for (auto a : c.args) joined += std::string(a) + " ";
        SCOPED_TRACE(joined);
        const CommandLine::Result r = ParseArgs(c.args);
        // Stops at the first refused case, since its options would mean nothing to the check.
        ASSERT_TRUE(r.ok()) << r.error;
        EXPECT_TRUE(c.check(r.options));
    }
}

TEST(CommandLine, BadArgumentsNameTheProblem) {
    struct Case {
        std::vector<std::string_view> args;
        std::string_view expected;  // part of the message
    };
    // 18446744073709551616 is one more than 64 bits can hold and must be refused, not wrapped to
    // 0. Control characters come back as visible escapes, so an argument cannot send an escape
    // sequence to the terminal through the message. An option that follows --frames is not
    // swallowed as its value. Giving an option twice is an error even when the two spellings
    // differ, as in --seed 1 --seed=2.
    const Case cases[] = {
        {{"--fullscreen"}, "unknown option \"--fullscreen\""},
        {{"-h"}, "unknown option \"-h\""},
        {{"level3"}, "unexpected argument \"level3\""},
        {{"--\x1b]0;owned\a"}, "unknown option \"--\\x1b]0;owned\\x07\""},
        {{"--frames", "1\n2"}, "not \"1\\x0a2\""},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "--headless"}, "--frames needs a value"},
        {{"--frames", "0"}, "at least 1"},
        {{"--frames", "-3"}, "not \"-3\""},
        {{"--frames", "+3"}, "not \"+3\""},
        {{"--frames", "12abc"}, "not \"12abc\""},
        {{"--frames", "18446744073709551616"}, "--frames"},
        {{"--frames="}, "--frames needs a whole number"},
        {{"--seed", "x"}, "--seed needs a whole number"},
        {{"--seed", "-1"}, "--seed"},
        {{"--size", "640"}, "--size needs WIDTHxHEIGHT"},
        {{"--size", "0x100"}, "--size"},
        {{"--size", "640x16385"}, "--size"},
        {{"--size", "640x"}, "--size"},
        {{"--size", "x1136"}, "--size"},
        {{"--size", "640x1136x2"}, "--size"},
        {{"--size", "99999999999x1"}, "--size"},
        {{"--screenshot="}, "--screenshot needs a file name"},
        {{"--data-dir", ""}, "--data-dir needs a folder"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--headless", "--headless"}, "--headless is given twice"},
        {{"--seed", "1", "--seed=2"}, "--seed is given twice"},
        {{"--trace="}, "--trace needs a file name"},
        {{"--trace", "t.txt", "--trace-every", "0"}, "--trace-every needs a whole number of at least 1"},
        {{"--trace-every", "5"}, "--trace-every needs --trace"},
    };
    for (const Case& c : cases) {
        std::string joined;
        // The brackets keep an empty argument visible: --data-dir with an empty value reads
        // [--data-dir][].
        for (auto a : c.args) joined += "[" + std::string(a) + "]";
        SCOPED_TRACE(joined);
        const CommandLine::Result r = ParseArgs(c.args);
        ASSERT_FALSE(r.ok());
        EXPECT_NE(r.error.find(c.expected), std::string::npos) << r.error;
    }
}

TEST(CommandLine, ArgvFormSkipsTheProgramNameAndSurvivesNullEntries) {
    // The count passed below is 3, so the closing null pointer is not read as an argument.
    const char* argv[] = {"vorlu", "--frames", "7", nullptr};
    const CommandLine::Result r = CommandLine::Parse(3, argv);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.options.frames, 7u);
    // Here the count of 2 includes the null entry, which is treated as an empty argument and
    // refused as such.
    const char* holes[] = {"vorlu", nullptr};
    EXPECT_EQ(CommandLine::Parse(2, holes).error, "unexpected argument \"\"");
}

TEST(CommandLine, HelpListsEveryOption) {
    const std::string help = CommandLine::HelpText("vorlu");
    // The names of the values are part of the texts searched for, so the help must show them too.
    for (const char* option :
         {"--headless", "--frames N", "--screenshot FILE", "--input FILE", "--size WxH", "--seed N", "--data-dir DIR",
          "--assets DIR", "--trace FILE", "--trace-every N", "--help", "--version"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
    EXPECT_EQ(help.rfind("Usage: vorlu", 0), 0u);
}
