/*
 * Builds the turban shell's soft body as a group of sprites hung on an invisible pivot and slides
 * it between a hidden and an exposed position. Create makes the pieces and starts the body inside.
 * From then on a single ratio, 0 inside and 1 fully out, links the methods: StateUpdate moves it,
 * and Transform turns it into positions for the eyes, the head and the tentacles. The eyes are the
 * anchor from which the other pieces hang, so they must be placed first.
 */
#include "bosses/XTurbanShellBody.h"

#include <cmath>
#include <numbers>
#include <span>

#include "AtlasLayout.h"
#include "bosses/XBossPiece.h"
#include "framework/JSceneManager.h"
#include "framework/JTools.h"
#include "game/XBullet.h"

namespace {
constexpr float TWO_PI = 2.0f * std::numbers::pi_v<float>;

// One pass of each curl; every tentacle gets all three, in this order.
constexpr int SEQUENCE_0[] = {1, 2, 3, 4, 0, 5, 6, 7, 8, 7, 6, 5, 0, 4, 3, 2};
constexpr int SEQUENCE_1[] = {2, 3, 4, 0, 5, 6, 7, 6, 5, 0, 4, 3};
constexpr int SEQUENCE_2[] = {3, 4, 0, 5, 6, 5, 0, 4};
struct SequenceRow {
    float duration;
    std::span<const int> frames;
};
// The position in this array is the sequence number that TentacleRow::sequence refers to, because
// Create registers the rows in this order. Reordering them changes which curl a tentacle plays.
constexpr SequenceRow SEQUENCES[] = {
    {XTurbanShellBody::TENTACLE_ANIM_DURATION_0, SEQUENCE_0},
    {XTurbanShellBody::TENTACLE_ANIM_DURATION_1, SEQUENCE_1},
    {XTurbanShellBody::TENTACLE_ANIM_DURATION_2, SEQUENCE_2},
};

// Outer tentacles are smaller and drawn further back; the centre one is on top and carries the
// body's collision.
struct TentacleRow {
    // Offsets from the eyes with the body fully out; SetTentacleExtention adds the retraction to
    // baseY.
    float x;
    float baseY;
    int sequence;
    // Starts tentacles that share a sequence at different points of it, so that they do not curl
    // in step. The offsets stay below the duration of the sequence they go with.
    float timeOffset;
    // Falls by a factor of 0.96 per step outward: 1, 0.96, 0.9216 and so on.
    float scale;
};
constexpr TentacleRow TENTACLES[] = {
    {0, -80, 1, 0.0f, 1.0f},           {-18, -76, 1, 0.078f, 0.96f},      {18, -76, 1, 0.468f, 0.96f},
    {-36, -72, 1, 0.234f, 0.9216f},    {36, -72, 1, 0.312f, 0.9216f},     {-53, -68, 1, 0.39f, 0.884736f},
    {53, -68, 1, 0.156f, 0.884736f},   {-70, -64, 2, 0.0f, 0.849346f},    {70, -64, 2, 0.138528f, 0.849346f},
};
// Create and SetTentacleExtention index this table and the sprite array with the same number, so
// the two must be equally long.
static_assert(std::size(TENTACLES) == XTurbanShellBody::NUM_TENTACLES);

struct Circle {
    Vector2 pos;
    float radius;
};
constexpr Circle TENTACLE0_CIRCLES[] = {{{0, 65}, 82}, {{0, -20}, 74}};

}  // namespace

// The pointers are still empty when they are registered here. Create fills the same members later
// and does not add them again.
XTurbanShellBody::XTurbanShellBody(JSceneManager* sceneManager) : JComposite(sceneManager) {
    // The eyes do not flash.
    m_parts.Add(m_spriteEyes, JPartList::ALL & ~JPartList::HIT);
    m_parts.Add(m_spriteHead);
    m_parts.Add(m_spriteTentacles);
}

XTurbanShellBody::~XTurbanShellBody() = default;

