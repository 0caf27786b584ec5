/*
 * Carries one pickup from launch to collection and back to HIDDEN, where it can be started again.
 * Start stores the motion and enters DELAY; StateUpdate then moves it to DROP, where velocity and
 * gravity act, and to MAGNET once it meets the hero's gem circle. It ends in HIDDEN by leaving the
 * screen, by touching the hero or by losing the hero. The two flares are separate sprites, so
 * position, visibility and animation have to be passed on to them by hand.
 */
#include "game/XStone.h"

#include <string>

#include "AtlasLayout.h"
#include "framework/JSceneManager.h"
#include "framework/JTools.h"
#include "game/XGameContext.h"
#include "game/XGameLayers.h"
#include "game/XMainChara.h"
#include "game/XParticleManager.h"

XStone::XStone(JSceneManager* sceneManager) : JSprite(sceneManager) {}

XStone::~XStone() = default;

// Type 3 gives 10; the heart, type 5, lies outside the table and gives 0.
int XStone::GetStoneExp(int stoneType) {
    return stoneType >= 0 && stoneType < NUM_STONETYPES ? STONE_EXP[static_cast<size_t>(stoneType)] : 0;
}

void XStone::Create(const std::string& spriteManagerName) {
    JSprite::Create(spriteManagerName);
    const AtlasRegion& stone = Atlas::GameChara::Stone;
    for (int i = 0; i < stone.frames; ++i) SetUVFrame(i, stone.FrameX(i), stone.FrameY(i));
    SetUVSize(stone.width, stone.height);
    SetSize(SIZE, SIZE);
    SetUVFrameIndex(0, true);
    SetDrawLayer(XGameLayers::STONE);
    AddCollideCircle(Vector2(0.0f, 0.0f), COLLIDE_RADIUS);

    const AtlasRegion& flare = Atlas::Particle::StoneFlare;
    for (int k = 0; k < NUM_FLARES; ++k) {
        auto sprite = std::make_unique<JAnimSprite>(m_sceneManagerRef);
        sprite->Create(XGameLayers::PARTICLE_BACK);
        for (int i = 0; i < flare.frames; ++i) sprite->SetUVFrame(i, flare.FrameX(i), flare.FrameY(i));
        sprite->SetUVSize(flare.width, flare.height);
        sprite->SetSize(FLARE_SIZE, FLARE_SIZE);
        sprite->SetScale(FLARE_SCALE);
        // The second flare runs half a pass behind the first and is turned over.
        sprite->AddAnimSequence_FullFrames(FLARE_ANIM_DURATION, k == 0 ? 0 : flare.frames / 2);
        sprite->SetUVFrameIndex(k == 0 ? 0 : flare.frames / 2, true);
        if (k == 1) sprite->SetRotation(180.0f);
        m_spriteFlares[static_cast<size_t>(k)] = std::move(sprite);
    }
    // Comes last because entering HIDDEN also hides and transforms the flares, which must exist by
    // then.
    SetState(HIDDEN, true);
}

void XStone::Destroy() {
    for (auto& flare : m_spriteFlares) {
        // Slots are empty before Create and after Destroy, which is why the loops over the flares
        // test for null.
        if (flare) flare->Destroy();
        flare.reset();
    }
    JSprite::Destroy();
}

void XStone::Update(float deltaTime) { JSprite::Update(deltaTime); }

void XStone::Transform() {
    JSprite::Transform();
    for (auto& flare : m_spriteFlares) {
        if (!flare) continue;
        // PosFinal is read after the base transform, so the flares sit on the stone's position of
        // this frame and not the previous one.
        flare->SetPos(PosFinal());
        flare->Transform();
    }
}

void XStone::Show(bool bShow) {
    JSprite::Show(bShow);
    for (auto& flare : m_spriteFlares)
        if (flare) flare->Show(bShow);
}

void XStone::SetFlareColor(int R, int G, int B) {
    const Color color = JTools::ConvertToColor(R, G, B);
    for (auto& flare : m_spriteFlares)
        if (flare) flare->SetColor(color);
}

// Leaves visibility alone: the stone was hidden before and stays so until DROP shows it. SetState
// comes last, when type, motion and colour are all in place.
void XStone::Start(int type, Vector2 pos, Vector2 dir, float delayTimer) {
    if (type < 0 || type >= NUM_TYPES) {
        Report("[ERROR] XStone.Start: no pickup of type " + std::to_string(type));
        return;
    }
    m_type = type;
    // The length of dir counts, as it is not normalised: (0.5, 1) launches at (200, 400).
    m_moveVecor = dir * MOVE_SPEED;
    m_delayTimer = delayTimer;
    SetPos(pos);
    // The type doubles as the frame index, so the atlas frames must keep the order of the types.
    SetUVFrameIndex(type, true);
    const auto& rgb = FLARE_COLOR[static_cast<size_t>(type)];
    SetFlareColor(rgb[0], rgb[1], rgb[2]);
    m_rotationSpeed = JTools::RandomF(ROT_SPEED_MIN, ROT_SPEED_MAX);
    // The spin follows the launch: stones thrown to the right turn with negative speed, the others
    // with positive.
    if (dir.x > 0.0f) m_rotationSpeed = -m_rotationSpeed;
    SetState(DELAY, true);
}

