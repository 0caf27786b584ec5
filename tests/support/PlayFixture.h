#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/JTools.h"
#include "global/XGlobal.h"
#include "platform/HostInput.h"
#include "platform/NullAudioDevice.h"
#include "platform/Vector2.h"
#include "support/LogCapture.h"
#include "support/TestHost.h"

class GlobalStateGuard;
class HostObject;
class HostSpriteLayer;
class IRenderer;
class XGameManager;
class XLogoManager;
class XTitleManager;

// How a play test starts the Game scene.
struct PlayOptions {
    int slot = 0;
    XGlobal::GAMEMODE mode = XGlobal::GAMEMODE::RPG_MODE;
    int episode = 0;  // 0-based, as the game counts
    int stage = 0;    // 0-based
    bool bTutorial = false;
    // The tutorial flag as the slot's stored progress has it, instead of bTutorial.
    bool bTutorialFromSlot = false;
    bool bSoundOn = true;
    bool bMusicOn = true;
    // Store entries written before the game starts (the slot's progress is loaded from them).
    std::vector<std::pair<std::string, int>> storeInts;
    // Clips left out of the stand-in sound set ("Sound/RangThrow"): they cannot be loaded.
    std::vector<std::string> missingClips;
    // Without it "Title" is not in the host's scene table, so a load of it is refused and the
    // Game scene stays (for tests of what happens while a load is pending).
    bool bRegisterTitle = true;
    uint64_t seed = 1;
    // The built asset folder and a renderer for tests that draw; by default every texture is a
    // white stand-in of its expected size.
    std::string assetRoot;
    IRenderer* renderer = nullptr;
    int screenWidth = 640;
    int screenHeight = 1136;
    // The scene the host starts: "Logo" and "Title" run the menus as a player meets them.
    std::string startScene = "Game";
};

// The Game scene started through the host's real scene load on the null backend, with the game's
// own scene table, a fresh global state and campaign, every sound as a short silent stand-in, and
// the random generator pinned. Frames are 1/60 s. The global state the test found is put back
// when the fixture goes.
class PlayFixture {
public:
    static constexpr float FRAME = 1.0f / 60.0f;

    explicit PlayFixture(PlayOptions options = {});
    ~PlayFixture();
    PlayFixture(const PlayFixture&) = delete;
    PlayFixture& operator=(const PlayFixture&) = delete;

    // --- Running ---
    void Step(int frames = 1);
    // Whole frames covering that many seconds (rounded to the nearest frame).
    void StepSeconds(float seconds);
    // Steps until the condition holds (checked after each frame); the frames stepped, or -1 when
    // it did not hold within maxFrames.
    int StepUntil(const std::function<bool()>& condition, int maxFrames = 60 * 60);
    // Steps until the Game scene is in that state (see StepUntil).
    int StepUntilState(int state, int maxFrames = 60 * 60);

    // --- Input, in design pixels (origin at the screen centre, y up), applied at the next frame ---
    void TouchDown(Vector2 pos);
    void TouchMove(Vector2 pos);
    void TouchUp(Vector2 pos);
    // Down, one frame held, up.
    void Tap(Vector2 pos);
    void PressKey(HostInput::Key key);
    // From now on the host's input comes from script (called with the number of the frame, the
    // first frame of the fixture being 0) instead of the calls above, as the game's --input files
    // drive it.
    void UseInputScript(std::function<void(uint64_t, HostInput&)> script) { m_script = std::move(script); }

    // --- Reading ---
    // The running scene's name and, while it is the Game scene, its manager.
    const std::string& SceneName();
    bool InGame();
    // The running Game scene's manager; a test that asks for it in another scene fails.
    XGameManager& Game();
    // Every enemy of the current stage and its bonus crab put away at once, for tests of the
    // stage flow that do not fight.
    void HideEnemies();
    int State();
    // The running Title (logo) scene's manager; a test that asks for it in another scene fails.
    XTitleManager& Title();
    XLogoManager& Logo();
    Host& host() { return m_testHost.host(); }
    MemoryPrefStore& Store() { return m_testHost.prefs(); }
    NullAudioDevice& Audio() { return m_testHost.backend().NullAudio(); }
    // Paths of the clips started since the start (or the last ClearSounds), in order.
    std::vector<std::string> SoundsPlayed() const;
    int CountPlayed(const std::string& path) const;
    void ClearSounds() { m_testHost.backend().NullAudio().ClearEvents(); }
    // Every text handed to the log since the start, whatever the log switch says.
    const std::vector<std::string>& Log() const { return m_log->Lines(); }
    int CountLog(const std::string& text) const;
    HostObject* Object(const std::string& name);
    HostSpriteLayer* Layer(const std::string& name);

    // Design pixels to the screen pixels the host reports input in.
    Vector2 ToScreen(Vector2 designPos);

private:
    void ApplyInput(HostInput& input);

    std::unique_ptr<GlobalStateGuard> m_globalGuard;
    mutable TestHost m_testHost;
    std::unique_ptr<LogCapture> m_log;
    std::vector<std::function<void(HostInput&)>> m_pendingInput;
    std::function<void(uint64_t, HostInput&)> m_script;
    uint64_t m_inputFrame = 0;
    // Held from TouchDown to TouchUp; the host reads the mouse on desktop.
    bool m_bMouseDown = false;
    Vector2 m_mousePos;
};
