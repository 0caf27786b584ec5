#include "title/XTitleSceneLayers.h"

#include "global/XSpriteLayerNames.h"

namespace {
using N = XSpriteLayerNames;
using Layer = JSceneLayerTable::Layer;
constexpr HostMaterial::Blend A = HostMaterial::Blend::Alpha;
constexpr HostMaterial::Blend ADD = HostMaterial::Blend::Additive;
constexpr HostMaterial::Shader SPRITE = HostMaterial::Shader::Sprite;

// The menus' buttons, captions and pictures lie in HUDTitle over the card frames, page dots and
// digits of HUDGame, and every overlay's darkening band (HUDFade) lies under both. The round buttons' press rings
// glow in HUDParticleFront over all of them, whatever layer their button is in. The fader's
// layers stay off until the fader covers the screen.
constexpr Layer kLayers[] = {
    {N::BACKGROUND, Atlas::TitleBack::SHEET, A, SPRITE, true},
    {N::HUDFADE, Atlas::HUDFade::SHEET, A, SPRITE, true},
    {N::HUDGAME, Atlas::HUDGame::SHEET, A, SPRITE, true},
    {N::HUDTITLE, Atlas::HUDTitle::SHEET, A, SPRITE, true},
    {N::HUDPARTICLEFRONT, Atlas::HUDParticle::SHEET, ADD, SPRITE, true},
    {N::DEBUGLETTERBOX, Atlas::DebugLetterBox::SHEET, A, SPRITE, true},
    {N::DEBUGCIRCLE, Atlas::DebugCircle::SHEET, A, SPRITE, true},
    {N::DEBUGBOX, Atlas::DebugBox::SHEET, A, SPRITE, true},
    {N::SCREENFADE, Atlas::ScreenFade::SHEET, A, SPRITE, false},
    {N::HOURGLASS, Atlas::HourGlass::SHEET, A, SPRITE, false},
};

constexpr JSceneLayerTable kTable{kLayers, {}};
}  // namespace

const JSceneLayerTable& XTitleSceneLayers::Table() { return kTable; }
