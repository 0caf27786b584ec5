/*
 * Runs the file-backed preference store against a real folder, with two sets of entries, kGenA and
 * kGenB, as the older and the newer generation. Most tests write through a store, call HostCommit,
 * then damage, remove or add files and compare what Reload returns with the entries that should
 * survive. The fault hook, asked at the steps of a commit, lets a test count steps, fail one or
 * stop the writing there. The main file comes first, the backup fills in what it lost, and a
 * backup that was needed is not overwritten.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "FilePrefStoreFixture.h"
#include "platform/FilePrefStore.h"
#include "platform/Host.h"
#include "platform/HostSceneComponent.h"
#include "platform/NullBackend.h"
#include "platform/PrefFileFormat.h"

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

        // With nothing written since the last commit the count stays at 6, so an idle commit does
        // not rotate the files; a rotation here would leave kGenA in both of them.
        store.HostCommit();
        EXPECT_EQ(steps, 6);

        Apply(store, kGenB);
        store.HostCommit();
    }
    EXPECT_EQ(Reload(), kGenB);
    EXPECT_EQ(Names(), (std::vector<std::string>{"prefs.txt", "prefs.txt.bak"})) << "no scratch file is left";
    EXPECT_EQ(PrefFileFormat::Read(ReadBytes(backup())).entries, kGenA);
    EXPECT_TRUE(m_log.Lines().empty());
}

TEST_F(FilePrefStoreTest, KeysAndValuesWithAnyCharacterSurviveARestart) {
    // Line breaks, quotes and percent signs could be mistaken for the file's own syntax, so they
    // must come back byte for byte. The two strings with a zero byte are given a length, since a
    // string built from the literal alone would end at the zero.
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
            m_log.Clear();

            const Entries got = Reload();
            for (const FileLine& line : lines) {
                // Lines without a key hold no entry to look up. For the others, end lies one past
                // the newline: a line from 20 to 30 has its newline at 29, so a cut at 29 still
                // keeps all its text and a cut at 28 loses the last character.
                if (line.key.empty()) continue;
                // The newline is not needed to trust a line.
                if (cut >= line.end - 1) {
                    EXPECT_EQ(got.at(line.key), kGenB.at(line.key)) << line.key;
                } else if (withBackup && kGenA.count(line.key)) {
                    EXPECT_EQ(got.at(line.key), kGenA.at(line.key)) << line.key;
                } else {
                    // Neither file can supply this key: the backup is gone, or kGenA never had it.
                    // It must be absent rather than half read.
                    EXPECT_EQ(got.count(line.key), 0u) << line.key;
                }
            }
            // One report covers the whole load however many lines are lost. For a file of 200
            // bytes, cuts 199 and 200 log nothing, since at most the last newline is missing, and
            // cuts 0 to 198 log one line each.
            EXPECT_EQ(m_log.Lines().size(), cut >= bytes.size() - 1 ? 0u : 1u);
        }
    }
}

TEST_F(FilePrefStoreTest, FlippedBytesLoseOnlyTheDamagedLine) {
    const std::string bytes = CommitBothGenerations();
    const std::vector<FileLine> lines = LinesOf(bytes);

    for (size_t at = 0; at < bytes.size(); ++at) {
        // None of the masks is zero, so the byte always changes. 0x20 swaps the case of a letter
        // ('A' 0x41 becomes 'a' 0x61), a change that still looks like good text, and 0xff inverts
        // every bit.
        for (const unsigned char mask : {0x01, 0x20, 0x80, 0xff}) {
            SCOPED_TRACE("byte " + std::to_string(at) + " xor " + std::to_string(mask));
            std::string damaged = bytes;
            damaged[at] = static_cast<char>(damaged[at] ^ mask);
            WriteBytes(main(), damaged);
            m_log.Clear();

            const Entries got = Reload();
            for (const FileLine& line : lines) {
                if (line.key.empty()) continue;
                // A damaged newline joins the line to the next one.
                const bool hit = (at >= line.begin && at < line.end) || (line.begin > 0 && at == line.begin - 1);
                // A hit line falls back to the backup, so its key shows the kGenA value, or is
                // absent if only kGenB had it. With a line from 20 to 30, the bytes 19 to 29 count
                // as hits; byte 19 is the previous line's newline, and damage there costs both
                // lines.
                const Entries& expected = hit ? kGenA : kGenB;
                if (expected.count(line.key)) {
                    EXPECT_EQ(got.at(line.key), expected.at(line.key)) << line.key;
                } else {
                    EXPECT_EQ(got.count(line.key), 0u) << line.key;
                }
            }
            EXPECT_EQ(m_log.Lines().size(), 1u);
        }
    }
}

TEST_F(FilePrefStoreTest, DamagedMainIsReplacedWithoutOverwritingTheGoodBackup) {
    const std::string bytes = CommitBothGenerations();
    // Half a main file loads with the backup filling the gaps. The commit that follows must not
    // move this damaged file into the backup's place, or the only whole generation would be lost.
    WriteBytes(main(), bytes.substr(0, bytes.size() / 2));
    {
        FilePrefStore store(dir());
        store.SetInt("Slot1_Exp", 5);
        store.HostCommit();
    }
    EXPECT_EQ(PrefFileFormat::Read(ReadBytes(backup())).entries, kGenA);
    const Entries got = Reload();
    EXPECT_EQ(got.at("Slot1_Exp"), MemoryPrefStore::Value(5));
    // Only the presence of the keys is checked, because a value may come from the surviving half
    // of kGenB or from the backup.
    for (const auto& [key, value] : kGenA) EXPECT_EQ(got.count(key), 1u) << key;
}

TEST_F(FilePrefStoreTest, LeftoverTemporaryFileIsIgnoredAndReplaced) {
    const std::string bytes = CommitBothGenerations();
    // The last of these is the hard one: it is a complete, well-formed file with another save
    // slot, so it would parse and has to be passed over because a good main file exists.
    const std::string leftovers[] = {"", bytes.substr(0, 40), "\xff\xfe garbage\n\n\n",
                                     PrefFileFormat::Write({{"_SaveSlot", 3}})};
    // This process's name, an older game's, and that of a game that is gone.
    const fs::path names[] = {temp(), legacyTemp(), main().string() + ".tmp." + std::to_string(GonePid())};
    for (const fs::path& name : names) {
        for (const std::string& leftover : leftovers) {
            SCOPED_TRACE(name.filename().string() + ": " + leftover);
            WriteBytes(name, leftover);
            WriteBytes(backup().string() + ".new", bytes);
            FilePrefStore store(dir());
            EXPECT_EQ(store.memory().Entries(), kGenB);
            store.SetInt("_SaveSlot", 2);
            store.HostCommit();
            EXPECT_EQ(Names(), (std::vector<std::string>{"prefs.txt", "prefs.txt.bak"}));
            EXPECT_EQ(Reload(), kGenB);
        }
    }
}

TEST_F(FilePrefStoreTest, BackupIsUsedWhenTheMainFileIsMissingOrUnreadable) {
    const std::string bytes = CommitBothGenerations();
    const std::string current = PrefFileFormat::Write(kGenB);
    // The first line is swapped for one of another version while the entry lines behind it stay as
    // written, so the version alone has to turn the file away.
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
        m_log.Clear();
        EXPECT_EQ(Reload(), kGenA);
        // A file of another version is set aside first (see below).
        ASSERT_EQ(m_log.Lines().size(), c.removeMain ? 1u : 2u);
        EXPECT_NE(m_log.Lines().back().find("using the backup"), std::string::npos) << m_log.Lines().back();
    }
    fs::remove(main());
    fs::remove(backup());
    m_log.Clear();
    EXPECT_TRUE(Reload().empty());
    EXPECT_TRUE(m_log.Lines().empty()) << "a first run has nothing to report";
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
        // Only the chosen step fails and the hook counts it, so three commits giving three
        // failures show that each one tries again and gives up at that step.
        store.SetFaultHook([&](Step step) {
            if (step != failing) return Fault::None;
            ++failures;
            return Fault::Fail;
        });
        m_log.Clear();
        store.HostCommit();
        store.HostCommit();
        store.HostCommit();
        EXPECT_EQ(failures, 3);
        // The same failure met three times is reported once. The host commits at the end of a
        // frame, so a lasting failure would otherwise add a line every frame.
        ASSERT_EQ(m_log.Lines().size(), 1u);
        EXPECT_NE(m_log.Lines()[0].find("could not save"), std::string::npos) << m_log.Lines()[0];
        EXPECT_TRUE(store.commitPending());
        EXPECT_FALSE(fs::exists(temp()));
        EXPECT_FALSE(fs::exists(newBackup()));
        EXPECT_EQ(store.memory().Entries(), kGenB) << "the memory stays the truth";
        EXPECT_EQ(Reload(), kGenA);

        store.SetFaultHook({});
        m_log.Clear();
        store.HostCommit();
        EXPECT_FALSE(store.commitPending());
        EXPECT_EQ(m_log.Lines().size(), 1u) << "recovery is reported";
        EXPECT_EQ(Reload(), kGenB);
        EXPECT_EQ(PrefFileFormat::Read(ReadBytes(backup())).entries, kGenA);
    }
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
                // After the kill the store object still exists, so a further write and commit test
                // that it behaves like a process that has ended: the hook is not asked again.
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
            // In a first commit every step but WriteTemp leaves a complete temporary file, and
            // with no main file Reload takes it up. In a second commit the main file still counts,
            // so unless the kill comes at SyncFolder the result is kGenA, even if the temporary
            // file is complete.
            EXPECT_EQ(Reload(), newest ? after : before);

            // The restarted game saves over whatever the crash left.
            {
                FilePrefStore store(dir());
                store.SetInt("_SaveSlot", 3);
                store.HostCommit();
            }
            for (const std::string& name : Names())
                EXPECT_TRUE(name == "prefs.txt" || name == "prefs.txt.bak") << name << " is left";
            Entries expected = newest ? after : before;
            expected["_SaveSlot"] = 3;
            EXPECT_EQ(Reload(), expected);
        }
    }
}

namespace {
// Writes one entry in the given frame.
class WritingScene : public HostSceneComponent {
public:
    WritingScene(Host& host, int frame) : m_host(host), m_frame(frame) {}
    void OnSceneStart() override {}
    void OnFrame(const HostFrame&) override {
        // The count is compared before it goes up, so m_frame counts from 0: with 2 the write
        // happens in the third frame.
        if (m_count++ == m_frame) m_host.Prefs().SetInt("_bMusicOn", 1);
    }
    // Writes as the scene ends, so the value reaches the file only if the host commits once more
    // after ending the scene.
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
