/*
 * Builds a play scene through the fixture and checks what its start leaves behind: the registered
 * music and sounds, the background material, the states of the hero and the banner, the tutorial's
 * place before that banner, and the timing of the fade-in. The fixture's constructor already
 * starts the scene, so options have to be filled in before it; stepping then moves the scene on
 * frame by frame. Registration is read from the audio manager's sources, while actual playing is
 * judged from the fixture's record of plays.
 */
#include <gtest/gtest.h>

#include <set>

#include "database/XDatabase.h"
#include "framework/JAudioManager.h"
#include "framework/JAudioSource.h"
#include "game/XFadeManager.h"
#include "game/XGameLayers.h"
#include "game/XGameSoundTable.h"
#include "game/XMainChara.h"
#include "hud/XGetReady.h"
#include "framework/JSpriteButton.h"
#include "hud/XTutorial.h"
#include "platform/HostAudioClip.h"
#include "platform/HostObject.h"
#include "platform/HostSoundSource.h"
#include "platform/HostSpriteLayer.h"
#include "play/XGameManager.h"
#include "support/PlayFixture.h"

namespace {
// An empty path stands for a slot with no source, no host source or no clip.
struct Registered {
    std::string path;
    bool bLoop;
};

// Follows the slot to its source, host source and clip, testing each pointer before the next is
// used. A gap in the registration therefore shows up as an empty path that fails the comparison,
// not as a crash in the middle of the loop.
Registered SoundAt(const JAudioManager& audio, int index) {
    const JAudioSource* source = audio.Sound(index);
    if (!source || !source->HostSource() || !source->HostSource()->clip()) return {};
    return {source->HostSource()->clip()->path, source->HostSource()->loop()};
}

// Music has indexes of its own, so index 0 here and index 0 in SoundAt name different sources.
Registered MusicAt(const JAudioManager& audio, int index) {
    const JAudioSource* source = audio.Music(index);
    if (!source || !source->HostSource() || !source->HostSource()->clip()) return {};
    return {source->HostSource()->clip()->path, source->HostSource()->loop()};
}
}  // namespace

// The music, then the 41 indexed sounds, then the 12 played by path, each at the index of its
// place; only the laser loop and the arm retreat loop. Muted sound still registers everything.
TEST(XGameManagerStart, RegistersTheMusicAndAll53SoundsInOrderWithSoundOnOrOff) {
    for (bool bSoundOn : {true, false}) {
        SCOPED_TRACE(bSoundOn ? "sound on" : "sound off");
        PlayOptions options;
        options.bSoundOn = bSoundOn;
        PlayFixture play(options);
        const XGameManager& game = play.Game();
        const JAudioManager& audio = *game.AudioManager();

        EXPECT_EQ(MusicAt(audio, 0).path, "Music/Game");
        EXPECT_EQ(MusicAt(audio, 1).path, "Music/Boss");
        EXPECT_TRUE(MusicAt(audio, 0).bLoop && MusicAt(audio, 1).bLoop);

        std::vector<std::string> looping;
        for (int i = 0; i < XGameSoundTable::NUM_SOUNDS; ++i) {
            const Registered r = SoundAt(audio, i);
            // One running index spans both tables. With 41 indexed sounds, index 40 reads
            // INDEXED[40], index 41 reads UNINDEXED[0] and index 52 reads UNINDEXED[11].
            const char* expected = i < XGameSoundTable::NUM_INDEXED
                                       ? XGameSoundTable::INDEXED[i].path
                                       : XGameSoundTable::UNINDEXED[i - XGameSoundTable::NUM_INDEXED].path;
            EXPECT_EQ(r.path, expected) << "index " << i;
            if (r.bLoop) looping.push_back(r.path);
        }
        EXPECT_EQ(audio.Sound(XGameSoundTable::NUM_SOUNDS), nullptr) << "exactly 53 sounds";
        // The list was filled in index order, so this fixes which two sounds loop and also that
        // the laser is registered before the arm.
        EXPECT_EQ(looping, (std::vector<std::string>{"Sound/LaserLoop", "Sound/ArmRetreat"}));

        EXPECT_EQ(game.AudioButtonDown(), 0);
        EXPECT_EQ(game.AudioRangThrow(), 1);
        EXPECT_EQ(game.AudioVoiceGetReady(), 40);
        EXPECT_EQ(game.AudioEnemyDamage(), audio.FindSoundIndex("Sound/EnemyDamage"));
        EXPECT_EQ(audio.FindSoundIndex("Sound/Congrats"), 52);

        // Emptying the record first leaves the gem as the sole sound to count. With sound off its
        // index is still valid, yet nothing may be played.
        play.ClearSounds();
        game.AudioManager()->PlaySound(game.AudioPickGem(), true, 0.0f);
        play.Step();
        EXPECT_EQ(play.CountPlayed("Sound/PickGem"), bSoundOn ? 1 : 0);
    }
}

