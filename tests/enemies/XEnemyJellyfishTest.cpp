/*
 * Checks how a jellyfish catches boomerangs, how long it holds them and how both sides let go,
 * along with its attack of drops and sideways drifts. ProcessHit decides between a catch and
 * damage; a catch links the two objects, with a spot and a timer on the jellyfish and a capturer
 * on the boomerang. Most tests call Update on a lone enemy, while CaughtRang plays the whole game
 * until a thrown boomerang is held. The link has to be undone from either end, whether by timeout,
 * state change, Destroy or plain destruction.
 */
#include <gtest/gtest.h>

#include "KindTestSupport.h"
#include "enemies/XEnemyJellyfish.h"
#include "game/XRangManager.h"

namespace {
// The reference is borrowed: the unique_ptr goes on owning the enemy, so the reference is dead
// once that is reset.
XEnemyJellyfish& AsJellyfish(std::unique_ptr<XEnemyBase>& enemy) {
    auto* jellyfish = dynamic_cast<XEnemyJellyfish*>(enemy.get());
    EXPECT_NE(jellyfish, nullptr);
    return *jellyfish;
}

// Writes a static of XGlobal, not something of the scene. The tests here call it after their
// EnemyScene is set up and before a boomerang is made.
void SetRangSize(int level) { XGlobal::m_statusRang[static_cast<size_t>(XGlobal::RANGSTATUS::SIZE)] = level; }
}  // namespace

TEST(XEnemyJellyfish, CatchesAnOutgoingBoomerangForATimeBySizeAndTheLargestHitsIt) {
    struct Case {
        int size;
        bool bCaught;
        float seconds;
    };
    const Case cases[] = {{0, true, 12.0f}, {1, true, 9.0f}, {2, true, 6.0f}, {3, true, 3.0f}, {4, false, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "size " << c.size);
        EnemyScene scene;
        SetRangSize(c.size);
        auto enemy = MakeKind(scene, ENEMYTYPE::JELLYFISH, {0.0f, 100.0f});
        XEnemyJellyfish& jelly = AsJellyfish(enemy);
        // Placed 30 px under the jellyfish; false makes it an outgoing boomerang, the sort that
        // can be caught.
        auto rang = scene.MakeRang({0.0f, 70.0f}, false);
        // Clears what was played so far, so the count below belongs to this one hit.
        scene.play.ClearSounds();
        // ProcessHit returns true for a hit that does damage and false for a catch.
        EXPECT_EQ(jelly.ProcessHit(*rang), !c.bCaught);
        EXPECT_EQ(jelly.Life(), c.bCaught ? 12 : 12 - 3);
        EXPECT_EQ(scene.play.CountPlayed("Sound/EnemyDamage"), c.bCaught ? 0 : 1);
        EXPECT_EQ(rang->Capturer() == &jelly, c.bCaught);
        EXPECT_EQ(jelly.IsCapturingRang(0), c.bCaught);
        if (!c.bCaught) continue;
        EXPECT_FLOAT_EQ(jelly.CapturingTimer(0), c.seconds);
        EXPECT_EQ(jelly.GetCapturedPos(0), Vector2(0.0f, 80.0f));
        // Held for the size's time, freed in the frame it runs out.
        const int frames = static_cast<int>(c.seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames - 1; ++i) jelly.Update(kFrame);
        EXPECT_TRUE(jelly.IsCapturingRang(0));
        // With 719 updates done, the 720th should end the hold. One more allows for the rounding
        // error of that many subtracted frame times.
        jelly.Update(kFrame);
        jelly.Update(kFrame);
        EXPECT_FALSE(jelly.IsCapturingRang(0));
        enemy->Destroy();
        EXPECT_EQ(rang->Capturer(), nullptr);
    }
}

// The king has 14 life and two spots. The returning boomerang goes first, while both spots are
// free, so that its damage cannot be put down to a lack of room.
TEST(XEnemyJellyfish, KingHoldsTwoTheThirdHitsAndAReturningOneIsNeverCaught) {
    EnemyScene scene;
    SetRangSize(0);
    auto enemy = MakeKind(scene, ENEMYTYPE::JELLYFISH_KING, {0.0f, 100.0f});
    XEnemyJellyfish& king = AsJellyfish(enemy);
    ASSERT_TRUE(king.IsKing());
    auto returning = scene.MakeRang({0.0f, 70.0f}, true);
    // On its way back: damage (3 + 2) and no catch, even with both spots free.
    EXPECT_TRUE(king.ProcessHit(*returning));
    EXPECT_EQ(king.Life(), 14 - 5);
    EXPECT_EQ(returning->Capturer(), nullptr);
    EXPECT_EQ(king.GetAvailableCaptureSpot(), 0);

    auto first = scene.MakeRang({0.0f, 70.0f}, false);
    auto second = scene.MakeRang({0.0f, 70.0f}, false);
    auto third = scene.MakeRang({0.0f, 70.0f}, false);
    EXPECT_FALSE(king.ProcessHit(*first));
    EXPECT_FALSE(king.ProcessHit(*second));
    // Spots are given out from the lowest free number.
    EXPECT_EQ(first->CaptureSpot(), 0);
    EXPECT_EQ(second->CaptureSpot(), 1);
    // The two spots lie 14 px under the king's centre, 5 px to each side, where the plain
    // jellyfish holds its one catch 20 px under its centre.
    EXPECT_EQ(king.GetCapturedPos(0), Vector2(-5.0f, 86.0f));
    EXPECT_EQ(king.GetCapturedPos(1), Vector2(5.0f, 86.0f));
    // -1 means that no spot is free, which is why the third boomerang does damage: 9 - 3 = 6.
    EXPECT_EQ(king.GetAvailableCaptureSpot(), -1);
    EXPECT_TRUE(king.ProcessHit(*third));
    EXPECT_EQ(king.Life(), 14 - 5 - 3);
    EXPECT_EQ(third->Capturer(), nullptr);

    // A boomerang that leaves frees its spot; one destroyed while held leaves no link behind.
    first->LeaveCapturer();
    EXPECT_FALSE(king.IsCapturingRang(0));
    EXPECT_EQ(king.GetAvailableCaptureSpot(), 0);
    second.reset();
    EXPECT_EQ(king.CaptiveAt(1), nullptr);
    enemy->Destroy();
}

