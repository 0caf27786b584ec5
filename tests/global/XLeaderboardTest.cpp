/*
 * Results wait in the preference store until they are submitted: the setters keep only the better
 * of the pending and the new value, ProcessSubmit writes a log line for every pending entry, and
 * the reset calls put an entry back to its none value. The tests compare the whole store and the
 * whole log rather than single entries, so a stray write or an extra line also fails. The last
 * group covers where the board's own log lines go: to the report of the registered scene manager
 * while that scene lives, otherwise to the tool log.
 */
#include "global/XLeaderboard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "CommaLocale.h"
#include "support/LogCapture.h"
#include "framework/JSceneManager.h"
#include "global/XGlobal.h"
#include "platform/HostText.h"
#include "support/TestHost.h"

namespace {

using Entries = std::map<std::string, MemoryPrefStore::Value>;
// The answer for a time that is not queued. Shorter times are better, so any ordinary time
// compares as an improvement on it.
constexpr double NONE_TIME = std::numeric_limits<double>::max();

class XLeaderboardTest : public ::testing::Test {
protected:
    // The members are constructed before this body runs, so the host and the log capture already
    // exist when the board is initialized.
    XLeaderboardTest() { m_board.Initialize(); }

    MemoryPrefStore& Store() { return m_host.prefs(); }

    // Every one of the sixteen entries queued with a distinct value.
    void QueueAll() {
        // The ranges do not overlap, so a value stored under the wrong key or episode shows up.
        // The times end in .5, which a double holds exactly, so their text is predictable.
        m_board.SetSubmitExp(1000);
        for (int e = 0; e < 5; ++e) {
            m_board.SetSubmitScore(e, 100 + e);
            m_board.SetSubmitTime(e, 60.5 + e);
            m_board.SetSubmitClearExp(e, 300 + e);
        }
    }

