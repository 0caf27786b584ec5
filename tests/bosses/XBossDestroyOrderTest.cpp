#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "bosses/XBossCentipede.h"
#include "bosses/XBossMoth.h"
#include "bosses/XBossMudCrab.h"
#include "bosses/XBossShark.h"
#include "bosses/XBossTurbanShell.h"
#include "game/XGameLayers.h"
#include "platform/HostScene.h"
#include "platform/HostSpriteLayer.h"
#include "play/XGameManager.h"
#include "support/PlayFixture.h"

// A sprite layer gives freed slots out again last freed first, so the order in which a boss's
// Destroy hands its quads back decides which slot each piece built after it gets (the next fight's
// among them). Reordering the pieces' destruction shows here even where no frame looks different.
namespace {
constexpr std::array<const char*, 4> LAYERS{XGameLayers::GAMECHARA, XGameLayers::GAMECHARA_HIT,
                                            XGameLayers::PARTICLE_FRONT, XGameLayers::PARTICLE_BACK};

HostSpriteLayer& LayerOf(PlayFixture& play, const char* name) {
    HostObject* obj = play.host().scene().Find(name);
    EXPECT_TRUE(obj && obj->spriteLayer) << name;
    return *obj->spriteLayer;
}

// Per layer, which of a boss's quads (numbered in the order Create added them) has its slot handed
// out first, second, ... after the boss's Destroy. Numbering by creation keeps the lists free of
// whatever the scene held before.
template <class Boss>
std::string SlotsHandedOutAfterDestroy() {
    PlayFixture play;
    XGameManager& game = play.Game();
    std::array<std::set<uint32_t>, LAYERS.size()> before;
    for (size_t i = 0; i < LAYERS.size(); ++i)
        for (const QuadId& quad : LayerOf(play, LAYERS[i]).DrawOrder()) before[i].insert(quad.index);
    Boss boss(&game);
    boss.Create();
    std::array<std::vector<uint32_t>, LAYERS.size()> created;
    for (size_t i = 0; i < LAYERS.size(); ++i)
        for (const QuadId& quad : LayerOf(play, LAYERS[i]).DrawOrder())
            if (!before[i].contains(quad.index)) created[i].push_back(quad.index);
    boss.Destroy();
    std::string slots;
    for (size_t i = 0; i < LAYERS.size(); ++i) {
        HostSpriteLayer& layer = LayerOf(play, LAYERS[i]);
        EXPECT_EQ(layer.QuadCount(), before[i].size()) << LAYERS[i] << ": Destroy left quads behind";
        slots += std::to_string(i) + ":";
        for (size_t k = 0; k < created[i].size(); ++k) {
            const uint32_t slot = layer.AddQuad(ObjectHandle{}).index;
            const auto it = std::find(created[i].begin(), created[i].end(), slot);
            slots += " " + (it == created[i].end() ? std::string("-") : std::to_string(it - created[i].begin()));
        }
        slots += "\n";
    }
    return slots;
}

// The slot lists run to hundreds of numbers; a mismatch prints the list.
uint64_t Fingerprint(const std::string& text) {
    uint64_t h = 0xcbf29ce484222325ull;
    for (const char c : text) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
    return h;
}

struct Case {
    const char* boss;
    std::string (*slots)();
    uint64_t expected;
};

TEST(XBossDestroyOrder, EachBossHandsItsQuadsBackInItsOwnFixedOrder) {
    const Case cases[] = {
        {"moth", &SlotsHandedOutAfterDestroy<XBossMoth>, 5909227800726045469ull},
        {"shark", &SlotsHandedOutAfterDestroy<XBossShark>, 2433362086759195530ull},
        {"centipede", &SlotsHandedOutAfterDestroy<XBossCentipede>, 1567968127444160106ull},
        {"mud crab", &SlotsHandedOutAfterDestroy<XBossMudCrab>, 7908024289398109664ull},
        {"turban shell", &SlotsHandedOutAfterDestroy<XBossTurbanShell>, 3025744073829053599ull},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boss);
        const std::string slots = c.slots();
        EXPECT_EQ(Fingerprint(slots), c.expected) << slots;
    }
}
}  // namespace