TEST(XGameManagerStart, AMissingClipGetsIndexMinusOneAndPlayingItDoesNothing) {
    PlayOptions options;
    options.missingClips = {"Sound/RangThrow"};
    PlayFixture play(options);
    XGameManager& game = play.Game();
    EXPECT_EQ(game.AudioRangThrow(), -1);
    EXPECT_EQ(game.AudioButtonDown(), 0);
    // The missing clip takes up no slot: the catch sound moves from 2 to 1, so an index must be
    // asked for and not assumed from the place in the table.
    EXPECT_EQ(game.AudioRangCatch(), 1) << "later sounds take the next free index";
    play.ClearSounds();
    game.AudioManager()->PlaySound(game.AudioRangThrow(), true, 0.0f);
    play.Step();
    EXPECT_TRUE(play.SoundsPlayed().empty());
}

TEST(XGameManagerStart, MusicFollowsTheStageAndTheMusicSwitch) {
    struct Case {
        int stage;
        bool bMusicOn;
        const char* expected;  // empty: no music
    };
    // The third case repeats stage 0 with the music switched off, so its silence can come from the
    // switch alone.
    const Case cases[] = {{0, true, "Music/Game"}, {11, true, "Music/Boss"}, {0, false, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        PlayOptions options;
        options.stage = c.stage;
        options.bMusicOn = c.bMusicOn;
        PlayFixture play(options);
        play.Step();
        // Counts both tracks, so the silent case fails whichever of them is played.
        const bool bAnyMusic = play.CountPlayed("Music/Game") + play.CountPlayed("Music/Boss") > 0;
        if (*c.expected) {
            EXPECT_EQ(play.CountPlayed(c.expected), 1);
        } else {
            EXPECT_FALSE(bAnyMusic);
        }
    }
}

TEST(XGameManagerStart, TheEpisodesBackgroundMaterialIsLoadedAndAMissingOneKeepsTheLayers) {
    PlayOptions options;
    options.episode = 4;
    PlayFixture play(options);
    HostSpriteLayer* background = play.Layer(XGameLayers::BACKGROUND);
    ASSERT_NE(background, nullptr);
    // The number in the name is one above the episode index and padded to two digits: index 4
    // gives 05, and index 9 below asks for 10.
    EXPECT_EQ(background->material().name, "Material/MatBack05");
    EXPECT_EQ(play.CountLog("Material name = Material/MatBack05"), 1);
    EXPECT_EQ(play.CountLog("Background Material changed!"), 1);

    EXPECT_FALSE(XGameManager::LoadBackground(9)) << "there is no tenth episode";
    // The name is logged even though the load fails, and the layer goes on showing the last
    // material that did load.
    EXPECT_EQ(play.CountLog("Material name = Material/MatBack10"), 1);
    EXPECT_EQ(background->material().name, "Material/MatBack05");
    EXPECT_FALSE(XGameManager::LoadBackground(-100)) << "nonsense indexes are formatted, not trusted";

    // The background sprite covers the design screen with the whole texture.
    ASSERT_EQ(play.Game().ScreenObjList().size(), 1u);
}

TEST(XGameManagerStart, StartsTheStageCoveredWithTheHeroFlyingInAndTheGetReadyBanner) {
    PlayFixture play;
    XGameManager& game = play.Game();
    EXPECT_EQ(game.State(), XGameManager::FADEIN);
    EXPECT_EQ(game.MainChara()->State(), XMainChara::START);
    EXPECT_EQ(game.GetReady()->State(), XGetReady::START);
    EXPECT_EQ(game.Tutorial(), nullptr);
    EXPECT_FALSE(play.Object(XGameLayers::TUTORIAL)->rendererEnabled);
    EXPECT_FALSE(play.Object("SpriteManager_DebugGrid")->rendererEnabled);
    EXPECT_FALSE(play.Object("SpriteManager_DebugLetterBox")->rendererEnabled);
    EXPECT_EQ(game.StageClearCount(), 0);
    EXPECT_EQ(XGlobal::m_life, 1);
    ASSERT_NE(game.EpisodeInfo(), nullptr);
    EXPECT_EQ(game.StageInfo(), XDatabase::GetStageInfo(0, 0));
    // The leaderboard is reached through XGlobal and not through the scene, so the start has to
    // point it at this scene's manager.
    EXPECT_EQ(XGlobal::Leaderboard().SceneManager(), &game);
    EXPECT_EQ(XGameContext::Of(&game), &game) << "the play pieces reach the scene through its context";
}

TEST(XGameManagerStart, WithTheTutorialOnItRunsFirstAndTheGetReadyBannerFollowsIt) {
    PlayOptions options;
    options.bTutorial = true;
    PlayFixture play(options);
    XGameManager& game = play.Game();
    ASSERT_NE(game.Tutorial(), nullptr);
    EXPECT_TRUE(play.Object(XGameLayers::TUTORIAL)->rendererEnabled);
    // The banner has to stay hidden while the tutorial runs; it may start once the tutorial object
    // is gone.
    EXPECT_EQ(game.GetReady()->State(), XGetReady::HIDDEN);
    for (int page = 0; page < XTutorial::NUM_PAGES; ++page) {
        // Each page is tapped only after it reports INPUT. The step after the tap lets the game
        // act on it before the next wait begins.
        ASSERT_GT(play.StepUntil([&] { return game.Tutorial()->State() == XTutorial::INPUT; }), 0) << page;
        play.Tap(game.Tutorial()->ButtonNext()->PosFinal());
        play.Step();
    }
    // The manager gives up its tutorial after the last page, so the pointer is asked for anew in
    // each frame and null is the sign of the end.
    ASSERT_GT(play.StepUntil([&] { return game.Tutorial() == nullptr; }), 0);
    EXPECT_EQ(game.GetReady()->State(), XGetReady::START);
    EXPECT_FALSE(XGlobal::m_bShowTutorial);
}

// Covered until 0.3 s, cleared about 0.25 s later, and PLAY 0.05 s after that: never in the frame
// the cover cleared.
TEST(XGameManagerStart, FadeInTimeline) {
    PlayFixture play;
    XGameManager& game = play.Game();
    HostObject* cover = play.Object(XGameLayers::SCREENFADE);
    // The value -1 means that the event has not happened yet; frames are counted from 1, so it
    // cannot be mistaken for one.
    int frame = 0, clearedFrame = -1, playFrame = -1;
    while (playFrame < 0 && frame < 120) {
        play.Step();
        ++frame;
        const float t = frame * PlayFixture::FRAME;
        // The millisecond of slack leaves out a frame that rounding puts just below 0.3 s.
        if (t < 0.3f - 0.001f) {
            EXPECT_FLOAT_EQ(game.FadeManager()->Cover()->GetAlpha(), 1.0f) << "t=" << t;
        }
        // Takes only the first frame with the cover's renderer off. The state must still be FADEIN
        // in that frame, which rules out play starting together with the clearing.
        if (clearedFrame < 0 && !cover->rendererEnabled) {
            clearedFrame = frame;
            EXPECT_EQ(game.State(), XGameManager::FADEIN);
        }
        if (game.State() == XGameManager::PLAY) playFrame = frame;
    }
    ASSERT_GT(clearedFrame, 0);
    ASSERT_GT(playFrame, clearedFrame);
    // 0.3 s covered, 0.25 s of clearing and 0.05 s of waiting make 0.6 s; the tolerance of three
    // frames allows for phases that end on whole frames.
    EXPECT_NEAR(playFrame * PlayFixture::FRAME, 0.6f, 3.0f * PlayFixture::FRAME);
    EXPECT_GE((playFrame - clearedFrame) * PlayFixture::FRAME, XFadeManager::TO_BE_DONE_DURATION - 0.001f);
}
