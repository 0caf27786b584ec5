#pragma once
#include <string>

#include "framework/JSprite.h"

// The cannon on top of the turban shell. It has no behaviour of its own: the boss adds the muzzle
// point, places it on the shell and fires from it.
class XTurbanShellCannon : public JSprite {
public:
    static constexpr Vector2 POS_OFFSET{0.0f, 20.0f};

    explicit XTurbanShellCannon(JSceneManager* sceneManager) : JSprite(sceneManager) {}

    using JSprite::Create;
    void Create(const std::string& spriteManagerName, const std::string& spriteManagerHitName) override;
};
