/*
 * Turns a built stage into compact text. Shape() reduces the fly waves to a string such as "S S
 * D", Pairs() uses that string as the key to find which formations belong together, and
 * PairsText() writes each pair through the helpers in the unnamed namespace. HomeText() covers the
 * home formation, which shape and pairs leave out. The stage is only read, and the pair pointers
 * are borrowed from it, so it must outlive them.
 */
#include "StageSummary.h"

#include <array>
#include <map>

namespace {

// Gives nullptr, not a failure, for a wave or formation that does not exist.
const XFormationInfo* At(const XStageInfo& stage, size_t wave, size_t formation) {
    if (wave >= stage.m_waveList.size()) return nullptr;
    const auto& list = stage.m_waveList[wave]->m_formationList;
    return formation < list.size() ? list[formation].get() : nullptr;
}

// One run of equal types per entry, in order.
std::vector<std::pair<int, ENEMYTYPE>> Runs(const XFormationInfo& formation) {
    // Only neighbours merge: OWL, OWL, BAT, OWL gives (2, OWL), (1, BAT), (1, OWL), so the text
    // still shows the list's order.
    std::vector<std::pair<int, ENEMYTYPE>> runs;
    for (const auto& slot : formation.m_enemyList) {
        if (!runs.empty() && runs.back().second == slot->m_enemyType) {
            ++runs.back().first;
        } else {
            runs.emplace_back(1, slot->m_enemyType);
        }
    }
    return runs;
}

std::string RunText(int count, ENEMYTYPE type) {
    return count == 1 ? StageSummary::EnemyName(type) : std::to_string(count) + " " + StageSummary::EnemyName(type);
}

// Both pointers are dereferenced unchecked. The second formation is mentioned only where it
// differs, as in "TOP/UPPER (9, 1) but second (9, 2)".
std::string PathText(const StageSummary::FormationPair& pair) {
    const XFormationInfo& a = *pair.first;
    const XFormationInfo& b = *pair.second;
    std::string text = StageSummary::EntryName(a.m_entryPathType);
    if (b.m_entryPathType != a.m_entryPathType) text += "/" + StageSummary::EntryName(b.m_entryPathType);
    text += " (" + std::to_string(a.m_entryPathGroupId) + ", " + std::to_string(a.m_entryPathSubIndex) + ")";
    if (b.m_entryPathGroupId != a.m_entryPathGroupId || b.m_entryPathSubIndex != a.m_entryPathSubIndex) {
        text += " but second (" + std::to_string(b.m_entryPathGroupId) + ", " + std::to_string(b.m_entryPathSubIndex) +
                ")";
    }
    return text;
}

std::string SequenceText(const StageSummary::FormationPair& pair) {
    std::string first = StageSummary::Sequence(*pair.first);
    std::string second = StageSummary::Sequence(*pair.second);
    return first == second ? first : first + " but second " + second;
}

std::string FlagsText(const StageSummary::FormationPair& pair) {
    return StageSummary::FlagText(pair.first->m_entryPathFlags) + "/" +
           StageSummary::FlagText(pair.second->m_entryPathFlags);
}

}  // namespace

std::string StageSummary::Shape(const XStageInfo& stage) {
    std::string shape;
    // Written as w + 1 < size() because size() - 1 would wrap around to a huge number for a stage
    // without waves.
    for (size_t w = 0; w + 1 < stage.m_waveList.size(); ++w) {
        const size_t count = stage.m_waveList[w]->m_formationList.size();
        if (!shape.empty()) shape += " ";
        // Other counts appear as digits: a wave of three gives "3", which matches no layout, so
        // Pairs() then finds nothing.
        shape += count == 1 ? "S" : count == 2 ? "D" : count == 4 ? "Q" : std::to_string(count);
    }
    return shape;
}

std::vector<StageSummary::FormationPair> StageSummary::Pairs(const XStageInfo& stage) {
    // Positions (wave, formation) of the two formations of each pair, by shape.
    using Spot = std::array<size_t, 2>;
    // In "S D S", for example, the single waves 0 and 2 form the first pair, and the two
    // formations of wave 1 form the second.
    static const std::map<std::string, std::vector<std::array<Spot, 2>>> kLayouts = {
        {"S S S S", {{{{0, 0}, {1, 0}}}, {{{2, 0}, {3, 0}}}}},
        {"S S D", {{{{0, 0}, {1, 0}}}, {{{2, 0}, {2, 1}}}}},
        {"D S S", {{{{0, 0}, {0, 1}}}, {{{1, 0}, {2, 0}}}}},
        {"S D S", {{{{0, 0}, {2, 0}}}, {{{1, 0}, {1, 1}}}}},
        {"S S Q", {{{{0, 0}, {1, 0}}}, {{{2, 0}, {2, 1}}}, {{{2, 2}, {2, 3}}}}},
    };
    std::vector<FormationPair> pairs;
    const auto layout = kLayouts.find(Shape(stage));
    if (layout == kLayouts.end()) return pairs;
    for (const auto& spots : layout->second) {
        // A matching shape guarantees that every spot exists, so neither pointer is null, which
        // the text helpers rely on.
        pairs.emplace_back(At(stage, spots[0][0], spots[0][1]), At(stage, spots[1][0], spots[1][1]));
    }
    return pairs;
}