JAnimSprite* XTurbanShellBody::Tentacle(int index) const {
    if (index < 0 || index >= NUM_TENTACLES) return nullptr;
    return m_spriteTentacles[static_cast<size_t>(index)].get();
}

void XTurbanShellBody::Create(const std::string& spriteManagerName, const std::string& spriteManagerHitName) {
    Destroy();
    JSprite::Create(spriteManagerName, spriteManagerHitName);
    // A pivot only: one frame so that its UVs are defined, drawn at size 0.
    XBullet::SetupFrames(*this, Atlas::GameChara::TurbanHead);
    SetUVFrameIndex(0, true);
    SetSize(0.0f, 0.0f);
    SetRotation(BODY_ROT);
    m_spriteEyes = XBossPiece::Make<JSprite>(m_sceneManagerRef, spriteManagerName, spriteManagerHitName,
                                             Atlas::GameChara::TurbanEyes);
    m_spriteHead = XBossPiece::Make<JSprite>(m_sceneManagerRef, spriteManagerName, spriteManagerHitName,
                                             Atlas::GameChara::TurbanHead);
    m_spriteHead->SetPosOffset(HEAD_POS_OFFSET);
    for (size_t i = 0; i < m_spriteTentacles.size(); ++i) {
        auto tentacle = XBossPiece::Make<JAnimSprite>(m_sceneManagerRef, spriteManagerName, spriteManagerHitName,
                                                      Atlas::GameChara::TurbanTentacle);
        for (const SequenceRow& sequence : SEQUENCES) tentacle->AddAnimSequence(sequence.duration, sequence.frames);
        const TentacleRow& row = TENTACLES[i];
        tentacle->SetScale(row.scale);
        // Must follow the loop that adds the sequences, since row.sequence is an index into them.
        tentacle->PlayAnim(row.sequence, true, true, row.timeOffset);
        m_spriteTentacles[i] = std::move(tentacle);
    }
    for (const Circle& c : TENTACLE0_CIRCLES) m_spriteTentacles[0]->AddCollideCircle(c.pos, c.radius);
    m_posOffsetRatio = 0.0f;
    // The body stays inside until SetComeOut(true) is called, however long it has waited.
    m_bComeOut = false;
    SetTentacleExtention(0.0f);
    SetState(INSIDE, true);
}

void XTurbanShellBody::Update(float deltaTime) {
    if (!m_spriteEyes) return;
    // An update reads no scale, so the bounce may be set before the pieces update.
    const float sceneTime = m_sceneManagerRef ? m_sceneManagerRef->SceneTime() : 0.0f;
    // Swings between -0.04 and 0.04 once per 1.2 seconds. A quarter of the way in, at 0.3 seconds,
    // the scales are 1.04 across and 0.96 down, so the head widens as it flattens. Without a scene
    // manager the sine is 0 and both scales stay 1.
    const float s = HEAD_BOUNCE_SCALE * std::sin(TWO_PI * sceneTime / HEAD_BOUNCE_DURATION);
    m_spriteEyes->SetScaleOffset(1.0f + s, 1.0f - s);
    m_spriteHead->SetScaleOffset(1.0f + s, 1.0f - s);
    m_parts.Update(deltaTime);
    JSprite::Update(deltaTime);
}

void XTurbanShellBody::StateUpdate(float deltaTime) {
    switch (m_state) {
        case INSIDE:
            m_posOffsetRatio = JTools::TranslateSmooth(m_posOffsetRatio, 0.0f, 8.0f, 0.01f, deltaTime);
            // Needs both the permission and three seconds in this state. Permission given earlier
            // simply waits for the time to pass.
            if (m_bComeOut && m_stateTime >= HIDEINSIDE_DURATION) SetState(COMING_OUT, true);
            break;
        case COMING_OUT:
            // At 0.15 per second a full slide from 0 takes about 6.7 seconds. It goes on from the
            // current ratio and stops at 1, where the state remains COMING_OUT.
            m_posOffsetRatio = JTools::MinF(1.0f, m_posOffsetRatio + COMEOUT_SPEED * deltaTime);
            if (!m_bComeOut) SetState(INSIDE, true);
            break;
        default: break;
    }
}

