#pragma once
#include <memory>
#include <string>

#include "AtlasLayout.h"
#include "framework/JSceneManager.h"
#include "game/XBullet.h"
#include "game/XParticle.h"
#include "platform/Vector2.h"

// What the bosses' pieces share: a sprite cut from its atlas region, and a particle that rides
// along with a piece.
struct XBossPiece {
    XBossPiece() = delete;

    // A sprite in the two layers, the size of its region, on its first frame.
    template <class Sprite>
    static std::unique_ptr<Sprite> Make(JSceneManager* manager, const std::string& name, const std::string& hitName,
                                        const AtlasRegion& region) {
        auto sprite = std::make_unique<Sprite>(manager);
        sprite->Create(name, hitName);
        sprite->SetSize(static_cast<float>(region.width), static_cast<float>(region.height));
        XBullet::SetupFrames(*sprite, region);
        sprite->SetUVFrameIndex(0, true);
        return sprite;
    }

    // Moves a carried particle while it shows; forgets it once its pool has taken it back.
    static void Carry(XParticle*& particle, Vector2 pos) {
        if (!particle) return;
        if (!particle->Shown()) {
            particle = nullptr;
            return;
        }
        particle->SetPos(pos);
        particle->Transform();
    }
};