std::string StageSummary::PairsText(const XStageInfo& stage) {
    const std::vector<FormationPair> pairs = Pairs(stage);
    std::string text;
    for (size_t i = 0; i < pairs.size(); ++i) {
        if (!text.empty()) text += "; ";
        std::string flags = FlagsText(pairs[i]);
        // The two pairs of a quadruple wave that share path and enemies are written as one.
        while (i + 1 < pairs.size() && pairs[i + 1].first->m_myWaveInfo == pairs[i].first->m_myWaveInfo &&
               PathText(pairs[i + 1]) == PathText(pairs[i]) && SequenceText(pairs[i + 1]) == SequenceText(pairs[i])) {
            flags += " and " + FlagsText(pairs[i + 1]);
            ++i;
        }
        text += PathText(pairs[i]) + " " + flags + ": " + SequenceText(pairs[i]);
    }
    return text;
}

std::string StageSummary::HomeText(const XStageInfo& stage) {
    const XFormationInfo* home = HomeFormation(stage);
    if (home == nullptr) return "no home formation";
    std::vector<std::pair<int, ENEMYTYPE>> counts;  // by first appearance
    // Counts over the whole formation, unlike Runs(): SQUID, BAT, SQUID gives "3: 2 SQUID, BAT".
    for (const auto& slot : home->m_enemyList) {
        auto it = counts.begin();
        while (it != counts.end() && it->second != slot->m_enemyType) ++it;
        if (it == counts.end()) {
            counts.emplace_back(1, slot->m_enemyType);
        } else {
            ++it->first;
        }
    }
    std::string text = std::to_string(home->m_enemyList.size()) + ":";
    for (size_t i = 0; i < counts.size(); ++i)
        text += (i == 0 ? " " : ", ") + RunText(counts[i].first, counts[i].second);
    return text;
}

std::string StageSummary::Sequence(const XFormationInfo& formation) {
    std::string text;
    for (const auto& [count, type] : Runs(formation)) text += (text.empty() ? "" : ", ") + RunText(count, type);
    return text;
}

const XFormationInfo* StageSummary::HomeFormation(const XStageInfo& stage) {
    // Without this check, size() - 1 would wrap around. The result is also nullptr when the last
    // wave has no formations.
    if (stage.m_waveList.empty()) return nullptr;
    return At(stage, stage.m_waveList.size() - 1, 0);
}

std::string StageSummary::EnemyName(ENEMYTYPE type) {
    // Indexed by the enum's numeric value, so the names must stay in the order of ENEMYTYPE.
    static const std::array<const char*, 15> kNames = {
        "STARFISH",  "SNAIL",    "HONEYBEE", "OWL",       "SQUID",  "BUTTERFLY", "JELLYFISH",     "BAT",
        "PENGUIN",   "SEAURCHIN", "MUSHROOM", "DRAGONFLY", "RABBIT", "SNAIL_RED", "JELLYFISH_KING"};
    const int value = static_cast<int>(type);
    if (value < 0 || value >= static_cast<int>(kNames.size())) return "ENEMYTYPE(" + std::to_string(value) + ")";
    return kNames[static_cast<size_t>(value)];
}

std::string StageSummary::EntryName(ENTRYTYPE type) {
    switch (type) {
        case ENTRYTYPE::TOP: return "TOP";
        case ENTRYTYPE::UPPER: return "UPPER";
        case ENTRYTYPE::MIDDLE: return "MIDDLE";
        case ENTRYTYPE::TOP_BOTTOM: return "TOP_BOTTOM";
        case ENTRYTYPE::UPPER_BOTTOM: return "UPPER_BOTTOM";
        case ENTRYTYPE::LOWER_BOTTOM: return "LOWER_BOTTOM";
        case ENTRYTYPE::TOP_TOUCH: return "TOP_TOUCH";
        case ENTRYTYPE::UPPER_TOUCH: return "UPPER_TOUCH";
        case ENTRYTYPE::MIDDLE_TOUCH: return "MIDDLE_TOUCH";
        // Types without a case, ENTRYTYPE::NONE among them, are written with their number, so a
        // failed comparison still shows what was stored.
        default: return "ENTRYTYPE(" + std::to_string(static_cast<int>(type)) + ")";
    }
}

std::string StageSummary::FlagText(FLAG flags) {
    // The value 5 gives "XR". Bits above the lowest three add the whole value after a question
    // mark, so 9 gives "X?9" and no unexpected bit goes unnoticed.
    const int bits = static_cast<int>(flags);
    if (bits == 0) return "N";
    std::string text;
    if (bits & 1) text += "X";
    if (bits & 2) text += "Y";
    if (bits & 4) text += "R";
    if (bits & ~7) text += "?" + std::to_string(bits);
    return text;
}
