#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/FilePrefStore.h"
#include "platform/Host.h"
#include "platform/HostLog.h"
#include "platform/HostSceneComponent.h"
#include "platform/NullBackend.h"
#include "platform/PrefFileFormat.h"

namespace fs = std::filesystem;

namespace {

using Entries = std::map<std::string, MemoryPrefStore::Value>;
using Step = FilePrefStore::CommitStep;
using Fault = FilePrefStore::Fault;

constexpr Step kSteps[] = {Step::WriteTemp,    Step::SyncTemp,    Step::LinkBackup,
                           Step::MoveToBackup, Step::ReplaceMain, Step::SyncFolder};

// Two generations of a save: B changes every value of A and adds one key.
const Entries kGenA = {
    {"_SaveSlot", 1},
    {"_bSoundOn", 1},
    {"Slot1_Exp", 1200},
    {"Slot1_Name", std::string("old \"name\"\nline")},
    {"Slot1_Weapon", std::string("1,2,3")},
};
const Entries kGenB = {
    {"_SaveSlot", 2},
    {"_bSoundOn", 0},
    {"Slot1_Exp", -77},
    {"Slot1_Name", std::string("new %name%")},
    {"Slot1_Weapon", std::string("4,5,6")},
    {"_SubmitExp", 99},
};

std::string Line(const std::string& payload) {
    char crc[9];
    std::snprintf(crc, sizeof crc, "%08x", PrefFileFormat::Crc32(payload));
    return std::string(crc) + " " + payload + "\n";
}

void Apply(IPrefStore& store, const Entries& entries) {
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

std::vector<FileLine> LinesOf(const std::string& bytes) {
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

class FilePrefStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = fs::temp_directory_path() /
                ("vorlu-prefs-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                 std::to_string(::getpid()));
        fs::remove_all(m_dir);
        m_previousSink = HostLog::SetSink([this](std::string_view line) { m_log.emplace_back(line); });
    }
    void TearDown() override {
        HostLog::SetSink(m_previousSink);
        fs::remove_all(m_dir);
    }

    std::string dir() const { return m_dir.string(); }
    fs::path main() const { return m_dir / FilePrefStore::kFileName; }
    fs::path backup() const { return main().string() + ".bak"; }
    fs::path temp() const { return main().string() + ".tmp"; }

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
        m_log.clear();
        return ReadBytes(main());
    }

    fs::path m_dir;
    std::vector<std::string> m_log;
    HostLog::Sink m_previousSink;
};

}  // namespace

TEST_F(FilePrefStoreTest, CommitsOnlyWhatWasWrittenAndKeepsThePreviousGeneration) {
    m_dir /= "not/yet/made";
    int steps = 0;
    {
        FilePrefStore store(dir());
        store.SetFaultHook([&](Step) {
            ++steps;
            return Fault::None;
        });
        store.HostCommit();
        EXPECT_EQ(steps, 0);
        EXPECT_FALSE(fs::exists(m_dir)) << "nothing written, nothing committed";

        Apply(store, kGenA);
        EXPECT_TRUE(store.commitPending());
        store.HostCommit();
        EXPECT_EQ(steps, 6);
        EXPECT_FALSE(store.commitPending());
        EXPECT_FALSE(fs::exists(backup())) << "no previous generation yet";

        store.HostCommit();
        EXPECT_EQ(steps, 6);

        Apply(store, kGenB);
        store.HostCommit();
    }
    EXPECT_EQ(Reload(), kGenB);
    EXPECT_FALSE(fs::exists(temp()));
    EXPECT_EQ(PrefFileFormat::Read(ReadBytes(backup())).entries, kGenA);
    EXPECT_TRUE(m_log.empty());
}

TEST_F(FilePrefStoreTest, KeysAndValuesWithAnyCharacterSurviveARestart) {
    const Entries awkward = {
        {"new\nline", std::string("a\nb\r\n")},
        {"\"quote\"", std::string("it's \"quoted\"")},
        {"'single'", std::string("%41%")},
        {"spaced key ", std::string(" ")},
        {"", std::string("empty key")},
        {"empty", std::string()},
        {std::string("n\0l", 3), std::string("\0", 1)},
        {"tab\there", std::string("\xe3\x81\x82\t\xff")},
        {"i", INT32_MIN},
    };
    {
        FilePrefStore store(dir());
        Apply(store, awkward);
        store.HostCommit();
    }
    EXPECT_EQ(Reload(), awkward);
}

