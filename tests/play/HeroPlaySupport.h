#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/JScreenObj.h"
#include "game/XBoomerang.h"
#include "game/XControlBar.h"
#include "game/XMainChara.h"
#include "game/XRangCapturer.h"
#include "game/XRangManager.h"
#include "game/XRangTarget.h"
#include "game/XStoneManager.h"
#include "play/XGameManager.h"
#include "support/PlayFixture.h"

// Shared pieces of the hero, boomerang and gem tests: small stand-in targets and obstacles the
// tests put into the collision lists, and the steps that bring the hero to where a test needs it.

// A round obstacle that hits the hero when it overlaps it.
class TestObstacle : public JScreenObj {
public:
    TestObstacle(JSceneManager* scene, Vector2 pos, float radius = 20.0f) : JScreenObj(scene) {
        AddCollideCircle(Vector2(0.0f, 0.0f), radius);
        SetPos(pos);
        Transform();
    }
};

// A boomerang target that answers with a fixed result and writes down every call.
class TestTarget : public XRangTarget {
public:
    struct Call {
        std::string name;
        bool bReturning = false;
        int rangIndex = -1;
    };

    TestTarget(JSceneManager* scene, std::string name, Vector2 pos, bool bResult, std::vector<Call>* log,
               float radius = 20.0f)
        : m_obj(scene, pos, radius), m_name(std::move(name)), m_bResult(bResult), m_log(log) {}

    bool ProcessHit(XBoomerang& boomerang) override {
        if (m_log) m_log->push_back({m_name, boomerang.IsReturning(), boomerang.RangIndex()});
        return m_bResult;
    }
    JScreenObj& RangTargetObj() override { return m_obj; }
    void MoveTo(Vector2 pos) {
        m_obj.SetPos(pos);
        m_obj.Transform();
    }

private:
    TestObstacle m_obj;
    std::string m_name;
    bool m_bResult;
    std::vector<Call>* m_log;
};

// A one-spot capturer that catches a boomerang on its way out, like the jellyfish.
class TestCapturer : public XRangTarget, public XRangCapturer {
public:
    TestCapturer(JSceneManager* scene, Vector2 pos) : m_obj(scene, pos, 24.0f) {}
    ~TestCapturer() override { ReleaseCaptives(); }

    bool ProcessHit(XBoomerang& boomerang) override {
        if (boomerang.State() != XBoomerang::THROW || m_bCapturing) return true;
        m_bCapturing = true;
        boomerang.CapturedBy(*this, 0);
        return false;
    }
    JScreenObj& RangTargetObj() override { return m_obj; }
    bool IsCapturingRang(int spot) const override { return spot == 0 && m_bCapturing; }
    Vector2 GetCapturedPos(int /*spot*/) const override { return m_obj.PosFinal() + Vector2(0.0f, -20.0f); }
    float GetCapturerRotFinal() const override { return 0.0f; }
    void SetCapturingRang(int spot, bool bCapturing) override {
        if (spot == 0) m_bCapturing = bCapturing;
        ++m_numSetCalls;
    }

    bool Capturing() const { return m_bCapturing; }
    int NumSetCalls() const { return m_numSetCalls; }

private:
    TestObstacle m_obj;
    bool m_bCapturing = false;
    int m_numSetCalls = 0;
};

inline XMainChara& Hero(PlayFixture& f) { return *f.Game().MainChara(); }
inline XRangManager& Rangs(PlayFixture& f) { return *f.Game().RangManager(); }
inline XBoomerang& Rang(PlayFixture& f, int i) { return *Rangs(f).Boomerang(i); }
inline XControlBar& Bar(PlayFixture& f) { return *f.Game().ControlBar(); }
inline XStoneManager& Stones(PlayFixture& f) { return *f.Game().StoneManager(); }

// Steps until the hero flies normally (fade-in and the 3 s climb) and the strip answers (the
// scene enables it after the frame's HUD update, so two frames later); false when it never does.
inline bool StepUntilHeroNormal(PlayFixture& f) {
    if (f.StepUntil([&] { return Hero(f).State() == XMainChara::NORMAL; }, 60 * 10) < 0) return false;
    f.Step(2);
    return Hero(f).State() == XMainChara::NORMAL;
}

// Steps until the hero flies normally and is no longer invincible.
inline bool StepUntilHeroVulnerable(PlayFixture& f) {
    return f.StepUntil([&] { return Hero(f).State() == XMainChara::NORMAL && Hero(f).InvincibleTimer() <= 0.0f; },
                       60 * 10) > 0;
}

// A tap on the strip at that x, below the hero; the tap is seen in the frame the touch ends.
inline void TapStrip(PlayFixture& f, float x = 0.0f) {
    f.Tap(Vector2(x, -450.0f));
    f.Step();
}

// A gem waiting out a long delay keeps the stage from being cleared, so the collision lists the
// test fills are not rebuilt under it.
inline void HoldStageOpen(PlayFixture& f) {
    Stones(f).CreateStone(0, Vector2(0.0f, 0.0f), Vector2(0.0f, 0.0f), 1.0e6f);
}