    // The host is declared first and the board last. Members are destroyed in reverse order, so
    // the board goes before the log capture and the host.
    TestHost m_host;
    LogCapture m_log;
    XLeaderboard m_board;
};

TEST_F(XLeaderboardTest, SixteenDistinctBoardIdsThatASecondInitializeKeeps) {
    std::set<std::string> ids{m_board.LeaderboardIdExp()};
    for (int e = 0; e < 5; ++e) {
        ids.insert(m_board.LeaderboardIdScore()[e]);
        ids.insert(m_board.LeaderboardIdTime()[e]);
        ids.insert(m_board.LeaderboardIdClearExp()[e]);
    }
    // One experience board plus three kinds for five episodes: 1 + 3 * 5 = 16. The set merges
    // equal ids, so a duplicate would make it smaller.
    EXPECT_EQ(ids.size(), 16u);
    EXPECT_EQ(ids.count(""), 0u);

    const std::string before = m_board.LeaderboardIdTime()[2];
    m_board.Initialize();
    EXPECT_EQ(m_board.LeaderboardIdTime()[2], before);
    EXPECT_TRUE(m_board.IsInitialized());
}

TEST_F(XLeaderboardTest, QueueKeys) {
    QueueAll();
    Entries expected{{"_SubmitExp", 1000}};
    for (int e = 0; e < 5; ++e) {
        const std::string i = "[" + std::to_string(e) + "]";
        expected["_SubmitScore" + i] = 100 + e;
        // Times are stored as text while the other entries are integers; episode 2 gives 60.5 + 2,
        // stored as "62.5".
        expected["_SubmitTime" + i] = std::to_string(60 + e) + ".5";
        expected["_SubmitClearExp" + i] = 300 + e;
    }
    EXPECT_EQ(Store().Entries(), expected);
}

TEST_F(XLeaderboardTest, NothingQueuedReadsAsNone) {
    EXPECT_EQ(m_board.GetSubmitExp(), 0);
    for (int e = 0; e < 5; ++e) {
        EXPECT_EQ(m_board.GetSubmitScore(e), 0);
        EXPECT_EQ(m_board.GetSubmitTime(e), NONE_TIME);
        // Less experience at the clear is better, so its none value is a large number, whereas
        // experience and score use 0.
        EXPECT_EQ(m_board.GetSubmitClearExp(e), 999999999);
        EXPECT_FALSE(m_board.NeedToSubmitScore(e));
        EXPECT_FALSE(m_board.NeedToSubmitTime(e));
        EXPECT_FALSE(m_board.NeedToSubmitClearExp(e));
    }
    EXPECT_FALSE(m_board.NeedToSubmitExp());
    // Asking must not store the none values as a side effect.
    EXPECT_EQ(Store().WriteCount(), 0u);
}

// One queue call against a pending value: stored is what the entry holds afterwards.
struct IntCase {
    const char* name;
    // Without a value the entry is absent from the store, which is not the same as an entry
    // holding 0.
    std::optional<int> pending;
    int value;
    std::optional<int> stored;
};

TEST_F(XLeaderboardTest, ExperienceAndScoreQueueOnlyLargerValues) {
    // The accepted range is 1 to 999999999. A value above it is refused rather than clamped, so a
    // pending 5 survives an attempt with 1000000000.
    const IntCase cases[] = {
        {"too large", std::nullopt, 1000000000, std::nullopt},
        {"too large over a value", 5, 1000000000, 5},
        {"the largest", 999999998, 999999999, 999999999},
        {"equal", 5, 5, 5},
        {"smaller", 5, 4, 5},
        {"larger", 5, 6, 6},
        {"zero", std::nullopt, 0, std::nullopt},
        {"negative", std::nullopt, -3, std::nullopt},
        {"first positive", std::nullopt, 1, 1},
    };
    // Experience and score follow the same rule, so one table drives both. Replacing the store
    // between cases is enough to reset the queue, with no new board needed.
    for (const IntCase& c : cases) {
        SCOPED_TRACE(c.name);
        Entries start;
        if (c.pending) start = {{"_SubmitExp", *c.pending}, {"_SubmitScore[2]", *c.pending}};
        Store().Replace(start);

        m_board.SetSubmitExp(c.value);
        m_board.SetSubmitScore(2, c.value);

        // Stays empty when nothing is stored, so a refused value must not leave an entry of 0
        // behind.
        Entries expected;
        if (c.stored) expected = {{"_SubmitExp", *c.stored}, {"_SubmitScore[2]", *c.stored}};
        EXPECT_EQ(Store().Entries(), expected);
        EXPECT_EQ(m_board.NeedToSubmitExp(), c.stored.has_value());
        EXPECT_EQ(m_board.NeedToSubmitScore(2), c.stored.has_value());
    }
    EXPECT_TRUE(m_log.Lines().empty());  // refusals are silent
}

TEST_F(XLeaderboardTest, ClearExperienceQueuesOnlySmallerPositiveValues) {
    // The comparison is reversed here: 400 replaces 500 and 600 does not. Zero and negative values
    // would beat every pending value, so they have to be refused separately, and 999999999 is not
    // smaller than the none value it would replace.
    const IntCase cases[] = {
        {"the none value itself", std::nullopt, 999999999, std::nullopt},
        {"zero", std::nullopt, 0, std::nullopt},
        {"negative", std::nullopt, -1, std::nullopt},
        {"first", std::nullopt, 500, 500},
        {"equal", 500, 500, 500},
        {"larger", 500, 600, 500},
        {"smaller", 500, 400, 400},
        {"one", 500, 1, 1},
    };
    for (const IntCase& c : cases) {
        SCOPED_TRACE(c.name);
        Entries start;
        if (c.pending) start = {{"_SubmitClearExp[4]", *c.pending}};
        Store().Replace(start);
        m_board.SetSubmitClearExp(4, c.value);
        Entries expected;
        if (c.stored) expected = {{"_SubmitClearExp[4]", *c.stored}};
        EXPECT_EQ(Store().Entries(), expected);
        EXPECT_EQ(m_board.NeedToSubmitClearExp(4), c.stored.has_value());
    }
}

TEST_F(XLeaderboardTest, TimeQueuesOnlySmallerPositiveTimes) {
    struct Case {
        const char* name;
        std::optional<std::string> pending;
        double value;
        std::optional<std::string> stored;
    };
    // NaN compares false with everything and infinity is not below the none time, so neither may
    // ever count as an improvement.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The later rows start from text that is not a finite number. Each counts as nothing queued,
    // so even the long time 3000 is accepted; had "12.5x" been read as 12.5, the 3000 would have
    // been refused.
    const Case cases[] = {
        {"zero", std::nullopt, 0.0, std::nullopt},
        {"negative", std::nullopt, -5.0, std::nullopt},
        {"NaN", std::nullopt, nan, std::nullopt},
        {"infinity", std::nullopt, inf, std::nullopt},
        {"first positive", std::nullopt, 95.25, "95.25"},
        {"equal", "95.25", 95.25, "95.25"},
        {"larger", "95.25", 100.0, "95.25"},
        {"smaller", "95.25", 80.1, "80.1"},
        {"NaN over a time", "95.25", nan, "95.25"},
        {"after a reset", "", 30.0, "30"},
        {"over an unreadable text", "abc", 3000.0, "3000"},
        {"over a stored NaN", "NaN", 3000.0, "3000"},
        {"over a stored infinity", "inf", 3000.0, "3000"},
        {"over trailing garbage", "12.5x", 3000.0, "3000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Entries start;
        if (c.pending) start = {{"_SubmitTime[1]", *c.pending}};
        Store().Replace(start);
        m_board.SetSubmitTime(1, c.value);
        // Starting from the initial entries means that a refused time must leave the stored text
        // exactly as it was, not rewritten in another form.
        Entries expected = start;
        if (c.stored) expected["_SubmitTime[1]"] = *c.stored;
        EXPECT_EQ(Store().Entries(), expected);
    }
}

TEST_F(XLeaderboardTest, UnreadableTimeCountsAsNothingQueued) {
    // A comma is not a decimal separator here: "1,5" must be neither 1.5 nor 1.
    for (const char* text : {"abc", "NaN", "-inf", "1,5", " "}) {
        SCOPED_TRACE(text);
        Store().Replace({{"_SubmitTime[3]", std::string(text)}});
        m_log.Clear();
        EXPECT_EQ(m_board.GetSubmitTime(3), NONE_TIME);
        EXPECT_FALSE(m_board.NeedToSubmitTime(3));
        m_board.ProcessSubmit();
        // Only the opening line appears, so no submission was attempted for the unreadable entry.
        EXPECT_EQ(m_log.Lines(), std::vector<std::string>{"ProcessSubmit()..."});
    }
    // A time stored by another writer, with blanks, still reads.
    Store().Replace({{"_SubmitTime[3]", std::string(" 42.5 ")}});
    EXPECT_EQ(m_board.GetSubmitTime(3), 42.5);
}

TEST_F(XLeaderboardTest, ProcessSubmitHandsOverEveryPendingEntryEachTime) {
    QueueAll();
    // A reset entry stays in the store with its none value. These two show that ProcessSubmit goes
    // by the value and not by the presence of the key.
    m_board.ResetSubmitTime(1);
    m_board.ResetSubmitScore(4);
    // Drops whatever the queueing and the resets logged, so the comparison below covers the two
    // ProcessSubmit calls alone.
    m_log.Clear();

    m_board.ProcessSubmit();
    m_board.ProcessSubmit();

    std::vector<std::string> once{"ProcessSubmit()...", "DoSubmitExp: 1000"};
    // Experience comes first, then score, time and clear experience episode by episode. The two
    // entries reset above are left out: the score of episode 4 and the time of episode 1.
    for (int e = 0; e < 5; ++e) {
        const std::string i = std::to_string(e);
        if (e != 4) once.push_back("DoSubmitScore: " + i + ", " + std::to_string(100 + e));
        if (e != 1) once.push_back("DoSubmitTime: " + i + ", " + std::to_string(60 + e) + ".5");
        once.push_back("DoSubmitEpisodeClearExp: " + i + ", " + std::to_string(300 + e));
    }
    // The second call must repeat the first line for line, because an entry stays pending until it
    // is reset.
    std::vector<std::string> twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(m_log.Lines(), twice);
    EXPECT_TRUE(m_board.NeedToSubmitExp());  // nothing is cleared by sending
}

TEST_F(XLeaderboardTest, ResetSubmitClearsExactlyTheEntryOfItsBoard) {
    struct Case {
        std::string id;
        std::string key;
        MemoryPrefStore::Value cleared;
        std::string line;
    };
    // Each case pairs a board id with the key it clears, the none value left there and the line
    // logged: 0 for experience and scores, an empty text for times and 999999999 for clear
    // experience.
    std::vector<Case> cases{{m_board.LeaderboardIdExp(), "_SubmitExp", 0, "_SubmitExp cleared"}};
    for (int e = 0; e < 5; ++e) {
        const std::string i = "[" + std::to_string(e) + "]";
        cases.push_back({m_board.LeaderboardIdScore()[e], "_SubmitScore" + i, 0, "_SubmitScore" + i + " cleared"});
        cases.push_back(
            {m_board.LeaderboardIdTime()[e], "_SubmitTime" + i, std::string(""), "_SubmitTime" + i + " cleared"});
        // The log line says _SubmitEpClearExp where the key says _SubmitClearExp, so the two texts
        // are spelled out separately.
        cases.push_back({m_board.LeaderboardIdClearExp()[e], "_SubmitClearExp" + i, 999999999,
                         "_SubmitEpClearExp" + i + " cleared"});
    }
    ASSERT_EQ(cases.size(), 16u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Store().Replace({});
        // Every case starts from a full queue, so the comparison also proves that the other
        // fifteen entries are untouched.
        QueueAll();
        Entries expected = Store().Entries();
        expected[c.key] = c.cleared;
        m_log.Clear();

        m_board.ResetSubmit(c.id);

        EXPECT_EQ(Store().Entries(), expected);
        EXPECT_EQ(m_log.Lines(), (std::vector<std::string>{"ResetSubmit(" + c.id + ")...", c.line}));
    }
}

TEST_F(XLeaderboardTest, ResetSubmitWithAnUnknownIdClearsNothing) {
    QueueAll();
    const Entries before = Store().Entries();
    const uint64_t writes = Store().WriteCount();
    for (const std::string id : {"no.such.board", "", "VORLU.BOARD.TOTAL_EXP"}) {
        m_log.Clear();
        m_board.ResetSubmit(id);
        EXPECT_EQ(m_log.Lines(), std::vector<std::string>{"ResetSubmit(" + id + ")..."});
    }
    EXPECT_EQ(Store().Entries(), before);
    // Equal entries alone would not reveal a value being rewritten with itself; the write count
    // does.
    EXPECT_EQ(Store().WriteCount(), writes);
}

TEST_F(XLeaderboardTest, EpisodeWithoutEntriesIsLoggedAndChangesNothing) {
    QueueAll();
    const Entries before = Store().Entries();
    // Valid episodes are 0 to 4, so -1 and 5 sit just outside on either side.
    for (int e : {-1, 5, 2147483647}) {
        SCOPED_TRACE(e);
        m_log.Clear();
        m_board.SetSubmitScore(e, 10);
        m_board.SetSubmitTime(e, 1.0);
        m_board.SetSubmitClearExp(e, 1);
        m_board.ResetSubmitScore(e);
        m_board.ResetSubmitTime(e);
        m_board.ResetSubmitClearExp(e);
        EXPECT_EQ(m_board.GetSubmitScore(e), 0);
        EXPECT_EQ(m_board.GetSubmitTime(e), NONE_TIME);
        EXPECT_EQ(m_board.GetSubmitClearExp(e), 999999999);
        EXPECT_FALSE(m_board.NeedToSubmitScore(e));
        EXPECT_FALSE(m_board.NeedToSubmitTime(e));
        EXPECT_FALSE(m_board.NeedToSubmitClearExp(e));
        // Three setters, three resets, three getters and three NeedToSubmit calls make 12, so each
        // call logs exactly once, the NeedToSubmit ones included.
        EXPECT_EQ(m_log.CountContaining("out of range"), 12);
    }
    EXPECT_EQ(Store().Entries(), before);
}

TEST_F(XLeaderboardTest, QueuedTimesRoundTripUnderACommaDecimalLocale) {
    // Stays in force to the end of the test, so storing, reading back and logging all run under
    // the comma locale.
    CommaLocale comma;
    m_board.SetSubmitTime(0, 12.25);
    // One third has no finite decimal form, so it comes back equal only if enough digits are
    // written.
    m_board.SetSubmitTime(1, 1.0 / 3.0);
    EXPECT_EQ(Store().GetString("_SubmitTime[0]"), "12.25");
    EXPECT_EQ(m_board.GetSubmitTime(0), 12.25);
    EXPECT_EQ(m_board.GetSubmitTime(1), 1.0 / 3.0);
    m_board.SetSubmitTime(0, 12.5);  // compared with the value read back, not a misread 12
    // 12.5 is longer than the pending 12.25 and is refused.
    EXPECT_EQ(m_board.GetSubmitTime(0), 12.25);
    m_log.Clear();
    // The log line formats the time as well, and must use a point under this locale too.
    m_board.DoSubmitTime(0, 12.25);
    EXPECT_EQ(m_log.Lines(), std::vector<std::string>{"DoSubmitTime: 0, 12.25"});
}

TEST(XLeaderboardUninitialized, WritesNothingUnderEmptyKeys) {
    TestHost host;
    LogCapture log;
    XLeaderboard board;
    EXPECT_FALSE(board.IsInitialized());
    board.SetSubmitExp(5);
    board.SetSubmitScore(0, 5);
    board.ResetSubmitTime(0);
    board.ResetSubmit("");
    EXPECT_TRUE(host.prefs().Entries().empty());
    // The four calls above are each refused with one line, and none reaches the store.
    EXPECT_EQ(log.CountContaining("before Initialize"), 4);
}

TEST(XLeaderboardService, WithoutAServiceNobodyIsSignedIn) {
    TestHost host;
    LogCapture log;
    XLeaderboard board;
    board.Initialize();
    // With no service present these calls must do nothing at all: no exception, no log line and no
    // stored entry.
    board.ManualAuthenticate();
    board.SilentAuthenticate();
    board.ShowLeaderboards();
    board.ShowLeaderboardScore(2);
    board.ShowLeaderboardTime(2);
    board.InitEvents();
    EXPECT_FALSE(board.IsAuthenticated());
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(host.prefs().Entries().empty());
}

TEST(XLeaderboardLog, WithoutASceneManagerLinesGoToTheToolLog) {
    LogCapture log;
    XLeaderboard board;
    // The board is not initialized here, and logging works all the same: neither Log nor
    // DoSubmitScore depends on it.
    ASSERT_EQ(board.SceneManager(), nullptr);
    board.Log("hello");
    board.DoSubmitScore(3, 42);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"hello", "DoSubmitScore: 3, 42"}));
}