TEST(XEnemyJellyfish, ASpotFreesInHiddenOrStandbyButADyingOneKeepsItsCatch) {
    for (int state : {XEnemyBase::HIDDEN, XEnemyBase::STANDBY, XEnemyBase::DEATH}) {
        SCOPED_TRACE(testing::Message() << "state " << state);
        EnemyScene scene;
        SetRangSize(0);
        auto enemy = MakeKind(scene, ENEMYTYPE::JELLYFISH, {0.0f, 100.0f});
        XEnemyJellyfish& jelly = AsJellyfish(enemy);
        auto rang = scene.MakeRang({0.0f, 70.0f}, false);
        ASSERT_FALSE(jelly.ProcessHit(*rang));
        jelly.SetState(state, true);
        jelly.Update(kFrame);
        // A single update in the new state is enough to decide: hidden and standby free the spot,
        // death keeps it.
        EXPECT_EQ(jelly.IsCapturingRang(0), state == XEnemyBase::DEATH);
        if (state == XEnemyBase::DEATH) {
            // The timer runs on through the death show; the catch goes with the jellyfish.
            EXPECT_LT(jelly.CapturingTimer(0), 12.0f);
            // The limit of 40 frames ends the loop even if the death show does not; the state
            // check after it tells the two apart.
            for (int i = 0; i < 40 && jelly.State() != XEnemyBase::HIDDEN; ++i) {
                EXPECT_TRUE(jelly.IsCapturingRang(0));
                jelly.Update(kFrame);
            }
            EXPECT_EQ(jelly.State(), XEnemyBase::HIDDEN);
            // The spot is freed by an update made while hidden, so one more is needed after the
            // state has changed.
            jelly.Update(kFrame);
            EXPECT_FALSE(jelly.IsCapturingRang(0));
        }
        enemy->Destroy();
    }
}

TEST(XEnemyJellyfish, StepsDownAndDriftsTowardTheHerosSide) {
    EnemyScene scene;
    scene.PlaceHero({310.0f, -450.0f});
    auto enemy = MakeKind(scene, ENEMYTYPE::JELLYFISH, {300.0f, 300.0f});
    XEnemyJellyfish& jelly = AsJellyfish(enemy);
    jelly.StartAttack();
    EXPECT_EQ(jelly.AttackState(), XEnemyJellyfish::MOVEDOWN);
    int frames = 0;
    for (; frames < 60 && jelly.AttackState() == XEnemyJellyfish::MOVEDOWN; ++frames) jelly.Update(kFrame);
    // 54 frames are 0.9 s. The loop limit of 60 leaves a little slack and keeps a stuck state from
    // hanging the test.
    EXPECT_NEAR(frames, 54, 1);
    // The first drop is the long one.
    EXPECT_EQ(jelly.AttackState(), XEnemyJellyfish::MOVESIDEWAY);
    // From 300 down to 100: the first drop is 200 px, against 120 px for the later one below.
    EXPECT_FLOAT_EQ(jelly.Pos().y, 100.0f);
    // Left of the hero but without room for 210 px on the right: it drifts left, for 2.1 s.
    EXPECT_FLOAT_EQ(jelly.MoveSideSpeed(), -100.0f);
    EXPECT_FLOAT_EQ(jelly.MoveSideDuration(), 2.1f);
    for (int i = 0; i < 130 && jelly.AttackState() == XEnemyJellyfish::MOVESIDEWAY; ++i) jelly.Update(kFrame);
    EXPECT_EQ(jelly.AttackState(), XEnemyJellyfish::MOVEDOWN);
    EXPECT_NEAR(jelly.Pos().x, 300.0f - 210.0f, 2.0f);
    const float y = jelly.Pos().y;
    for (int i = 0; i < 60 && jelly.AttackState() == XEnemyJellyfish::MOVEDOWN; ++i) jelly.Update(kFrame);
    // Later drops are the short ones.
    EXPECT_NEAR(jelly.Pos().y, y - 120.0f, 1.0f);
    RunAttack(jelly);
    EXPECT_EQ(jelly.State(), XEnemyBase::BACKHOME);
    enemy->Destroy();
}

