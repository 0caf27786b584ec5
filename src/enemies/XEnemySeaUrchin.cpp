/*
 * Assembles an enemy from a body, a set of back spines and eight long spines, and runs its single
 * attack state. Entering FALL lays out a three-node path and derives its duration; the updates
 * then move along it, spin the body and switch the long spines on once the hero is close. That
 * switch is only a flag: Update reads it to change the stored spine offsets and alpha, and
 * Transform places the parts on the body. Leaving FALL clears the flag, so the spines draw back in
 * over later updates.
 */
#include "enemies/XEnemySeaUrchin.h"

#include "AtlasLayout.h"
#include "enemies/XEnemyDiveEnd.h"
#include "framework/JAudioManager.h"
#include "framework/JSceneManager.h"
#include "framework/JTools.h"
#include "game/XGameContext.h"
#include "game/XGameLayers.h"
#include "game/XMainChara.h"

namespace {
// Path points are Vector3 while positions are Vector2, so z is dropped.
Vector2 ToV2(Vector3 v) { return {v.x, v.y}; }

// The frames are defined before frame 0 is selected, so that index refers to a frame of this
// region. The sprite's size comes from the caller, separately from the region's width and height.
void SetFrames(JSprite& sprite, const AtlasRegion& region, Vector2 size) {
    sprite.SetSize(size.x, size.y);
    sprite.SetUVSize(region.width, region.height);
    for (int f = 0; f < region.frames; ++f) sprite.SetUVFrame(f, region.FrameX(f), region.FrameY(f));
    sprite.SetUVFrameIndex(0, true);
}
}  // namespace

// No parts exist yet: CreateExtras makes them, and until then the null tests in the other methods
// skip them.
XEnemySeaUrchin::XEnemySeaUrchin(JSceneManager* sceneManager) : XEnemyBase(sceneManager, ENEMYTYPE::SEAURCHIN) {}

XEnemySeaUrchin::~XEnemySeaUrchin() = default;

void XEnemySeaUrchin::CreateExtras() {
    m_spriteBackSpines = std::make_unique<JSprite>(m_sceneManagerRef);
    m_spriteBackSpines->Create(XGameLayers::GAMECHARA, XGameLayers::GAMECHARA_HIT);
    SetFrames(*m_spriteBackSpines, Atlas::GameChara::SeaUrchinSpines, {96.0f, 96.0f});
    for (int i = 0; i < NUM_LONGSPINES; ++i) {
        auto spine = std::make_unique<JSprite>(m_sceneManagerRef);
        spine->Create(XGameLayers::GAMECHARA, XGameLayers::GAMECHARA_HIT);
        SetFrames(*spine, Atlas::GameChara::SeaUrchinLongSpine, {16.0f, 64.0f});
        // Spaces the spines 45 degrees apart, starting half a gap in: i = 0 gives 22.5, i = 1
        // gives 67.5 and i = 7 gives 337.5.
        spine->SetRotationOffset(static_cast<float>(i) * 45.0f + 22.5f);
        spine->SetAlpha(0.0f);
        spine->SetPosOffset(0.0f, 0.0f);
        // The box moves out with the spine's offset.
        spine->AddCollideBox({0.0f, 0.0f}, {4.0f, 40.0f}, 0.0f);
        m_spriteLongSpines[static_cast<size_t>(i)] = std::move(spine);
        m_longSpineOffset[static_cast<size_t>(i)] = 0.0f;
    }
}

// Each pointer is cleared after its sprite is destroyed, so a second call, or a late Update or
// Transform, passes over the parts.
void XEnemySeaUrchin::Destroy() {
    if (m_spriteBackSpines) m_spriteBackSpines->Destroy();
    m_spriteBackSpines.reset();
    for (auto& spine : m_spriteLongSpines) {
        if (spine) spine->Destroy();
        spine.reset();
    }
    XEnemyBase::Destroy();
}

void XEnemySeaUrchin::Update(float deltaTime) {
    if (m_spriteBackSpines) m_spriteBackSpines->Update(deltaTime);
    // Read before the base update at the end, so an alpha changed in there reaches the long spines
    // one update later.
    const float alpha = GetAlpha();
    for (size_t i = 0; i < m_spriteLongSpines.size(); ++i) {
        JSprite* spine = m_spriteLongSpines[i].get();
        if (!spine) continue;
        float& offset = m_longSpineOffset[i];
        if (m_bLongSpineActivated) {
            spine->SetAlpha(alpha);
            offset = JTools::TranslateSmooth(offset, MAX_LONGSPINE_OFFSET, 6.0f, 0.01f, deltaTime);
        } else if (offset > 0.0f) {
            // Switched off but still out: the spine keeps the body's alpha while its offset
            // shrinks, and turns transparent only once the offset is down to zero.
            spine->SetAlpha(alpha);
            offset = JTools::TranslateSmooth(offset, 0.0f, 2.0f, 0.01f, deltaTime);
        } else {
            spine->SetAlpha(0.0f);
        }
        spine->SetPosOffset(0.0f, offset);
        spine->Update(deltaTime);
    }
    XEnemyBase::Update(deltaTime);
}

