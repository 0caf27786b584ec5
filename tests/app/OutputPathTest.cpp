#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/OutputPath.h"

namespace fs = std::filesystem;

namespace {

// The pid of a child that has exited and been reaped: no process has it (until the system hands
// it out again, which takes far longer than this test).
pid_t DeadPid() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

}  // namespace

// A run killed while it checked its data folder leaves its write probe behind.
TEST(OutputPath, CheckFolderRemovesTheProbesOfDeadRunsAndOfAnEarlierLifeOfItsOwnPid) {
    const fs::path dir = fs::temp_directory_path() / ("vorlu-outputpath-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string probe = ".vorlu-write-test-";
    struct Case {
        std::string name;
        bool kept;
    };
    const Case cases[] = {
        {probe + std::to_string(DeadPid()), false},
        // Its own pid's probe made the check itself fail with "File exists".
        {probe + std::to_string(::getpid()), false},
        // Another run that is still going removes its own.
        {probe + std::to_string(::getppid()), true},
        {probe + "1", true},
        {probe, true},
        {probe + "0", true},
        {probe + "-5", true},
        {probe + "0" + std::to_string(DeadPid()), true},
        {probe + std::to_string(DeadPid()) + ".bak", true},
        {probe + "99999999999999999999", true},
        {"prefs.txt", true},
    };
    for (const Case& c : cases) std::ofstream(dir / c.name) << "x";

    EXPECT_EQ(OutputPath::CheckFolder(dir.string()), "");
    for (const Case& c : cases) EXPECT_EQ(fs::exists(dir / c.name), c.kept) << c.name;
    fs::remove_all(dir);
}
