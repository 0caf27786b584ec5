/*
 * Builds a segment from a round body and a separate legs sprite and keeps the two in step. While
 * the segment is NORMAL, Update turns the wave phase into a leg frame; the legs' frame change
 * event then calls the handler that switches their collision shapes. Transform hands the body's
 * final position and rotation to the legs. The subscription made in Create has to be removed in
 * Destroy while the legs still exist.
 */
#include "bosses/XCentipedeBody.h"

#include <array>
#include <cmath>

#include "AtlasLayout.h"
#include "bosses/XBossScript.h"
#include "framework/JCollideObj.h"
#include "game/XBullet.h"

namespace {
// One pair of the legs' shapes, the left one's values; the right one mirrors them. A radius above
// 0 makes it a circle.
struct LegShape {
    Vector2 pos;
    Vector2 size;
    float rot;
    float radius;
};
using LegTable = std::array<LegShape, XCentipedeBody::NUM_LEG_PAIRS>;
// The position in the table is the leg pair's number. The last entry, a circle, belongs to the
// broken picture.
constexpr LegTable LEGS_LARGE = {{
    {{-67, -17}, {62, 10}, 37, 0},
    {{-67, -9}, {66, 10}, 23, 0},
    {{-69, -3}, {68, 10}, 9, 0},
    {{-69, 5}, {68, 10}, -9, 0},
    {{-69, 11}, {66, 10}, -23, 0},
    {{-67, 19}, {62, 10}, -37, 0},
    {{-44, 0}, {}, 0, 11},
}};
constexpr LegTable LEGS_SMALL = {{
    {{-57, -14}, {53, 9}, 37, 0},
    {{-57, -8}, {56, 9}, 23, 0},
    {{-59, -3}, {58, 9}, 9, 0},
    {{-59, 4}, {58, 9}, -9, 0},
    {{-59, 10}, {56, 9}, -23, 0},
    {{-57, 16}, {53, 9}, -37, 0},
    {{-44, 0}, {}, 0, 9},
}};
constexpr Vector2 LEGS_SIZE_LARGE{240, 112};
constexpr Vector2 LEGS_SIZE_SMALL{208, 96};
constexpr Vector2 BODY_SIZE{80, 80};
// The atlas cell of each of the 11 leg frames.
constexpr int LEG_CELL[XCentipedeBody::NUM_LEG_FRAMES] = {0, 1, 2, 3, 4, 5, 4, 3, 2, 1, 6};
}  // namespace

XCentipedeBody::XCentipedeBody(XBossCentipede* boss, JSceneManager* sceneManager, int segmentIndex)
    : XCentipedeBodyPart(boss, sceneManager, segmentIndex, segmentIndex - 2 < NUM_LARGE, false) {
    // Registered while still empty; Create fills the pointer later. Through m_parts the base class
    // passes updates, alpha, hit effects and destruction on to the legs.
    m_parts.Add(m_spriteLegs);
}

XCentipedeBody::~XCentipedeBody() = default;

int XCentipedeBody::LegPairOfFrame(int legFrame) {
    // Frames 6 to 9 step back through the pairs, so frame 7 uses pair 10 - 7 = 3. Negative frames
    // fall to pair 0, anything above 9 to pair 6.
    if (legFrame <= 5) return legFrame < 0 ? 0 : legFrame;
    if (legFrame <= 9) return 10 - legFrame;
    return 6;
}

int XCentipedeBody::LegFrameOfRatio(float offsetRatio) {
    // Floor keeps the steps equally wide around 0: 0.25 gives step 2 and frame 8, -0.05 gives step
    // -1 and frame 5.
    const int step = static_cast<int>(std::floor(offsetRatio / 0.1f));
    // The second modulo handles negative remainders: step -8 gives -2, then 8. The result is 0 to
    // 9, so the wave cannot pick the broken frame.
    return ((step + 6) % 10 + 10) % 10;
}

