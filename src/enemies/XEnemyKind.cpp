/*
 * Builds one table with a row for each enemy type and hands out its rows by reference. BuildTable
 * opens a row through a small lambda that sets the type and a default factory, then fills in
 * pictures, sequences, parts, shapes and rewards, with helpers for the common shapes and
 * factories. Much of the data is tied by position: sequences by the SEQUENCE values, key parts by
 * their place in the parts list, rows by the enum value. Reordering any of these lists changes
 * what the others refer to.
 */
#include "enemies/XEnemyKind.h"

#include <string>

#include "enemies/XEnemyBat.h"
#include "enemies/XEnemyButterfly.h"
#include "enemies/XEnemyDragonfly.h"
#include "enemies/XEnemyHoneybee.h"
#include "enemies/XEnemyJellyfish.h"
#include "enemies/XEnemyMushroom.h"
#include "enemies/XEnemyOwl.h"
#include "enemies/XEnemyPenguin.h"
#include "enemies/XEnemyRabbit.h"
#include "enemies/XEnemySeaUrchin.h"
#include "enemies/XEnemySnail.h"
#include "enemies/XEnemySquid.h"
#include "enemies/XEnemyStarfish.h"
#include "framework/JTools.h"

namespace {
using Seq = XEnemyKind::Sequence;
using Shape = XEnemyKind::Shape;
namespace GC = Atlas::GameChara;

// A still picture: one frame for as long as the sequence plays.
Seq Still(int frame) { return {1.0f, {frame}}; }

Shape Circle(float x, float y, float radius) { return {Shape::CIRCLE, {x, y}, radius, {}, 0.0f, -1, -1, -1}; }
// A circle of the body that is on only while part `keyPart` shows frame `keyFrame`.
Shape KeyedCircle(float x, float y, float radius, int keyPart, int keyFrame) {
    // The circle stays attached to the body (onPart is -1) although a part switches it, so its
    // position is given from the body and not from the wing or ear.
    return {Shape::CIRCLE, {x, y}, radius, {}, 0.0f, -1, keyPart, keyFrame};
}
Shape Box(float x, float y, float w, float h, float rot) { return {Shape::BOX, {x, y}, 0.0f, {w, h}, rot, -1, -1, -1}; }
// A box on part `part`, on only while that part shows frame `keyFrame`.
Shape PartBox(float x, float y, float w, float h, float rot, int part, int keyFrame) {
    // The part number goes in twice: once as the carrier of the box, once as the part whose frame
    // switches it.
    return {Shape::BOX, {x, y}, 0.0f, {w, h}, rot, part, part, keyFrame};
}

// The two circles of a pair of wings or ears, mirrored about the body's axis.
void AddPair(std::vector<Shape>& shapes, float x, float y, float radius, int keyPart, int keyFrame) {
    // Both circles share one key, so they go on and off together. AddPair with 36, -15 and radius
    // 13 gives circles at x -36 and x 36, both at y -15.
    shapes.push_back(KeyedCircle(-x, y, radius, keyPart, keyFrame));
    shapes.push_back(KeyedCircle(x, y, radius, keyPart, keyFrame));
}

// The makers of the create column: a class of one type, one that serves the two types of a
// pair (its flag set for the second), one that serves any type.
template <class T>
std::unique_ptr<XEnemyBase> Make(JSceneManager* sceneManager, ENEMYTYPE /*type*/) {
    // The type is unused but must stay in the signature, because every maker has to fit the one
    // Factory pointer type of the row.
    return std::make_unique<T>(sceneManager);
}
template <class T, ENEMYTYPE SECOND>
std::unique_ptr<XEnemyBase> MakePair(JSceneManager* sceneManager, ENEMYTYPE type) {
    // The comparison becomes the constructor's flag: for the jellyfish pair, JELLYFISH_KING gives
    // true, so bKing is set, and JELLYFISH gives false.
    return std::make_unique<T>(sceneManager, type == SECOND);
}
template <class T>
std::unique_ptr<XEnemyBase> MakeTyped(JSceneManager* sceneManager, ENEMYTYPE type) {
    return std::make_unique<T>(sceneManager, type);
}

// The place in the list is the sequence number: 0 loops for normal flight, 1 and 2 hold frame 3
// for death and flinch, 3 holds frame 4 for the attack. BuildTable copies these vectors, so
// Table() must not be called from another file's static initialiser, which may run before they are
// filled.
const std::vector<Seq> kDiverBody = {{0.45f, {0, 1, 0, 2}}, Still(3), Still(3), Still(4)};
// Ends at the flinch: a kind with this body has no sequence 3 to play for an attack.
const std::vector<Seq> kHopperBody = {{0.45f, {0, 1, 0, 2}}, Still(3), Still(3)};

std::vector<XEnemyKind> BuildTable() {
    // Sized in full before any row is filled, so the references taken below stay valid and each
    // row lands at the index of its enum value.
    std::vector<XEnemyKind> t(XEnemyKind::NUM_ENEMYTYPES);
    auto row = [&](ENEMYTYPE type) -> XEnemyKind& {
        XEnemyKind& k = t[static_cast<size_t>(type)];
        k.type = type;
        // A default that a block replaces when its type has a class of its own; the starfish block
        // simply keeps it.
        k.create = MakeTyped<XEnemyStarfish>;
        return k;
    };

    {
        XEnemyKind& k = row(ENEMYTYPE::STARFISH);
        k.name = "starfish", k.region = &GC::Starfish, k.size = {80, 80}, k.numFrames = 5;
        k.sequences = kDiverBody;
        k.shapes = {Circle(0, 0, 27)};
        // The stones are counts by gem type: here one gem of type 1 and none of the others.
        k.life = 3, k.score = 80, k.stones = {0, 1, 0, 0, 0};
    }
    for (ENEMYTYPE type : {ENEMYTYPE::SNAIL, ENEMYTYPE::SNAIL_RED}) {
        const bool bRed = type == ENEMYTYPE::SNAIL_RED;
        XEnemyKind& k = row(type);
        k.name = bRed ? "red snail" : "snail", k.region = bRed ? &GC::SnailRed : &GC::Snail;
        k.create = MakePair<XEnemySnail, ENEMYTYPE::SNAIL_RED>;
        k.size = {80, 80}, k.numFrames = 5;
        k.sequences = kDiverBody;  // sequence 3 is the snail in its shell
        k.shapes = {Circle(0, 0, 27)};
        k.life = bRed ? 9 : 6, k.score = bRed ? 140 : 100;
        k.stones = bRed ? std::array<int, 5>{0, 1, 1, 0, 0} : std::array<int, 5>{0, 2, 0, 0, 0};
    }
    {
        XEnemyKind& k = row(ENEMYTYPE::HONEYBEE);
        k.create = Make<XEnemyHoneybee>;
        k.name = "honeybee", k.region = &GC::Honeybee, k.size = {80, 80}, k.numFrames = 4, k.bodyDrawLayerOffset = 1;
        k.sequences = kHopperBody;
        // The wings list their own sequences under the body's numbers: they flap in normal flight,
        // hold frame 0 in death and flap again during a flinch, while the body holds frame 3.
        // Their layer offset 0 against the body's 1 puts them behind it.
        k.parts = {{&GC::HoneybeeWings, {80, 64}, 3, {0, 0}, 0,
                    {{0.15f, {0, 1, 0, 2}}, Still(0), {0.15f, {0, 1, 0, 2}}}}};
        k.shapes = {Circle(0, 0, 27)};
        k.life = 7, k.score = 120, k.stones = {0, 0, 1, 0, 0};
    }
    {
        XEnemyKind& k = row(ENEMYTYPE::OWL);
        k.create = Make<XEnemyOwl>;
        k.name = "owl", k.region = &GC::Owl, k.size = {80, 80}, k.numFrames = 3, k.bodyDrawLayerOffset = 1;
        k.sequences = {Still(0), Still(2), Still(1), {0.25f, {0, 1}}};
        k.parts = {{&GC::OwlWings, {144, 96}, 4, {0, -5}, 0,
                    {{0.45f, {3, 2, 1, 0, 1, 2}}, Still(2), Still(2), {0.25f, {1, 2, 3, 2}}}}};
        // One pair for each of the four wing frames, so a single pair is on at a time and its
        // height follows the flap, from y -15 at frame 0 to y 17 at frame 3. The two circles after
        // them have no key and are always on.
        AddPair(k.shapes, 36, -15, 13, 0, 0);
        AddPair(k.shapes, 39, -5, 14, 0, 1);
        AddPair(k.shapes, 40, 7, 14, 0, 2);
        AddPair(k.shapes, 35, 17, 14, 0, 3);
        k.shapes.push_back(Circle(0, 0, 26));
        k.shapes.push_back(Circle(0, -27, 16));
        k.life = 21, k.score = 180, k.stones = {0, 1, 0, 1, 0};
    }
    {
        XEnemyKind& k = row(ENEMYTYPE::SQUID);
        k.create = Make<XEnemySquid>;
        k.name = "squid", k.region = &GC::Squid, k.size = {80, 96}, k.numFrames = 4;
        // The only body with a fifth sequence. Index 4 is the last that MAX_SEQUENCES allows, and
        // SEQUENCE gives it no shared meaning.
        k.sequences = {{0.45f, {0, 1, 2, 1}}, Still(3), Still(3), {0.2f, {0, 1, 2, 1}}, {0.45f, {1, 2, 1, 0}}};
        k.shapes = {Circle(0, 0, 30)};
        k.life = 8, k.score = 120, k.stones = {1, 0, 1, 0, 0};
    }
    {
        XEnemyKind& k = row(ENEMYTYPE::BUTTERFLY);
        k.create = Make<XEnemyButterfly>;
        k.name = "butterfly", k.region = &GC::Butterfly, k.size = {48, 80}, k.numFrames = 4, k.bodyDrawLayerOffset = 1;
        k.sequences = kHopperBody;
        k.parts = {{&GC::ButterflyWings, {96, 96}, 3, {0, 0}, 0,
                    {{0.25f, {0, 1, 2, 1}}, Still(0), {0.25f, {0, 1, 2, 1}}}}};
        k.shapes = {Circle(0, 0, 27)};
        k.life = 9, k.score = 140, k.stones = {1, 0, 1, 0, 0};
    }
    for (ENEMYTYPE type : {ENEMYTYPE::JELLYFISH, ENEMYTYPE::JELLYFISH_KING}) {
        const bool bKing = type == ENEMYTYPE::JELLYFISH_KING;
        XEnemyKind& k = row(type);
        k.name = bKing ? "king jellyfish" : "jellyfish", k.region = bKing ? &GC::JellyfishKing : &GC::Jellyfish;
        k.create = MakePair<XEnemyJellyfish, ENEMYTYPE::JELLYFISH_KING>;
        k.size = {80, 80}, k.numFrames = 4;
        k.sequences = {{0.45f, {0, 1, 2, 1}}, Still(3), Still(3), Still(2)};
        // The shell's layer offset 1 puts it in front of the body, which stays at 0. The king's
        // shell sits higher, at 20 instead of 8, and his circle is larger and raised by 6 as well.
        k.parts = {{bKing ? &GC::JellyfishKingShell : &GC::JellyfishShell, {80, 64}, 3, {0, bKing ? 20.0f : 8.0f}, 1,
                    {{0.45f, {0, 1, 2, 1}}, Still(1), Still(1), Still(2)}}};
        k.shapes = {bKing ? Circle(0, 6, 31) : Circle(0, 0, 27)};
        k.life = bKing ? 14 : 12, k.score = bKing ? 180 : 140;
        k.stones = bKing ? std::array<int, 5>{1, 0, 0, 1, 0} : std::array<int, 5>{0, 1, 1, 0, 0};
    }
    {
        XEnemyKind& k = row(ENEMYTYPE::BAT);
        k.create = Make<XEnemyBat>;
        k.name = "bat", k.region = &GC::Bat, k.size = {64, 64}, k.numFrames = 3, k.bodyDrawLayerOffset = 1;
        // The body has a fourth sequence but the wings only three, so the part's map sends body
        // sequence 3 to wing sequence 0; the default map would ask the wings for a sequence 3 they
        // lack.
        k.sequences = {Still(0), Still(2), Still(2), Still(1)};
        // The body's attack pose keeps the wings flapping.
        k.parts = {{&GC::BatWings, {144, 80}, 4, {0, 0}, 0,
                    {{0.2f, {3, 2, 1, 0, 1, 2}}, Still(2), Still(2)},
                    {0, 1, 2, 0, -1}}};
        AddPair(k.shapes, 40, -11, 13, 0, 0);
        AddPair(k.shapes, 40, 2, 13, 0, 1);
        AddPair(k.shapes, 38, 11, 13, 0, 2);
        AddPair(k.shapes, 34, 18, 13, 0, 3);
        k.shapes.push_back(Circle(0, -2, 23));
        k.life = 24, k.score = 200, k.stones = {0, 0, 1, 1, 0};
    }
    {
        XEnemyKind& k = row(ENEMYTYPE::PENGUIN);
        k.create = Make<XEnemyPenguin>;
        k.name = "penguin", k.region = &GC::Penguin, k.size = {64, 64}, k.numFrames = 3, k.bodyDrawLayerOffset = 1;
        // In the attack the roles swap: the body, still in normal flight, runs its two frames,
        // while the wings stop flapping and hold frame 2.
        k.sequences = {Still(0), Still(2), Still(2), {0.2f, {0, 1}}};
        k.parts = {{&GC::PenguinWings, {96, 48}, 3, {0, 0}, 0,
                    {{0.45f, {1, 2, 1, 0}}, Still(2), Still(1), Still(2)}}};
        k.shapes = {Circle(0, 0, 27)};
        k.life = 14, k.score = 160, k.stones = {0, 0, 0, 1, 0};
    }
    {
        // The back and long spines move and fade on their own, so the sea urchin's class adds
        // them; the body sits above them.
        XEnemyKind& k = row(ENEMYTYPE::SEAURCHIN);
        k.create = Make<XEnemySeaUrchin>;
        // Offset 2 leaves layers 0 and 1 under the body for the spines.
        k.name = "sea urchin", k.region = &GC::SeaUrchin, k.size = {96, 96}, k.numFrames = 4, k.bodyDrawLayerOffset = 2;
        k.sequences = {{0.45f, {0, 1, 0, 2}}, Still(3), Still(3), Still(0)};
        k.shapes = {Circle(0, 0, 31)};
        k.life = 12, k.score = 160, k.stones = {0, 1, 1, 0, 0};
    }
    {
        XEnemyKind& k = row(ENEMYTYPE::MUSHROOM);
        k.create = Make<XEnemyMushroom>;
        k.name = "mushroom", k.region = &GC::Mushroom, k.size = {80, 80}, k.numFrames = 4;
        k.sequences = kHopperBody;
        k.shapes = {Circle(0, 0, 28)};
        k.life = 5, k.score = 100, k.stones = {1, 1, 0, 0, 0};
    }
    {
        XEnemyKind& k = row(ENEMYTYPE::DRAGONFLY);
        k.create = Make<XEnemyDragonfly>;
        k.name = "dragonfly", k.region = &GC::Dragonfly, k.size = {48, 96}, k.numFrames = 4, k.bodyDrawLayerOffset = 1;
        k.sequences = kHopperBody;
        k.parts = {{&GC::DragonflyWings, {144, 96}, 3, {0, 16}, 0,
                    {{0.15f, {0, 1, 2, 1}}, Still(2), {0.15f, {0, 1, 2, 1}}}}};
        k.shapes = {Box(0, 2, 20, 70, 0)};
        // Four boxes per wing frame: right upper, right lower, left upper, left lower.
        const float kWing[3][4][3] = {
            {{32, 3, 10}, {30, -10, -10}, {-32, 3, -10}, {-30, -10, 10}},
            {{31, 9, 25}, {29, -16, -25}, {-31, 9, -25}, {-29, -16, 25}},
            {{25, 18, 45}, {21, -20, -45}, {-25, 18, -45}, {-21, -20, 45}},
        };
        // The frame index f is also the key frame, so the rows of kWing must keep the order of the
        // wing frames. Each entry is x, y and rotation; even b are the upper wings, 58 long, odd b
        // the lower ones, 56. For f = 1 and b = 2 this adds the left upper box at (-31, 9), turned
        // by -25 degrees, on only while the wings show frame 1.
        for (int f = 0; f < 3; ++f)
            for (int b = 0; b < 4; ++b)
                k.shapes.push_back(
                    PartBox(kWing[f][b][0], kWing[f][b][1], b % 2 == 0 ? 58.0f : 56.0f, 10, kWing[f][b][2], 0, f));
        k.life = 24, k.score = 200, k.stones = {0, 0, 1, 1, 0};
    }
    {
        XEnemyKind& k = row(ENEMYTYPE::RABBIT);
        k.create = Make<XEnemyRabbit>;
        k.name = "rabbit", k.region = &GC::Rabbit, k.size = {80, 64}, k.numFrames = 2;
        k.sequences = {Still(0), Still(1), Still(1), Still(0)};
        // Shared by arms and legs: at rest on frame 0 except in the attack, where they run through
        // frames 1, 2, 3, 2.
        const std::vector<Seq> limbs = {Still(0), Still(0), Still(0), {0.25f, {1, 2, 3, 2}}};
        k.parts = {
            {&GC::RabbitEars, {112, 64}, 4, {0, 36}, 1, {{0.45f, {1, 2, 1, 0}}, Still(1), Still(2), Still(3)}},
            {&GC::RabbitArms, {80, 32}, 4, {0, -4}, 2, limbs},
            {&GC::RabbitLegs, {80, 40}, 4, {0, -27}, 2, limbs},
        };
        // Key part 0 is the ears, so they must stay first in the parts list. The fourth pair,
        // close to the middle and highest, belongs to frame 3, which the ears show only in the
        // attack sequence.
        AddPair(k.shapes, 18, 38, 8, 0, 0);
        AddPair(k.shapes, 28, 31, 8, 0, 1);
        AddPair(k.shapes, 35, 23, 8, 0, 2);
        AddPair(k.shapes, 7, 42, 8, 0, 3);
        k.shapes.push_back(Circle(0, 0, 27));
        k.life = 8, k.score = 120, k.stones = {0, 0, 1, 0, 0};
    }
    return t;
}
}  // namespace

const std::vector<XEnemyKind>& XEnemyKind::Table() {
    // Built on the first call and kept until the program ends, so callers may hold on to
    // references to its rows.
    static const std::vector<XEnemyKind> table = BuildTable();
    return table;
}

const XEnemyKind& XEnemyKind::Of(ENEMYTYPE type) {
    const int i = static_cast<int>(type);
    // Tested while still signed: a negative value cast to size_t would turn into a huge index.
    if (i < 0 || i >= NUM_ENEMYTYPES) {
        JTools::Log("[ERROR] No enemy kind for type " + std::to_string(i));
        return Table()[0];
    }
    return Table()[static_cast<size_t>(i)];
}