// DELAY and MAGNET need no entry work, since they keep the visibility of the state before them.
void XStone::StateEnter() {
    switch (m_state) {
        case HIDDEN:
            Show(false);
            Transform();
            break;
        case DROP:
            Show(true);
            Transform();
            for (auto& flare : m_spriteFlares)
                if (flare) flare->PlayAnim(0, true, true, 0.0f);
            break;
        default:
            break;
    }
}

void XStone::StateExit() {}

void XStone::StateUpdate(float deltaTime) {
    switch (m_state) {
        case DELAY:
            m_delayTimer -= deltaTime;
            // A delay of zero or less ends at the first update in DELAY.
            if (m_delayTimer <= 0.0f) SetState(DROP, true);
            break;
        case DROP:
            UpdateDrop(deltaTime);
            break;
        case MAGNET:
            UpdateMagnet(deltaTime);
            break;
        default:
            break;
    }
}

void XStone::UpdateFlares(float deltaTime) {
    for (size_t k = 0; k < m_spriteFlares.size(); ++k) {
        JAnimSprite* flare = m_spriteFlares[k].get();
        if (!flare) continue;
        flare->Update(deltaTime);
        flare->ShiftRotation((k == 0 ? FLARE_ROT_SPEED : -FLARE_ROT_SPEED) * deltaTime);
    }
}

// Moves with the current velocity first and applies gravity afterwards, so the first step uses the
// full launch speed.
void XStone::UpdateDrop(float deltaTime) {
    UpdateFlares(deltaTime);
    const Vector2 target = m_pos + m_moveVecor * deltaTime;
    XGameContext* game = XGameContext::Of(m_sceneManagerRef);
    XMainChara* hero = game ? game->MainChara() : nullptr;
    bool bCaught = false;
    // While the hero is in any other state the stone falls past without being caught.
    if (hero && hero->State() == XMainChara::NORMAL) {
        bCaught = MoveWithCollisionCheck(target, hero->CollisionObjForGems(), false);
    } else {
        SetPos(target);
    }
    ShiftRotation(m_rotationSpeed * deltaTime);
    Transform();
    // Only the fall is capped, not the rise. A vertical speed of 400 after 0.1 s becomes 400 - 60
    // = 340, and it never drops below -800.
    m_moveVecor.y = JTools::MaxF(m_moveVecor.y - GRAVITY * deltaTime, -MAX_DROP_SPEED);
    if (bCaught) {
        // A catch wins over the screen limits, so a stone caught just outside them is still pulled
        // in. The top is not a limit, because gravity brings the stone back.
        SetState(MAGNET, true);
    } else if (m_pos.y < XGameContext::SCREEN_LIMIT_BOTTOM || m_pos.x < XGameContext::SCREEN_LIMIT_LEFT ||
               m_pos.x > XGameContext::SCREEN_LIMIT_RIGHT) {
        SetState(HIDDEN, true);
    }
}

// Follows the hero's present position on each update and ignores the launch velocity and the
// screen limits, so the pull lasts until contact or until there is no hero.
void XStone::UpdateMagnet(float deltaTime) {
    UpdateFlares(deltaTime);
    XGameContext* game = XGameContext::Of(m_sceneManagerRef);
    XMainChara* hero = game ? game->MainChara() : nullptr;
    if (!hero) {
        SetState(HIDDEN, true);
        return;
    }
    SetPos(JTools::TranslateSmoothV2(m_pos, hero->Pos(), MAGNET_SPEED, MAGNET_MIN_SPEED, deltaTime));
    ShiftRotation(m_rotationSpeed * deltaTime);
    Transform();
    if (!CheckCollision(static_cast<JScreenObj*>(hero))) return;
    // Touching a hero that is falling or flying back in gives nothing.
    if (hero->State() == XMainChara::NORMAL) {
        hero->ProcessPickStone(this);
        if (XParticleManager* particles = game->ParticleManager())
            particles->CreateGemFlash(m_pos, m_spriteFlares[0] ? m_spriteFlares[0]->GetColor() : Color::white());
    }
    // Reached on contact whether or not the hero took the stone, which frees it for reuse.
    SetState(HIDDEN, true);
}