void XEnemySeaUrchin::Transform() {
    // The base goes first because the parts copy the body's final position and rotation.
    XEnemyBase::Transform();
    if (m_spriteBackSpines) {
        m_spriteBackSpines->SetPos(PosFinal());
        m_spriteBackSpines->SetRotation(RotFinal());
        // Folds the body's frame index into 0 to 2, so body frame 4 shows back spine frame 1.
        m_spriteBackSpines->SetUVFrameIndex(UVFrameIndex() % 3, false);
        m_spriteBackSpines->Transform();
    }
    for (auto& spine : m_spriteLongSpines) {
        if (!spine) continue;
        spine->SetPos(PosFinal());
        spine->SetRotation(RotFinal());
        spine->Transform();
    }
}

// Retracted long spines are shown with the body too; the alpha set in Update is what keeps them
// invisible.
void XEnemySeaUrchin::Show(bool bShow) {
    XEnemyBase::Show(bShow);
    if (m_spriteBackSpines) m_spriteBackSpines->Show(bShow);
    for (auto& spine : m_spriteLongSpines)
        if (spine) spine->Show(bShow);
}

bool XEnemySeaUrchin::CheckCollision(JScreenObj* screenObj) {
    if (m_state == HIDDEN || m_state == DEATH) return false;
    // The qualified call goes straight to the sprite's own test, past any override in XEnemyBase.
    // A touching body ends the check before the spines are looked at.
    if (m_state != STANDBY && JAnimSprite::CheckCollision(screenObj)) return true;
    for (auto& spine : m_spriteLongSpines)
        if (spine && spine->CheckCollision(screenObj)) return true;
    return false;
}

void XEnemySeaUrchin::StartHitEffect(float effectDuration) {
    XEnemyBase::StartHitEffect(effectDuration);
    if (m_spriteBackSpines) m_spriteBackSpines->StartHitEffect(effectDuration);
    for (auto& spine : m_spriteLongSpines)
        if (spine) spine->StartHitEffect(effectDuration);
}

// Passing the alpha on to the long spines here would make retracted ones visible until the next
// Update.
void XEnemySeaUrchin::SetAlpha(float alpha) {
    XEnemyBase::SetAlpha(alpha);
    if (m_spriteBackSpines) m_spriteBackSpines->SetAlpha(alpha);
}

void XEnemySeaUrchin::SetColor(float R, float G, float B) {
    XEnemyBase::SetColor(R, G, B);
    if (m_spriteBackSpines) m_spriteBackSpines->SetColor(R, G, B);
    for (auto& spine : m_spriteLongSpines)
        if (spine) spine->SetColor(R, G, B);
}

void XEnemySeaUrchin::SetDrawLayer(int drawLayer) {
    // The body sits two above the back spines, the long spines between them.
    XEnemyBase::SetDrawLayer(drawLayer);
    if (m_spriteBackSpines) m_spriteBackSpines->SetDrawLayer(drawLayer);
    for (auto& spine : m_spriteLongSpines)
        if (spine) spine->SetDrawLayer(drawLayer + 1);
}

void XEnemySeaUrchin::DoAttackStateEnter(int attackState) {
    if (attackState != FALL) return;
    // The path swings 220 units to the chosen side while dropping 160, then comes back to the
    // starting x below the screen. The spin is negative for a swing to the right.
    const bool bRight = RandomMoveRight(MOVE_DIST_X);
    m_fallRotSpeed = bRight ? -FALL_ROTSPEED : FALL_ROTSPEED;
    m_pathSpline.Reset();
    m_pathSpline.AddNode(Vector3(m_pos));
    m_pathSpline.AddNode(Vector3(m_pos.x + (bRight ? MOVE_DIST_X : -MOVE_DIST_X), m_pos.y - MOVE_DIST_Y, 0.0f));
    m_pathSpline.AddNode(Vector3(m_pos.x, XGameContext::SCREEN_LIMIT_BOTTOM - FALL_END_BELOW, 0.0f));
    // Dividing by the speed keeps the pace the same from any height. The first leg is about 272
    // units long, which adds about 1.05 seconds at 260 units per second.
    m_fallDuration = m_pathSpline.GetStraightDistance() / FALL_SPEED;
    PlayAnim(XEnemyKind::SEQ_ATTACK, true, false, 0.0f);
}

void XEnemySeaUrchin::DoAttackStateExit(int attackState) {
    if (attackState != FALL) return;
    m_pathSpline.Reset();
    // The offsets are not reset here, so Update can ease the spines back in instead of making them
    // vanish.
    m_bLongSpineActivated = false;
}

void XEnemySeaUrchin::DoAttackStateUpdate(int attackState, float deltaTime) {
    if (attackState != FALL) return;
    // A path without length counts as finished at once, which also avoids a division by zero.
    const float ratio = m_fallDuration > 0.0f ? m_attackStateTime / m_fallDuration : 1.0f;
    SetPos(ToV2(m_pathSpline.GetPosition(ratio)));
    ShiftRotation(m_fallRotSpeed * deltaTime);
    if (!m_bLongSpineActivated) {
        XGameContext* game = Game();
        const XMainChara* hero = game ? game->MainChara() : nullptr;
        // Compares squares to save a root: a hero 180 across and 240 down gives exactly 90000 and
        // does not trigger yet. A non-null hero also implies a non-null game, which the sound call
        // relies on.
        if (hero && (hero->PosFinal() - PosFinal()).SqrMagnitude() < LONGSPINE_ACTIVE_DIST_SQ) {
            // Stays set until the state is left, so the sound plays once per fall even if the hero
            // moves away again.
            m_bLongSpineActivated = true;
            m_sceneManagerRef->AudioManager()->PlaySound(game->AudioExtendNeedle(), false, 0.0f);
        }
    }
    if (ratio >= 1.0f) XEnemyDiveEnd::Finish(*this);
}
