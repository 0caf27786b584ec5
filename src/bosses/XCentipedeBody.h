#pragma once
#include <memory>

#include "bosses/XCentipedeBodyPart.h"

// A body segment with its two rows of legs drawn under it. The legs step with the wave; each of
// their pictures has its own pair of collision shapes, and only the pair of the frame shown is on.
// Segments 2 to 16 are large, 17 to 21 small.
class XCentipedeBody : public XCentipedeBodyPart {
public:
    static constexpr int LIFE = 30;
    static constexpr float GAP_LARGE = 25.0f;
    static constexpr float GAP_SMALL = 21.0f;
    static constexpr int NUM_LARGE = 15;
    static constexpr int NUM_LEG_FRAMES = 11;
    static constexpr int LEG_FRAME_BROKEN = 10;
    static constexpr int NUM_LEG_PAIRS = 7;
    static constexpr int BODY_FRAME_BROKEN = 1;

    XCentipedeBody(XBossCentipede* boss, JSceneManager* sceneManager, int segmentIndex);
    ~XCentipedeBody() override;

    void Create(const std::string& spriteManagerName, const std::string& spriteManagerHitName) override;
    using XCentipedeBodyPart::Create;
    void Destroy() override;
    void Update(float deltaTime) override;
    void Transform() override;
    void SetDrawLayer(int drawLayer) override;
    using XCentipedeBodyPart::CheckCollision;
    bool CheckCollision(JScreenObj* screenObj) override;

    // Handler of the legs' frame change: only the shape pair of the frame shown stays on.
    void OnFrameChanged_Legs(JSprite& sender);
    // The shape pair of a leg frame: the frame itself up to 5, 10 − frame for 6 to 9, 6 for the
    // broken frame 10.
    static int LegPairOfFrame(int legFrame);
    // The leg frame for a wave phase: one period runs through 6, 7, 8, 9, 0, 1, … 5.
    static int LegFrameOfRatio(float offsetRatio);

    JAnimSprite* Legs() const { return m_spriteLegs.get(); }

protected:
    void StateEnter_Broken() override;

private:
    std::unique_ptr<JAnimSprite> m_spriteLegs;
    JSprite::FrameChangedEvent::Token m_legsToken = JSprite::FrameChangedEvent::kNoToken;
};
