/*
 * Drives the hero as a state machine over three sprites, a set of hit circles and a separate
 * circle for gems. Create leaves it HIDDEN; START raises it into place, NORMAL follows the touch
 * strip and tests for hits, and DEATH throws it off the screen, after which the remaining lives
 * choose between START and DEAD. Lives, experience, level and points are kept in XGlobal, so the
 * order in which they are written and the state is changed matters. Picking up a gem or heart is
 * handled apart from the states, by ProcessPickStone.
 */
#include "game/XMainChara.h"

#include <cmath>
#include <cstdint>

#include "AtlasLayout.h"
#include "database/XDatabase.h"
#include "framework/JAudioManager.h"
#include "framework/JSceneManager.h"
#include "framework/JTools.h"
#include "game/XControlBar.h"
#include "game/XGameContext.h"
#include "game/XGameLayers.h"
#include "game/XParticleManager.h"
#include "game/XRangManager.h"
#include "game/XStone.h"
#include "global/XGlobal.h"

namespace {
// These indexes follow the order of the AddAnimSequence calls in CreateAnimPart, so both places
// must change together.
constexpr int FLY_SEQUENCE = 0;
constexpr int FALL_SEQUENCE = 1;
// Swings from the middle frame to one end, back through the middle to the other end and back, so
// the loop has no jump. It uses frames 0 to 4, so a region needs at least five.
constexpr int ANIM_FRAMES[] = {2, 3, 4, 3, 2, 1, 0, 1};

void SetFrames(JSprite& sprite, const AtlasRegion& region) {
    for (int i = 0; i < region.frames; ++i) sprite.SetUVFrame(i, region.FrameX(i), region.FrameY(i));
    sprite.SetUVSize(region.width, region.height);
    sprite.SetSize(static_cast<float>(region.width), static_cast<float>(region.height));
    sprite.SetUVFrameIndex(0, true);
}

void CreateAnimPart(JAnimSprite& sprite, const AtlasRegion& region, Vector2 offset, int drawLayer) {
    sprite.Create(XMainChara::SPRITE_MANAGER, XMainChara::SPRITE_MANAGER_HIT);
    SetFrames(sprite, region);
    // All the hero's sprites are given the same position in Transform; this offset is what sets
    // the part apart from the body.
    sprite.SetPosOffset(offset);
    sprite.SetDrawLayer(drawLayer);
    // Both sequences show the same frames and differ only in their duration.
    sprite.AddAnimSequence(XMainChara::ANIM_DURATION, ANIM_FRAMES);
    sprite.AddAnimSequence(XMainChara::ANIM_DURATION_FALL, ANIM_FRAMES);
}
}  // namespace

XMainChara::XMainChara(JSceneManager* sceneManager)
    : JScreenObj(sceneManager),
      m_spriteBody(sceneManager),
      m_spriteEars(sceneManager),
      m_spriteTail(sceneManager),
      m_collisionObjForGems(sceneManager) {}

XMainChara::~XMainChara() = default;

template <class F>
void XMainChara::ForEachSprite(F&& f) {
    f(static_cast<JSprite&>(m_spriteBody));
    f(static_cast<JSprite&>(m_spriteEars));
    f(static_cast<JSprite&>(m_spriteTail));
}

void XMainChara::Create() {
    m_spriteBody.Create(SPRITE_MANAGER, SPRITE_MANAGER_HIT);
    SetFrames(m_spriteBody, Atlas::GameChara::HeroBody);
    m_spriteBody.SetDrawLayer(XGameLayers::HERO_MIN);
    CreateAnimPart(m_spriteEars, Atlas::GameChara::HeroEars, Vector2(0.0f, 19.0f), XGameLayers::HERO_MIN + 1);
    CreateAnimPart(m_spriteTail, Atlas::GameChara::HeroTail, Vector2(0.0f, -39.0f), XGameLayers::HERO_MIN + 2);

    // Together the four circles reach from y = -30 - 6 = -36 up to 9 + 17 = 26, and to 14 + 6 = 20
    // on either side of the hero's position.
    AddCollideCircle(Vector2(0.0f, 9.0f), 17.0f);
    AddCollideCircle(Vector2(0.0f, -15.0f), 14.0f);
    AddCollideCircle(Vector2(-14.0f, -30.0f), 6.0f);
    AddCollideCircle(Vector2(14.0f, -30.0f), 6.0f);

    // Kept as an object of its own, so the reach for gems can be tuned without changing where the
    // hero can be hit.
    m_collisionObjForGems.Create();
    m_collisionObjForGems.AddCollideCircle(Vector2(0.0f, 0.0f), MAGNET_RADIUS);

    SetPos(0.0f, POSY_BASE);
    Transform();
    SetState(HIDDEN, true);
}

