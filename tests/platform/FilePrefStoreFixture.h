#pragma once
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/FilePrefStore.h"
#include "platform/HostLog.h"
#include "platform/PrefFileFormat.h"
#include "support/LogCapture.h"

namespace fs = std::filesystem;

using Entries = std::map<std::string, MemoryPrefStore::Value>;
using Step = FilePrefStore::CommitStep;
using Fault = FilePrefStore::Fault;

inline constexpr Step kSteps[] = {Step::WriteTemp,    Step::SyncTemp,    Step::LinkBackup,
                                  Step::MoveToBackup, Step::ReplaceMain, Step::SyncFolder};

// Two generations of a save: B changes every value of A and adds one key.
inline const Entries kGenA = {
    {"_SaveSlot", 1},
    {"_bSoundOn", 1},
    {"Slot1_Exp", 1200},
    {"Slot1_Name", std::string("old \"name\"\nline")},
    {"Slot1_Weapon", std::string("1,2,3")},
};
inline const Entries kGenB = {
    {"_SaveSlot", 2},
    {"_bSoundOn", 0},
    {"Slot1_Exp", -77},
    {"Slot1_Name", std::string("new %name%")},
    {"Slot1_Weapon", std::string("4,5,6")},
    {"_SubmitExp", 99},
};

inline std::string Line(const std::string& payload) {
    char crc[9];
    std::snprintf(crc, sizeof crc, "%08x", PrefFileFormat::Crc32(payload));
    return std::string(crc) + " " + payload + "\n";
}

inline void Apply(IPrefStore& store, const Entries& entries) {
    for (const auto& [key, value] : entries) {
        if (const auto* i = std::get_if<int32_t>(&value)) store.SetInt(key, *i);
        else store.SetString(key, std::get<std::string>(value));
    }
}

// One line of a written file: its byte range (newline included) and the key it holds, if any.
struct FileLine {
    size_t begin;
    size_t end;  // one past the newline
    std::string key;
};

inline std::vector<FileLine> LinesOf(const std::string& bytes) {
    std::vector<FileLine> lines;
    size_t begin = 0;
    while (begin < bytes.size()) {
        const size_t nl = bytes.find('\n', begin);
        const size_t end = nl == std::string::npos ? bytes.size() : nl + 1;
        const std::string line = bytes.substr(begin, end - begin);
        FileLine fl{begin, end, {}};
        if (line.compare(9, 2, "i ") == 0 || line.compare(9, 2, "s ") == 0) {
            const size_t keyEnd = line.find(' ', 11);
            PrefFileFormat::Unescape(std::string_view(line).substr(11, keyEnd - 11), fl.key);
        }
        lines.push_back(fl);
        begin = end;
    }
    return lines;
}

// A scratch folder for one store, with the store's log lines.
class FilePrefStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = fs::temp_directory_path() /
                ("vorlu-prefs-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                 std::to_string(::getpid()));
        fs::remove_all(m_dir);
    }
    void TearDown() override {
        fs::remove_all(m_dir);
    }

    std::string dir() const { return m_dir.string(); }
    fs::path main() const { return m_dir / FilePrefStore::kFileName; }
    fs::path backup() const { return main().string() + ".bak"; }
    // The scratch names of this process, and the temporary name of older games.
    fs::path temp() const { return main().string() + ".tmp." + std::to_string(::getpid()); }
    fs::path newBackup() const { return backup().string() + ".new." + std::to_string(::getpid()); }
    fs::path legacyTemp() const { return main().string() + ".tmp"; }

    // The names in the folder, sorted.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_dir)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // The id of a process that is gone.
    static pid_t GonePid() {
        const pid_t child = ::fork();
        if (child == 0) ::_exit(0);
        ::waitpid(child, nullptr, 0);
        return child;
    }

    static std::string ReadBytes(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void WriteBytes(const fs::path& p, const std::string& bytes) {
        std::ofstream out(p, std::ios::binary | std::ios::trunc);
        out << bytes;
    }

    // What a restarted game would find.
    Entries Reload() {
        FilePrefStore store(dir());
        return store.memory().Entries();
    }

    // Leaves generation B in the main file and A in the backup; returns the main file's bytes.
    std::string CommitBothGenerations() {
        FilePrefStore store(dir());
        Apply(store, kGenA);
        store.HostCommit();
        Apply(store, kGenB);
        store.HostCommit();
        m_log.Clear();
        return ReadBytes(main());
    }

    fs::path m_dir;
    HostLogCapture m_log;
};
