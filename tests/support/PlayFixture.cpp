/*
 * Runs a whole game scene on a test host and lets a test play it frame by frame. The constructor
 * fills the store, registers the clips and sets the global state before it starts the scene, since
 * that start already reads them. Touch and key calls only record input; ApplyInput hands it to the
 * host while a frame runs, so nothing happens until a step follows. The reading calls look up the
 * running scene afresh, because a step may have changed it.
 */
#include "support/PlayFixture.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <gtest/gtest.h>

#include "app/SceneTable.h"
#include "database/XDatabase.h"
#include "database/XDatabaseEntryPath.h"
#include "enemies/XEnemyBase.h"
#include "enemies/XEnemyManager.h"
#include "game/XGameSoundTable.h"
#include "support/GlobalStateGuard.h"
#include "platform/HostAudioClip.h"
#include "platform/HostCamera.h"
#include "platform/HostScene.h"
#include "play/XGameManager.h"
#include "title/XLogoManager.h"
#include "title/XTitleManager.h"

namespace {
// The campaign and the entry paths append when they are built, so every fixture starts from empty
// lists and leaves them empty.
void ClearCampaign() {
    XDatabase::m_episodeList.clear();
    XDatabase::m_levelExpList.clear();
    XDatabaseEntryPath::m_pathGroupList.clear();
}

// 2205 samples at 22050 Hz on one channel make 0.1 s of silence.
std::shared_ptr<HostAudioClip> SilentClip(const char* path) {
    auto clip = std::make_shared<HostAudioClip>();
    clip->path = path;
    clip->sampleRate = 22050;
    clip->channels = 1;
    clip->samples.assign(2205, 0);
    return clip;
}
}  // namespace

// The guard is the first member, so it is built before the host and destroyed after it: what the
// host does to the globals falls inside its span.
PlayFixture::PlayFixture(PlayOptions options)
    : m_globalGuard(std::make_unique<GlobalStateGuard>()),
      m_testHost(options.screenWidth, options.screenHeight),
      m_log(std::make_unique<LogCapture>()) {
    Host& h = host();
    if (!options.assetRoot.empty()) h.resources().SetAssetRoot(options.assetRoot);
    if (options.renderer) h.resources().SetRenderer(options.renderer);
    // Written before LoadProgress below, which reads the slot's progress from the store.
    for (const auto& [key, value] : options.storeInts) Store().SetInt(key, value);

    auto registerClip = [&](const char* path) {
        if (std::find(options.missingClips.begin(), options.missingClips.end(), path) == options.missingClips.end())
            h.resources().RegisterClip(path, SilentClip(path));
    };
    for (const auto& clip : XGameSoundTable::MUSIC) registerClip(clip.path);
    for (const auto& clip : XGameSoundTable::INDEXED) registerClip(clip.path);
    for (const auto& clip : XGameSoundTable::UNINDEXED) registerClip(clip.path);
    for (const char* path : {XTitleManager::MUSIC_TITLE, XTitleManager::SOUND_BUTTON_DOWN,
                             XTitleManager::SOUND_RESET_COMPLETE, XTitleManager::SOUND_SLOT_SELECT,
                             "Sound/VorluLogoBase", "Sound/VorluLogoVoice"})
        registerClip(path);

    ClearCampaign();
    // Reset before the call, so Initialize meets the same flag whatever an earlier test left
    // behind.
    XGlobal::m_bInitialized = false;
    XGlobal::Initialize();
    JTools::SetSeed(options.seed);
    // The slot must be chosen before the load, and the options below are set after it so that they
    // win over stored values.
    XGlobal::m_saveSlot = options.slot;
    XGlobal::LoadProgress();
    XGlobal::m_gameMode = options.mode;
    XGlobal::m_episode = options.episode;
    XGlobal::m_stage = options.stage;
    if (!options.bTutorialFromSlot) XGlobal::m_bShowTutorial = options.bTutorial;
    XGlobal::m_bSoundOn = options.bSoundOn;
    XGlobal::m_bMusicOn = options.bMusicOn;

    // The backend's own frame number is dropped; ApplyInput counts frames itself, from 0.
    m_testHost.backend().SetInputScript([this](uint64_t, HostInput& input) { ApplyInput(input); });
    const SceneTable table = SceneTable::Game();
    for (const SceneTable::Entry& scene : table.entries())
        if (options.bRegisterTitle || scene.name != XGameManager::TITLE_SCENE_NAME)
            h.RegisterScene(scene.name, scene.builder);
    // ASSERT_ cannot be used in a constructor, so a refused start is recorded as a failure and the
    // test body still runs.
    EXPECT_TRUE(h.Start(options.startScene));
}

// The host shuts down first, while the campaign lists are still filled; the members go afterwards,
// the guard last.
PlayFixture::~PlayFixture() {
    host().Shutdown();
    ClearCampaign();
}

void PlayFixture::Step(int frames) {
    for (int i = 0; i < frames; ++i) host().RunFrame();
}

// Rounding keeps a quotient just under a whole number from losing a frame: 0.2 s is 12 frames.
// Less than half a frame steps nothing.
void PlayFixture::StepSeconds(float seconds) { Step(static_cast<int>(std::lround(seconds / FRAME))); }