void XMainChara::Destroy() {
    m_collideCheckObjList.clear();
    m_lastHitScreenObj = nullptr;
    m_spriteBody.Destroy();
    m_spriteEars.Destroy();
    m_spriteTail.Destroy();
    m_collisionObjForGems.Destroy();
    JScreenObj::Destroy();
}

// The last hitter is forgotten with the list, because EnterDeath reads its position and must not
// follow a pointer to an object that may be gone.
void XMainChara::ResetCollideCheckObjList() {
    m_collideCheckObjList.clear();
    m_lastHitScreenObj = nullptr;
}

void XMainChara::Update(float deltaTime) {
    m_spriteBody.Update(deltaTime);
    m_spriteEars.Update(deltaTime);
    m_spriteTail.Update(deltaTime);
    m_collisionObjForGems.Update(deltaTime);

    // Counted down before the state update, so collisions resume in the frame it reaches 0.
    if (m_invincibleTimer > 0.0f) {
        // The parity flips every eighth of a second: 1.0 left gives 8, even and nearly opaque,
        // while 0.9 left gives 7, odd and faint.
        const bool bOdd = static_cast<int>(m_invincibleTimer * 8.0f) % 2 != 0;
        SetAlpha(bOdd ? 0.25f : 0.85f);
        m_invincibleTimer = JTools::MaxF(m_invincibleTimer - deltaTime, 0.0f);
        // Needed because the blink stops with the timer and would otherwise leave the hero partly
        // transparent.
        if (m_invincibleTimer <= 0.0f) SetAlpha(1.0f);
    }

    JScreenObj::Update(deltaTime);
    // Runs after the state update, so the sprites and the gem circle take this frame's position
    // and not the last one's.
    Transform();
}

void XMainChara::Transform() {
    JScreenObj::Transform();
    const Vector2 pos = PosFinal();
    ForEachSprite([pos](JSprite& s) {
        s.SetPos(pos);
        s.Transform();
    });
    m_collisionObjForGems.SetPos(pos);
    m_collisionObjForGems.Transform();
}

// Keeps x at least EDGE_MARGIN inside the viewport; without a scene manager both bounds equal posX
// and x passes unchanged. y is left free, since DEATH has to fall past the bottom limit.
void XMainChara::SetPos(float posX, float posY) {
    const float left = m_sceneManagerRef ? m_sceneManagerRef->ViewportMinPos().x + EDGE_MARGIN : posX;
    const float right = m_sceneManagerRef ? m_sceneManagerRef->ViewportMaxPos().x - EDGE_MARGIN : posX;
    JScreenObj::SetPos(JTools::ClampF(posX, left, right), posY);
}

// The sprites do not follow the hero by themselves, so this setter and the ones below hand each
// change on to all three.
void XMainChara::SetScale(float scaleX, float scaleY) {
    JScreenObj::SetScale(scaleX, scaleY);
    ForEachSprite([=](JSprite& s) { s.SetScale(scaleX, scaleY); });
}

void XMainChara::SetScaleOffset(float scaleOffsetX, float scaleOffsetY) {
    JScreenObj::SetScaleOffset(scaleOffsetX, scaleOffsetY);
    ForEachSprite([=](JSprite& s) { s.SetScaleOffset(scaleOffsetX, scaleOffsetY); });
}

void XMainChara::SetRotation(float rot) {
    JScreenObj::SetRotation(rot);
    ForEachSprite([rot](JSprite& s) { s.SetRotation(rot); });
}

void XMainChara::SetRotationOffset(float rotOffset) {
    JScreenObj::SetRotationOffset(rotOffset);
    ForEachSprite([rotOffset](JSprite& s) { s.SetRotationOffset(rotOffset); });
}

void XMainChara::Show(bool bShow) {
    JScreenObj::Show(bShow);
    ForEachSprite([bShow](JSprite& s) { s.Show(bShow); });
}

void XMainChara::SetAlpha(float alpha) {
    ForEachSprite([alpha](JSprite& s) { s.SetAlpha(alpha); });
}

void XMainChara::SetColor(float R, float G, float B) {
    ForEachSprite([=](JSprite& s) { s.SetColor(R, G, B); });
}

void XMainChara::StartHitEffect(float effectDuration) {
    ForEachSprite([effectDuration](JSprite& s) { s.StartHitEffect(effectDuration); });
}

// Only the ears and the tail are animated; the body was given no sequences.
void XMainChara::PlayAnim(int animIndex, bool bRepeat, bool bRestart, float animTimeOffset) {
    m_spriteEars.PlayAnim(animIndex, bRepeat, bRestart, animTimeOffset);
    m_spriteTail.PlayAnim(animIndex, bRepeat, bRestart, animTimeOffset);
}

// --- States ---

