/*
 * Seeds a folder through the fixture, changes files in it, then builds a new store there and
 * compares the entries in memory, the log lines and what is left on disk. The usual seed is
 * CommitBothGenerations, with generation B in the main file and A in the backup, so the entries
 * that come back tell which file they were read from. Where a test also saves afterwards, it
 * checks that the file the store could not use was not overwritten. The folder sync test is the
 * exception: it leaves the files alone and makes one commit step fail through the fault hook.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "FilePrefStoreFixture.h"
#include "platform/FilePrefStore.h"
#include "platform/PrefFileFormat.h"

// What the store does with files it did not write as they are: cut short, damaged, left from a
// crash, or no readable file at all; and with a folder that cannot be synced.
TEST_F(FilePrefStoreTest, FailedFolderSyncKeepsTheCommitAndOnlyRetriesTheSyncLessAndLessOften) {
    FilePrefStore store(dir());
    Apply(store, kGenA);
    store.HostCommit();
    // B is applied but not committed, so the commit made under the hook has something to write,
    // with A as the main file it moves to the backup.
    Apply(store, kGenB);

    bool syncFails = true;
    int writes = 0;
    int syncs = 0;
    // Counting WriteTemp apart from SyncFolder tells a full commit from a bare retry of the sync,
    // which leaves the first counter alone.
    store.SetFaultHook([&](Step step) {
        if (step == Step::WriteTemp) ++writes;
        if (step != Step::SyncFolder) return Fault::None;
        ++syncs;
        return syncFails ? Fault::Fail : Fault::None;
    });
    m_log.Clear();
    store.HostCommit();
    EXPECT_FALSE(store.commitPending()) << "the new file is in place: the commit is done";
    EXPECT_TRUE(store.folderSyncPending());

    // Ten seconds of frames without writes.
    for (int frame = 0; frame < 600; ++frame) store.HostCommit();
    EXPECT_EQ(writes, 1) << "nothing is rewritten without new writes";
    // Both bounds include the attempt made by the commit above. A retry in every frame would give
    // 601 syncs, no retry at all just 1.
    EXPECT_GE(syncs, 3);
    EXPECT_LE(syncs, 12) << "the sync is retried with backoff, not every frame";
    ASSERT_EQ(m_log.Lines().size(), 1u);
    EXPECT_NE(m_log.Lines()[0].find("cannot be synced"), std::string::npos) << m_log.Lines()[0];
    // The backup stays one generation behind.
    EXPECT_EQ(PrefFileFormat::Read(ReadBytes(main())).entries, kGenB);
    // A retry that ran the whole commit again would move B into the backup as well, and the older
    // generation would be lost.
    EXPECT_EQ(PrefFileFormat::Read(ReadBytes(backup())).entries, kGenA);

    syncFails = false;
    // Twice the longest wait, counted in commits, leaves room for the retry that is due. The bound
    // turns a sync that is never retried into a failed check instead of an endless loop.
    for (int frame = 0; frame < 2 * static_cast<int>(FilePrefStore::kMaxSyncWait) && store.folderSyncPending(); ++frame)
        store.HostCommit();
    EXPECT_FALSE(store.folderSyncPending());
    EXPECT_EQ(writes, 1);
    ASSERT_EQ(m_log.Lines().size(), 2u);
    EXPECT_NE(m_log.Lines()[1].find("again"), std::string::npos) << m_log.Lines()[1];

    // The next write rolls the generations on as usual.
    store.SetInt("_SaveSlot", 3);
    store.HostCommit();
    EXPECT_EQ(writes, 2);
    EXPECT_EQ(PrefFileFormat::Read(ReadBytes(backup())).entries, kGenB);
    EXPECT_EQ(Reload().at("_SaveSlot"), MemoryPrefStore::Value(3));
}

// Crosses three temporary names with three states of the folder. The backup holds A throughout, so
// A is what a load returns when neither the main nor the temporary file serves.
TEST_F(FilePrefStoreTest, CompleteTemporaryFileStandsInOnlyForAMissingMainFileAndTakesItsPlace) {
    const std::string current = CommitBothGenerations();
    const std::string newer = PrefFileFormat::Write({{"_SaveSlot", 4}});
    struct Case {
        const char* name;
        bool removeMain;
        std::string tempBytes;
        Entries expected;
    };
    // Cutting three bytes only reaches into the end line: the line with _SaveSlot 4 is still
    // whole, yet the file counts as incomplete and the backup is used.
    const Case cases[] = {
        {"main missing, temporary complete", true, newer, {{"_SaveSlot", 4}}},
        {"main missing, temporary cut short", true, newer.substr(0, newer.size() - 3), kGenA},
        {"main there", false, newer, kGenB},
    };
    // This process's name, an older game's, and that of a game that is gone.
    const fs::path names[] = {temp(), legacyTemp(), main().string() + ".tmp." + std::to_string(GonePid())};
    for (const fs::path& name : names) {
        for (const Case& c : cases) {
            SCOPED_TRACE(name.filename().string() + ", " + c.name);
            WriteBytes(main(), current);
            if (c.removeMain) fs::remove(main());
            WriteBytes(name, c.tempBytes);
            m_log.Clear();
            // Reload sets no value and commits nothing, so the changes in the folder checked next
            // come from loading alone.
            EXPECT_EQ(Reload(), c.expected);
            // The next save's first step removes its own leftovers: a used file must have left
            // them already, or a second crash there leaves nothing.
            const bool used = c.removeMain && c.tempBytes == newer;
            // The temporary name is gone in all three cases. With the main file missing, an unused
            // temporary file leaves the backup alone in the folder, while a used one has become
            // the main file.
            EXPECT_EQ(Names(), (c.removeMain && !used ? std::vector<std::string>{"prefs.txt.bak"}
                                                      : std::vector<std::string>{"prefs.txt", "prefs.txt.bak"}));
            if (used) {
                EXPECT_EQ(ReadBytes(main()), newer);
                ASSERT_EQ(m_log.Lines().size(), 1u);
                EXPECT_NE(m_log.Lines()[0].find("using the complete \"" + name.string() + "\""), std::string::npos);
                EXPECT_NE(m_log.Lines()[0].find("now in its place"), std::string::npos) << m_log.Lines()[0];
            }
        }
    }

    // Of two complete temporary files, the one written last is the newest generation.
    const std::string older = PrefFileFormat::Write({{"_SaveSlot", 5}});
    // The file written first holds the higher slot, 5 against 4, so a choice by value instead of
    // by write time would fail here. Both orders are run so that preferring one of the names would
    // fail too.
    for (const bool legacyFirst : {true, false}) {
        SCOPED_TRACE(legacyFirst ? "the older game's file is older" : "this process's file is older");
        fs::remove(main());
        const fs::path first = legacyFirst ? legacyTemp() : temp();
        const fs::path last = legacyFirst ? temp() : legacyTemp();
        WriteBytes(first, older);
        WriteBytes(last, newer);
        // Two writes in a row can get the same timestamp; an hour between them makes the order
        // certain.
        fs::last_write_time(first, fs::last_write_time(last) - std::chrono::hours(1));
        EXPECT_EQ(Reload(), (Entries{{"_SaveSlot", 4}}));
        EXPECT_EQ(Names(), (std::vector<std::string>{"prefs.txt", "prefs.txt.bak"}));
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
    // The cases below index into these lists, so a different line count has to end the test here.
    // Eight is the header, B's six entries and the end line; A has one entry fewer.
    ASSERT_EQ(lines.size(), 8u);
    ASSERT_EQ(backupLines.size(), 7u);
    // One changed bit is enough to break a line's checksum. Offset 12 in an entry line lies past
    // the 8 checksum digits, a space and the two-character type mark, so it hits the key's second
    // character.
    const auto flipped = [](std::string text, size_t at) {
        text[at] = static_cast<char>(text[at] ^ 0x01);
        return text;
    };
    struct Case {
        const char* name;
        std::string mainBytes;
        std::string backupBytes;
        // One fragment for each expected log line, in order; the number of fragments is also the
        // number of lines the load may log.
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"one flipped byte",
         flipped(bytes, lines[1].begin + 12),
         backupBytes,
         {"(5 entries kept, 1 bad line skipped, end line there); 1 entry taken from the backup"}},
        {"cut inside a line",
         bytes.substr(0, lines[4].begin + 5),
         backupBytes,
         {"(3 entries kept, 1 bad line skipped, end line missing); 2 entries taken from the backup"}},
        {"cut between lines",
         bytes.substr(0, lines[4].begin),
         backupBytes,
         {"(3 entries kept, end line missing); 2 entries taken from the backup"}},
        {"damaged backup",
         bytes.substr(0, lines[4].begin),
         flipped(backupBytes, backupLines[5].begin + 12),
         {"(3 entries kept, end line missing); 1 entry taken from the backup",
          "the backup \"" + backup().string() +
              "\" is damaged too (4 entries read, 1 bad line skipped, end line there)"}},
        {"damaged header",
         flipped(bytes, 3),
         backupBytes,
         {"(6 entries kept, 1 bad line skipped, header damaged, end line there); 0 entries taken"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(main(), c.mainBytes);
        WriteBytes(backup(), c.backupBytes);
        m_log.Clear();
        Reload();
        ASSERT_EQ(m_log.Lines().size(), c.expected.size());
        for (size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_NE(m_log.Lines()[i].find(c.expected[i]), std::string::npos) << m_log.Lines()[i];
        EXPECT_NE(m_log.Lines()[0].find("\"" + main().string() + "\" is damaged"), std::string::npos)
            << m_log.Lines()[0];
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

// Gives the wording the log must use for a file made by MakeHostile. The two have to agree on each
// kind, including the split between root and other users.
std::string ReasonFor(Hostile h) {
    switch (h) {
        case Hostile::Folder: return "is a folder";
        case Hostile::Fifo: return "is a FIFO, not a regular file";
        case Hostile::Unreadable:
            return ::geteuid() == 0 ? "cannot be read: Input/output error" : "cannot be opened: Permission denied";
        // The limit is spelled out in digits: MakeHostile writes kMaxFileBytes + 1 bytes, so
        // changing that constant means changing this text.
        case Hostile::TooLarge: return "is 16777217 bytes, more than the 16777216 allowed";
    }
    return "?";
}

// Puts something that cannot be read as a file where one is expected.
void MakeHostile(const fs::path& p, Hostile kind, size_t maxBytes) {
    // A file may already hold the name, and mkfifo and create_symlink both fail on an existing
    // one.
    fs::remove(p);
    switch (kind) {
        case Hostile::Folder:
            // The folder has something in it, so it cannot be deleted like an empty one or be
            // replaced by a rename.
            fs::create_directories(p / "inside");
            break;
        case Hostile::Fifo:
            // A fatal assertion needs a function that returns void, and it leaves only this
            // helper, not the test that called it.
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

// Tries four places with four kinds of file, 16 passes in all. The FIFO is the kind that could
// block: a plain open for reading waits until some process opens it for writing.
TEST_F(FilePrefStoreTest, FileThatCannotBeReadIsSetAsideAndNeverStopsOrBlocksTheGame) {
    for (const char* which : {"main", "backup", "temporary", "older game's temporary"}) {
        for (const Hostile kind : {Hostile::Folder, Hostile::Fifo, Hostile::Unreadable, Hostile::TooLarge}) {
            SCOPED_TRACE(std::string(which) + " is " + NameOf(kind));
            fs::remove_all(m_dir);
            CommitBothGenerations();
            const std::string what = which;
            const fs::path hostile = what == "main"        ? main()
                                     : what == "backup"    ? backup()
                                     : what == "temporary" ? temp()
                                                           : legacyTemp();
            MakeHostile(hostile, kind, FilePrefStore::kMaxFileBytes);
            const fs::path aside = hostile.string() + ".unreadable";
            {
                FilePrefStore store(dir());
                // Only an unusable main file costs a generation. In the other three places the
                // main file is intact and B is loaded.
                EXPECT_EQ(store.memory().Entries(), what == "main" ? kGenA : kGenB);
                ASSERT_FALSE(m_log.Lines().empty());
                // Searching backwards from position 0 can match only at the start, so this checks
                // that the log line begins with the given text.
                EXPECT_EQ(m_log.Lines()[0].rfind("[host] prefs: \"" + hostile.string() + "\" " + ReasonFor(kind), 0),
                          0u)
                    << m_log.Lines()[0];
                EXPECT_NE(m_log.Lines()[0].find("set aside as \"" + aside.string() + "\""), std::string::npos)
                    << m_log.Lines()[0];
                // symlink_status looks at the name itself and does not follow it, which matters
                // for the link MakeHostile creates when run as root.
                EXPECT_NE(fs::symlink_status(aside).type(), fs::file_type::not_found);

                m_log.Clear();
                store.SetInt("_SaveSlot", 3);
                store.HostCommit();
                EXPECT_FALSE(store.commitPending());
                // The streamed message is evaluated only when the check fails, so Lines()[0] is
                // not touched while the log is empty.
                EXPECT_TRUE(m_log.Lines().empty()) << m_log.Lines()[0];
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
        // The inner folder is named after the run, so the checks below can tell which of the three
        // ended up under which name. The first gets the plain suffix and numbering starts at 2.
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
    // Without write permission on the folder its files can still be opened, but no name in it can
    // be created, renamed or removed. Loading from the backup therefore works while setting aside
    // fails.
    fs::permissions(m_dir, fs::perms::owner_read | fs::perms::owner_exec);
    {
        FilePrefStore store(dir());
        EXPECT_EQ(store.memory().Entries(), kGenA);
        ASSERT_FALSE(m_log.Lines().empty());
        EXPECT_NE(m_log.Lines()[0].find("cannot be set aside"), std::string::npos) << m_log.Lines()[0];
        m_log.Clear();
        store.SetInt("_SaveSlot", 3);
        store.HostCommit();
        EXPECT_TRUE(m_log.Lines().empty()) << "nothing is tried, so nothing fails";
    }
    // Write permission has to come back before TearDown, which could not empty the folder
    // otherwise.
    fs::permissions(m_dir, fs::perms::owner_all);
    EXPECT_EQ(fs::status(main()).type(), fs::file_type::fifo);
    EXPECT_FALSE(fs::exists(temp()));
}

TEST_F(FilePrefStoreTest, FileOfAnotherVersionIsSetAsideAndNeverReplaced) {
    const std::string current = PrefFileFormat::Write(kGenB);
    // Swaps the header line for one with another version number and a correct checksum, so the
    // file reads as a different version and not as a damaged one. The entry lines are still those
    // of B.
    const auto ofVersion = [&](int version, const std::string& tail) {
        return Line("vorlu-prefs " + std::to_string(version)) + current.substr(current.find('\n') + 1) + tail;
    };
    struct Case {
        const char* name;
        std::string which;
        int version;
        Entries expected;
    };
    const Case cases[] = {
        {"newer main beside a good backup", "main", 2, kGenA},
        {"older main", "main", 0, kGenA},
        {"newer backup", "backup", 2, kGenB},
        {"newer temporary file, main missing", "temporary", 2, kGenA},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(m_dir);
        CommitBothGenerations();
        const fs::path file = c.which == "main" ? main() : c.which == "backup" ? backup() : legacyTemp();
        // A temporary file is considered only when there is no main file.
        if (c.which == "temporary") fs::remove(main());
        const std::string bytes = ofVersion(c.version, "");
        WriteBytes(file, bytes);
        const std::string aside = file.string() + ".version-" + std::to_string(c.version);
        {
            FilePrefStore store(dir());
            EXPECT_EQ(store.memory().Entries(), c.expected);
            ASSERT_FALSE(m_log.Lines().empty());
            EXPECT_EQ(m_log.Lines()[0], "[host] prefs: \"" + file.string() + "\" is in save format version " +
                                            std::to_string(c.version) + ", not the 1 this game reads; set aside as \"" +
                                            aside + "\"");
            store.SetInt("_SaveSlot", 3);
            store.HostCommit();
            EXPECT_FALSE(store.commitPending());
        }
        EXPECT_EQ(ReadBytes(aside), bytes) << "the other version's save is kept as it was";
        Entries expected = c.expected;
        expected["_SaveSlot"] = 3;
        EXPECT_EQ(Reload(), expected);

        // The next such file goes beside it, not over it.
        const std::string later = ofVersion(c.version, Line("end 9"));
        WriteBytes(file, later);
        // The save in the block above has put a main file back, so it has to go again for the
        // temporary file to matter.
        if (c.which == "temporary") fs::remove(main());
        {
            FilePrefStore store(dir());
            store.SetInt("_SaveSlot", 4);
            store.HostCommit();
        }
        EXPECT_EQ(ReadBytes(aside), bytes);
        EXPECT_EQ(ReadBytes(aside + ".2"), later);
    }
}