TEST_F(FilePrefStoreTest, TruncatedAtEveryOffsetKeepsEveryWholeEntry) {
    const std::string bytes = CommitBothGenerations();
    const std::string backupBytes = ReadBytes(backup());
    const std::vector<FileLine> lines = LinesOf(bytes);

    for (const bool withBackup : {true, false}) {
        for (size_t cut = 0; cut <= bytes.size(); ++cut) {
            SCOPED_TRACE("cut at " + std::to_string(cut) + (withBackup ? " with backup" : " alone"));
            WriteBytes(main(), bytes.substr(0, cut));
            if (withBackup) WriteBytes(backup(), backupBytes);
            else fs::remove(backup());
            m_log.clear();

            const Entries got = Reload();
            for (const FileLine& line : lines) {
                if (line.key.empty()) continue;
                // The newline is not needed to trust a line.
                if (cut >= line.end - 1) {
                    EXPECT_EQ(got.at(line.key), kGenB.at(line.key)) << line.key;
                } else if (withBackup && kGenA.count(line.key)) {
                    EXPECT_EQ(got.at(line.key), kGenA.at(line.key)) << line.key;
                } else {
                    EXPECT_EQ(got.count(line.key), 0u) << line.key;
                }
            }
            EXPECT_EQ(m_log.size(), cut >= bytes.size() - 1 ? 0u : 1u);
        }
    }
}

TEST_F(FilePrefStoreTest, FlippedBytesLoseOnlyTheDamagedLine) {
    const std::string bytes = CommitBothGenerations();
    const std::vector<FileLine> lines = LinesOf(bytes);

    for (size_t at = 0; at < bytes.size(); ++at) {
        for (const unsigned char mask : {0x01, 0x20, 0x80, 0xff}) {
            SCOPED_TRACE("byte " + std::to_string(at) + " xor " + std::to_string(mask));
            std::string damaged = bytes;
            damaged[at] = static_cast<char>(damaged[at] ^ mask);
            WriteBytes(main(), damaged);
            m_log.clear();

            const Entries got = Reload();
            for (const FileLine& line : lines) {
                if (line.key.empty()) continue;
                // A damaged newline joins the line to the next one.
                const bool hit = (at >= line.begin && at < line.end) || (line.begin > 0 && at == line.begin - 1);
                const Entries& expected = hit ? kGenA : kGenB;
                if (expected.count(line.key)) {
                    EXPECT_EQ(got.at(line.key), expected.at(line.key)) << line.key;
                } else {
                    EXPECT_EQ(got.count(line.key), 0u) << line.key;
                }
            }
            EXPECT_EQ(m_log.size(), 1u);
        }
    }
}

TEST_F(FilePrefStoreTest, DamagedMainIsReplacedWithoutOverwritingTheGoodBackup) {
    const std::string bytes = CommitBothGenerations();
    WriteBytes(main(), bytes.substr(0, bytes.size() / 2));
    {
        FilePrefStore store(dir());
        store.SetInt("Slot1_Exp", 5);
        store.HostCommit();
    }
    EXPECT_EQ(PrefFileFormat::Read(ReadBytes(backup())).entries, kGenA);
    const Entries got = Reload();
    EXPECT_EQ(got.at("Slot1_Exp"), MemoryPrefStore::Value(5));
    for (const auto& [key, value] : kGenA) EXPECT_EQ(got.count(key), 1u) << key;
}

TEST_F(FilePrefStoreTest, LeftoverTemporaryFileIsIgnoredAndReplaced) {
    const std::string bytes = CommitBothGenerations();
    const std::string leftovers[] = {"", bytes.substr(0, 40), "\xff\xfe garbage\n\n\n",
                                     PrefFileFormat::Write({{"_SaveSlot", 3}})};
    for (const std::string& leftover : leftovers) {
        SCOPED_TRACE(leftover);
        WriteBytes(temp(), leftover);
        FilePrefStore store(dir());
        EXPECT_EQ(store.memory().Entries(), kGenB);
        store.SetInt("_SaveSlot", 2);
        store.HostCommit();
        EXPECT_FALSE(fs::exists(temp()));
        EXPECT_EQ(Reload(), kGenB);
    }
}

