#pragma once
#include <array>

// The Game scene's sounds and music, in the order the scene registers them: the music first, then
// the indexed sounds (each read through its own accessor of XGameContext, "Sound/RangThrow" through
// AudioRangThrow), then the clips the event overlays play by path. Indexes come from the scene's
// audio manager in registration order; a clip that cannot be loaded gives -1.
//
// X(name, loop) for every indexed sound; the order is the registration order.
#define XGAME_INDEXED_SOUNDS(X)                                                                   \
    X(ButtonDown, false) X(RangThrow, false) X(RangCatch, false) X(PickGem, false)                \
    X(Bonus, false) X(PickHeart, false) X(EnemyDamage, false) X(EnemyNoDamage, false)             \
    X(EnemyExplode, false) X(BossExplodeA, false) X(BossExplodeB, false) X(SwooshSmall, false)    \
    X(SwooshBig, false) X(RangAcquired, false) X(Unlocked, false) X(WeaponUpgrade, false)         \
    X(GunSmall, false) X(GunLarge, false) X(LaserCharge, false) X(LaserLoop, true)                \
    X(Bubble, false) X(BubblePop, false) X(ArmAttack, false) X(ArmRetreat, true)                  \
    X(ShootBullet, false) X(ShootLaser, false) X(Spawn, false) X(Wing, false) X(Roar, false)      \
    X(Fall, false) X(FallLong, false) X(HeroDeath, false) X(HeroDamage, false)                    \
    X(ExtendNeedle, false) X(TuskTouch, false) X(RobotWalk0, false) X(RobotWalk1, false)          \
    X(Flamethrower, false) X(VoiceOuch, false) X(VoiceWarning, false) X(VoiceGetReady, false)

struct XGameSoundTable {
    struct Clip {
        const char* path;
        bool bLoop;
    };

    enum class SOUND : int {
#define XGAME_SOUND_ENUM(name, loop) name,
        XGAME_INDEXED_SOUNDS(XGAME_SOUND_ENUM)
#undef XGAME_SOUND_ENUM
    };

    static constexpr std::array<Clip, 2> MUSIC{{{"Music/Game", true}, {"Music/Boss", true}}};
    static constexpr const char* MUSIC_GAME = "Music/Game";
    static constexpr const char* MUSIC_BOSS = "Music/Boss";

    static constexpr Clip INDEXED[] = {
#define XGAME_SOUND_ROW(name, loop) {"Sound/" #name, loop},
        XGAME_INDEXED_SOUNDS(XGAME_SOUND_ROW)
#undef XGAME_SOUND_ROW
    };
    static constexpr int NUM_INDEXED = static_cast<int>(std::size(INDEXED));

    // Played by path by the game-over, level-up and episode-clear overlays.
    static constexpr Clip UNINDEXED[] = {
        {"Sound/VoiceEpisodeComplete", false}, {"Sound/VoiceTimeComplete", false},
        {"Sound/VoiceScoreComplete", false},   {"Sound/VoiceLevelUp", false},
        {"Sound/VoiceGameOver", false},        {"Sound/VoiceStageFailed", false},
        {"Sound/VoiceCongrats", false},        {"Sound/GameOver", false},
        {"Sound/LevelUp", false},              {"Sound/LevelUpBack", false},
        {"Sound/EpisodeComplete", false},      {"Sound/Congrats", false},
    };
    static constexpr int NUM_UNINDEXED = static_cast<int>(std::size(UNINDEXED));
    static constexpr int NUM_SOUNDS = NUM_INDEXED + NUM_UNINDEXED;
};

static_assert(XGameSoundTable::NUM_INDEXED == 41);
static_assert(XGameSoundTable::NUM_SOUNDS == 53);