void XMainChara::StateEnter() {
    switch (m_state) {
        case HIDDEN:
        case DEAD:
            Show(false);
            Transform();
            break;
        case START:
            // The timer goes on into NORMAL if it outlasts the rise, and UpdateNormal skips the
            // hit test while it runs.
            m_invincibleTimer = INVINCIBLE_DURATION;
            PlayAnim(FLY_SEQUENCE, true, true, 0.0f);
            SetPos(0.0f, POSY_START);
            Show(true);
            Transform();
            // The boomerangs were faded out on death, so each new start puts them back in hold.
            if (XGameContext* game = XGameContext::Of(m_sceneManagerRef); game && game->RangManager())
                game->RangManager()->ResetToHold();
            break;
        case NORMAL:
            // Not restarted, so the flying loop begun in START runs on without a jump.
            PlayAnim(FLY_SEQUENCE, true, false, 0.0f);
            break;
        case DEATH:
            EnterDeath();
            break;
        default:
            break;
    }
}

// m_state is still the state being left here. The bobbing offset and the death spin are undone so
// that neither carries over into the next state.
void XMainChara::StateExit() {
    if (m_state == NORMAL) SetPosOffsetY(0.0f);
    if (m_state == DEATH) SetRotation(0.0f);
}

void XMainChara::StateUpdate(float deltaTime) {
    switch (m_state) {
        case START: {
            // Grows from 0 to 1 over START_DURATION; at 0.5 the hero is midway between POSY_START
            // and POSY_BASE.
            const float r = m_stateTime / START_DURATION;
            SetPosY(JTools::InterpolateLinear(POSY_START, POSY_BASE, r));
            if (r >= 1.0f) SetState(NORMAL, true);
            break;
        }
        case NORMAL:
            UpdateNormal();
            break;
        case DEATH:
            UpdateDeath(deltaTime);
            break;
        default:
            break;
    }
}

void XMainChara::UpdateNormal() {
    XGameContext* game = XGameContext::Of(m_sceneManagerRef);
    const XControlBar* bar = game ? game->ControlBar() : nullptr;
    const float drag = bar ? bar->DragDistance() : 0.0f;
    // A non-null bar implies a non-null game, so only the boomerang manager needs its own test.
    if (bar && bar->TapDetected() && game->RangManager()) game->RangManager()->ThrowAvailableBoomerang();

    // The bobbing goes into the offset and leaves m_pos alone, so it never adds up over frames. It
    // passes through 0 at 0.05 seconds into the state.
    SetPosOffsetY(-POSY_OFFSET * std::sin(JTools::PI_2 * 2.0f * (m_stateTime - 0.05f)));

    const Vector2 target(m_pos.x + drag * CONTROL_SENSITIVITY, m_pos.y);
    if (m_invincibleTimer > 0.0f) {
        SetPos(target);
        return;
    }
    // Tested at the start position too, so a hero standing still is still hit.
    MoveWithCollisionCheck(target, m_collideCheckObjList, false, m_hitObjs);
    // Only the first object counts, so touching several in one frame costs a single life.
    if (!m_hitObjs.empty()) ProcessHit(m_hitObjs.front());
}

// The hitter and the new life count must be stored before the change to DEATH: EnterDeath reads
// both, and UpdateDeath reads the life count. With 1 life left the count becomes 0, the music
// fades and the fall ends in DEAD; with 2 left it ends in START.
void XMainChara::ProcessHit(JScreenObj* collidedObj) {
    m_lastHitScreenObj = collidedObj;
    XGlobal::m_life = JTools::MaxI(0, XGlobal::m_life - 1);
    if (XGameContext* game = XGameContext::Of(m_sceneManagerRef); game && game->ParticleManager())
        game->ParticleManager()->CreateCriticalFlash(m_pos, CRITICAL_FLASH_SCALE);
    SetState(DEATH, true);
}

void XMainChara::EnterDeath() {
    XGameContext* game = XGameContext::Of(m_sceneManagerRef);
    JAudioManager* audio = m_sceneManagerRef->AudioManager();
    if (game && audio) {
        // Only the last death fades the music and plays the death sound; the two sounds after it
        // belong to every hit.
        if (XGlobal::m_life <= 0) {
            audio->FadeOutMusic(DEATH_MUSIC_FADE);
            audio->PlaySound(game->AudioHeroDeath(), true, DEATH_SOUND_WAIT);
        }
        audio->PlaySound(game->AudioHeroDamage(), true, 0.0f);
        audio->PlaySound(game->AudioVoiceOuch(), true, 0.0f);
    }
    // Stops the blinking, as Update would otherwise keep overwriting the alpha set on the next
    // line.
    m_invincibleTimer = 0.0f;
    SetAlpha(1.0f);
    if (game && game->RangManager()) game->RangManager()->FadeOutAllBoomerangs();
    StartHitEffect(DAMAGE_EFFECT_DURATION);
    // Thrown up and away from what hit it.
    const bool bRightOfHitter = m_lastHitScreenObj && m_pos.x > m_lastHitScreenObj->Pos().x;
    // A hero at x = 100 hit by something at x = 80 is thrown to the right, by the negative angle.
    // With an equal x or no known hitter it goes left.
    m_deathMoveVector =
        JTools::ConvertRotToDir(bRightOfHitter ? -DEATH_MOVE_ANGLE : DEATH_MOVE_ANGLE) * DEATH_MOVE_SPEED;
    m_deathRotSpeed = DEATH_ROT_SPEED;
    PlayAnim(FALL_SEQUENCE, true, true, 0.0f);
}