void XTurbanShellBody::GoInside() {
    // m_bComeOut is left as it is, so if the boss still allows it the body comes out again after
    // the wait.
    if (m_state == COMING_OUT) SetState(INSIDE, true);
}

void XTurbanShellBody::Transform() {
    JSprite::Transform();
    if (!m_spriteEyes) return;
    // The offset is added without being turned by the rotation. Halfway out it is (105, -70),
    // midway between (65, -20) and (145, -120).
    m_spriteEyes->SetPos(m_posFinal + JTools::InterpolateLinearV2(BODY_POS0, BODY_POS1, m_posOffsetRatio));
    m_spriteEyes->SetRotation(m_rotFinal);
    m_spriteEyes->Transform();
    const Vector2 eyes = m_spriteEyes->Pos();
    m_spriteHead->SetPos(eyes);
    m_spriteHead->SetRotation(m_rotFinal);
    m_spriteHead->Transform();
    // Has to come before the tentacles' own Transform, or they would be placed with the offsets of
    // the previous ratio.
    SetTentacleExtention(m_posOffsetRatio);
    for (auto& tentacle : m_spriteTentacles) {
        tentacle->SetPos(eyes);
        tentacle->SetRotation(m_rotFinal);
        tentacle->Transform();
    }
}

void XTurbanShellBody::SetTentacleExtention(float ratio) {
    // Ratio 0 gives 70, 0.5 gives 35 and 1 gives 0. For the centre tentacle, with baseY -80, that
    // means -10, -45 and -80. The clamp keeps a ratio outside 0 to 1 from pushing the tentacles
    // past either end.
    const float e = JTools::ClampF(1.0f - ratio, 0.0f, 1.0f) * TENTACLE_RETRACT;
    for (size_t i = 0; i < m_spriteTentacles.size(); ++i)
        if (m_spriteTentacles[i]) m_spriteTentacles[i]->SetPosOffset(TENTACLES[i].x, TENTACLES[i].baseY + e);
}

Vector2 XTurbanShellBody::GetSpawnPos() const { return m_spriteEyes ? m_spriteEyes->Pos() : m_posFinal; }

void XTurbanShellBody::SetAlpha(float alpha) {
    JSprite::SetAlpha(alpha);
    m_parts.SetAlpha(alpha);
}

void XTurbanShellBody::SetScale(float scaleX, float scaleY) {
    JSprite::SetScale(scaleX, scaleY);
    // The tentacles are left out and keep the scales from their table rows.
    if (m_spriteHead) m_spriteHead->SetScale(scaleX, scaleY);
}

void XTurbanShellBody::SetDrawLayer(int drawLayer) {
    JSprite::SetDrawLayer(drawLayer);
    for (int i = 0; i < NUM_TENTACLES; ++i)
        if (JAnimSprite* tentacle = Tentacle(i)) tentacle->SetDrawLayer(drawLayer + NUM_TENTACLES - i);
    if (m_spriteEyes) m_spriteEyes->SetDrawLayer(drawLayer + NUM_TENTACLES + 1);
    if (m_spriteHead) m_spriteHead->SetDrawLayer(drawLayer + NUM_TENTACLES + 2);
}

void XTurbanShellBody::StartHitEffect(float effectDuration) {
    JSprite::StartHitEffect(effectDuration);
    m_parts.StartHitEffect(effectDuration);
}

bool XTurbanShellBody::CheckCollision(JScreenObj* screenObj) {
    if (!m_bShown || !m_spriteTentacles[0]) return false;
    // The centre tentacle stands in for the whole body: the pivot, the head and the other
    // tentacles are not tested.
    return m_spriteTentacles[0]->CheckCollision(screenObj);
}
