/*
 * Runs a small demonstration scene on the layers of the game scene. Build makes the camera and
 * layers, the constructor ties the display objects to this manager, and SceneStart gives them
 * their layer, picture and place. DoUpdate then moves them as a function of the scene time, and
 * SceneEnd destroys what SceneStart created.
 */
#include "app/PlaceholderScene.h"

#include <cmath>

#include "AtlasLayout.h"
#include "app/SceneLayers.h"
#include "framework/JAudioManager.h"
#include "global/XSpriteLayerNames.h"
#include "platform/Host.h"
#include "platform/HostCamera.h"

namespace {
constexpr const char* BACKGROUND = XSpriteLayerNames::BACKGROUND;
constexpr const char* CHARA = XSpriteLayerNames::GAMECHARA;
constexpr const char* HUD = XSpriteLayerNames::HUDGAME;

// Sets up a sprite to show the frames of one atlas region at their natural size.
void ShowRegion(JSprite& sprite, const AtlasRegion& region) {
    for (int i = 0; i < region.frames; ++i) sprite.SetUVFrame(i, region.FrameX(i), region.FrameY(i));
    sprite.SetUVSize(region.width, region.height);
    sprite.SetSize(static_cast<float>(region.width), static_cast<float>(region.height));
    sprite.SetUVFrameIndex(0, true);
}

JIntVector2 GlyphPos(const AtlasGlyphs& g) { return {g.x, g.y}; }
JIntVector2 GlyphSize(const AtlasGlyphs& g) { return {g.width, g.height}; }
JIntVector2 GlyphGrid(const AtlasGlyphs& g) { return {g.gridX, g.gridY}; }
}  // namespace

std::unique_ptr<HostSceneComponent> PlaceholderScene::Build(Host& host) {
    host.CreateMainCamera();
    // The objects name their layers in SceneStart, so the layers are made here, before the manager
    // is returned.
    SceneLayers::CreateLayers(host, SceneLayers::GAME_SCENE);
    return std::make_unique<PlaceholderScene>();
}

PlaceholderScene::PlaceholderScene()
    : m_background(this), m_hero(this), m_caption(this), m_clock(this) {
    // JAnimSprite takes its manager in the constructor, so the array is filled here instead of in
    // the initializer list. The pointers are never null after this, and the other methods use them
    // unchecked.
    for (auto& e : m_enemies) e = std::make_unique<JAnimSprite>(this);
}

PlaceholderScene::~PlaceholderScene() = default;

void PlaceholderScene::SceneStart() {
    SceneStartBase();

    m_background.Create(BACKGROUND);
    ShowRegion(m_background, Atlas::Back01::Back);

    m_hero.Create(CHARA);
    ShowRegion(m_hero, Atlas::GameChara::HeroBody);
    m_hero.SetPos(0.0f, -360.0f);

    // The order is the order on screen from left to right, and the list must have NUM_ENEMIES
    // entries.
    const AtlasRegion kinds[NUM_ENEMIES] = {Atlas::GameChara::Starfish, Atlas::GameChara::Snail,
                                            Atlas::GameChara::Mushroom, Atlas::GameChara::Honeybee,
                                            Atlas::GameChara::SeaUrchin};
    for (int i = 0; i < NUM_ENEMIES; ++i) {
        JAnimSprite& enemy = *m_enemies[i];
        enemy.Create(CHARA);
        ShowRegion(enemy, kinds[i]);
        enemy.AddAnimSequence_FullFrames(0.6f, 0);
        // The last argument differs by 0.1 from one enemy to the next, 0 for the first and 0.4 for
        // the fifth.
        enemy.PlayAnim(0, true, true, 0.1f * static_cast<float>(i));
        // The x positions are -240, -120, 0, 120 and 240, a row centred on 0.
        enemy.SetPos(-240.0f + 120.0f * static_cast<float>(i), 160.0f);
    }

    const AtlasGlyphs& text = Atlas::HUDGame::FontText;
    m_caption.Create(HUD, text.characterMap, GlyphPos(text), GlyphSize(text), GlyphGrid(text));
    m_caption.SetNewText("WORK IN PROGRESS");
    m_caption.SetSpacing(-0.1f);
    m_caption.SetPos(0.0f, 420.0f);

    const AtlasGlyphs& digits = Atlas::HUDGame::FontTime;
    m_clock.Create(HUD, digits.characterMap, GlyphPos(digits), GlyphSize(digits), GlyphGrid(digits));
    m_clock.SetDrawLayerOffset(0);
    m_clock.SetMode(JTimeDisplay::MODE::MM_SS_S);
    m_clock.SetSpacing(-0.2f);
    m_clock.SetPos(0.0f, 340.0f);

    m_audioManager->PlayMusic(m_audioManager->AddMusic("Music/Title", true));
}

// Mirrors SceneStart: the objects created there are destroyed first, and the base class ends the
// scene last.
void PlaceholderScene::SceneEnd() {
    m_background.Destroy();
    m_hero.Destroy();
    for (auto& e : m_enemies) e->Destroy();
    m_caption.Destroy();
    m_clock.Destroy();
    SceneEndBase();
}

// Positions are computed from the scene time, not added up from deltaTime, so the paths do not
// drift with the frame rate. For each object Transform comes last, after the new position or
// rotation is set.
void PlaceholderScene::DoUpdate(float deltaTime) {
    const float t = SceneTime();
    m_background.Update(deltaTime);
    m_background.Transform();

    m_hero.Update(deltaTime);
    // Swings between -200 and 200; one full swing takes 2 * pi / 0.8, about 7.85 units of scene
    // time.
    m_hero.SetPosX(200.0f * std::sin(t * 0.8f));
    m_hero.SetRotation(8.0f * std::sin(t * 2.0f));
    m_hero.Transform();

    for (int i = 0; i < NUM_ENEMIES; ++i) {
        JAnimSprite& enemy = *m_enemies[i];
        enemy.Update(deltaTime);
        // The index shifts the phase by one radian per enemy, so a wave runs along the row.
        // Heights stay between 136 and 184: at t = 0 the first enemy is at 160 and the second at
        // about 180.2.
        enemy.SetPosY(160.0f + 24.0f * std::sin(t * 2.0f + static_cast<float>(i)));
        enemy.Transform();
    }

    m_caption.Update(deltaTime);
    m_caption.Transform();
    m_clock.Update(deltaTime);
    m_clock.AddTime(deltaTime);
    m_clock.Transform();
}
