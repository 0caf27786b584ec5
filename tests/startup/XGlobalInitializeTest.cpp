/*
 * Checks how XGlobal::Initialize brings up a run: frame timing, language, settings, the chosen
 * save slot with its progress, and the campaign lists. All of this lives in process-wide statics,
 * so the fixture clears the initialised flag and the lists around each test; with the flag still
 * set, Initialize would change nothing. Live values are often set away from the expected ones
 * first, so that a match shows Initialize wrote them. Stored data comes from TestHost's store or
 * from a file store that one run writes and the next one reads.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "support/GlobalStateGuard.h"
#include "support/LogCapture.h"
#include "database/XDatabase.h"
#include "database/XDatabaseEntryPath.h"
#include "global/XGlobal.h"
#include "platform/FilePrefStore.h"
#include "platform/Host.h"
#include "platform/NullBackend.h"
#include "support/TestHost.h"

namespace {

using G = XGlobal;

// Each test starts as a fresh run would: nothing initialised and the run-long lists empty.
class XGlobalInitializeTest : public ::testing::Test {
protected:
    void SetUp() override { ForgetTheRun(); }
    void TearDown() override { ForgetTheRun(); }

    // The flag lets Initialize run again, and the lists must be emptied with it because the tests
    // compare their exact sizes after the build.
    static void ForgetTheRun() {
        G::m_bInitialized = false;
        XDatabase::m_episodeList.clear();
        XDatabase::m_levelExpList.clear();
        XDatabaseEntryPath::m_pathGroupList.clear();
    }

    // A stored progress far from the new-slot values, written the way the game saves it.
    void StoreProgress(int slot) {
        // The slot comes first because SaveProgress writes to the slot chosen here. Callers make
        // their host beforehand, as the values go to that host's store.
        G::m_saveSlot = slot;
        G::m_episode = 3;
        G::m_statusExp = 123456;
        G::m_statusLevel = 7;
        G::m_statPoints = 2;
        G::m_bShowTutorial = false;
        G::m_bEpisodeUnlocked = {1, 1, 1, 1, 0};
        G::m_highScore = {0, 0, 12, 30000, 0};
        G::SaveProgress();
        // Puts the live values back to those of a new slot, so that finding the stored numbers
        // later proves they were loaded.
        G::ResetProgress();
    }

    // As a member it is built before SetUp and destroyed after TearDown, so it saves the statics
    // before the first ForgetTheRun and restores them after the last.
    GlobalStateGuard m_guard;
};

// A run of the game on the real file store kept in folder.
class FileStoreRun {
public:
    explicit FileStoreRun(const std::string& folder)
        : m_host(std::make_unique<NullBackend>(640, 1136), std::make_unique<FilePrefStore>(folder)) {}
    // The cast holds because the constructor above always hands the host a FilePrefStore.
    FilePrefStore& Store() { return static_cast<FilePrefStore&>(m_host.Prefs()); }

private:
    Host m_host;
};

// The process id keeps parallel test programs apart and the counter keeps calls within one program
// apart. The folder is only named here, not created.
std::filesystem::path FreshFolder() {
    static int counter = 0;
    const auto path = std::filesystem::temp_directory_path() /
                      ("vorlu_init_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
    // Process ids are reused, so an earlier program may have left a folder of this name.
    std::filesystem::remove_all(path);
    return path;
}

TEST_F(XGlobalInitializeTest, EmptyStoreGivesTheStartValuesAndWritesNothing) {
    TestHost host;
    host.backend().SetSystemLanguage("Japanese");
    // These four values all differ from the start values, so Initialize has to reset them even
    // when the store holds nothing.
    G::m_bSoundOn = false;
    G::m_bMusicOn = false;
    G::m_saveSlot = 3;
    G::m_statusLevel = 9;

    LogCapture log;
    G::Initialize();

    EXPECT_TRUE(G::m_bInitialized);
    EXPECT_EQ(host.host().time().targetFrameRate, 60);
    EXPECT_EQ(host.host().time().maximumDeltaTime, 0.04f);
    EXPECT_EQ(G::m_language, G::LANGUAGE::JAPANESE);
    EXPECT_TRUE(G::m_bSoundOn);
    EXPECT_TRUE(G::m_bMusicOn);
    EXPECT_EQ(G::m_saveSlot, 0);
    EXPECT_EQ(G::m_statusLevel, 1);
    EXPECT_TRUE(G::m_bShowTutorial);
    EXPECT_EQ(G::m_bEpisodeUnlocked, (G::EpisodeInts{1, 0, 0, 0, 0}));
    EXPECT_EQ(log.CountContaining("[ERROR]"), 0);
    // Defaults stay in memory: reading a missing key must not store its default.
    EXPECT_EQ(host.prefs().WriteCount(), 0u);
    EXPECT_TRUE(host.prefs().Entries().empty());

    // The campaign is built behind its entry paths, test episode included.
    EXPECT_EQ(XDatabaseEntryPath::m_pathGroupList.size(), 10u);
    // An assertion rather than an expectation, because the lookups of episode 5 below need six
    // entries.
    ASSERT_EQ(XDatabase::GetNumEpisodes(), 6);
    EXPECT_EQ(XDatabase::m_levelExpList.size(), 9u);
    EXPECT_EQ(XDatabase::GetEpisodeInfo(5)->m_crabLife, 180);
    EXPECT_EQ(XDatabase::GetStageInfo(5, 11)->m_bossType, 2);
    // The run's one leaderboard queue, the object every scene reaches through XGlobal.
    EXPECT_EQ(&G::Leaderboard(), &G::m_leaderboard);
    EXPECT_TRUE(G::Leaderboard().IsInitialized());
}

TEST_F(XGlobalInitializeTest, LanguageFollowsTheSystemLanguage) {
    TestHost host;
    const struct {
        const char* system;
        G::LANGUAGE language;
    } cases[] = {
        {"Chinese", G::LANGUAGE::CHINESE},   {"ChineseSimplified", G::LANGUAGE::CHINESE},
        {"ChineseTraditional", G::LANGUAGE::CHINESE}, {"Japanese", G::LANGUAGE::JAPANESE},
        {"Korean", G::LANGUAGE::KOREAN},     {"English", G::LANGUAGE::ENGLISH},
        {"French", G::LANGUAGE::ENGLISH},    {"", G::LANGUAGE::ENGLISH},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.system);
        // Without this, the second and later cases would find the run initialised and keep the
        // language set on the next line.
        ForgetTheRun();
        // Starts from a language other than the expected one: English for the Korean case, Korean
        // for the rest.
        G::m_language = G::LANGUAGE::KOREAN == c.language ? G::LANGUAGE::ENGLISH : G::LANGUAGE::KOREAN;
        host.backend().SetSystemLanguage(c.system);
        G::Initialize();
        EXPECT_EQ(G::m_language, c.language);
    }
}

TEST_F(XGlobalInitializeTest, StoredSlotAndItsProgressAreLoadedFromTheStoreFile) {
    const auto folder = FreshFolder();
    {
        // An earlier run left slot 2 chosen, with sound off and a progress of its own.
        FileStoreRun earlier(folder.string());
        StoreProgress(2);
        G::m_bSoundOn = false;
        G::SaveSettings();
        // Saving only changes the store's values; the commit brings them into the file, whose
        // write time is read below.
        earlier.Store().HostCommit();
    }
    // Moves the live values away from the stored slot 2 and sound off, which the second run must
    // bring back.
    G::m_saveSlot = 0;
    G::m_bSoundOn = true;
    const auto file = folder / FilePrefStore::kFileName;
    const auto writtenAt = std::filesystem::last_write_time(file);

    FileStoreRun run(folder.string());
    LogCapture log;
    G::Initialize();

    EXPECT_EQ(G::m_saveSlot, 2);
    EXPECT_FALSE(G::m_bSoundOn);
    EXPECT_TRUE(G::m_bMusicOn);
    EXPECT_EQ(G::m_episode, 3);
    EXPECT_EQ(G::m_statusExp, 123456);
    EXPECT_EQ(G::m_statusLevel, 7);
    EXPECT_EQ(G::m_statPoints, 2);
    EXPECT_FALSE(G::m_bShowTutorial);
    EXPECT_EQ(G::m_bEpisodeUnlocked, (G::EpisodeInts{1, 1, 1, 1, 0}));
    EXPECT_EQ(G::m_highScore, (G::EpisodeInts{0, 0, 12, 30000, 0}));
    EXPECT_EQ(log.CountContaining("[ERROR]"), 0);
    EXPECT_FALSE(run.Store().commitPending());
    run.Store().HostCommit();
    // An unchanged write time shows that loading marked nothing as changed, so the commit had
    // nothing to write.
    EXPECT_EQ(std::filesystem::last_write_time(file), writtenAt);
    std::filesystem::remove_all(folder);
}

TEST_F(XGlobalInitializeTest, FirstRunOnAnEmptyStoreFolderLeavesNoFile) {
    const auto folder = FreshFolder();
    {
        FileStoreRun run(folder.string());
        G::Initialize();
        EXPECT_EQ(G::m_saveSlot, 0);
        EXPECT_EQ(G::m_statusLevel, 1);
        // Nothing may wait to be written, or the commit on the next line would create the file.
        EXPECT_FALSE(run.Store().commitPending());
        run.Store().HostCommit();
    }
    EXPECT_FALSE(std::filesystem::exists(folder / FilePrefStore::kFileName));
    std::filesystem::remove_all(folder);
}

TEST_F(XGlobalInitializeTest, BadStoredSlotOrProgressFallsBackToNewValues) {
    TestHost host;
    // A slot number out of range means slot 0, whose progress is then read.
    StoreProgress(0);
    host.prefs().SetInt("_SaveSlot", 7);
    G::Initialize();
    EXPECT_EQ(G::m_saveSlot, 0);
    // This 7 is the level stored in slot 0, not the bad slot number; a new slot would give level
    // 1.
    EXPECT_EQ(G::m_statusLevel, 7);

    // A stored progress out of range gives the new-slot values, with one report.
    ForgetTheRun();
    StoreProgress(1);
    host.prefs().SetInt("_SaveSlot", 1);
    // The other stored values are in range, yet one bad value discards them all: the level comes
    // back as 1, not 7.
    host.prefs().SetInt("Slot1_Episode", 5);  // the test episode is never a chosen one
    LogCapture log;
    G::Initialize();
    EXPECT_EQ(G::m_saveSlot, 1);
    EXPECT_EQ(G::m_episode, 0);
    EXPECT_EQ(G::m_statusLevel, 1);
    // Count compares whole lines, so the report must have exactly this text and appear once.
    EXPECT_EQ(log.Count("[ERROR] Out-Of-Limit detected!"), 1);
}

TEST_F(XGlobalInitializeTest, SecondCallInTheSameRunChangesNothing) {
    TestHost host;
    G::Initialize();
    // An unsaved change and a store that now says otherwise: neither may be touched.
    G::m_statusExp = 4321;
    // This write is the test's own, so the write count is taken after it.
    host.prefs().SetInt("_bMusicOn", 0);
    const auto writes = host.prefs().WriteCount();

    G::Initialize();

    // A second build that appended to the lists would give 12, 18 and 20 entries instead of 6, 9
    // and 10.
    EXPECT_EQ(XDatabase::GetNumEpisodes(), 6);
    EXPECT_EQ(XDatabase::m_levelExpList.size(), 9u);
    EXPECT_EQ(XDatabaseEntryPath::m_pathGroupList.size(), 10u);
    EXPECT_EQ(G::m_statusExp, 4321);
    EXPECT_TRUE(G::m_bMusicOn);
    EXPECT_EQ(host.prefs().WriteCount(), writes);
}

}  // namespace