// A scene whose report text is an object of the test's making.
class ReportScene : public JSceneManager {
public:
    // Passes the object on to the inherited UseDebugOutputText, so a test can choose which text
    // receives the report.
    void AttachText(HostObject& object) { UseDebugOutputText(object); }
};

// Starts scene A with a report text that the tests can read. Both pointers are borrowed: the host
// owns the manager and the scene object owns the text, so neither may be used once scene A has
// ended.
struct SceneFixture {
    TestHost t;
    ReportScene* scene = nullptr;
    std::string* report = nullptr;

    SceneFixture() {
        for (const char* name : {"A", "B"}) {
            // The factory captures this, so the fixture must stay where it was built. It runs
            // again when scene B loads, and scene then points to B's manager.
            t.host().RegisterScene(name, [this](Host& host) {
                host.CreateMainCamera();
                auto s = std::make_unique<ReportScene>();
                // The raw pointer is taken before ownership passes to the host with the return
                // value.
                scene = s.get();
                return s;
            });
        }
        // Start has to come first: it runs the factory that sets scene, which the lines below use.
        t.host().Start("A");
        HostScene& objects = t.host().scene();
        HostObject* obj = objects.Get(objects.Create("_DebugOutput"));
        obj->text = std::make_unique<HostText>();
        scene->AttachText(*obj);
        report = &obj->text->text;
    }
};