TEST_F(FilePrefStoreTest, BackupIsUsedWhenTheMainFileIsMissingOrUnreadable) {
    const std::string bytes = CommitBothGenerations();
    const std::string current = PrefFileFormat::Write(kGenB);
    const std::string newerVersion = Line("vorlu-prefs 9") + current.substr(current.find('\n') + 1);
    struct Case {
        const char* name;
        bool removeMain;
        std::string mainBytes;
    };
    const Case cases[] = {{"missing", true, ""}, {"newer format", false, newerVersion}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.removeMain) fs::remove(main());
        else WriteBytes(main(), c.mainBytes);
        m_log.clear();
        EXPECT_EQ(Reload(), kGenA);
        ASSERT_EQ(m_log.size(), 1u);
        EXPECT_NE(m_log[0].find("using the backup"), std::string::npos) << m_log[0];
    }
    fs::remove(main());
    fs::remove(backup());
    m_log.clear();
    EXPECT_TRUE(Reload().empty());
    EXPECT_TRUE(m_log.empty()) << "a first run has nothing to report";
}

TEST_F(FilePrefStoreTest, BackupThatFilledInSurvivesTheNextCommit) {
    const std::string current = PrefFileFormat::Write(kGenB);
    const std::string newerVersion = Line("vorlu-prefs 9") + current.substr(current.find('\n') + 1);
    struct Case {
        const char* name;
        bool removeMain;
        std::string mainBytes;
    };
    const Case cases[] = {{"missing", true, ""}, {"newer format", false, newerVersion}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(m_dir);
        CommitBothGenerations();
        if (c.removeMain) fs::remove(main());
        else WriteBytes(main(), c.mainBytes);
        {
            FilePrefStore store(dir());
            store.SetInt("_SaveSlot", 3);
            store.HostCommit();
        }
        // The file that could not be read must not take the place of the one that could.
        EXPECT_EQ(PrefFileFormat::Read(ReadBytes(backup())).entries, kGenA);
        Entries expected = kGenA;
        expected["_SaveSlot"] = 3;
        EXPECT_EQ(Reload(), expected);
    }
}

TEST_F(FilePrefStoreTest, FailedWriteIsLoggedOnceAndRetriedAtTheNextCommit) {
    for (const Step failing : kSteps) {
        // A failed folder sync comes after the new file is in place (below).
        if (failing == Step::SyncFolder) continue;
        SCOPED_TRACE(static_cast<int>(failing));
        fs::remove_all(m_dir);
        FilePrefStore store(dir());
        Apply(store, kGenA);
        store.HostCommit();
        Apply(store, kGenB);

        int failures = 0;
        store.SetFaultHook([&](Step step) {
            if (step != failing) return Fault::None;
            ++failures;
            return Fault::Fail;
        });
        m_log.clear();
        store.HostCommit();
        store.HostCommit();
        store.HostCommit();
        EXPECT_EQ(failures, 3);
        ASSERT_EQ(m_log.size(), 1u);
        EXPECT_NE(m_log[0].find("could not save"), std::string::npos) << m_log[0];
        EXPECT_TRUE(store.commitPending());
        EXPECT_FALSE(fs::exists(temp()));
        EXPECT_FALSE(fs::exists(backup().string() + ".new"));
        EXPECT_EQ(store.memory().Entries(), kGenB) << "the memory stays the truth";
        EXPECT_EQ(Reload(), kGenA);

        store.SetFaultHook({});
        m_log.clear();
        store.HostCommit();
        EXPECT_FALSE(store.commitPending());
        EXPECT_EQ(m_log.size(), 1u) << "recovery is reported";
        EXPECT_EQ(Reload(), kGenB);
        EXPECT_EQ(PrefFileFormat::Read(ReadBytes(backup())).entries, kGenA);
    }
}

