/*
 * Draws the boss's life as a row of units and slides the whole bar in and out. StartShow waits in
 * FADE_IN_START for the scene, then FADE_IN brings x to 0; StartHide moves it off to the left
 * until HIDDEN. SetLife works apart from these states and only switches unit frames. Transform
 * turns the single x into the places of label and units.
 */
#include "hud/XGameHUDBossLife.h"

#include "framework/JSceneManager.h"
#include "framework/JTools.h"
#include "game/XGameLayers.h"
#include "global/XGlobal.h"
#include "widgets/WidgetParts.h"

namespace {
constexpr float LABEL_MARGIN = 11.0f;
constexpr float LABEL_GAP = 1.0f;
// Neighbouring units overlap by this much, so 16 wide units stand 13 apart.
constexpr float UNIT_OVERLAP = 3.0f;
constexpr int FRAME_FULL = 0;
constexpr int FRAME_EMPTY = 1;
}  // namespace

XGameHUDBossLife::XGameHUDBossLife(JSceneManager* sceneManager) : JComposite(sceneManager) {
    m_parts.Add(m_spriteLabel);
    // The units show no animation of their own.
    m_parts.Add(m_spriteLifeBars, JPartList::SHOW | JPartList::TRANSFORM);
}

float XGameHUDBossLife::ViewportWidth() const {
    // Without a scene manager the width falls back to 640.
    return m_sceneManagerRef ? m_sceneManagerRef->ViewportSize().x : -HIDE_POS_X;
}

void XGameHUDBossLife::Create() {
    JScreenObj::Create();
    m_spriteLabel = WidgetParts::MakeSprite(m_sceneManagerRef, XGameLayers::HUDGAME, LABEL_SIZE_X, LABEL_SIZE_Y,
                                            Atlas::HUDGame::HUDBossLabel);
    m_spriteLabel->SetDrawLayer(DRAW_LAYER);
    m_spriteLabel->SetAlignH(HALIGN::LEFT);
    m_spriteLabel->SetColor(XGlobal::COLOR_HUD);
    for (auto& unit : m_spriteLifeBars) {
        unit = WidgetParts::MakeSprite(m_sceneManagerRef, XGameLayers::HUDGAME, UNIT_SIZE_X, UNIT_SIZE_Y,
                                       Atlas::HUDGame::HUDBossUnit);
        unit->SetDrawLayer(DRAW_LAYER);
    }
    // Parks the bar out of sight, where the first slide in begins.
    SetPosX(-ViewportWidth());
    SetState(HIDDEN, true);
}

JSprite* XGameHUDBossLife::Unit(int index) const {
    return index >= 0 && index < MAX_LIFEBAR ? m_spriteLifeBars[static_cast<size_t>(index)].get() : nullptr;
}

int XGameHUDBossLife::UnitsForLife(int bossLife, int bossMaxLife) {
    // The order of these tests matters: life below 1 gives 0 whatever the maximum, and the next
    // test keeps a maximum of 0 out of the division.
    if (bossLife < 1) return 0;
    if (bossLife >= bossMaxLife) return MAX_LIFEBAR;
    // In single precision, as the bar has always counted: 427 of 450 stays just under 20.
    const float units =
        static_cast<float>(bossLife) / static_cast<float>(bossMaxLife) * static_cast<float>(MAX_LIFEBAR) + 1.0f;
    // Cutting off the fraction after adding 1 keeps a unit lit for any life left: 100 of 450 gives
    // 5.44, so 5. An exact step counts the next unit too, as 225 of 450 gives 11.
    return static_cast<int>(units);
}

void XGameHUDBossLife::SetLife(int bossLife, int bossMaxLife) {
    const int units = UnitsForLife(bossLife, bossMaxLife);
    // The count starts at -1, which no life yields, so the first call gets past this test and sets
    // the frames.
    if (units == m_unitLife) return;
    m_unitLife = units;
    for (int i = 0; i < MAX_LIFEBAR; ++i)
        if (auto& unit = m_spriteLifeBars[static_cast<size_t>(i)])
            unit->SetUVFrameIndex(i >= units ? FRAME_EMPTY : FRAME_FULL, false);
}

void XGameHUDBossLife::Update(float deltaTime) {
    JScreenObj::Update(deltaTime);
    if (m_state != HIDDEN) m_parts.Update(deltaTime);
}

void XGameHUDBossLife::Transform() {
    JScreenObj::Transform();
    // A Transform before Create has no label to place.
    if (!Built()) return;
    if (m_bShown) {
        // With a 640 wide viewport and x at 0 the label's left edge is at -309. The run then
        // starts at -309 + 65 + 1 = -243, which puts the first unit's centre at -235 and the
        // second at -222.
        m_spriteLabel->SetPos(m_posFinal.x - ViewportWidth() * 0.5f + LABEL_MARGIN, m_posFinal.y);
        float runX = m_spriteLabel->Pos().x + m_spriteLabel->GetScaledSizeX() + LABEL_GAP;
        for (auto& unit : m_spriteLifeBars) {
            const float halfWidth = unit->GetSize().x * 0.5f;
            runX += halfWidth;
            unit->SetPos(runX, m_posFinal.y);
            runX += halfWidth - UNIT_OVERLAP;
        }
    }
    m_parts.Transform();
}

void XGameHUDBossLife::StateEnter() {
    switch (m_state) {
        case HIDDEN:
            Show(false);
            Transform();
            break;
        case FADE_IN:
        // The slide starts from the current x, so a hide during the slide in does not jump.
        case FADE_OUT: m_startPosX = m_pos.x; break;
        default: break;
    }
}

void XGameHUDBossLife::StateExit() {
    if (m_state == HIDDEN) {
        // Leaving HIDDEN already shows the bar, but it waits out of sight at its parked x until
        // FADE_IN moves it.
        Show(true);
        Transform();
    }
}

void XGameHUDBossLife::StateUpdate(float /*deltaTime*/) {
    const float ratio = m_stateTime / FADE_DURATION;
    switch (m_state) {
        case FADE_IN_START:
            // Waits for the Game scene to leave its opening fade.
            if (m_sceneManagerRef && m_sceneManagerRef->State() != 0) SetState(FADE_IN, true);
            break;
        case FADE_IN:
            SetPosX(JTools::InterpolatePowerInv(m_startPosX, 0.0f, 2, ratio));
            if (ratio >= 1.0f) SetState(SHOWN, true);
            break;
        case FADE_OUT:
            SetPosX(JTools::InterpolatePower(m_startPosX, HIDE_POS_X, 2, ratio));
            // The slide out ends by position and not by time, once the bar is a full viewport
            // width to the left.
            if (m_pos.x <= -ViewportWidth()) SetState(HIDDEN, true);
            break;
        default: break;
    }
}