TEST(XLeaderboardLog, LinesGoToTheRegisteredScenesReport) {
    SceneFixture f;
    LogCapture log;
    XLeaderboard board;
    board.Initialize();
    board.SetSceneManager(f.scene);
    board.DoSubmitExp(7);
    EXPECT_EQ(*f.report, "DoSubmitExp: 7\n");
    // A line sent to the report also reaches the tool log. Writing it to both directly would show
    // it twice here.
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"DoSubmitExp: 7"});  // the report passes it on once

    board.SetSceneManager(nullptr);
    board.Log("after the scene");
    EXPECT_EQ(*f.report, "DoSubmitExp: 7\n");
    EXPECT_EQ(log.Count("after the scene"), 1);
}

TEST(XLeaderboardLog, AnEndedSceneThatStayedRegisteredIsNotTouched) {
    SceneFixture f;
    LogCapture log;
    XLeaderboard board;
    board.SetSceneManager(f.scene);
    f.t.host().LoadScene("B");
    f.t.host().RunFrame();  // scene A ends and its manager is freed

    board.Log("late line");
    // Logging is what detects the ended scene: the board drops its registration, reports that once
    // and sends the line to the tool log. The second call finds no registration left, so the
    // notice count stays at 1.
    EXPECT_EQ(board.SceneManager(), nullptr);
    EXPECT_EQ(log.Count("late line"), 1);
    EXPECT_EQ(log.CountContaining("registered scene has ended"), 1);
    board.Log("later line");
    EXPECT_EQ(log.CountContaining("registered scene has ended"), 1);
}