void XCentipedeBody::Create(const std::string& spriteManagerName, const std::string& spriteManagerHitName) {
    XCentipedeBodyPart::Create(spriteManagerName, spriteManagerHitName);
    SetSize(BODY_SIZE);
    XBullet::SetupFrames(*this, m_bLarge ? Atlas::GameChara::CentipedeBodyLarge : Atlas::GameChara::CentipedeBodySmall);
    SetUVFrameIndex(0, true);
    AddCollideCircle(m_bLarge ? Vector2(0, 6) : Vector2(0, 4), m_bLarge ? 36.0f : 31.0f);

    m_spriteLegs = std::make_unique<JAnimSprite>(m_sceneManagerRef);
    m_spriteLegs->Create(spriteManagerName, spriteManagerHitName);
    m_spriteLegs->SetSize(m_bLarge ? LEGS_SIZE_LARGE : LEGS_SIZE_SMALL);
    const AtlasRegion& region = m_bLarge ? Atlas::GameChara::CentipedeLegsLarge : Atlas::GameChara::CentipedeLegsSmall;
    m_spriteLegs->SetUVSize(region.width, region.height);
    for (int u = 0; u < NUM_LEG_FRAMES; ++u)
        m_spriteLegs->SetUVFrame(u, region.FrameX(LEG_CELL[u]), region.FrameY(LEG_CELL[u]));
    for (const LegShape& shape : m_bLarge ? LEGS_LARGE : LEGS_SMALL) {
        for (int side = XBossScript::LEFT; side <= XBossScript::RIGHT; ++side) {
            // Left and right are added in turn, so pair n owns shapes 2n and 2n + 1. The frame
            // handler relies on this order.
            const Vector2 pos = XBossScript::Mirror(shape.pos, side);
            if (shape.radius > 0.0f)
                m_spriteLegs->AddCollideCircle(pos, shape.radius);
            else
                m_spriteLegs->AddCollideBox(pos, shape.size, XBossScript::MirrorRot(shape.rot, side));
        }
    }
    m_legsToken = m_spriteLegs->eventFrameChanged.Subscribe([this](JSprite& sender) { OnFrameChanged_Legs(sender); });
    m_spriteLegs->SetUVFrameIndex(0, false);
    // Called directly so that only pair 0 is on from the start, whether or not setting frame 0
    // raised the event.
    OnFrameChanged_Legs(*m_spriteLegs);
    m_life = LIFE;
    m_gap = m_bLarge ? GAP_LARGE : GAP_SMALL;
}

void XCentipedeBody::Destroy() {
    // Must come before the base's Destroy, which destroys the legs through m_parts. The handler
    // captures this segment.
    if (m_spriteLegs) m_spriteLegs->eventFrameChanged.Unsubscribe(m_legsToken);
    m_legsToken = JSprite::FrameChangedEvent::kNoToken;
    XCentipedeBodyPart::Destroy();
}

void XCentipedeBody::OnFrameChanged_Legs(JSprite& sender) {
    const auto& shapes = sender.CollideObjList();
    const size_t pair = static_cast<size_t>(LegPairOfFrame(sender.UVFrameIndex()));
    // Pair 3 leaves shapes 6 and 7 on and switches the other twelve off.
    for (size_t k = 0; k < shapes.size(); ++k) shapes[k]->SetEnabled(k / 2 == pair);
}

void XCentipedeBody::Update(float deltaTime) {
    // Limited to NORMAL, since the wave would otherwise overwrite the broken frame.
    if (m_spriteLegs && m_state == NORMAL) m_spriteLegs->SetUVFrameIndex(LegFrameOfRatio(m_offsetRatio), false);
    XCentipedeBodyPart::Update(deltaTime);
}

void XCentipedeBody::Transform() {
    // The base goes first because the legs copy the final position and rotation.
    XCentipedeBodyPart::Transform();
    if (!m_spriteLegs) return;
    m_spriteLegs->SetPos(m_posFinal);
    m_spriteLegs->SetRotation(m_rotFinal);
    m_spriteLegs->Transform();
}

void XCentipedeBody::SetDrawLayer(int drawLayer) {
    if (m_spriteLegs) m_spriteLegs->SetDrawLayer(drawLayer);
    // The body goes one layer above the legs, so a segment takes up two layers.
    XCentipedeBodyPart::SetDrawLayer(drawLayer + 1);
}

bool XCentipedeBody::CheckCollision(JScreenObj* screenObj) {
    if (XCentipedeBodyPart::CheckCollision(screenObj)) return true;
    return m_spriteLegs && m_spriteLegs->CheckCollision(screenObj);
}

void XCentipedeBody::StateEnter_Broken() {
    SetUVFrameIndex(BODY_FRAME_BROKEN, false);
    // Frame 10 maps to pair 6, so the frame change also swaps the leg boxes for the two small
    // circles.
    if (m_spriteLegs) m_spriteLegs->SetUVFrameIndex(LEG_FRAME_BROKEN, false);
}