namespace {
// A jellyfish of a one-slot stage held above the hero, and the game's real boomerang thrown at it
// until it is caught.
struct CaughtRang {
    // The order matters: the formation is added to the emptied stage, Rebuild makes the enemies
    // from it, and only then can EnemyOf find the jellyfish. The hero must be NORMAL before the
    // tap throws. A failed wait is noted in ok, because a constructor cannot use the ASSERT
    // macros; the tests assert it themselves.
    explicit CaughtRang(EnemyScene& scene) {
        SetRangSize(0);
        XFormationInfo* formation = AddHomeFormation(scene.EmptyStage(), ENEMYTYPE::JELLYFISH, {{0, 8}});
        scene.Rebuild();
        jelly = EnemyOf(formation, 0);
        ok = scene.play.StepUntil([&] { return scene.Game().MainChara()->State() == XMainChara::NORMAL; }, 600) > 0;
        jelly->SetState(XEnemyBase::TEST, true);
        jelly->SetPos(scene.Game().MainChara()->Pos().x - 27.0f, -150.0f);
        jelly->Transform();
        scene.play.Tap({0.0f, -450.0f});
        ok = ok && scene.play.StepUntil(
                       [&] {
                           // Remembers the boomerang that reports itself caught, which also ends
                           // the wait.
                           for (const auto& r : scene.Game().RangManager()->BoomerangList())
                               if (r->State() == XBoomerang::CAPTURED) rang = r.get();
                           return rang != nullptr;
                       },
                       120) > 0;
    }
    // Both pointers are borrowed from the game. A Rebuild frees the jellyfish, so jelly must not
    // be used after one.
    XEnemyBase* jelly = nullptr;
    XBoomerang* rang = nullptr;
    bool ok = false;
};
}  // namespace

TEST(XEnemyJellyfish, ACaughtBoomerangFollowsItsSpotAndFliesBackWhenReleased) {
    EnemyScene scene;
    CaughtRang caught(scene);
    ASSERT_TRUE(caught.ok);
    auto* jelly = dynamic_cast<XEnemyJellyfish*>(caught.jelly);
    ASSERT_NE(jelly, nullptr);
    EXPECT_EQ(jelly->Life(), 12);
    scene.play.Step(10);
    EXPECT_EQ(caught.rang->State(), XBoomerang::CAPTURED);
    EXPECT_EQ(caught.rang->Pos(), jelly->GetCapturedPos(0));
    // Killed while holding it: the boomerang stays with the dying jellyfish to the end of the show.
    auto returning = scene.MakeRang(jelly->Pos(), true);
    while (jelly->Life() > 0) jelly->ProcessHit(*returning);
    scene.play.Step();
    ASSERT_EQ(jelly->State(), XEnemyBase::DEATH);
    while (jelly->State() == XEnemyBase::DEATH) {
        EXPECT_EQ(caught.rang->State(), XBoomerang::CAPTURED);
        scene.play.Step();
    }
    // The spot is freed in an update after hiding, so the release is looked for two frames later
    // and not at once.
    scene.play.Step(2);
    EXPECT_NE(caught.rang->State(), XBoomerang::CAPTURED);
    EXPECT_EQ(caught.rang->Capturer(), nullptr);
}

TEST(XEnemyJellyfish, DestroyedWhileHoldingABoomerangItLetsGoFirst) {
    // The stage is rebuilt (a retry, the next stage) with the boomerang still held: the boomerang
    // flies back and never reaches into the freed jellyfish (the sanitizer build checks it).
    EnemyScene scene;
    CaughtRang caught(scene);
    ASSERT_TRUE(caught.ok);
    scene.Rebuild();
    // Checked before any further step: the link has to be gone as soon as Rebuild returns, or the
    // boomerang's next update would follow a dead pointer.
    EXPECT_EQ(caught.rang->Capturer(), nullptr);
    scene.play.Step();
    EXPECT_EQ(caught.rang->State(), XBoomerang::HITRETURN);
    scene.play.Step(120);
    EXPECT_NE(caught.rang->State(), XBoomerang::CAPTURED);
}

TEST(XEnemyJellyfish, AnEnemyObjectThatGoesWithoutDestroyLetsGoAsWell) {
    EnemyScene other;
    SetRangSize(0);
    auto enemy = MakeKind(other, ENEMYTYPE::JELLYFISH, {0.0f, 100.0f});
    auto rang = other.MakeRang({0.0f, 70.0f}, false);
    ASSERT_FALSE(enemy->ProcessHit(*rang));
    // No Destroy comes first, so the destructor alone has to clear the boomerang's link.
    enemy.reset();
    EXPECT_EQ(rang->Capturer(), nullptr);
}
