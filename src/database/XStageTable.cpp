/*
 * Turns the stage and episode tables into database records. Build looks up the shape's plan, walks
 * its waves and formations, takes each formation's path and enemies from the pair the plan names,
 * and adds the home formation as the last wave. BuildEpisode copies the settings and runs the
 * stage builders in order. Table errors are logged and the stage is still built.
 */
#include "database/XStageTable.h"

#include <array>
#include <optional>
#include <string>

#include "database/XDatabase.h"
#include "database/XEpisodeInfo.h"
#include "database/XStageInfo.h"
#include "framework/JTools.h"
#include "global/XGlobal.h"

namespace {

// The pair number counts from 0 in the order of the table block.
struct PlannedFormation {
    int pair;
    int side;  // 0 the pair's first formation, 1 its second
};

// The first count entries of formations are valid; the rest are zero-filled and would read as pair
// 0, side 0.
struct PlannedWave {
    int count;
    std::array<PlannedFormation, 4> formations;
};

struct ShapePlan {
    int pairs;
    int waves;
    std::array<PlannedWave, 4> plan;
};

// The row index is the SHAPE value, so rows and enum must keep the same order. The SSD row reads:
// wave 1 is pair 0 first side, wave 2 is pair 0 second side, wave 3 is both sides of pair 1.
constexpr std::array<ShapePlan, 6> kShapePlans{{
    {2, 4, {{{1, {{{0, 0}}}}, {1, {{{0, 1}}}}, {1, {{{1, 0}}}}, {1, {{{1, 1}}}}}}},  // SSSS
    {2, 3, {{{1, {{{0, 0}}}}, {1, {{{0, 1}}}}, {2, {{{1, 0}, {1, 1}}}}}}},            // SSD
    {2, 3, {{{2, {{{0, 0}, {0, 1}}}}, {1, {{{1, 0}}}}, {1, {{{1, 1}}}}}}},            // DSS
    {2, 3, {{{1, {{{0, 0}}}}, {2, {{{1, 0}, {1, 1}}}}, {1, {{{0, 1}}}}}}},            // SDS
    {3, 3, {{{1, {{{0, 0}}}}, {1, {{{0, 1}}}}, {4, {{{1, 0}, {1, 1}, {2, 0}, {2, 1}}}}}}},  // SSQ
    {0, 0, {}},                                                                        // HOME_ONLY
}};

// Null for a value outside the table, which callers must check.
const ShapePlan* PlanFor(XStageTable::SHAPE shape) {
    const int index = static_cast<int>(shape);
    if (index < 0 || index >= static_cast<int>(kShapePlans.size())) return nullptr;
    return &kShapePlans[static_cast<size_t>(index)];
}

// Waves of four land in the default; no plan has a wave of three.
float SpeedFor(const XStageTable::Speeds& speeds, int formationsInWave) {
    switch (formationsInWave) {
        case 1: return speeds.single;
        case 2: return speeds.dbl;
        default: return speeds.quad;
    }
}

}  // namespace

// An unknown shape gives 0, the same answer as HOME_ONLY.
int XStageTable::PairsForShape(SHAPE shape) {
    const ShapePlan* plan = PlanFor(shape);
    return plan != nullptr ? plan->pairs : 0;
}

std::unique_ptr<XStageInfo> XStageTable::Build(SHAPE shape, const Speeds& speeds, std::initializer_list<Pair> pairs,
                                               std::initializer_list<HomeRun> home) {
    auto stage = std::make_unique<XStageInfo>();

    const ShapePlan* plan = PlanFor(shape);
    if (plan == nullptr) {
        JTools::Log("[ERROR] Stage table: unknown shape " + std::to_string(static_cast<int>(shape)) +
                    ", fly waves left out");
    } else if (static_cast<int>(pairs.size()) != plan->pairs) {
        // Building goes on after the message. Surplus pairs are ignored, because no plan entry
        // refers to them.
        JTools::Log("[ERROR] Stage table: shape needs " + std::to_string(plan->pairs) + " formation pairs, got " +
                    std::to_string(pairs.size()));
    }

    const int waves = plan != nullptr ? plan->waves : 0;
    for (int w = 0; w < waves; ++w) {
        const PlannedWave& planned = plan->plan[static_cast<size_t>(w)];
        XWaveInfo* wave = nullptr;
        for (int f = 0; f < planned.count; ++f) {
            const PlannedFormation& slot = planned.formations[static_cast<size_t>(f)];
            // A missing pair (logged above) leaves its formations out, and a wave that would
            // hold none is not made at all.
            if (slot.pair >= static_cast<int>(pairs.size())) continue;
            if (wave == nullptr) wave = XDatabase::AddWave(stage.get(), 0.0f);
            const Pair& pair = *(pairs.begin() + slot.pair);
            const bool first = slot.side == 0;
            // The condition is (first || no second type), so the second side changes type just
            // where the table sets one.
            const ENTRYTYPE type = first || pair.secondType == ENTRYTYPE::NONE ? pair.type : pair.secondType;
            const FLAG flags = static_cast<FLAG>(first ? pair.firstFlags : pair.secondFlags);
            // The speed follows the planned count, not the formations really made: an SSQ block
            // with two pairs still flies its last wave at the quadruple speed, with two
            // formations.
            XFormationInfo* formation = XDatabase::AddFormationFly(wave, 0.0f, type, pair.groupId, pair.subIndex, flags,
                                                                   SpeedFor(speeds, planned.count), XGlobal::ENEMY_GAP);
            for (const Run& run : pair.sequence) {
                for (int i = 0; i < run.count; ++i) XDatabase::AddEnemy(formation, run.type, std::nullopt);
            }
        }
    }

    // Added for every shape and even for an empty home list, always after the fly waves.
    XWaveInfo* homeWave = XDatabase::AddWave(stage.get(), 0.0f);
    XFormationInfo* homeFormation = XDatabase::AddFormationHome(homeWave, 0.0f);
    for (const HomeRun& run : home) {
        for (int x : run.xs) XDatabase::AddEnemy(homeFormation, run.type, JIntVector2(x, run.y));
    }
    return stage;
}

std::unique_ptr<XEpisodeInfo> XStageTable::BuildEpisode(const EpisodeSettings& settings,
                                                        const std::array<StageBuilder, XGlobal::NUM_STAGES>& stages) {
    auto episode = std::make_unique<XEpisodeInfo>();
    episode->m_crabLife = settings.crabLife;
    episode->m_crabStones = settings.crabStones;
    episode->m_crabStonesGold = settings.crabStonesGold;
    episode->m_nextAttackDelay = settings.nextAttackDelay;
    episode->m_nextBulletDelay = settings.nextBulletDelay;
    episode->SetMaxNumAttacks(settings.maxNumAttacks);
    episode->SetMaxNumDropBullets(settings.maxNumDropBullets);
    // Each builder is called without a null check, so every entry of the array must be filled. The
    // list takes ownership of the stage it returns.
    for (StageBuilder build : stages) episode->m_stageList.push_back(build());
    return episode;
}
