/*
 * Kills a file commit at a chosen step during the episode-clear results and checks what the next
 * start loads. Each case runs three games in turn on one temporary folder: the first stores the
 * old progress, the second plays through the results with the fault hook set, and the third only
 * loads. The progress lives in XGlobal statics that outlast a game, so it is reset before the
 * third one; otherwise the checks would see memory and not the store.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>

#include "app/SceneTable.h"
#include "database/XDatabase.h"
#include "database/XDatabaseEntryPath.h"
#include "game/XGameSoundTable.h"
#include "global/XGlobal.h"
#include "hud/XGameEventEpisodeClear.h"
#include "hud/XGameEventManager.h"
#include "platform/FilePrefStore.h"
#include "platform/Host.h"
#include "platform/HostAudioClip.h"
#include "platform/NullBackend.h"
#include "play/XGameManager.h"
#include "support/GlobalStateGuard.h"
#include "support/LogCapture.h"

// What the results write reaches the store with the scene's leaving save; a commit that dies on
// the way, whether the one carrying the queue entry written at the results' start or the one
// carrying that save, leaves the next start with one whole generation, old or new, in range.
namespace {
using G = XGlobal;
using Step = FilePrefStore::CommitStep;
using Fault = FilePrefStore::Fault;

class TempFolder {
public:
    TempFolder() {
        static int counter = 0;
        // Process id and counter keep folders apart between parallel runs and within one run. What
        // an earlier process with the same id left behind is removed before use.
        m_path = std::filesystem::temp_directory_path() /
                 ("vorlu_results_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
        std::filesystem::remove_all(m_path);
    }
    ~TempFolder() {
        // The error_code overload reports a failed removal without throwing, since an exception
        // leaving a destructor would end the program.
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    std::string Path() const { return m_path.string(); }

private:
    std::filesystem::path m_path;
};

void ClearCampaign() {
    XDatabase::m_episodeList.clear();
    XDatabase::m_levelExpList.clear();
    XDatabaseEntryPath::m_pathGroupList.clear();
}

// The Game scene on the real file store, at the last stage of episode 1 in the role-playing
// mode, with the back key pressed on request.
class FileStoreGame {
public:
    explicit FileStoreGame(const std::string& folder)
        : m_host(std::make_unique<NullBackend>(640, 1136), std::make_unique<FilePrefStore>(folder)) {
        m_host.SetFixedFrameTime(1.0f / 60.0f);
        m_host.SetPacing(false);
        auto silent = [&](const char* path) {
            auto clip = std::make_shared<HostAudioClip>();
            clip->path = path;
            clip->sampleRate = 22050;
            clip->channels = 1;
            clip->samples.assign(2205, 0);
            m_host.resources().RegisterClip(path, clip);
        };
        for (const auto& clip : XGameSoundTable::MUSIC) silent(clip.path);
        for (const auto& clip : XGameSoundTable::INDEXED) silent(clip.path);
        for (const auto& clip : XGameSoundTable::UNINDEXED) silent(clip.path);
        silent("Music/Title");
        ClearCampaign();
        // The flag is a static and may still be set by the game before. Clearing it makes
        // Initialize load again, now from this host's folder, which is why the host is built
        // first.
        G::m_bInitialized = false;
        G::Initialize();
        // One request gives one key press, because the flag is dropped as soon as the script has
        // read it. The script captures this, so the object must stay where it was built.
        static_cast<NullBackend&>(m_host.backend()).SetInputScript([this](uint64_t, HostInput& input) {
            if (m_bBack) input.PressKey(HostInput::Key::Escape);
            m_bBack = false;
        });
    }
    ~FileStoreGame() {
        m_host.Shutdown();
        ClearCampaign();
    }
    void Start() {
        G::m_gameMode = G::GAMEMODE::RPG_MODE;
        // Episode and stage count from 0, so these are episode 1 and its twelfth stage. They are
        // set after the constructor's Initialize and before the scene is started.
        G::m_episode = 0;
        G::m_stage = 11;
        G::m_bShowTutorial = false;
        const SceneTable table = SceneTable::Game();
        for (const auto& scene : table.entries()) m_host.RegisterScene(scene.name, scene.builder);
        ASSERT_TRUE(m_host.Start(XGameManager::SCENE_NAME));
    }
    FilePrefStore& Store() { return static_cast<FilePrefStore&>(m_host.Prefs()); }
    XGameManager* Game() { return XGameManager::Of(dynamic_cast<JSceneManager*>(m_host.currentManager())); }
    void Frame() { m_host.RunFrame(); }
    bool FrameUntil(const std::function<bool()>& condition, int maxFrames = 60 * 20) {
        for (int i = 0; i < maxFrames; ++i) {
            Frame();
            if (condition()) return true;
        }
        return false;
    }
    void Back() { m_bBack = true; }
    const std::string& SceneName() { return m_host.currentSceneName(); }

private:
    Host m_host;
    bool m_bBack = false;
};

// What a first clear of episode 1 changes in the slot.
struct Cleared {
    bool rang, episode2, cleared;
    int clearExp;
};
Cleared Read() {
    return {G::m_bHasBoomerang[2] != 0, G::m_bEpisodeUnlocked[1] != 0, G::m_bEpisodeCleared[0] != 0,
            G::m_episodeClearExp[0]};
}
}  // namespace

TEST(ResultsOnFileStore, ADeadCommitLeavesAWholeGenerationInRange) {
    struct Case {
        const char* name;
        bool bAtTheSave;  // else the commit of the queue entry written at the results' start
        Step killBefore;
        bool bNewProgress;
    };
    // The kill comes before the named step, so all earlier steps are done. Only SyncFolder follows
    // the replace, which makes it the one case where the new progress must be found; the others
    // must give the old.
    const Case cases[] = {
        {"queue commit killed before the temporary file", false, Step::WriteTemp, false},
        {"queue commit killed before the replace", false, Step::ReplaceMain, false},
        {"save commit killed before syncing the temporary file", true, Step::SyncTemp, false},
        {"save commit killed before the backup move", true, Step::MoveToBackup, false},
        {"save commit killed before the replace", true, Step::ReplaceMain, false},
        {"save commit killed before the folder sync", true, Step::SyncFolder, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GlobalStateGuard guard;
        LogCapture log;
        TempFolder folder;
        {
            // The old generation: a slot that has played episode 1 without clearing it.
            FileStoreGame first(folder.Path());
            G::m_statusExp = 3210;
            G::SaveProgress();
            first.Store().HostCommit();
        }
        {
            FileStoreGame game(folder.Path());
            ASSERT_EQ(G::m_statusExp, 3210);
            game.Start();
            ASSERT_TRUE(game.FrameUntil([&] { return game.Game()->State() == XGameManager::PLAY; }));
            G::m_statusExp = 4321;
            const Step kill = c.killBefore;
            // A queue case is armed from the outset, so the commit at the results' start dies. A
            // save case lets that one through and is armed after the results. The hook holds
            // bArmed by reference, so setting it later is enough.
            bool bArmed = !c.bAtTheSave;
            game.Store().SetFaultHook(
                [&, kill](Step step) { return bArmed && step == kill ? Fault::Kill : Fault::None; });
            game.Game()->SetState(XGameManager::EPISODE_CLEAR);
            ASSERT_TRUE(Read().cleared) << "written at the start";
            XGameEventEpisodeClear& results = *game.Game()->GameEventManager()->GameEventEpisodeClear();
            // Each round waits for INPUT, sends one back key and sits out the fade. Six rounds are
            // only an upper limit, as the loop ends once the results are hidden.
            for (int screen = 0; screen < 6 && !results.IsHidden(); ++screen) {
                ASSERT_TRUE(game.FrameUntil([&] { return results.State() == XGameEventEpisodeClear::INPUT; }, 120));
                game.Back();
                game.Frame();
                game.FrameUntil([&] { return results.State() != XGameEventEpisodeClear::FADE_OUT; }, 60);
            }
            ASSERT_TRUE(results.IsHidden());
            bArmed = true;
            ASSERT_TRUE(game.FrameUntil([&] { return G::m_bShowStageSelect; }));
            game.Frame();
        }
        G::ResetProgress();
        G::m_statusExp = 0;
        // Errors logged by the earlier games are dropped, so the count below covers the third
        // game's load alone.
        log.Clear();

        FileStoreGame next(folder.Path());
        EXPECT_EQ(log.Count("[ERROR] Out-Of-Limit detected!"), 0) << "every value in range";
        const Cleared now = Read();
        if (c.bNewProgress) {
            EXPECT_EQ(G::m_statusExp, 4321);
            EXPECT_TRUE(now.rang && now.episode2 && now.cleared);
            EXPECT_EQ(now.clearExp, 4321);
        } else {
            EXPECT_EQ(G::m_statusExp, 3210) << "the old generation, whole";
            EXPECT_FALSE(now.rang || now.episode2 || now.cleared);
            EXPECT_EQ(now.clearExp, -1);
        }
        const int queued = next.Store().GetInt("_SubmitClearExp[0]");
        // The queue entry has a commit of its own ahead of the save, so old progress may stand
        // beside either value: 0 if that commit died, 4321 if it went through. Anything else would
        // be a damaged entry.
        EXPECT_TRUE(queued == 0 || queued == 4321) << queued;
        if (c.bNewProgress) {
            EXPECT_EQ(queued, 4321) << "the queue entry went with the earlier commit";
        }
    }
}
