/*
 * Starts particles through the manager's Create functions and checks the pools behind them: their
 * sizes, whose turn is next, how long a particle shows and what a restart resets or keeps. A pool
 * hands out its particles in index order and comes round to the first again, whether or not that
 * one has finished. Time passes only through the manager's Update, so the tests control a
 * particle's age by the number of frames they run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "framework/JTools.h"
#include "game/XGameLayers.h"
#include "game/XParticle.h"
#include "game/XParticleManager.h"
#include "support/LogCapture.h"
#include "support/SpriteTestScene.h"

namespace {
constexpr float FRAME = 1.0f / 60.0f;
using POOL = XParticleManager::POOL;

class ParticleTest : public ::testing::Test {
protected:
    ParticleTest() {
        // A fixed seed makes any random choice come out the same in every run.
        JTools::SetSeed(7);
        scene.AddLayer(XGameLayers::PARTICLE_FRONT, 1024, 1024);
        particles.Create();
    }
    void Run(float seconds) {
        // Rounded rather than cut off, because the float division can land just under a whole
        // number: 0.2 s has to give 12 frames, not 11.
        for (int i = 0; i < static_cast<int>(std::lround(seconds / FRAME)); ++i) particles.Update(FRAME);
    }

    SpriteTestScene scene;
    XParticleManager particles{scene.manager()};
};

// One row for each pool whose Create function starts a single particle, so the same checks can run
// over them all. The gem flash is left out because it starts four at a time and has its own test.
// The report must match the logged text, and the duration is in seconds.
struct Kind {
    POOL pool;
    int size;
    const char* report;
    float duration;
    std::function<XParticle*(XParticleManager&)> start;
};

const Kind kKinds[] = {
    {POOL::RANGFLASH, 8, "[ERROR] Overwriting XParticleRangFlash", 0.18f,
     [](XParticleManager& m) { return m.CreateRangFlash({0, 0}); }},
    {POOL::RANGHITFLASH, 8, "[ERROR] Overwriting XParticleRangHitFlash", 0.18f,
     [](XParticleManager& m) { return m.CreateRangHitFlash({0, 0}); }},
    {POOL::CRITICALFLASH, 8, "[ERROR] Overwriting XParticleCriticalFlash", 0.35f,
     [](XParticleManager& m) { return m.CreateCriticalFlash({0, 0}, 2.2f); }},
    {POOL::GUNSHOTFLASH, 10, "[ERROR] Overwriting XParticleGunShotFlash", 0.25f,
     [](XParticleManager& m) { return m.CreateGunShotFlash({0, 0}, 1.0f); }},
    {POOL::FIREBALLEXP, 10, "[ERROR] Overwriting XParticleFireballExp", 0.8f,
     [](XParticleManager& m) { return m.CreateFireballExp({0, 0}, 1.0f); }},
    {POOL::FIRERINGEXP, 10, "[ERROR] Overwriting XParticleFireRingExp", 0.8f,
     [](XParticleManager& m) { return m.CreateFireRingExp({0, 0}, 1.0f); }},
    {POOL::EXPLOSION, 32, "[ERROR] Overwriting XParticleExplosion", 1.1f,
     [](XParticleManager& m) { return m.CreateExplosion({0, 0}, 1.0f, false); }},
    {POOL::EXPFLASH, 30, "[ERROR] Overwriting XParticleExpFlash", 0.6f,
     [](XParticleManager& m) { return m.CreateExpFlash({0, 0}, 1.0f); }},
};
}  // namespace

TEST_F(ParticleTest, NinePoolsOf136HiddenParticlesAreBuiltOnce) {
    // In the order of the POOL values, as the loop index is cast to one. They add up to 136, and
    // that is also the number of quads the layer must hold.
    const int sizes[] = {8, 8, 8, 10, 10, 10, 32, 30, 20};
    for (int pool = 0; pool < POOL::NUM_POOLS; ++pool) {
        EXPECT_EQ(particles.PoolSize(static_cast<POOL>(pool)), sizes[pool]) << "pool " << pool;
        for (int i = 0; i < sizes[pool]; ++i) EXPECT_FALSE(particles.Particle(static_cast<POOL>(pool), i)->Shown());
    }
    EXPECT_EQ(particles.NumParticles(), 136);
    EXPECT_EQ(scene.Layer(XGameLayers::PARTICLE_FRONT)->QuadCount(), 136u);
    particles.Destroy();
    EXPECT_EQ(scene.Layer(XGameLayers::PARTICLE_FRONT)->QuadCount(), 0u);
    EXPECT_EQ(particles.CreateExplosion({0, 0}, 1.0f, false), nullptr) << "an emptied pool hands out nothing";
}

// The turn comes round in index order; the one still playing is reported and restarted.
TEST_F(ParticleTest, AFullPoolRestartsItsOldestParticleWithAReport) {
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.report);
        LogCapture log;
        XParticle* first = kind.start(particles);
        // With the first start above, this uses each slot once: for a pool of 8 the index runs to
        // 7 and wraps to 0. No frame is run, so the next start meets a particle that is still
        // playing.
        for (int i = 1; i < kind.size; ++i) kind.start(particles);
        EXPECT_EQ(log.CountContaining("Overwriting"), 0) << "a pool's own size never overwrites";
        EXPECT_EQ(particles.PoolIndex(kind.pool), 0);
        XParticle* again = kind.start(particles);
        EXPECT_EQ(again, first);
        EXPECT_EQ(log.Count(kind.report), 1);
        EXPECT_EQ(particles.PoolIndex(kind.pool), 1) << "the index moves on before the shown test";
        EXPECT_TRUE(again->Shown());
    }
}

TEST_F(ParticleTest, EachKindHidesAfterItsDuration) {
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.report);
        particles.Reset();
        XParticle* p = kind.start(particles);
        // Stops about three frames short and then goes one past the end. A flash of 0.18 s lasts
        // 10.8 frames: it still shows after 8 and must be hidden after 12.
        Run(kind.duration - 3 * FRAME);
        EXPECT_TRUE(p->Shown());
        Run(4 * FRAME);
        EXPECT_FALSE(p->Shown());
    }
}

TEST_F(ParticleTest, ASlowExplosionPlaysTwiceAsLong) {
    XParticle* slow = particles.CreateExplosion({0, 0}, 1.0f, true);
    XParticle* fast = particles.CreateExplosion({0, 0}, 1.0f, false);
    // The fast one ends at 1.1 s and the slow one at 2.2 s. The stops at 1.2, 2.15 and 2.25 s fall
    // between and around those two ends.
    Run(1.2f);
    EXPECT_FALSE(fast->Shown());
    EXPECT_TRUE(slow->Shown());
    Run(0.95f);
    EXPECT_TRUE(slow->Shown());
    Run(0.1f);
    EXPECT_FALSE(slow->Shown());
}

// The boss death show: one explosion every 0.05 s, each 1.1 s long, keeps about 22 busy.
TEST_F(ParticleTest, TheBossDeathShowsRateNeverOverwrites) {
    LogCapture log;
    // 200 frames start 67 explosions, two full rounds of the 32 slots and more. A slot's turn
    // comes again after 32 x 0.05 = 1.6 s, which is later than the 1.1 s its explosion lasts.
    for (int i = 0; i < 200; ++i) {
        if (i % 3 == 0) particles.CreateExplosion({0, 0}, 1.0f, false);
        particles.Update(FRAME);
    }
    EXPECT_EQ(log.CountContaining("Overwriting"), 0);
}

TEST_F(ParticleTest, AGemFlashStartsFourSparklesFanningOutUpward) {
    const Vector2 pos{100.0f, -50.0f};
    particles.CreateGemFlash(pos, Color(1.0f, 0.0f, 0.5f));
    EXPECT_EQ(particles.PoolIndex(POOL::GEMFLASH), 4);
    // The sparkles must have moved away from pos before a direction can be read from them; they
    // stand 36 degrees apart.
    Run(0.2f);
    const float angles[] = {54.0f, 18.0f, -18.0f, -54.0f};
    for (int k = 0; k < 4; ++k) {
        const XParticle* p = particles.Particle(POOL::GEMFLASH, k);
        ASSERT_TRUE(p->Shown());
        EXPECT_NEAR(JTools::ConvertDirToRot(p->Pos() - pos), angles[k], 0.01f) << "sparkle " << k;
        EXPECT_EQ(p->GetColor(), Color(1.0f, 0.0f, 0.5f));
    }
    EXPECT_FALSE(particles.Particle(POOL::GEMFLASH, 4)->Shown());
    Run(0.3f);
    const XParticle* p = particles.Particle(POOL::GEMFLASH, 0);
    EXPECT_FALSE(p->Shown());
    // A hidden sparkle keeps its last position, so the full distance can still be measured after
    // the flight.
    EXPECT_NEAR((p->Pos() - pos).Magnitude(), 64.0f, 0.5f) << "it ends 64 px out";
    particles.CreateGemFlash(pos, Color::white());
    EXPECT_EQ(particles.PoolIndex(POOL::GEMFLASH), 8);
}

TEST_F(ParticleTest, RangFlashesForceScaleOneAndTheExperienceFlashKeepsItsRotation) {
    XParticle* flash = particles.CreateRangFlash({0, 0});
    flash->SetScale(3.0f);
    // Seven more starts use up the pool of 8, so the next one gets the first flash back with the
    // scale of 3 still on it. The restart has to undo that.
    for (int i = 1; i < 8; ++i) particles.CreateRangFlash({0, 0});
    ASSERT_EQ(particles.CreateRangFlash({0, 0}), flash);
    EXPECT_EQ(flash->Scale(), Vector2(1.0f, 1.0f));
    EXPECT_EQ(flash->ScaleOffset(), Vector2(0.2f, 0.2f));

    XParticle* critical = particles.CreateCriticalFlash({0, 0}, 2.2f);
    EXPECT_EQ(critical->Scale(), Vector2(2.2f, 2.2f));

    XParticle* exp = particles.CreateExpFlash({0, 0}, 1.0f);
    EXPECT_FLOAT_EQ(exp->Rot(), 0.0f);
    // A mark to recognise after the pool has gone round: the restart must not set the rotation
    // back to 0.
    exp->SetRotation(30.0f);
    EXPECT_EQ(exp->GetColor(), Color(0.8f, 0.6f, 0.4f));
    for (int i = 1; i < 30; ++i) particles.CreateExpFlash({0, 0}, 1.0f);
    ASSERT_EQ(particles.CreateExpFlash({0, 0}, 1.0f), exp);
    EXPECT_FLOAT_EQ(exp->Rot(), 30.0f);
    EXPECT_EQ(exp->ScaleOffset(), Vector2(0.0f, 0.0f));
}

TEST_F(ParticleTest, ResetHidesEverythingAndKeepsTheTurns) {
    for (int i = 0; i < 5; ++i) particles.CreateExplosion({0, 0}, 1.0f, false);
    particles.CreateGemFlash({0, 0}, Color::white());
    particles.Reset();
    for (int pool = 0; pool < POOL::NUM_POOLS; ++pool)
        for (int i = 0; i < particles.PoolSize(static_cast<POOL>(pool)); ++i)
            EXPECT_FALSE(particles.Particle(static_cast<POOL>(pool), i)->Shown());
    // A turn that went back to 0 would show here; after Reset the next explosion takes slot 5, not
    // slot 0.
    EXPECT_EQ(particles.PoolIndex(POOL::EXPLOSION), 5);
    EXPECT_EQ(particles.PoolIndex(POOL::GEMFLASH), 4);
    // Particles stand still while the scene does not update them.
    XParticle* p = particles.CreateExplosion({0, 0}, 1.0f, false);
    // 600 frames of the scene alone, far beyond the 66 an explosion lasts, do not age it.
    for (int i = 0; i < 600; ++i) scene.EndFrame();
    EXPECT_TRUE(p->Shown());
}
