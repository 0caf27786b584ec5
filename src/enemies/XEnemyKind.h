#pragma once
#include <array>
#include <memory>
#include <vector>

#include "AtlasLayout.h"
#include "database/ENEMYTYPE.h"
#include "platform/Vector2.h"

class JSceneManager;
class XEnemyBase;

// What tells one enemy type from another before any behaviour: its body picture and frames, its
// frame sequences, its attached parts, its collision shapes, its life, score and gems. Every
// enemy class builds itself from its row (XEnemyBase::ApplyKind), so the kinds differ only in
// their attacks; the row also names the class the enemy manager makes for its type.
struct XEnemyKind {
    // A new enemy of the row's class for that type, not yet created for a slot.
    using Factory = std::unique_ptr<XEnemyBase> (*)(JSceneManager* sceneManager, ENEMYTYPE type);

    static constexpr int NUM_ENEMYTYPES = 15;
    static constexpr int NUM_STONETYPES = 5;
    // Sequence meanings every kind keeps: 0 normal, 1 death, 2 flinch, 3 attack.
    enum SEQUENCE : int { SEQ_NORMAL = 0, SEQ_DEATH = 1, SEQ_FLINCH = 2, SEQ_ATTACK = 3, MAX_SEQUENCES = 5 };

    struct Sequence {
        float duration = 0.0f;  // one pass over all frames
        std::vector<int> frames;
    };

    // A sprite drawn with the body: placed at the body's final position with its rotation, shown,
    // flashed, tinted and faded with it.
    struct Part {
        const AtlasRegion* region = nullptr;
        Vector2 size;
        int numFrames = 1;
        Vector2 offset;
        int drawLayerOffset = 0;  // from the draw layer the manager gives
        std::vector<Sequence> sequences;
        // The part's sequence played for each body sequence; -1 leaves the part's own one on.
        std::array<int, MAX_SEQUENCES> seqForBody{0, 1, 2, 3, 4};
    };

    // A collision shape of the body or of a part. A keyed shape is one of a frame-keyed group: it
    // is enabled only while the key part shows that frame (wings and ears hit where they are
    // drawn).
    struct Shape {
        enum KIND : int { CIRCLE = 0, BOX = 1 };
        KIND kind = CIRCLE;
        Vector2 pos;
        float radius = 0.0f;  // circles
        Vector2 size;         // boxes
        float rot = 0.0f;     // boxes, degrees
        int onPart = -1;      // -1: the body
        int keyPart = -1;     // -1: always enabled
        int keyFrame = -1;
    };

    ENEMYTYPE type = ENEMYTYPE::NONE;
    const char* name = "";
    const AtlasRegion* region = nullptr;
    Vector2 size;
    int numFrames = 1;
    int bodyDrawLayerOffset = 0;
    std::vector<Sequence> sequences;
    std::vector<Part> parts;
    std::vector<Shape> shapes;  // in the order they are added
    int life = 1;
    int score = 0;
    std::array<int, NUM_STONETYPES> stones{};  // gem count per gem type
    // Every row of the table has one: a type without a class of its own is made a starfish, so
    // it still flies.
    Factory create = nullptr;

    // The row of a type; a value outside the fifteen types is reported and gives the starfish's.
    static const XEnemyKind& Of(ENEMYTYPE type);
    static const std::vector<XEnemyKind>& Table();
};