// The next scene's manager may be allocated where the ended one was; the registration must still
// count as stale. Both managers are built in one piece of storage so that the addresses agree.
TEST(XLeaderboardLog, AManagerAtTheAddressOfTheEndedOneIsNotTakenForIt) {
    TestHost t;
    t.host().CreateMainCamera();
    LogCapture log;
    XLeaderboard board;
    // Raw storage with the type's size and alignment. Nothing constructs or destroys the managers
    // automatically, so the test makes each OnSceneStart, OnSceneEnd and destructor call itself.
    alignas(ReportScene) unsigned char storage[sizeof(ReportScene)];

    auto* ended = new (storage) ReportScene;
    ended->OnSceneStart();
    board.SetSceneManager(ended);
    // The end of the scene is announced while the manager is still alive, and only then is it
    // destroyed; the board keeps the registration through both.
    ended->OnSceneEnd();
    ended->~ReportScene();

    auto* next = new (storage) ReportScene;
    next->OnSceneStart();
    HostObject* obj = t.host().scene().Get(t.host().scene().Create("Report"));
    obj->text = std::make_unique<HostText>();
    next->AttachText(*obj);
    // With equal addresses a pointer comparison cannot tell the two managers apart, so the board
    // has to recognize the ended one by something else.
    ASSERT_EQ(static_cast<void*>(next), static_cast<void*>(ended));

    board.Log("late line");
    EXPECT_EQ(obj->text->text, "") << "the new scene's report is not the ended scene's";
    EXPECT_EQ(log.Count("late line"), 1);
    EXPECT_EQ(log.CountContaining("registered scene has ended"), 1);

    // Once the new manager is registered explicitly, the same address is accepted and the line
    // reaches its report.
    board.SetSceneManager(next);
    board.Log("own line");
    EXPECT_EQ(obj->text->text, "own line\n");
    next->OnSceneEnd();
    next->~ReportScene();
}

}  // namespace
