/*
 * Checks which folder the game saves in by default under different settings of XDG_DATA_HOME and
 * HOME. XDG_DATA_HOME comes first, then .local/share under HOME, and without either the current
 * folder, with one log line saying so. The variables belong to the whole process, so a guard
 * object puts them back after each case.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "app/App.h"
#include "support/LogCapture.h"

namespace fs = std::filesystem;

namespace {

// Sets (or, with nullopt, unsets) one variable and puts the old value back.
class EnvVar {
public:
    EnvVar(const char* name, std::optional<std::string> value) : m_name(name) {
        // Copied into a string at once, because the pointer from getenv may no longer be valid
        // after setenv.
        if (const char* old = std::getenv(name)) m_old = old;
        if (value) ::setenv(name, value->c_str(), 1);
        else ::unsetenv(name);
    }
    ~EnvVar() {
        if (m_old) ::setenv(m_name, m_old->c_str(), 1);
        else ::unsetenv(m_name);
    }
    EnvVar(const EnvVar&) = delete;
    EnvVar& operator=(const EnvVar&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the guard; string literals do.
    const char* m_name;
    std::optional<std::string> m_old;
};

}  // namespace

// An empty HOME (a service account, `env HOME= ...`) must not make the game save under the root.
TEST(DefaultDataDir, AnEmptyHomeOrXdgDataHomeCountsAsUnset) {
    const fs::path scratch = fs::temp_directory_path() / ("vorlu-datadir-" + std::to_string(::getpid()));
    fs::remove_all(scratch);
    const std::string home = (scratch / "home").string();
    const std::string xdg = (scratch / "xdg").string();
    const std::string kNoFolder = "; saving in the current folder";
    struct Case {
        std::optional<std::string> xdgDataHome;
        std::optional<std::string> home;
        std::string expected;
    };
    const Case cases[] = {
        {std::nullopt, home, home + "/.local/share/vorlu/"},
        {"", home, home + "/.local/share/vorlu/"},
        {xdg, "", xdg + "/vorlu/"},
        {"", "", "."},
        {std::nullopt, "", "."},
        {"", std::nullopt, "."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("XDG_DATA_HOME=" + c.xdgDataHome.value_or("(unset)") + " HOME=" + c.home.value_or("(unset)"));
        EnvVar xdgVar("XDG_DATA_HOME", c.xdgDataHome);
        EnvVar homeVar("HOME", c.home);
        HostLogCapture log;
        EXPECT_EQ(App::DefaultDataDir(), c.expected);
        // The notice is due exactly when the answer is the current folder.
        EXPECT_EQ(log.CountContaining(kNoFolder), c.expected == "." ? 1 : 0);
    }
    fs::remove_all(scratch);
}
