/*
 * Loads each clip in a fixed list of paths from the asset folder in the build tree, using
 * SndfileDecoder, and checks that it is a real file of some length and, voices aside, not silent.
 * One log capture spans the whole run, so a line logged for any single clip fails the test at the
 * end even if the clip itself passes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/HostAudioClip.h"
#include "platform/HostLog.h"
#include "platform/HostResources.h"
#include "platform/sdl/SndfileDecoder.h"
#include "support/LogCapture.h"

namespace {
// Every clip the scenes register: the Game scene's music and 53 sounds, the Title scene's music
// and sounds, and the logo scene's two sounds.
const char* const kClips[] = {
    "Music/Game", "Music/Boss", "Music/Title",
    "Sound/ButtonDown", "Sound/RangThrow", "Sound/RangCatch", "Sound/PickGem", "Sound/Bonus", "Sound/PickHeart",
    "Sound/EnemyDamage", "Sound/EnemyNoDamage", "Sound/EnemyExplode", "Sound/BossExplodeA", "Sound/BossExplodeB",
    "Sound/SwooshSmall", "Sound/SwooshBig", "Sound/RangAcquired", "Sound/Unlocked", "Sound/WeaponUpgrade",
    "Sound/GunSmall", "Sound/GunLarge", "Sound/LaserCharge", "Sound/LaserLoop", "Sound/Bubble", "Sound/BubblePop",
    "Sound/ArmAttack", "Sound/ArmRetreat", "Sound/ShootBullet", "Sound/ShootLaser", "Sound/Spawn", "Sound/Wing",
    "Sound/Roar", "Sound/Fall", "Sound/FallLong", "Sound/HeroDeath", "Sound/HeroDamage", "Sound/ExtendNeedle",
    "Sound/TuskTouch", "Sound/RobotWalk0", "Sound/RobotWalk1", "Sound/Flamethrower", "Sound/VoiceOuch",
    "Sound/VoiceWarning", "Sound/VoiceGetReady",
    "Sound/VoiceEpisodeComplete", "Sound/VoiceTimeComplete", "Sound/VoiceScoreComplete", "Sound/VoiceLevelUp",
    "Sound/VoiceGameOver", "Sound/VoiceStageFailed", "Sound/VoiceCongrats", "Sound/GameOver", "Sound/LevelUp",
    "Sound/LevelUpBack", "Sound/EpisodeComplete", "Sound/Congrats",
    "Sound/ResetComplete", "Sound/SlotSelect",
    "Sound/VorluLogoBase", "Sound/VorluLogoVoice",
};

TEST(StandInAssets, EveryClipTheScenesRegisterIsInTheAssetFolder) {
    // The sum is 60, split as 3 pieces of music, 41 + 12 = 53 game sounds, 2 title sounds and 2
    // logo sounds. Adding a path to the list without raising it stops the build.
    static_assert(std::size(kClips) == 3 + 41 + 12 + 2 + 2);
    HostLogCapture log;
    HostResources resources(std::string(VORLU_BINARY_DIR) + "/assets");
    resources.SetClipDecoder(SndfileDecoder::AsClipDecoder());
    for (const char* path : kClips) {
        // Adds the path to every failure message of this round, so the checks need not print it.
        SCOPED_TRACE(path);
        auto clip = resources.LoadClip(path);
        ASSERT_NE(clip, nullptr);
        EXPECT_FALSE(clip->standIn);
        // The bound is strict: a clip of exactly 0.04 seconds fails, as does an empty one.
        EXPECT_GT(clip->lengthSeconds(), 0.04f);
        // Voices may be silent where the speech program is missing; everything else is heard.
        const bool voice = std::string(path).find("Voice") != std::string::npos;
        // The word may stand anywhere in the path, so Sound/VorluLogoVoice is exempt as well. For
        // the others a single nonzero sample is enough.
        if (!voice) {
            EXPECT_TRUE(std::any_of(clip->samples.begin(), clip->samples.end(), [](int16_t v) { return v != 0; }));
        }
    }
    // front() is evaluated only when the check fails, and then there is at least one line.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
}
}  // namespace
