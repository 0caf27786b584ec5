#pragma once
#include <algorithm>

#include "global/XSpriteLayerNames.h"

// The sprite layers of the Game scene and the draw layers within them (a lower draw layer is
// drawn first). Everything that sets a draw layer in the Game scene takes it from here, so the
// bands below never overlap by accident.
struct XGameLayers {
    XGameLayers() = delete;

    // --- Layer objects (the names all scenes share) ---
    static constexpr const char* BACKGROUND = XSpriteLayerNames::BACKGROUND;
    static constexpr const char* GAMECHARA = XSpriteLayerNames::GAMECHARA;
    static constexpr const char* GAMECHARA_HIT = XSpriteLayerNames::GAMECHARAHIT;
    static constexpr const char* PARTICLE_BACK = XSpriteLayerNames::PARTICLEBACK;
    static constexpr const char* PARTICLE_FRONT = XSpriteLayerNames::PARTICLEFRONT;
    static constexpr const char* HUDFADE = XSpriteLayerNames::HUDFADE;
    static constexpr const char* HUDGAME = XSpriteLayerNames::HUDGAME;
    static constexpr const char* HUDPARTICLE_BACK = XSpriteLayerNames::HUDPARTICLEBACK;
    static constexpr const char* HUDPARTICLE_FRONT = XSpriteLayerNames::HUDPARTICLEFRONT;
    static constexpr const char* TUTORIAL = XSpriteLayerNames::TUTORIAL;
    static constexpr const char* SCREENFADE = XSpriteLayerNames::SCREENFADE;
    static constexpr const char* HOURGLASS = XSpriteLayerNames::HOURGLASS;

    // --- "SpriteManager_GameChara" ---
    // The centipede's neck, body and tail lie below 0; its head is at CENTIPEDE_HEAD.
    static constexpr int CENTIPEDE_BODY_MAX = -1;
    static constexpr int BULLET_MIN = 100;  // drop, laser and trail bullets
    static constexpr int BULLET_MAX = 139;
    static constexpr int BOSS_MIN = 300;
    static constexpr int CENTIPEDE_HEAD = 395;
    static constexpr int ENEMY_MIN = 400;
    static constexpr int ENEMY_MAX = 699;
    // An enemy owns its draw layer d and d + 1 .. d + 2 for its extra sprites.
    static constexpr int ENEMY_STEP = 3;
    static constexpr int SMALLBULLET_MIN = 700;
    static constexpr int SMALLBULLET_MAX = 759;
    static constexpr int STONE = 950;
    static constexpr int BOOMERANG_MIN = 1002;  // boomerang i at BOOMERANG_MIN + i
    static constexpr int BOOMERANG_MAX = 1009;
    static constexpr int HERO_MIN = 1010;
    static constexpr int HERO_MAX = 1012;
    static constexpr int LIFEBAR_BACK = 1100;
    static constexpr int LIFEBAR_FRONT = 1101;

    // The draw layer of the enemy at that place of the stage's enemy table; late places share the
    // band's top rather than reach into the small bullets.
    static constexpr int EnemyDrawLayer(int tableIndex) {
        const int place = std::clamp(tableIndex, 0, (ENEMY_MAX - ENEMY_MIN) / ENEMY_STEP + 1);
        return std::min(ENEMY_MIN + ENEMY_STEP * place, ENEMY_MAX);
    }

    // --- "SpriteManager_HUDGame" ---
    static constexpr int HUD_CONTROLBAR = 400;
    static constexpr int HUD_CONTROLBAR_FRONT = 401;
    static constexpr int HUD_BANNER_MIN = 450;
    static constexpr int HUD_BANNER_MAX = 455;
    static constexpr int HUD_READOUT_MIN = 500;  // readouts and the boss life bar
    static constexpr int HUD_READOUT_MAX = 524;
    static constexpr int HUD_POPUP_MIN = 550;
    static constexpr int HUD_POPUP_MAX = 556;
    static constexpr int HUD_OVERLAY_MIN = 600;
    static constexpr int HUD_OVERLAY_READOUT_MIN = 700;  // large readouts of the overlays
    static constexpr int HUD_OVERLAY_READOUT_MAX = 710;
    static constexpr int HUD_POPIN = 800;
};

static_assert(XGameLayers::EnemyDrawLayer(0) == 400 && XGameLayers::EnemyDrawLayer(1) == 403);
static_assert(XGameLayers::EnemyDrawLayer(2147483647) == XGameLayers::ENEMY_MAX);
static_assert(XGameLayers::ENEMY_MAX < XGameLayers::SMALLBULLET_MIN);
