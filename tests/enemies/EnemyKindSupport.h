#pragma once
#include <functional>
#include <memory>
#include <stdexcept>

#include "EnemyTestSupport.h"

// One enemy of a type as the manager makes it for a home slot at cell, in STANDBY, destroyed with
// the holder. The manager does not list it, so only the test's own calls move it.
class KindUnderTest {
public:
    KindUnderTest(EnemyScene& scene, ENEMYTYPE type, JIntVector2 cell = {0, 8}) : m_scene(scene) {
        XFormationInfo* formation = AddHomeFormation(scene.Stage(), type, {cell});
        m_enemy = scene.Manager().CreateEnemy(formation->m_enemyList[0].get());
        m_enemy->SetDrawLayer(400);
        m_enemy->SetState(XEnemyBase::STANDBY, true);
    }
    ~KindUnderTest() { m_enemy->Destroy(); }
    KindUnderTest(const KindUnderTest&) = delete;
    KindUnderTest& operator=(const KindUnderTest&) = delete;

    XEnemyBase& operator*() { return *m_enemy; }
    XEnemyBase* operator->() { return m_enemy.get(); }
    template <class T>
    T& As() {
        T* kind = dynamic_cast<T*>(m_enemy.get());
        if (!kind) throw std::logic_error("the manager made another class");
        return *kind;
    }

    // At pos in `from` (HOME by default), then into its attack.
    void AttackFrom(Vector2 pos, XEnemyBase::STATE from = XEnemyBase::HOME) {
        Place(pos, from);
        m_enemy->StartAttack();
    }
    void Place(Vector2 pos, XEnemyBase::STATE state) {
        m_enemy->SetState(state, true);
        m_enemy->SetPos(pos);
        m_enemy->Transform();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) m_enemy->Update(kFrame);
    }
    // Frames stepped until the condition held after a frame, or -1 within maxFrames.
    int StepUntil(const std::function<bool()>& condition, int maxFrames = 60 * 30) {
        for (int i = 1; i <= maxFrames; ++i) {
            m_enemy->Update(kFrame);
            if (condition()) return i;
        }
        return -1;
    }
    int StepUntilAttackState(int attackState, int maxFrames = 60 * 30) {
        return StepUntil([&] { return m_enemy->AttackState() == attackState; }, maxFrames);
    }
    // A hit by a boomerang at pos.
    bool HitFrom(Vector2 pos, bool bReturning = false) {
        auto rang = m_scene.MakeRang(pos, bReturning);
        return m_enemy->ProcessHit(*rang);
    }

private:
    EnemyScene& m_scene;
    std::unique_ptr<XEnemyBase> m_enemy;
};
