#include "title/XLogoSceneLayers.h"

#include "global/XSpriteLayerNames.h"

namespace {
using N = XSpriteLayerNames;
using Layer = JSceneLayerTable::Layer;
constexpr HostMaterial::Blend A = HostMaterial::Blend::Alpha;
constexpr HostMaterial::Shader SPRITE = HostMaterial::Shader::Sprite;

// The fader's layers stay off until the fader covers the screen; the debug layers start on and
// are switched off by the scene start steps unless their switch is on.
constexpr Layer kLayers[] = {
    {N::LOGO, Atlas::Logo::SHEET, A, SPRITE, true},
    {N::DEBUGLETTERBOX, Atlas::DebugLetterBox::SHEET, A, SPRITE, true},
    {N::DEBUGCIRCLE, Atlas::DebugCircle::SHEET, A, SPRITE, true},
    {N::DEBUGBOX, Atlas::DebugBox::SHEET, A, SPRITE, true},
    {N::SCREENFADE, Atlas::ScreenFade::SHEET, A, SPRITE, false},
    {N::HOURGLASS, Atlas::HourGlass::SHEET, A, SPRITE, false},
};

constexpr JSceneLayerTable kTable{kLayers, {}};
}  // namespace

const JSceneLayerTable& XLogoSceneLayers::Table() { return kTable; }