TEST_F(FilePrefStoreTest, FailedFolderSyncKeepsTheCommitAndOnlyRetriesTheSyncLessAndLessOften) {
    FilePrefStore store(dir());
    Apply(store, kGenA);
    store.HostCommit();
    Apply(store, kGenB);

    bool syncFails = true;
    int writes = 0;
    int syncs = 0;
    store.SetFaultHook([&](Step step) {
        if (step == Step::WriteTemp) ++writes;
        if (step != Step::SyncFolder) return Fault::None;
        ++syncs;
        return syncFails ? Fault::Fail : Fault::None;
    });
    m_log.clear();
    store.HostCommit();
    EXPECT_FALSE(store.commitPending()) << "the new file is in place: the commit is done";
    EXPECT_TRUE(store.folderSyncPending());

    // Ten seconds of frames without writes.
    for (int frame = 0; frame < 600; ++frame) store.HostCommit();
    EXPECT_EQ(writes, 1) << "nothing is rewritten without new writes";
    EXPECT_GE(syncs, 3);
    EXPECT_LE(syncs, 12) << "the sync is retried with backoff, not every frame";
    ASSERT_EQ(m_log.size(), 1u);
    EXPECT_NE(m_log[0].find("cannot be synced"), std::string::npos) << m_log[0];
    // The backup stays one generation behind.
    EXPECT_EQ(PrefFileFormat::Read(ReadBytes(main())).entries, kGenB);
    EXPECT_EQ(PrefFileFormat::Read(ReadBytes(backup())).entries, kGenA);

    syncFails = false;
    for (int frame = 0; frame < 2 * static_cast<int>(FilePrefStore::kMaxSyncWait) && store.folderSyncPending(); ++frame)
        store.HostCommit();
    EXPECT_FALSE(store.folderSyncPending());
    EXPECT_EQ(writes, 1);
    ASSERT_EQ(m_log.size(), 2u);
    EXPECT_NE(m_log[1].find("again"), std::string::npos) << m_log[1];

    // The next write rolls the generations on as usual.
    store.SetInt("_SaveSlot", 3);
    store.HostCommit();
    EXPECT_EQ(writes, 2);
    EXPECT_EQ(PrefFileFormat::Read(ReadBytes(backup())).entries, kGenB);
    EXPECT_EQ(Reload().at("_SaveSlot"), MemoryPrefStore::Value(3));
}

TEST_F(FilePrefStoreTest, KilledBetweenStepsLeavesOneWholeGeneration) {
    for (const bool firstCommit : {false, true}) {
        for (const Step killed : kSteps) {
            SCOPED_TRACE(std::string(firstCommit ? "first commit, " : "second commit, ") + "step " +
                         std::to_string(static_cast<int>(killed)));
            fs::remove_all(m_dir);
            const Entries before = firstCommit ? Entries{} : kGenA;
            const Entries after = firstCommit ? kGenA : kGenB;
            {
                FilePrefStore store(dir());
                if (!firstCommit) {
                    Apply(store, kGenA);
                    store.HostCommit();
                }
                Apply(store, after);
                int asked = 0;
                store.SetFaultHook([&](Step step) {
                    ++asked;
                    return step == killed ? Fault::Kill : Fault::None;
                });
                store.HostCommit();
                const int askedAtKill = asked;
                store.SetInt("after", 1);
                store.HostCommit();
                EXPECT_EQ(asked, askedAtKill) << "a dead process writes nothing more";
            }
            if (!firstCommit) {
                // There is no moment without a whole main file.
                ASSERT_TRUE(fs::exists(main()));
                EXPECT_TRUE(PrefFileFormat::Read(ReadBytes(main())).intact());
            }
            // The new generation counts once its name is in place, or, before there is any main
            // file, once the temporary file is complete.
            const bool newest = killed == Step::SyncFolder || (firstCommit && killed != Step::WriteTemp);
            EXPECT_EQ(Reload(), newest ? after : before);

            // The restarted game saves over whatever the crash left.
            {
                FilePrefStore store(dir());
                store.SetInt("_SaveSlot", 3);
                store.HostCommit();
            }
            EXPECT_FALSE(fs::exists(temp()));
            EXPECT_FALSE(fs::exists(backup().string() + ".new"));
            Entries expected = newest ? after : before;
            expected["_SaveSlot"] = 3;
            EXPECT_EQ(Reload(), expected);
        }
    }
}

TEST_F(FilePrefStoreTest, CompleteTemporaryFileStandsInOnlyForAMissingMainFile) {
    const std::string current = CommitBothGenerations();
    const std::string newer = PrefFileFormat::Write({{"_SaveSlot", 4}});
    struct Case {
        const char* name;
        bool removeMain;
        std::string tempBytes;
        Entries expected;
    };
    const Case cases[] = {
        {"main missing, temporary complete", true, newer, {{"_SaveSlot", 4}}},
        {"main missing, temporary cut short", true, newer.substr(0, newer.size() - 3), kGenA},
        {"main there", false, newer, kGenB},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(main(), current);
        if (c.removeMain) fs::remove(main());
        WriteBytes(temp(), c.tempBytes);
        EXPECT_EQ(Reload(), c.expected);
    }
}

