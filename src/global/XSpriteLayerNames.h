#pragma once
#include "framework/JGlobal.h"
#include "global/XGlobal.h"

// The sprite-layer objects of the scenes, by the names the layer tables create them under and
// the sprites are created in. Widgets, play code and the title share several layers (HUDGame
// lies in both the Title and the Game scene), so the names live below all of them.
class XSpriteLayerNames {
public:
    XSpriteLayerNames() = delete;

    static constexpr const char* PREFIX = "SpriteManager_";

    static constexpr const char* LOGO = "SpriteManager_Logo";
    static constexpr const char* BACKGROUND = "SpriteManager_Background";
    static constexpr const char* GAMECHARA = "SpriteManager_GameChara";
    // The hit flash of the hero, enemies and boss parts, drawn over GAMECHARA.
    static constexpr const char* GAMECHARAHIT = "SpriteManager_GameCharaHit";
    static constexpr const char* PARTICLEBACK = "SpriteManager_ParticleBack";
    static constexpr const char* PARTICLEFRONT = "SpriteManager_ParticleFront";
    static constexpr const char* HUDFADE = "SpriteManager_HUDFade";
    static constexpr const char* HUDPARTICLEBACK = "SpriteManager_HUDParticleBack";
    static constexpr const char* HUDGAME = "SpriteManager_HUDGame";
    static constexpr const char* HUDTITLE = "SpriteManager_HUDTitle";
    static constexpr const char* HUDPARTICLEFRONT = "SpriteManager_HUDParticleFront";
    static constexpr const char* TUTORIAL = "SpriteManager_Tutorial";
    static constexpr const char* SCREENFADE = "SpriteManager_ScreenFade";
    static constexpr const char* HOURGLASS = "SpriteManager_HourGlass";
    static constexpr const char* DEBUGGRID = XGlobal::SPRITEMANAGER_DEBUGGRID;
    static constexpr const char* DEBUGLETTERBOX = XGlobal::SPRITEMANAGER_DEBUGLETTERBOX;
    static constexpr const char* DEBUGCIRCLE = JGlobal::SPRITEMANAGER_DEBUGCIRCLE;
    static constexpr const char* DEBUGBOX = JGlobal::SPRITEMANAGER_DEBUGBOX;
};
