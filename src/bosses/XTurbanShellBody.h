#pragma once
#include <array>
#include <memory>
#include <string>

#include "framework/JComposite.h"
#include "framework/JAnimSprite.h"
#include "framework/JSprite.h"

// The soft body of the turban shell: a pivot of size 0 with the eyes, the head and nine curling
// tentacles, the boss's only part that takes damage. It slides out of the shell while the boss
// allows it, after a wait inside, and a hit on the shell chases it back in.
class XTurbanShellBody : public JComposite<JSprite> {
public:
    enum STATE : int { INSIDE = 0, COMING_OUT = 1 };

    static constexpr Vector2 BODY_POS0{65.0f, -20.0f};
    static constexpr Vector2 BODY_POS1{145.0f, -120.0f};
    static constexpr int NUM_TENTACLES = 9;
    static constexpr float TENTACLE_ANIM_DURATION_0 = 0.65f;
    static constexpr float TENTACLE_ANIM_DURATION_1 = 0.52f;
    static constexpr float TENTACLE_ANIM_DURATION_2 = 0.416f;
    static constexpr float HEAD_BOUNCE_DURATION = 1.2f;
    static constexpr float HIDEINSIDE_DURATION = 3.0f;

    static constexpr float BODY_ROT = 45.0f;
    static constexpr Vector2 HEAD_POS_OFFSET{0.0f, 84.0f};
    static constexpr float HEAD_BOUNCE_SCALE = 0.04f;
    static constexpr float COMEOUT_SPEED = 0.15f;
    // How far the tentacles draw in toward the head while the body is inside.
    static constexpr float TENTACLE_RETRACT = 70.0f;

    explicit XTurbanShellBody(JSceneManager* sceneManager);
    ~XTurbanShellBody() override;

    using JSprite::CheckCollision;
    using JSprite::Create;
    using JSprite::SetScale;
    void Create(const std::string& spriteManagerName, const std::string& spriteManagerHitName) override;
    void Update(float deltaTime) override;
    void Transform() override;
    void SetAlpha(float alpha) override;
    void SetScale(float scaleX, float scaleY) override;
    void SetDrawLayer(int drawLayer) override;
    void StartHitEffect(float effectDuration) override;
    bool CheckCollision(JScreenObj* screenObj) override;

    void StateUpdate(float deltaTime) override;

    // Back inside at once while coming out, and the wait inside starts again; inside already,
    // nothing changes.
    void GoInside();
    void SetComeOut(bool bComeOut) { m_bComeOut = bComeOut; }
    bool ComeOut() const { return m_bComeOut; }
    // Where the babies leave from: the eyes.
    Vector2 GetSpawnPos() const;
    void SetTentacleExtention(float ratio);

    float PosOffsetRatio() const { return m_posOffsetRatio; }
    JSprite* Eyes() const { return m_spriteEyes.get(); }
    JSprite* Head() const { return m_spriteHead.get(); }
    JAnimSprite* Tentacle(int index) const;

private:
    std::unique_ptr<JSprite> m_spriteEyes;
    std::unique_ptr<JSprite> m_spriteHead;
    std::array<std::unique_ptr<JAnimSprite>, NUM_TENTACLES> m_spriteTentacles;
    float m_posOffsetRatio = 0.0f;
    bool m_bComeOut = false;
};
