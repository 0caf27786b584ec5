/*
 * Lets the player spend stat points one at a time. FADE_IN leads to INPUT, a click there to
 * UPGRADE, and FinishUpgrade goes back to INPUT while points remain; otherwise WAIT holds the
 * screen for a second before FADE_OUT. Points and levels live in XGlobal and change on entering
 * UPGRADE, before the star's flight, so the animation only presents a result already in place. The
 * ring effect runs on its own timer, across state changes.
 */
#include "hud/XGameEventWeaponUpgrade.h"

#include <algorithm>

#include "AtlasLayout.h"
#include "framework/JTools.h"
#include "game/XRangManager.h"
#include "global/XGlobal.h"
#include "global/XSpriteLayerNames.h"
#include "hud/XWeaponUpgradeBox.h"
#include "play/XGameManager.h"

namespace {
using L = XSpriteLayerNames;
constexpr int kBoxDrawLayer = 600;
}  // namespace

XGameEventWeaponUpgrade::XGameEventWeaponUpgrade(JSceneManager* sceneManager)
    : XGameEventOverlay(sceneManager, FADE_OUT) {
    m_parts.Add(m_spriteBackground, JPartList::NONE);
    m_parts.Add(m_upgradeBox);
    // The star flies and the flash and the ring play by their own rules.
    m_parts.Add(m_spriteStar, JPartList::SHOW);
    m_parts.Add(m_spriteStarFlash, JPartList::SHOW);
    m_parts.Add(m_ringEffect, JPartList::SHOW);
}

// Defined here because deleting the box needs the complete XWeaponUpgradeBox type.
XGameEventWeaponUpgrade::~XGameEventWeaponUpgrade() = default;

void XGameEventWeaponUpgrade::Create() {
    XGameEventOverlay::Create();
    CreateBackdrop();
    m_upgradeBox = std::make_unique<XWeaponUpgradeBox>(m_sceneManagerRef);
    m_upgradeBox->Create();
    m_upgradeBox->SetDrawLayer(kBoxDrawLayer);
    // The box takes input only during INPUT; OnStateEnter and StateExit switch it on and off.
    m_upgradeBox->SetEnable(false);
    m_spriteStar = MakeSprite(L::HUDGAME, 64.0f, 64.0f, Atlas::HUDGame::StatusStar, 610);
    m_spriteStar->SetUVFrameIndex(1, true);
    m_spriteStar->SetAlpha(0.0f);
    m_spriteStarFlash = MakeSprite(L::HUDGAME, 64.0f, 64.0f, Atlas::HUDGame::StarFlash, 611);
    m_spriteStarFlash->SetAlpha(0.0f);
    m_ringEffect = MakeSprite(L::HUDPARTICLEFRONT, 40.0f, 40.0f, Atlas::HUDParticle::PressRing, -1);
    m_ringEffect->SetColor(1.0f, 0.9f, 0.6f);
    m_ringEffect->SetAlpha(0.0f);
    ChangeState(HIDDEN);
}

void XGameEventWeaponUpgrade::Start() {
    m_spriteStar->SetAlpha(0.0f);
    m_spriteStarFlash->SetAlpha(0.0f);
    m_ringEffect->SetAlpha(0.0f);
    // Stops a ring that was still playing when the overlay is started again.
    m_ringEffectTimer = 0.0f;
    StartSlide(true);
}

void XGameEventWeaponUpgrade::OnStateEnter() {
    if (m_state == INPUT) {
        m_upgradeBox->SetEnable(true);
    } else if (m_state == UPGRADE) {
        // With 3 points and a status at level 1, this leaves 2 points and level 2. Both values are
        // clamped, the points at 0 and the level at its maximum.
        XGlobal::m_statPoints = std::max(XGlobal::m_statPoints - 1, 0);
        // Needs a selected status of 0 or more, which the INPUT state checks before it changes to
        // UPGRADE. The reference makes the next line write straight into XGlobal.
        int& level = XGlobal::m_statusRang[static_cast<size_t>(m_selectedStatus)];
        level = std::min(level + 1, XWeaponUpgradeBox::MAX_STATUS_LEVEL);
        // Asked for with the level already raised, so the star lands in the slot just bought.
        const Vector2 slot = m_upgradeBox->GetStartPosition(m_selectedStatus, level);
        m_spriteStar->SetPos(slot);
        m_spriteStar->SetAlpha(0.0f);
        m_spriteStar->Transform();
    }
}

