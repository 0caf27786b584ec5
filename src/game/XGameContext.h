#pragma once
#include "game/XGameSoundTable.h"

class JSceneManager;
class XBulletManager;
class XControlBar;
class XEpisodeInfo;
class XMainChara;
class XParticleManager;
class XRangManager;
class XStageInfo;
class XStoneManager;

// What the play pieces (hero, touch strip, boomerangs, bullets, particles, gems), the enemies and
// the bosses need of the Game scene, without knowing the scene's manager or anything else of the
// hub: the scene itself, its sound indexes, the play area, the shared managers and records, and
// the few calls they make into the HUD and the scene. The Game scene's manager implements it.
//
// A piece is made with its scene manager like every screen object and reaches the context with
// XGameContext::Of(sceneManager); what runs every frame keeps the context it got when made rather
// than casting again.
class XGameContext {
public:
    using SOUND = XGameSoundTable::SOUND;

    // The play area in design pixels; the hero, the gems and the bullets stay inside it.
    static constexpr float SCREEN_LIMIT_TOP = 618.0f;
    static constexpr float SCREEN_LIMIT_BOTTOM = -618.0f;
    static constexpr float SCREEN_LIMIT_LEFT = -370.0f;
    static constexpr float SCREEN_LIMIT_RIGHT = 370.0f;

    virtual ~XGameContext() = default;

    // The Game scene's context, or null when the manager is not the Game scene's (or is null).
    static XGameContext* Of(JSceneManager* sceneManager);

    virtual JSceneManager& Scene() = 0;

    // --- Sounds: the index the scene's audio manager gave each clip, -1 for one not loaded ---
    virtual int SoundIndex(SOUND sound) const = 0;
#define XGAME_SOUND_ACCESSOR(name, loop) \
    int Audio##name() const { return SoundIndex(SOUND::name); }
    XGAME_INDEXED_SOUNDS(XGAME_SOUND_ACCESSOR)
#undef XGAME_SOUND_ACCESSOR

    float ScreenLimitTop() const { return SCREEN_LIMIT_TOP; }
    float ScreenLimitBottom() const { return SCREEN_LIMIT_BOTTOM; }
    float ScreenLimitLeft() const { return SCREEN_LIMIT_LEFT; }
    float ScreenLimitRight() const { return SCREEN_LIMIT_RIGHT; }

    // --- What the scene owns for the whole play-through (null only before the start step) ---
    virtual XMainChara* MainChara() const = 0;
    virtual XRangManager* RangManager() const = 0;
    virtual XStoneManager* StoneManager() const = 0;
    virtual XParticleManager* ParticleManager() const = 0;
    virtual XBulletManager* BulletManager() const = 0;
    // The records of the episode and stage being played.
    virtual XEpisodeInfo* EpisodeInfo() const = 0;
    virtual XStageInfo* StageInfo() const = 0;
    // Stages cleared since the play-through began or was retried.
    virtual int StageClearCount() const = 0;

    // --- Calls into the HUD and the scene ---
    // The touch strip the HUD owns.
    virtual XControlBar* ControlBar() const = 0;
    // The HUD's score readout.
    virtual void AddScore(int score) = 0;
    // A number floating up the HUD's pop-up column.
    virtual void AddPopup(int value, bool bBonus) = 0;
    // The ring effect of the HUD heart at that index (0..2).
    virtual void StartHeartRingEffect(int heartPosIndex) = 0;
    // A level-up is pending; the scene shows it at the end of the frame's play update.
    virtual void ShowLevelUpEvent() = 0;
    virtual void StartCameraShake(float duration, float magnitude) = 0;
};