TEST_F(FilePrefStoreTest, RecoveryLogSaysWhatWasKeptAndWhatCameFromTheBackup) {
    const std::string bytes = CommitBothGenerations();
    const std::string backupBytes = ReadBytes(backup());
    // Main (generation B): header, Slot1_Exp, Slot1_Name, Slot1_Weapon, _SaveSlot, _SubmitExp,
    // _bSoundOn, end. Backup (A): header, Slot1_Exp, Slot1_Name, Slot1_Weapon, _SaveSlot,
    // _bSoundOn, end.
    const std::vector<FileLine> lines = LinesOf(bytes);
    const std::vector<FileLine> backupLines = LinesOf(backupBytes);
    ASSERT_EQ(lines.size(), 8u);
    ASSERT_EQ(backupLines.size(), 7u);
    const auto flipped = [](std::string text, size_t at) {
        text[at] = static_cast<char>(text[at] ^ 0x01);
        return text;
    };
    struct Case {
        const char* name;
        std::string mainBytes;
        std::string backupBytes;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"one flipped byte", flipped(bytes, lines[1].begin + 12), backupBytes,
         {"(5 entries kept, 1 bad line skipped, end line there); 1 entry taken from the backup"}},
        {"cut inside a line", bytes.substr(0, lines[4].begin + 5), backupBytes,
         {"(3 entries kept, 1 bad line skipped, end line missing); 2 entries taken from the backup"}},
        {"cut between lines", bytes.substr(0, lines[4].begin), backupBytes,
         {"(3 entries kept, end line missing); 2 entries taken from the backup"}},
        {"damaged backup", bytes.substr(0, lines[4].begin), flipped(backupBytes, backupLines[5].begin + 12),
         {"(3 entries kept, end line missing); 1 entry taken from the backup",
          "the backup \"" + backup().string() + "\" is damaged too (4 entries read, 1 bad line skipped, end line there)"}},
        {"damaged header", flipped(bytes, 3), backupBytes,
         {"(6 entries kept, 1 bad line skipped, header damaged, end line there); 0 entries taken"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(main(), c.mainBytes);
        WriteBytes(backup(), c.backupBytes);
        m_log.clear();
        Reload();
        ASSERT_EQ(m_log.size(), c.expected.size());
        for (size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_NE(m_log[i].find(c.expected[i]), std::string::npos) << m_log[i];
        EXPECT_NE(m_log[0].find("\"" + main().string() + "\" is damaged"), std::string::npos) << m_log[0];
    }
}

namespace {
enum class Hostile { Folder, Fifo, Unreadable, TooLarge };

const char* NameOf(Hostile h) {
    switch (h) {
        case Hostile::Folder: return "a folder";
        case Hostile::Fifo: return "a FIFO";
        case Hostile::Unreadable: return "unreadable";
        case Hostile::TooLarge: return "too large";
    }
    return "?";
}

std::string ReasonFor(Hostile h) {
    switch (h) {
        case Hostile::Folder: return "is a folder";
        case Hostile::Fifo: return "is a FIFO, not a regular file";
        case Hostile::Unreadable:
            return ::geteuid() == 0 ? "cannot be read: Input/output error" : "cannot be opened: Permission denied";
        case Hostile::TooLarge: return "is 16777217 bytes, more than the 16777216 allowed";
    }
    return "?";
}

// Puts something that cannot be read as a file where one is expected.
void MakeHostile(const fs::path& p, Hostile kind, size_t maxBytes) {
    fs::remove(p);
    switch (kind) {
        case Hostile::Folder:
            fs::create_directories(p / "inside");
            break;
        case Hostile::Fifo:
            ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0);
            break;
        case Hostile::Unreadable:
            if (::geteuid() == 0) {
                // Root reads past any permission; this file fails to read for everyone.
                fs::create_symlink("/proc/self/mem", p);
            } else {
                std::ofstream(p) << "secret";
                fs::permissions(p, fs::perms::none);
            }
            break;
        case Hostile::TooLarge:
            std::ofstream(p, std::ios::binary) << std::string(maxBytes + 1, 'x');
            break;
    }
}
}  // namespace

TEST_F(FilePrefStoreTest, FileThatCannotBeReadIsSetAsideAndNeverStopsOrBlocksTheGame) {
    for (const char* which : {"main", "backup", "temporary"}) {
        for (const Hostile kind : {Hostile::Folder, Hostile::Fifo, Hostile::Unreadable, Hostile::TooLarge}) {
            SCOPED_TRACE(std::string(which) + " is " + NameOf(kind));
            fs::remove_all(m_dir);
            CommitBothGenerations();
            const std::string what = which;
            const fs::path hostile = what == "main" ? main() : what == "backup" ? backup() : temp();
            MakeHostile(hostile, kind, FilePrefStore::kMaxFileBytes);
            const fs::path aside = hostile.string() + ".unreadable";
            {
                FilePrefStore store(dir());
                EXPECT_EQ(store.memory().Entries(), what == "main" ? kGenA : kGenB);
                ASSERT_FALSE(m_log.empty());
                EXPECT_EQ(m_log[0].rfind("[prefs] \"" + hostile.string() + "\" " + ReasonFor(kind), 0), 0u) << m_log[0];
                EXPECT_NE(m_log[0].find("set aside as \"" + aside.string() + "\""), std::string::npos) << m_log[0];
                EXPECT_NE(fs::symlink_status(aside).type(), fs::file_type::not_found);

                m_log.clear();
                store.SetInt("_SaveSlot", 3);
                store.HostCommit();
                EXPECT_FALSE(store.commitPending());
                EXPECT_TRUE(m_log.empty()) << m_log[0];
            }
            Entries expected = what == "main" ? kGenA : kGenB;
            expected["_SaveSlot"] = 3;
            EXPECT_EQ(Reload(), expected);
            EXPECT_NE(fs::symlink_status(aside).type(), fs::file_type::not_found) << "what was set aside stays";
        }
    }
}

TEST_F(FilePrefStoreTest, SettingAsideNeverReplacesWhatWasSetAsideBefore) {
    CommitBothGenerations();
    for (int run = 0; run < 3; ++run) {
        fs::remove(main());
        fs::create_directories(main() / std::to_string(run));
        Reload();
    }
    EXPECT_TRUE(fs::exists(main().string() + ".unreadable/0"));
    EXPECT_TRUE(fs::exists(main().string() + ".unreadable.2/1"));
    EXPECT_TRUE(fs::exists(main().string() + ".unreadable.3/2"));
}

TEST_F(FilePrefStoreTest, FileThatCannotBeSetAsideTurnsSavingOffRatherThanBeingOverwritten) {
    if (::geteuid() == 0) GTEST_SKIP() << "root can rename in a read-only folder";
    CommitBothGenerations();
    fs::remove(main());
    ASSERT_EQ(::mkfifo(main().c_str(), 0644), 0);
    fs::permissions(m_dir, fs::perms::owner_read | fs::perms::owner_exec);
    {
        FilePrefStore store(dir());
        EXPECT_EQ(store.memory().Entries(), kGenA);
        ASSERT_FALSE(m_log.empty());
        EXPECT_NE(m_log[0].find("cannot be set aside"), std::string::npos) << m_log[0];
        m_log.clear();
        store.SetInt("_SaveSlot", 3);
        store.HostCommit();
        EXPECT_TRUE(m_log.empty()) << "nothing is tried, so nothing fails";
    }
    fs::permissions(m_dir, fs::perms::owner_all);
    EXPECT_EQ(fs::status(main()).type(), fs::file_type::fifo);
    EXPECT_FALSE(fs::exists(temp()));
}

namespace {
// Writes one entry in the given frame.
class WritingScene : public HostSceneComponent {
public:
    WritingScene(Host& host, int frame) : m_host(host), m_frame(frame) {}
    void OnSceneStart() override {}
    void OnFrame(const HostFrame&) override {
        if (m_count++ == m_frame) m_host.Prefs().SetInt("_bMusicOn", 1);
    }
    void OnSceneEnd() override { m_host.Prefs().SetInt("_bSoundOn", 0); }

private:
    Host& m_host;
    int m_frame;
    int m_count = 0;
};
}  // namespace

TEST_F(FilePrefStoreTest, HostCommitsAtTheEndOfTheWritingFrameAndAtShutdown) {
    {
        Host host(std::make_unique<NullBackend>(), std::make_unique<FilePrefStore>(dir()));
        host.SetFixedFrameTime(1.0f / 60.0f);
        host.SetPacing(false);
        host.RegisterScene("Test", [](Host& h) { return std::make_unique<WritingScene>(h, 2); });
        ASSERT_TRUE(host.Start("Test"));
        host.RunFrame();
        host.RunFrame();
        EXPECT_FALSE(fs::exists(main()));
        host.RunFrame();
        EXPECT_EQ(Reload(), (Entries{{"_bMusicOn", 1}}));
        host.Shutdown();
    }
    EXPECT_EQ(Reload(), (Entries{{"_bMusicOn", 1}, {"_bSoundOn", 0}}));
}