void XGameEventWeaponUpgrade::StateExit() {
    if (m_state == INPUT) {
        m_upgradeBox->SetEnable(false);
    } else if (m_state == UPGRADE) {
        // Only the alpha is cleared. The star keeps its position, which UpdateRingEffect reads
        // afterwards.
        m_spriteStar->SetAlpha(0.0f);
    }
}

void XGameEventWeaponUpgrade::StateUpdate(float /*deltaTime*/) {
    switch (m_state) {
        case FADE_IN:
            // With no point to spend the overlay skips INPUT and closes by way of WAIT.
            if (SlideIn()) ChangeState(XGlobal::m_statPoints <= 0 ? WAIT : INPUT);
            break;
        case INPUT:
            // Ends the input even with points left over, since the screen has no other way out
            // when nothing can be raised.
            if (!m_upgradeBox->CanClickSomething()) {
                ChangeState(WAIT);
                break;
            }
            m_selectedStatus = m_upgradeBox->GetClickedStatus();
            // A negative status means that nothing was clicked in this frame.
            if (m_selectedStatus >= 0) ChangeState(UPGRADE);
            break;
        case UPGRADE: {
            const float ratio = m_stateTime / UPGRADE_DURATION;
            // Over one second the star goes from clear, six times its size and a full turn away to
            // opaque, normal size and upright.
            m_spriteStar->SetAlpha(JTools::InterpolateSin(0.0f, 1.0f, ratio));
            m_spriteStar->SetScale(JTools::InterpolateSin(6.0f, 1.0f, ratio));
            m_spriteStar->SetRotation(JTools::InterpolateSin(360.0f, 0.0f, ratio));
            // The part list only shows the star, so it has to be laid out here.
            m_spriteStar->Transform();
            // Kept last, because leaving UPGRADE clears the star's alpha, which the lines above
            // would set again.
            if (ratio >= 1.0f) FinishUpgrade();
            break;
        }
        case WAIT:
            if (m_stateTime >= WAIT_DURATION) ChangeState(FADE_OUT);
            break;
        case FADE_OUT:
            if (SlideOut()) ChangeState(HIDDEN);
            break;
        default:
            break;
    }
}

void XGameEventWeaponUpgrade::FinishUpgrade() {
    PlayClip(AUDIO_WEAPONUPGRADE);
    m_upgradeBox->RefreshStars();
    // The game manager and its rang manager may each be absent; the upgrade then finishes without
    // the status reset.
    if (XGameManager* game = XGameManager::Of(m_sceneManagerRef)) {
        if (XRangManager* rangs = game->RangManager()) rangs->ResetStatus();
    }
    m_ringEffectTimer = RINGEFFECT_DURATION;
    ChangeState(XGlobal::m_statPoints <= 0 ? WAIT : INPUT);
}

void XGameEventWeaponUpgrade::UpdatePieces(float deltaTime) {
    m_parts.Update(deltaTime);
    UpdateRingEffect(deltaTime);
}

void XGameEventWeaponUpgrade::UpdateRingEffect(float deltaTime) {
    // A timer at or below zero means that no effect is playing.
    if (m_ringEffectTimer <= 0.0f) return;
    m_ringEffectTimer -= deltaTime;
    if (m_ringEffectTimer <= 0.0f) {
        m_spriteStarFlash->SetAlpha(0.0f);
        m_ringEffect->SetAlpha(0.0f);
    } else {
        // Runs from 0 to 1 as the timer falls: with 0.3 s of 0.4 s left the ratio is 0.25 and the
        // ring's alpha 0.75.
        const float ratio = (RINGEFFECT_DURATION - m_ringEffectTimer) / RINGEFFECT_DURATION;
        const Vector2 star = m_spriteStar->Pos();
        m_ringEffect->SetScale(JTools::InterpolatePowerInv(1.0f, 2.6f, 2, ratio));
        m_ringEffect->SetAlpha(JTools::InterpolateLinear(1.0f, 0.0f, ratio));
        m_ringEffect->SetPos(star.x, star.y - 2.0f);
        m_spriteStarFlash->SetAlpha(JTools::InterpolateSin(1.0f, 0.0f, ratio));
        m_spriteStarFlash->SetPos(star);
    }
    m_spriteStarFlash->Transform();
    m_ringEffect->Transform();
}

void XGameEventWeaponUpgrade::TransformPieces() {
    // Only the box follows the slide. Star, flash and ring take absolute positions and are clear
    // while the overlay moves.
    Place(m_upgradeBox.get(), 0.0f, 0.0f);
}