// A frame runs before the first check, so a condition that already holds still returns 1. Success
// is therefore always above 0, and 0 is never returned.
int PlayFixture::StepUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 1; i <= maxFrames; ++i) {
        host().RunFrame();
        if (condition()) return i;
    }
    return -1;
}

// InGame is asked first because Game() throws in another scene; this way the wait can span a scene
// load.
int PlayFixture::StepUntilState(int state, int maxFrames) {
    return StepUntil([this, state] { return InGame() && Game().State() == state; }, maxFrames);
}

// With a script set, queued keys and the recorded mouse are not applied. Otherwise each queued
// action reaches one frame only, while the mouse is sent again every frame, which keeps a touch
// held.
void PlayFixture::ApplyInput(HostInput& input) {
    const uint64_t frame = m_inputFrame++;
    if (m_script) {
        m_script(frame, input);
        return;
    }
    for (auto& action : m_pendingInput) action(input);
    m_pendingInput.clear();
    input.SetMouse(m_mousePos, m_bMouseDown);
}

// Converted when the touch call is made, with the camera of that moment. Without a main camera the
// position passes through unchanged.
Vector2 PlayFixture::ToScreen(Vector2 designPos) {
    if (HostCamera* camera = host().scene().MainCamera()) {
        const Vector3 p = camera->WorldToScreenPoint(Vector3(designPos.x, designPos.y, 0.0f));
        return {p.x, p.y};
    }
    return designPos;
}

void PlayFixture::TouchDown(Vector2 pos) {
    m_mousePos = ToScreen(pos);
    m_bMouseDown = true;
}

void PlayFixture::TouchMove(Vector2 pos) { m_mousePos = ToScreen(pos); }

void PlayFixture::TouchUp(Vector2 pos) {
    m_mousePos = ToScreen(pos);
    m_bMouseDown = false;
}

// Steps two frames with the button down, but only records the release. The caller must step once
// more before the game can see the tap end.
void PlayFixture::Tap(Vector2 pos) {
    TouchDown(pos);
    Step(2);
    TouchUp(pos);
}

// The key waits in the queue; several presses made before one step all arrive in the same frame,
// in call order.
void PlayFixture::PressKey(HostInput::Key key) {
    m_pendingInput.push_back([key](HostInput& input) { input.PressKey(key); });
}

const std::string& PlayFixture::SceneName() { return host().currentSceneName(); }

bool PlayFixture::InGame() {
    return SceneName() == XGameManager::SCENE_NAME &&
           XGameManager::Of(dynamic_cast<JSceneManager*>(host().currentManager()));
}

XGameManager& PlayFixture::Game() {
    XGameManager* game = XGameManager::Of(dynamic_cast<JSceneManager*>(host().currentManager()));
    // Thrown rather than aborted: the test fails and the test program goes on.
    if (!game) throw std::runtime_error("the running scene is \"" + SceneName() + "\", not the Game scene");
    return *game;
}

int PlayFixture::State() { return Game().State(); }

namespace {
// The cast gives null both for no manager and for one of another type, so either case throws with
// the name of the scene that is running.
template <class T>
T& Running(Host& host, const char* what) {
    T* manager = dynamic_cast<T*>(host.currentManager());
    if (!manager) throw std::runtime_error("the running scene is \"" + host.currentSceneName() + "\", not " + what);
    return *manager;
}
}  // namespace

XTitleManager& PlayFixture::Title() { return Running<XTitleManager>(host(), "the Title scene"); }

XLogoManager& PlayFixture::Logo() { return Running<XLogoManager>(host(), "the logo scene"); }

std::vector<std::string> PlayFixture::SoundsPlayed() const {
    std::vector<std::string> paths;
    for (const auto& e : m_testHost.backend().NullAudio().Events())
        if (e.kind == NullAudioDevice::Event::Kind::Play) paths.push_back(e.path);
    return paths;
}

// Compares whole paths, and counts only since the last ClearSounds.
int PlayFixture::CountPlayed(const std::string& path) const {
    const auto played = SoundsPlayed();
    return static_cast<int>(std::count(played.begin(), played.end(), path));
}

int PlayFixture::CountLog(const std::string& text) const {
    return m_log->Count(text);
}

HostObject* PlayFixture::Object(const std::string& name) { return host().scene().Find(name); }

// Null both when no object has that name and when the object carries no layer.
HostSpriteLayer* PlayFixture::Layer(const std::string& name) {
    HostObject* obj = Object(name);
    return obj ? obj->spriteLayer.get() : nullptr;
}

void PlayFixture::HideEnemies() {
    XEnemyManager* enemies = Game().EnemyManager();
    if (!enemies) return;
    for (XEnemyBase* enemy : enemies->EnemyList()) enemy->SetState(XEnemyBase::HIDDEN, true);
    // The crab is handled apart from the enemy list, so the loop above does not cover it.
    if (XEnemyBase* crab = enemies->EnemyCrab()) crab->SetState(XEnemyBase::HIDDEN, true);
}
