/*
 * Checks that a save cut off at some commit step never leaves a blend of two saves on disk. Each
 * case plays three runs on one temporary folder: the first saves OLD, the second loads it and
 * saves NEW with a fault hook set to kill the commit, and the third only loads. The game state is
 * static, so it outlives each run and has to be scrambled before the last load. The result must
 * then match OLD or NEW entirely, with no range error logged.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>

#include "support/GlobalStateGuard.h"
#include "support/LogCapture.h"
#include "global/XGlobal.h"
#include "platform/FilePrefStore.h"
#include "platform/Host.h"
#include "platform/NullBackend.h"

namespace {

using G = XGlobal;
using Step = FilePrefStore::CommitStep;
using Fault = FilePrefStore::Fault;

// One generation of everything the game stores: the settings and a slot's progress, with values
// that differ between the two generations in every kind of entry.
struct Generation {
    bool soundOn;
    bool musicOn;
    int level;
    int exp;
    int rang3;
    int clearExp2;
    double bestTime4;
    int episodeUnlocked1;

    // ResetProgress runs before the progress assignments, since running it after them would wipe
    // them. Members not listed here get the same new-slot values in both generations.
    void Apply() const {
        G::m_bSoundOn = soundOn;
        G::m_bMusicOn = musicOn;
        G::m_saveSlot = 2;
        G::ResetProgress();
        G::m_statusLevel = level;
        G::m_statusExp = exp;
        G::m_statusRang[3] = rang3;
        G::m_episodeClearExp[2] = clearExp2;
        G::m_bestTime[4] = bestTime4;
        G::m_bEpisodeUnlocked[1] = episodeUnlocked1;
    }
    // Compares exactly the members that Apply sets. The doubles use plain equality, so 48.7 has to
    // come back from its stored text as the very same double.
    bool Holds() const {
        return G::m_bSoundOn == soundOn && G::m_bMusicOn == musicOn && G::m_saveSlot == 2 &&
               G::m_statusLevel == level && G::m_statusExp == exp && G::m_statusRang[3] == rang3 &&
               G::m_episodeClearExp[2] == clearExp2 && G::m_bestTime[4] == bestTime4 &&
               G::m_bEpisodeUnlocked[1] == episodeUnlocked1;
    }
};

const Generation OLD{true, false, 3, 4500, 1, -1, 61.25, 0};
const Generation NEW{false, true, 8, 987654, 4, 777, 48.7, 1};

class TempFolder {
public:
    TempFolder() {
        // The process id keeps parallel test processes apart, and the counter keeps folders apart
        // within one process.
        static int counter = 0;
        m_path = std::filesystem::temp_directory_path() /
                 ("vorlu_global_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
        std::filesystem::remove_all(m_path);
    }
    ~TempFolder() {
        // With an error code, a failed removal does not throw, which in a destructor would end the
        // test process.
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    std::string Path() const { return m_path.string(); }

private:
    std::filesystem::path m_path;
};

// A run of the game on the real file store: the start-up's loads, then what the caller does.
class GameRun {
public:
    explicit GameRun(const std::string& folder)
        : m_host(std::make_unique<NullBackend>(640, 1136), std::make_unique<FilePrefStore>(folder)) {}
    // The downcast is valid because the constructor always hands Host a FilePrefStore.
    FilePrefStore& Store() { return static_cast<FilePrefStore&>(m_host.Prefs()); }
    void Start() {
        // Settings come first because they set m_saveSlot, which selects the slot that
        // LoadProgress reads.
        G::LoadSettings();
        G::LoadProgress();
    }

private:
    Host m_host;
};

// Fills the store only; callers run HostCommit themselves, after installing any fault hook.
void Save(const Generation& generation) {
    generation.Apply();
    G::SaveSettings();
    G::SaveProgress();
}

TEST(XGlobalOnFileStore, KilledCommitLeavesTheOldOrTheNewGenerationWhole) {
    struct Case {
        const char* name;
        std::optional<Step> killBefore;
        bool newGeneration;  // the replace is the moment the new generation takes over
        // The first save was cut short before its replace too: only its temporary file is there.
        bool firstSaveCutShort = false;
        // The kill comes while the temporary file is half written.
        bool halfWritten = false;
    };
    // In the cut-short cases OLD exists only in the temporary file when the second commit starts,
    // so that commit must not lose it while writing its own temporary file.
    const Case cases[] = {
        {"killed before the temporary file", Step::WriteTemp, false},
        {"killed before syncing it", Step::SyncTemp, false},
        {"killed before the backup move", Step::MoveToBackup, false},
        {"killed before the replace", Step::ReplaceMain, false},
        {"killed before the folder sync", Step::SyncFolder, true},
        {"not killed", std::nullopt, true},
        {"killed while writing the temporary file", Step::SyncTemp, false, false, true},
        {"first save cut short, then killed while writing the temporary file", Step::SyncTemp, false, true, true},
        {"first save cut short, then killed before the replace", Step::ReplaceMain, false, true},
        {"first save cut short, then not killed", std::nullopt, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GlobalStateGuard guard;
        LogCapture log;
        TempFolder folder;
        {
            GameRun first(folder.Path());
            first.Start();
            Save(OLD);
            if (c.firstSaveCutShort)
                first.Store().SetFaultHook(
                    [](Step step) { return step == Step::ReplaceMain ? Fault::Kill : Fault::None; });
            first.Store().HostCommit();
        }
        {
            GameRun second(folder.Path());
            second.Start();
            // Defaults would give slot 0 and fail here, so after a cut-short first save this also
            // demands that OLD is read back from the temporary file.
            ASSERT_TRUE(OLD.Holds());
            Save(NEW);
            if (c.killBefore) {
                const Step kill = *c.killBefore;
                const bool halfWritten = c.halfWritten;
                FilePrefStore& store = second.Store();
                store.SetFaultHook([kill, halfWritten, &store](Step step) {
                    if (step != kill) return Fault::None;
                    // At SyncTemp the temporary file is already written, so cutting it to half its
                    // size stands for a kill in the middle of the write.
                    if (halfWritten) {
                        std::error_code ec;
                        std::filesystem::resize_file(store.tempPath(), std::filesystem::file_size(store.tempPath()) / 2,
                                                     ec);
                    }
                    return Fault::Kill;
                });
            }
            second.Store().HostCommit();
        }
        // Memory still holds NEW from the second run. Slot 0 matches neither generation, so Holds
        // can succeed only if the next load really restores slot 2.
        G::ResetProgress();
        G::m_bSoundOn = G::m_bMusicOn = true;
        G::m_saveSlot = 0;
        log.Clear();

        GameRun next(folder.Path());
        next.Start();
        const bool old = OLD.Holds();
        const bool young = NEW.Holds();
        EXPECT_TRUE(old || young) << "a mix of the two generations was loaded";
        EXPECT_EQ(log.Count("[ERROR] Out-Of-Limit detected!"), 0);
        EXPECT_EQ(young, c.newGeneration);
    }
}

}  // namespace
