#pragma once
#include <array>
#include <initializer_list>
#include <memory>

#include "database/ENEMYTYPE.h"
#include "database/ENTRYTYPE.h"
#include "database/FLAG.h"
#include "global/XGlobal.h"
#include "platform/Vector2.h"

class XEpisodeInfo;
class XStageInfo;

// A wave stage written as data. The fly waves always come in formation pairs (two formations on
// one path, mirrored by their flags, with the same enemies), so a stage block lists its pairs in
// the order of their first formation and names the shape that spreads them over the waves; the
// home formation follows as runs of one kind on a row, from the top row down. Build turns a
// block into the database's builder calls in table order.
class XStageTable {
public:
    XStageTable() = delete;

    // The fly waves, in order: S a wave of one formation, D of two, Q of four. Which pair lands
    // where: SSSS waves 1+2 and 3+4; SSD waves 1+2 and the double; DSS the double and waves
    // 2+3; SDS waves 1+3 and the double; SSQ waves 1+2 and two pairs in the quadruple wave.
    // HOME_ONLY has no fly wave at all.
    enum SHAPE : int { SSSS, SSD, DSS, SDS, SSQ, HOME_ONLY };

    // Flag sets in the short notation of the stage tables (N no flag, X FLIPX, Y FLIPY, R REV).
    enum PATHFLAGS : int { N = 0, X = 1, Y = 2, XY = 3, R = 4, XR = 5, YR = 6, XYR = 7 };

    // "4 RABBIT"; a lone type is one slot.
    struct Run {
        Run(ENEMYTYPE enemyType) : count(1), type(enemyType) {}  // NOLINT: implicit on purpose
        Run(int runCount, ENEMYTYPE enemyType) : count(runCount), type(enemyType) {}
        int count;
        ENEMYTYPE type;
    };

    // An aggregate on purpose: the lists are only views of the braced lists of the table, which
    // live as long as the whole Build call (or the variable) they are written in.
    struct Pair {
        ENTRYTYPE type;
        int groupId;
        int subIndex;
        PATHFLAGS firstFlags;
        PATHFLAGS secondFlags;
        std::initializer_list<Run> sequence;
        // Set where the second formation flies the other type of a type and its _TOUCH variant;
        // NONE: the same type as the first.
        ENTRYTYPE secondType = ENTRYTYPE::NONE;
    };

    // Slots of one kind on row y, in the listed x order (map cells).
    struct HomeRun {
        int y;
        ENEMYTYPE type;
        std::initializer_list<int> xs;
    };

    // The episode's entry speeds by the number of formations in the wave (px/s).
    struct Speeds {
        float single;
        float dbl;
        float quad;
    };

    // Every wave and formation delay is 0 and every gap XGlobal::ENEMY_GAP. A block with fewer
    // pairs than its shape needs is a table error: the missing formations are logged and left
    // out, so the stage still builds.
    static std::unique_ptr<XStageInfo> Build(SHAPE shape, const Speeds& speeds, std::initializer_list<Pair> pairs,
                                             std::initializer_list<HomeRun> home);

    // The number of formation pairs the shape's fly waves hold.
    static int PairsForShape(SHAPE shape);

    // An episode's own settings, in the order its table gives them.
    struct EpisodeSettings {
        int crabLife;
        std::array<int, 5> crabStones;
        std::array<int, 5> crabStonesGold;
        Vector2 nextAttackDelay;
        Vector2 nextBulletDelay;
        int maxNumAttacks;
        int maxNumDropBullets;
    };
    using StageBuilder = std::unique_ptr<XStageInfo> (*)();

    // The episode record with its settings and its stages, built in stage order.
    static std::unique_ptr<XEpisodeInfo> BuildEpisode(const EpisodeSettings& settings,
                                                      const std::array<StageBuilder, XGlobal::NUM_STAGES>& stages);
};

// The words the episode tables are written in: enemy kinds, shapes, flag sets and the entry
// types by their bare names. Each episode table opens it with `using namespace XStageTableWords;`.
namespace XStageTableWords {
using enum ENEMYTYPE;
using enum XStageTable::SHAPE;
using enum XStageTable::PATHFLAGS;
inline constexpr ENTRYTYPE TOP = ENTRYTYPE::TOP;
inline constexpr ENTRYTYPE UPPER = ENTRYTYPE::UPPER;
inline constexpr ENTRYTYPE TOP_TOUCH = ENTRYTYPE::TOP_TOUCH;
inline constexpr ENTRYTYPE UPPER_TOUCH = ENTRYTYPE::UPPER_TOUCH;
}  // namespace XStageTableWords
