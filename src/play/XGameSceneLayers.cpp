#include "play/XGameSceneLayers.h"

#include "global/XSpriteLayerNames.h"

namespace {
using N = XSpriteLayerNames;
using Layer = JSceneLayerTable::Layer;
using Material = JSceneLayerTable::Material;
constexpr HostMaterial::Blend A = HostMaterial::Blend::Alpha;
constexpr HostMaterial::Blend ADD = HostMaterial::Blend::Additive;
constexpr HostMaterial::Shader SPRITE = HostMaterial::Shader::Sprite;
constexpr HostMaterial::Shader HIT = HostMaterial::Shader::Silhouette;

// Play first, then the event overlays: their backdrop (HUDFade), the effects behind their pieces
// (HUDParticleBack), the HUD and overlay pieces themselves (HUDGame) and the glows over them.
// The fader's layers stay off until the fader covers the screen; the debug layers start on and
// are switched off by the scene start steps unless their switch is on.
constexpr Layer kLayers[] = {
    {N::BACKGROUND, Atlas::Back01::SHEET, A, SPRITE, true},
    {N::PARTICLEBACK, Atlas::Particle::SHEET, A, SPRITE, true},
    {N::GAMECHARA, Atlas::GameChara::SHEET, A, SPRITE, true},
    {N::GAMECHARAHIT, Atlas::GameChara::SHEET, A, HIT, true},
    {N::PARTICLEFRONT, Atlas::Particle::SHEET, ADD, SPRITE, true},
    {N::HUDFADE, Atlas::HUDFade::SHEET, A, SPRITE, true},
    {N::HUDPARTICLEBACK, Atlas::HUDParticle::SHEET, A, SPRITE, true},
    {N::HUDGAME, Atlas::HUDGame::SHEET, A, SPRITE, true},
    {N::HUDPARTICLEFRONT, Atlas::HUDParticle::SHEET, ADD, SPRITE, true},
    {N::TUTORIAL, Atlas::Tutorial::SHEET, A, SPRITE, true},
    {N::DEBUGGRID, Atlas::DebugGrid::SHEET, A, SPRITE, true},
    {N::DEBUGLETTERBOX, Atlas::DebugLetterBox::SHEET, A, SPRITE, true},
    {N::DEBUGCIRCLE, Atlas::DebugCircle::SHEET, A, SPRITE, true},
    {N::DEBUGBOX, Atlas::DebugBox::SHEET, A, SPRITE, true},
    {N::SCREENFADE, Atlas::ScreenFade::SHEET, A, SPRITE, false},
    {N::HOURGLASS, Atlas::HourGlass::SHEET, A, SPRITE, false},
};

// The episode backgrounds the Background layer switches between.
constexpr Material kMaterials[] = {
    {"MatBack01", Atlas::Back01::SHEET},
    {"MatBack02", Atlas::Back02::SHEET},
    {"MatBack03", Atlas::Back03::SHEET},
    {"MatBack04", Atlas::Back04::SHEET},
    {"MatBack05", Atlas::Back05::SHEET},
};

constexpr JSceneLayerTable kTable{kLayers, kMaterials};
}  // namespace

const JSceneLayerTable& XGameSceneLayers::Table() { return kTable; }
