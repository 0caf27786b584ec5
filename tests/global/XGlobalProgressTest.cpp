/*
 * Checks how the static game state travels to and from a preference store: defaults, range checks,
 * key names, write order and exact round trips. Most tests put entries into an in-memory store,
 * set m_saveSlot, call a load or save, and then compare memory, stored entries, write count and
 * log lines. The slot in m_saveSlot decides which keys LoadProgress and SaveProgress use, so it
 * must be set before either call. A full load rejects a whole slot for one bad entry, while the
 * summary load clamps its values instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "support/GlobalStateGuard.h"
#include "support/LogCapture.h"
#include "global/XGlobal.h"
#include "platform/NullBackend.h"
#include "support/TestHost.h"

namespace {

using G = XGlobal;
// A rejected slot logs this line once, however many of its entries are bad; an accepted slot does
// not log it.
constexpr const char* OUT_OF_LIMIT = "[ERROR] Out-Of-Limit detected!";

// The new-slot values, checked member by member.
void ExpectNewSlot() {
    EXPECT_EQ(G::m_episode, 0);
    EXPECT_EQ(G::m_statusExp, 0);
    EXPECT_EQ(G::m_statusLevel, 1);
    EXPECT_EQ(G::m_statPoints, 0);
    EXPECT_TRUE(G::m_bShowTutorial);
    // The parentheses around the braced value are needed: without them the preprocessor would
    // split the macro's arguments at the commas.
    EXPECT_EQ(G::m_statusRang, (std::array<int, 4>{0, 0, 0, 0}));
    // A new slot already owns the first two boomerangs, in line with the count of 2 that the
    // summary test expects for an empty slot.
    EXPECT_EQ(G::m_bHasBoomerang, (std::array<int, 8>{1, 1, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(G::m_stageUnlocked, (G::EpisodeInts{0, 0, 0, 0, 0}));
    EXPECT_EQ(G::m_bEpisodeUnlocked, (G::EpisodeInts{1, 0, 0, 0, 0}));
    EXPECT_EQ(G::m_bEpisodeCleared, (G::EpisodeInts{0, 0, 0, 0, 0}));
    EXPECT_EQ(G::m_bScoreAttackCleared, (G::EpisodeInts{0, 0, 0, 0, 0}));
    EXPECT_EQ(G::m_bTimeAttackCleared, (G::EpisodeInts{0, 0, 0, 0, 0}));
    // The clear experiences start at -1, the lowest value a load accepts, and not at 0 like the
    // other numbers.
    EXPECT_EQ(G::m_episodeClearExp, (G::EpisodeInts{-1, -1, -1, -1, -1}));
    EXPECT_EQ(G::m_scoreAttackClearExp, (G::EpisodeInts{-1, -1, -1, -1, -1}));
    EXPECT_EQ(G::m_timeAttackClearExp, (G::EpisodeInts{-1, -1, -1, -1, -1}));
    EXPECT_EQ(G::m_highScore, (G::EpisodeInts{0, 0, 0, 0, 0}));
    EXPECT_EQ(G::m_bestTime, (std::array<double, 5>{0.0, 0.0, 0.0, 0.0, 0.0}));
}

// A progress far from the new-slot values in every member.
void FillProgress() {
    // Every value stays within the limits LoadProgress checks, so a saved copy loads without
    // error. Some sit right on a limit, such as stage 11, score 999999999 and time 5999.9. The
    // save slot is left alone, so callers choose it themselves.
    G::m_episode = 3;
    G::m_statusExp = 123456;
    G::m_statusLevel = 7;
    G::m_statPoints = 2;
    G::m_bShowTutorial = false;
    G::m_statusRang = {1, 2, 3, 4};
    G::m_bHasBoomerang = {1, 1, 1, 0, 1, 0, 0, 1};
    G::m_stageUnlocked = {11, 5, 0, 3, 1};
    G::m_bEpisodeUnlocked = {1, 1, 1, 1, 0};
    G::m_bEpisodeCleared = {1, 1, 0, 1, 0};
    G::m_bScoreAttackCleared = {1, 0, 0, 1, 0};
    G::m_bTimeAttackCleared = {0, 0, 0, 1, 0};
    G::m_episodeClearExp = {100, 2000, -1, 999999999, -1};
    G::m_scoreAttackClearExp = {5, -1, -1, 7, -1};
    G::m_timeAttackClearExp = {-1, -1, -1, 8, -1};
    G::m_highScore = {999999999, 0, 12, 30000, 0};
    // A third and the long decimal have no short exact text, so they reveal a save that writes too
    // few digits.
    G::m_bestTime = {5999.9, 0.0, 0.1, 123.456789012345678, 1.0 / 3.0};
}

// Members are built in this order and destroyed in reverse, so m_guard is there before the host
// and the log and outlasts both.
class XGlobalProgressTest : public ::testing::Test {
protected:
    GlobalStateGuard m_guard;
    TestHost m_host;
    LogCapture m_log;

    MemoryPrefStore& Store() { return m_host.prefs(); }
};

TEST_F(XGlobalProgressTest, EmptyStoreGivesDefaultsWithoutErrorOrWrites) {
    // Memory is first filled with values other than the defaults, so the checks pass only if the
    // loads assign the defaults themselves. LoadSettings also has to turn slot 3 into 0 before
    // LoadProgress runs, as the "Slot0" log line confirms.
    G::m_bSoundOn = false;
    G::m_bMusicOn = false;
    G::m_saveSlot = 3;
    FillProgress();

    G::LoadSettings();
    EXPECT_TRUE(G::m_bSoundOn);
    EXPECT_TRUE(G::m_bMusicOn);
    EXPECT_EQ(G::m_saveSlot, 0);

    G::LoadProgress();
    ExpectNewSlot();
    EXPECT_EQ(m_log.Count(OUT_OF_LIMIT), 0);
    EXPECT_EQ(m_log.Count("LoadSettings"), 1);
    EXPECT_EQ(m_log.Count("LoadProgress at Slot0"), 1);
    // Missing entries get their defaults in memory only; loading must not write them to the store.
    EXPECT_EQ(Store().WriteCount(), 0u);
    EXPECT_TRUE(Store().Entries().empty());
}

TEST_F(XGlobalProgressTest, StoredSettings) {
    struct Case {
        const char* key;
        MemoryPrefStore::Value stored;
        bool soundOn, musicOn;
        int slot;
    };
    // Each case stores a single key, so the other two settings must fall back to true, true or
    // slot 0 whatever the previous case left in memory. Slots 0 to 3 are valid, so 4 and -1 both
    // become 0. For the switches any nonzero number means on: 2 and -7 give true and only 0 gives
    // false.
    const Case cases[] = {
        {"_SaveSlot", 4, true, true, 0},           {"_SaveSlot", -1, true, true, 0},
        {"_SaveSlot", 3, true, true, 3},           {"_SaveSlot", 2147483647, true, true, 0},
        {"_SaveSlot", std::string("2"), true, true, 0},  // unreadable: its default
        {"_bSoundOn", 2, true, true, 0},           {"_bSoundOn", 0, false, true, 0},
        {"_bSoundOn", -7, true, true, 0},          {"_bMusicOn", 0, true, false, 0},
        {"_bMusicOn", 1, true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Replace seeds the store without being counted as a write, which lets the check below
        // expect zero.
        Store().Replace({{c.key, c.stored}});
        m_log.Clear();
        G::LoadSettings();
        EXPECT_EQ(G::m_bSoundOn, c.soundOn);
        EXPECT_EQ(G::m_bMusicOn, c.musicOn);
        EXPECT_EQ(G::m_saveSlot, c.slot);
        EXPECT_EQ(m_log.Lines(), std::vector<std::string>{"LoadSettings"});  // a bad slot is silent
        EXPECT_EQ(Store().WriteCount(), 0u);
    }
}

TEST_F(XGlobalProgressTest, SaveSettingsWritesTheThreeSettings) {
    G::m_bSoundOn = false;
    G::m_bMusicOn = true;
    G::m_saveSlot = 2;
    G::SaveSettings();
    const std::map<std::string, MemoryPrefStore::Value> expected{
        {"_bSoundOn", 0}, {"_bMusicOn", 1}, {"_SaveSlot", 2}};
    // Comparing the whole map also proves that no progress entry is written along with the
    // settings.
    EXPECT_EQ(Store().Entries(), expected);
    EXPECT_EQ(m_log.Lines(), std::vector<std::string>{"SaveSettings"});

    // Memory is changed after the save, so the values checked below can only come from the store.
    G::m_bSoundOn = true;
    G::m_saveSlot = 0;
    G::LoadSettings();
    EXPECT_FALSE(G::m_bSoundOn);
    EXPECT_EQ(G::m_saveSlot, 2);
}

// One stored entry beside a valid experience of 500 in the same slot: either the entry is taken
// (and the experience kept), or the whole slot goes back to new-slot values with one error line.
struct EntryCase {
    // Must agree with the slot number in key; otherwise LoadProgress would read a different slot
    // and never see the entry.
    int slot;
    const char* key;
    MemoryPrefStore::Value stored;
    bool valid;
    // Null for invalid entries, so it may be called only when valid is true.
    std::function<bool()> taken;  // for a valid entry: does memory hold it?
};

std::vector<EntryCase> EntryCases() {
    using S = std::string;
    // Most limits are tested from both sides: level 10 is taken while 0 and 11 are refused, and
    // stage 11 is taken while 12 is refused. Flags differ in strictness: bHasBoomerang and
    // bTimeAttackCleared refuse anything but 0 and 1, while bShowTutorial takes any nonzero number
    // as true. A best time must be a number as a whole, so " 12.5 " and "+3" pass, but "12.5s" and
    // "12,5" do not. Its top value is 5999.9, so 5999.95 is already too large.
    return {
        {0, "Slot0_StatusLevel", 0, false, nullptr},
        {0, "Slot0_StatusLevel", 11, false, nullptr},
        {0, "Slot0_StatusLevel", 10, true, [] { return G::m_statusLevel == 10; }},
        {0, "Slot0_StatusLevel", S("5"), true, [] { return G::m_statusLevel == 1; }},  // unreadable: its default
        {1, "Slot1_Episode", 5, false, nullptr},
        {1, "Slot1_Episode", 4, true, [] { return G::m_episode == 4; }},
        {1, "Slot1_StatPoints", 4, false, nullptr},
        {1, "Slot1_StatusRang[3]", 5, false, nullptr},
        {1, "Slot1_StatusRang[3]", 4, true, [] { return G::m_statusRang[3] == 4; }},
        {1, "Slot1_StageUnlocked[4]", 12, false, nullptr},
        {1, "Slot1_StageUnlocked[4]", 11, true, [] { return G::m_stageUnlocked[4] == 11; }},
        {1, "Slot1_EpisodeClearExp[2]", -1, true, [] { return G::m_episodeClearExp[2] == -1; }},
        {1, "Slot1_EpisodeClearExp[2]", -2, false, nullptr},
        {1, "Slot1_TimeAttackClearExp[4]", 1000000000, false, nullptr},
        {1, "Slot1_HighScore[0]", 999999999, true, [] { return G::m_highScore[0] == 999999999; }},
        {1, "Slot1_HighScore[0]", -1, false, nullptr},
        {1, "Slot1_bHasBoomerang[3]", 2, false, nullptr},
        {1, "Slot1_bHasBoomerang[0]", 0, true, [] { return G::m_bHasBoomerang[0] == 0; }},
        {1, "Slot1_bHasBoomerang[7]", 1, true, [] { return G::m_bHasBoomerang[7] == 1; }},
        {1, "Slot1_bEpisodeUnlocked[0]", 0, true, [] { return G::m_bEpisodeUnlocked[0] == 0; }},
        {1, "Slot1_bTimeAttackCleared[1]", -1, false, nullptr},
        {1, "Slot1_bShowTutorial", 5, true, [] { return G::m_bShowTutorial; }},
        {1, "Slot1_bShowTutorial", 0, true, [] { return !G::m_bShowTutorial; }},
        {1, "Slot1_bShowTutorial", -2147483647 - 1, true, [] { return G::m_bShowTutorial; }},
        {1, "Slot1_BestTime[0]", S(""), false, nullptr},
        {1, "Slot1_BestTime[0]", S("abc"), false, nullptr},
        {1, "Slot1_BestTime[0]", S("6000"), false, nullptr},
        {1, "Slot1_BestTime[0]", S("5999.95"), false, nullptr},
        {1, "Slot1_BestTime[0]", S("-0.5"), false, nullptr},
        {1, "Slot1_BestTime[0]", S("NaN"), false, nullptr},
        {1, "Slot1_BestTime[0]", S("nan"), false, nullptr},
        {1, "Slot1_BestTime[0]", S("inf"), false, nullptr},
        {1, "Slot1_BestTime[0]", S("1e999"), false, nullptr},
        {1, "Slot1_BestTime[0]", S("12.5s"), false, nullptr},
        {1, "Slot1_BestTime[0]", S("12,5"), false, nullptr},
        {1, "Slot1_BestTime[0]", 12, false, nullptr},  // an int where a text belongs reads as ""
        {1, "Slot1_BestTime[0]", S("5999.9"), true, [] { return G::m_bestTime[0] == 5999.9; }},
        {1, "Slot1_BestTime[0]", S("0"), true, [] { return G::m_bestTime[0] == 0.0; }},
        {1, "Slot1_BestTime[4]", S(" 12.5 "), true, [] { return G::m_bestTime[4] == 12.5; }},
        {1, "Slot1_BestTime[4]", S("+3"), true, [] { return G::m_bestTime[4] == 3.0; }},
        {1, "Slot1_BestTime[4]", S("1e-05"), true, [] { return G::m_bestTime[4] == 1e-05; }},
    };
}

TEST_F(XGlobalProgressTest, EachStoredEntryIsRangeChecked) {
    for (const EntryCase& c : EntryCases()) {
        SCOPED_TRACE(std::string(c.key) + (c.valid ? " (valid)" : " (invalid)"));
        // The extra experience entry shows which way the load went: 500 survives if the slot is
        // accepted and drops to 0 if it is rejected.
        const std::string expKey = "Slot" + std::to_string(c.slot) + "_StatusExp";
        const std::map<std::string, MemoryPrefStore::Value> stored{{expKey, 500}, {c.key, c.stored}};
        Store().Replace(stored);
        // The slot is set directly, so LoadSettings is not needed and the store holds nothing but
        // the two entries under test.
        G::m_saveSlot = c.slot;
        m_log.Clear();

        G::LoadProgress();

        // A rejected slot is replaced in memory only; its bad entries stay in the store until
        // something saves over them.
        EXPECT_EQ(Store().Entries(), stored);
        EXPECT_EQ(Store().WriteCount(), 0u);
        if (c.valid) {
            EXPECT_EQ(m_log.Count(OUT_OF_LIMIT), 0);
            EXPECT_EQ(G::m_statusExp, 500);
            EXPECT_TRUE(c.taken());
        } else {
            EXPECT_EQ(m_log.Count(OUT_OF_LIMIT), 1);
            ExpectNewSlot();  // the valid experience too
        }
    }
}

TEST_F(XGlobalProgressTest, ManyBadEntriesGiveOneErrorLine) {
    // Three entries are bad and the high score of 77 is good. The good one must be dropped as
    // well, so ExpectNewSlot finds 0 there.
    Store().Replace({{"Slot2_StatusLevel", 0},
                     {"Slot2_bHasBoomerang[5]", 3},
                     {"Slot2_BestTime[1]", std::string("NaN")},
                     {"Slot2_HighScore[4]", 77}});
    G::m_saveSlot = 2;
    G::LoadProgress();
    EXPECT_EQ(m_log.Count(OUT_OF_LIMIT), 1);
    ExpectNewSlot();
}

TEST_F(XGlobalProgressTest, OtherSlotsAreNotRead) {
    // The level 0 in slot 0 would be refused if it were read, so the missing error line shows that
    // only slot 3 was looked at.
    Store().Replace({{"Slot0_StatusLevel", 0}, {"Slot3_StatusLevel", 4}});
    G::m_saveSlot = 3;
    G::LoadProgress();
    EXPECT_EQ(m_log.Count(OUT_OF_LIMIT), 0);
    EXPECT_EQ(G::m_statusLevel, 4);
}

// A store that remembers the order of its writes.
class RecordingPrefStore : public MemoryPrefStore {
public:
    // Both setters note the key and then pass the write on, so the entries can still be read back
    // afterwards.
    void SetInt(const std::string& key, int32_t value) override {
        m_order.push_back(key);
        MemoryPrefStore::SetInt(key, value);
    }
    void SetString(const std::string& key, const std::string& value) override {
        m_order.push_back(key);
        MemoryPrefStore::SetString(key, value);
    }
    // Holds one key per write, repeats included, so a key written twice would show up here though
    // not in the entries map.
    std::vector<std::string> m_order;
};

// Builds the keys in the order SaveProgress must write them: five single values, four status
// values, eight boomerangs, then ten entries for each of five episodes, or 5 + 4 + 8 + 50 = 67.
// The last part goes episode by episode and not array by array, so BestTime[0] comes before
// StageUnlocked[1]. A new saved member needs a place here and a new total in the tests that count
// entries.
std::vector<std::string> ExpectedSlotKeys(int slot) {
    const std::string p = "Slot" + std::to_string(slot) + "_";
    std::vector<std::string> keys{p + "Episode", p + "StatusExp", p + "StatusLevel", p + "StatPoints",
                                  p + "bShowTutorial"};
    for (int i = 0; i < 4; ++i) keys.push_back(p + "StatusRang[" + std::to_string(i) + "]");
    for (int i = 0; i < 8; ++i) keys.push_back(p + "bHasBoomerang[" + std::to_string(i) + "]");
    const char* perEpisode[] = {"StageUnlocked",       "bEpisodeUnlocked",   "bEpisodeCleared",
                                "bScoreAttackCleared", "bTimeAttackCleared", "EpisodeClearExp",
                                "ScoreAttackClearExp", "TimeAttackClearExp", "HighScore",
                                "BestTime"};
    for (int e = 0; e < 5; ++e) {
        for (const char* name : perEpisode) keys.push_back(p + name + "[" + std::to_string(e) + "]");
    }
    return keys;
}

TEST(XGlobalSaveOrder, SaveProgressWritesTheSlotsEntriesInOrder) {
    GlobalStateGuard guard;
    LogCapture log;
    Host host(std::make_unique<NullBackend>(640, 1136), std::make_unique<RecordingPrefStore>());
    // The cast is valid because the host was just given a RecordingPrefStore.
    auto& store = static_cast<RecordingPrefStore&>(host.Prefs());

    FillProgress();
    G::m_saveSlot = 2;
    G::SaveProgress();

    const std::vector<std::string> expected = ExpectedSlotKeys(2);
    ASSERT_EQ(expected.size(), 67u);
    EXPECT_EQ(store.m_order, expected);
    EXPECT_EQ(store.Entries().size(), 67u);
    EXPECT_EQ(store.GetInt("Slot2_StatusRang[3]"), 4);
    // The fallback of 9 tells a stored 0 apart from a missing entry, which would give 9.
    EXPECT_EQ(store.GetInt("Slot2_bShowTutorial", 9), 0);
    // The time is written in its short form, not with the digits of the nearest double spelled
    // out.
    EXPECT_EQ(store.GetString("Slot2_BestTime[0]"), "5999.9");
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"SaveProgress at Slot2"});
}

TEST_F(XGlobalProgressTest, SavedProgressLoadsBackWhole) {
    FillProgress();
    // These copies are taken before ResetProgress wipes the originals. Despite its name, rangs
    // holds the boomerang flags and not m_statusRang.
    const auto rangs = G::m_bHasBoomerang;
    const auto clears = G::m_episodeClearExp;
    const auto times = G::m_bestTime;
    G::m_saveSlot = 1;
    G::SaveProgress();

    // Clears memory so that the values below must come from the store. The load then reads slot 1
    // again, which needs m_saveSlot to be unchanged by the reset.
    G::ResetProgress();
    G::LoadProgress();
    EXPECT_EQ(m_log.Count(OUT_OF_LIMIT), 0);
    EXPECT_EQ(G::m_episode, 3);
    EXPECT_EQ(G::m_statusExp, 123456);
    EXPECT_EQ(G::m_statusLevel, 7);
    EXPECT_EQ(G::m_statPoints, 2);
    EXPECT_FALSE(G::m_bShowTutorial);
    EXPECT_EQ(G::m_statusRang, (std::array<int, 4>{1, 2, 3, 4}));
    EXPECT_EQ(G::m_bHasBoomerang, rangs);
    EXPECT_EQ(G::m_stageUnlocked, (G::EpisodeInts{11, 5, 0, 3, 1}));
    EXPECT_EQ(G::m_bEpisodeUnlocked, (G::EpisodeInts{1, 1, 1, 1, 0}));
    EXPECT_EQ(G::m_bEpisodeCleared, (G::EpisodeInts{1, 1, 0, 1, 0}));
    EXPECT_EQ(G::m_bScoreAttackCleared, (G::EpisodeInts{1, 0, 0, 1, 0}));
    EXPECT_EQ(G::m_bTimeAttackCleared, (G::EpisodeInts{0, 0, 0, 1, 0}));
    EXPECT_EQ(G::m_episodeClearExp, clears);
    EXPECT_EQ(G::m_scoreAttackClearExp, (G::EpisodeInts{5, -1, -1, 7, -1}));
    EXPECT_EQ(G::m_timeAttackClearExp, (G::EpisodeInts{-1, -1, -1, 8, -1}));
    EXPECT_EQ(G::m_highScore, (G::EpisodeInts{999999999, 0, 12, 30000, 0}));
    EXPECT_EQ(G::m_bestTime, times);  // bit for bit
}

TEST_F(XGlobalProgressTest, FlagsAreSavedAsZeroOrOne) {
    G::ResetProgress();
    // Any nonzero flag has to be stored as 1. Written as they stand, 7 and -3 would fail the
    // flags' range check on the next load and cost the player the whole slot.
    G::m_bScoreAttackCleared[2] = 7;
    G::m_bHasBoomerang[5] = -3;
    G::SaveProgress();
    // The test does not set a slot itself; the Slot0 keys need m_saveSlot to be 0 at this point.
    EXPECT_EQ(Store().GetInt("Slot0_bScoreAttackCleared[2]"), 1);
    EXPECT_EQ(Store().GetInt("Slot0_bHasBoomerang[5]"), 1);
    G::LoadProgress();
    EXPECT_EQ(m_log.Count(OUT_OF_LIMIT), 0);
}

TEST_F(XGlobalProgressTest, NonFiniteBestTimeIsSavedAsNone) {
    G::ResetProgress();
    G::m_highScore[2] = 4000;
    // Stored as "NaN" or "inf", either time would make the next load reject the slot. The save
    // writes "0" instead and logs one line per replaced time, hence the count of 2.
    G::m_bestTime[2] = std::numeric_limits<double>::quiet_NaN();
    G::m_bestTime[3] = std::numeric_limits<double>::infinity();
    G::SaveProgress();
    EXPECT_EQ(Store().GetString("Slot0_BestTime[2]"), "0");
    EXPECT_EQ(Store().GetString("Slot0_BestTime[3]"), "0");
    EXPECT_EQ(m_log.CountContaining("best time of episode"), 2);

    G::LoadProgress();  // the rest of the slot survives
    EXPECT_EQ(m_log.Count(OUT_OF_LIMIT), 0);
    // The score sits beside the replaced time in the same episode, so its survival shows that the
    // slot was accepted.
    EXPECT_EQ(G::m_highScore[2], 4000);
    EXPECT_EQ(G::m_bestTime[2], 0.0);
}

TEST_F(XGlobalProgressTest, SaveAfterFailedLoadOverwritesTheBadEntries) {
    Store().Replace({{"Slot0_StatusLevel", 11}, {"Slot0_BestTime[3]", std::string("abc")}, {"Slot1_StatusLevel", 0}});
    G::LoadProgress();
    ASSERT_EQ(m_log.Count(OUT_OF_LIMIT), 1);
    // The failed load left new-slot values in memory, so this save replaces the level of 11 with 1
    // and the time "abc" with "0".
    G::SaveProgress();
    EXPECT_EQ(Store().GetInt("Slot0_StatusLevel"), 1);
    EXPECT_EQ(Store().GetString("Slot0_BestTime[3]"), "0");
    EXPECT_EQ(Store().GetInt("Slot1_StatusLevel"), 0);  // another slot: untouched
    // The 67 entries of slot 0 plus the one that was already there for slot 1.
    EXPECT_EQ(Store().Entries().size(), 68u);

    m_log.Clear();
    G::LoadProgress();
    EXPECT_EQ(m_log.Count(OUT_OF_LIMIT), 0);
    ExpectNewSlot();
}

TEST_F(XGlobalProgressTest, SaveSelectedEpisodeWritesOneEntry) {
    FillProgress();
    G::m_saveSlot = 3;
    G::SaveProgress();
    // The baseline comes after the full save, whose own writes are counted too, so only the
    // difference of one matters below.
    const auto before = Store().Entries();
    const uint64_t writes = Store().WriteCount();
    m_log.Clear();

    G::m_episode = 1;
    // A changed experience makes a save that writes more than the episode visible: the stored
    // 123456 would turn into 1.
    G::m_statusExp = 1;  // not saved by this
    G::SaveSelectedEpisode();

    EXPECT_EQ(Store().WriteCount(), writes + 1);
    auto expected = before;
    expected["Slot3_Episode"] = 1;
    EXPECT_EQ(Store().Entries(), expected);
    // Unlike SaveProgress, this save adds nothing to the log.
    EXPECT_TRUE(m_log.Lines().empty());
}

TEST_F(XGlobalProgressTest, ProgressSummaryIsClampedNotValidated) {
    struct Case {
        const char* name;
        std::map<std::string, MemoryPrefStore::Value> stored;
        int level, exp, rangs;
    };
    std::map<std::string, MemoryPrefStore::Value> allRangs;
    for (int i = 0; i < 8; ++i) allRangs["Slot1_bHasBoomerang[" + std::to_string(i) + "]"] = 1;
    // Out-of-range numbers move to the nearest limit: level 25 becomes 10, level -3 becomes 1 and
    // experience 2000000000 becomes 999999999. The boomerang result is a count and not a sum, so
    // the slot with entries 1, 5, 1 and 0 gives 3 and not 7.
    const Case cases[] = {
        {"empty slot", {}, 1, 0, 2},
        {"level 25", {{"Slot1_StatusLevel", 25}}, 10, 0, 2},
        {"level -3", {{"Slot1_StatusLevel", -3}}, 1, 0, 2},
        {"exp too large", {{"Slot1_StatusExp", 2000000000}}, 1, 999999999, 2},
        {"exp negative", {{"Slot1_StatusExp", -5}}, 1, 0, 2},
        {"exp in range", {{"Slot1_StatusExp", 4321}, {"Slot1_StatusLevel", 3}}, 3, 4321, 2},
        {"all eight boomerangs", allRangs, 1, 0, 8},
        {"three owned, one stored as 5",
         {{"Slot1_bHasBoomerang[0]", 1}, {"Slot1_bHasBoomerang[2]", 5}, {"Slot1_bHasBoomerang[6]", 1},
          {"Slot1_bHasBoomerang[7]", 0}},
         1, 0, 3},
        {"another slot's entries", {{"Slot2_StatusLevel", 9}, {"Slot2_bHasBoomerang[4]", 1}}, 1, 0, 2},
    };
    // Filled once, before the loop, because no summary call may change it. Level 7 and experience
    // 123456 match no case's expected result, so values taken from memory instead of the store
    // would be noticed.
    FillProgress();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Store().Replace(c.stored);
        m_log.Clear();
        // The value -100 lies outside every expected result, so an output the call fails to set is
        // caught.
        int level = -100, exp = -100, rangs = -100;
        G::LoadProgressSummary(1, level, exp, rangs);
        EXPECT_EQ(level, c.level);
        EXPECT_EQ(exp, c.exp);
        EXPECT_EQ(rangs, c.rangs);
        EXPECT_EQ(m_log.Lines(), std::vector<std::string>{"LoadProgressSummary at Slot1"});
        EXPECT_EQ(G::m_statusLevel, 7);  // memory untouched
        EXPECT_EQ(G::m_statusExp, 123456);
    }
    EXPECT_EQ(Store().WriteCount(), 0u);
}

TEST(XGlobalLimits, RangeTestsAreInclusiveAndRejectNaN) {
    EXPECT_FALSE(G::OutOfLimit(1, 1, 10));
    EXPECT_FALSE(G::OutOfLimit(10, 1, 10));
    EXPECT_TRUE(G::OutOfLimit(0, 1, 10));
    EXPECT_TRUE(G::OutOfLimit(11, 1, 10));
    // The smallest int is written as a subtraction because 2147483648 does not fit in an int. It
    // also catches a range test that subtracts the bounds and overflows.
    EXPECT_TRUE(G::OutOfLimit(-2147483647 - 1, -1, 5));
    EXPECT_FALSE(G::OutOfLimitD(5999.9, 0.0, 5999.9));
    EXPECT_FALSE(G::OutOfLimitD(0.0, 0.0, 5999.9));
    // The bounds are exact, with no tolerance: a millionth of a second above the top, or the
    // tiniest step below zero, is already out.
    EXPECT_TRUE(G::OutOfLimitD(5999.900001, 0.0, 5999.9));
    EXPECT_TRUE(G::OutOfLimitD(-1e-300, 0.0, 5999.9));
    // NaN compares false with both bounds, so a test that only asks whether the value is below the
    // minimum or above the maximum would let it pass.
    EXPECT_TRUE(G::OutOfLimitD(std::nan(""), 0.0, 5999.9));
    EXPECT_TRUE(G::OutOfLimitD(std::numeric_limits<double>::infinity(), 0.0, 5999.9));
}

}  // namespace