void XMainChara::UpdateDeath(float deltaTime) {
    SetPos(m_pos + m_deathMoveVector * deltaTime);
    // Clockwise while moving right.
    ShiftRotation(m_deathMoveVector.x > 0.0f ? -m_deathRotSpeed * deltaTime : m_deathRotSpeed * deltaTime);
    Transform();
    // Gravity is taken off after the move, so the first step uses the full launch speed; the hero
    // rises, slows and then falls.
    m_deathMoveVector.y -= GRAVITY * deltaTime;
    // Stops at 0, so the spin dies out and never reverses.
    m_deathRotSpeed = JTools::MaxF(m_deathRotSpeed - DEATH_ROT_DECCEL * deltaTime, 0.0f);
    // The fall ends by position and not by time, once the hero is below the play area's bottom
    // edge at -618.
    if (m_pos.y < XGameContext::SCREEN_LIMIT_BOTTOM) SetState(XGlobal::m_life <= 0 ? DEAD : START, true);
}

// Does nothing at all without a stone, a game context or an audio manager, so in those cases no
// score, experience or life is given either.
void XMainChara::ProcessPickStone(XStone* stone) {
    if (!stone) return;
    XGameContext* game = XGameContext::Of(m_sceneManagerRef);
    JAudioManager* audio = m_sceneManagerRef->AudioManager();
    if (!game || !audio) return;
    if (stone->IsStone()) {
        audio->PlaySound(game->AudioPickGem(), true, 0.0f);
        if (XGlobal::IsScoreAttackMode()) {
            game->AddScore(stone->Score());
            game->AddPopup(stone->Score(), false);
        } else if (XGlobal::IsRPGMode()) {
            // Added in 64 bits, so a large sum is capped at MAX_EXP rather than overflowing an int
            // first.
            const std::int64_t exp = static_cast<std::int64_t>(XGlobal::m_statusExp) + stone->Exp();
            XGlobal::m_statusExp = static_cast<int>(JTools::MinI64(exp, XGlobal::MAX_EXP));
            game->AddPopup(stone->Exp(), false);
            // Comes after the experience is stored, because it takes the total from XGlobal and
            // not from an argument.
            ProcessLevelUp();
        }
        return;
    }
    // In RPG mode hearts have no effect and make no sound.
    if (!stone->IsHeart() || XGlobal::IsRPGMode()) return;
    if (XGlobal::m_life < XGlobal::MAX_LIFE) {
        audio->PlaySound(game->AudioPickHeart(), true, 0.0f);
        XGlobal::m_life = JTools::MinI(XGlobal::MAX_LIFE, XGlobal::m_life + 1);
        // The index is that of the heart just filled: going from 2 lives to 3 gives index 2.
        game->StartHeartRingEffect(XGlobal::m_life - 1);
    } else {
        // At full life a heart turns into a bonus, which is worth points only in score attack
        // mode.
        audio->PlaySound(game->AudioBonus(), true, 0.0f);
        if (XGlobal::IsScoreAttackMode()) {
            game->AddScore(stone->Score());
            game->AddPopup(stone->Score(), true);
        }
    }
}

void XMainChara::ProcessLevelUp() {
    const int level = XGlobal::m_statusLevel;
    const int exp = XGlobal::m_statusExp;
    // Goes on only below the top level, with experience under its cap and at or above what the
    // next level needs.
    if (level >= XDatabase::GetMaxLevel() || exp >= XGlobal::MAX_EXP || exp < XDatabase::GetExpForLevel(level + 1))
        return;
    // Taken from the total experience, so one large gain can pass several levels at once.
    XGlobal::m_statusLevel = XDatabase::GetLevelForExp(exp);
    // One point per call, however many levels the experience jumped.
    XGlobal::m_statPoints = JTools::MinI(XGlobal::m_statPoints + 1, XGlobal::MAX_STATPOINTS);
    // The event is raised last, when the new level and points are already stored for whoever shows
    // them.
    if (XGameContext* game = XGameContext::Of(m_sceneManagerRef)) game->ShowLevelUpEvent();
}
