#pragma once
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "database/XDatabase.h"
#include "database/XEnemyInfo.h"
#include "database/XEpisodeInfo.h"
#include "database/XFormationInfo.h"
#include "database/XStageInfo.h"
#include "database/XWaveInfo.h"
#include "enemies/XEnemyManager.h"
#include "enemies/XEnemyStarfish.h"
#include "game/XBoomerang.h"
#include "game/XMainChara.h"
#include "game/XStone.h"
#include "game/XStoneManager.h"
#include "global/XGlobal.h"
#include "hud/XGameHUDManager.h"
#include "hud/XGameHUDPopupManager.h"
#include "hud/XPopupNumber.h"
#include "play/XGameManager.h"
#include "support/PlayFixture.h"

constexpr float kFrame = PlayFixture::FRAME;

inline PlayOptions InMode(XGlobal::GAMEMODE mode, uint64_t seed = 1) {
    PlayOptions options;
    options.mode = mode;
    options.seed = seed;
    return options;
}

// A boomerang-like object for hits driven by the test: the boomerang's position, state and
// collision circle, without its flight or its pictures.
class TestRang : public XBoomerang {
public:
    using XBoomerang::XBoomerang;
    void StateEnter() override {}
    void StateExit() override {}
    void StateUpdate(float /*deltaTime*/) override {}
    void Transform() override { JScreenObj::Transform(); }
    void Show(bool bShow) override { JScreenObj::Show(bShow); }
    void Update(float deltaTime) override { JScreenObj::Update(deltaTime); }
};

// The starfish with the few values a test sets directly.
class TestEnemy : public XEnemyStarfish {
public:
    using XEnemyStarfish::XEnemyStarfish;
    void SetLife(int life) { m_life = m_iniLife = life; }
    void SetStones(const std::array<int, XEnemyKind::NUM_STONETYPES>& counts) { GenerateDropStoneList(counts); }
};

// The Game scene of a play fixture, with the enemies driven by the test: the scene itself is not
// stepped, so nothing but the test's own calls moves the enemies, the hero or the random source.
class EnemyScene {
public:
    explicit EnemyScene(PlayOptions options = {}) : play(options) {}

    XGameManager& Game() { return play.Game(); }
    XEnemyManager& Manager() { return *Game().EnemyManager(); }
    XEpisodeInfo& Episode() { return *Game().EpisodeInfo(); }
    XStageInfo& Stage() { return *Game().StageInfo(); }
    XStoneManager& Stones() { return *Game().StoneManager(); }
    int Score() { return Game().GameHUDManager()->HUDScore()->GetScore(); }
    // The pickups handed out so far and not yet gone, in pool order, which is drop order while
    // the scene is not stepped (a fresh pool hands out from its first place on).
    struct Drop {
        int type;
        Vector2 dir;
        float delay;
    };
    std::vector<Drop> Drops() {
        std::vector<Drop> drops;
        for (const auto& stone : Stones().StoneList())
            if (stone->State() != XStone::HIDDEN)
                drops.push_back({stone->Type(), stone->MoveVector().Normalized(), stone->DelayTimer()});
        return drops;
    }
    // The newest number of the HUD's pop-up column (0 and no bonus while the column is empty);
    // a bonus is told by its colour.
    const XPopupNumber* LastPopup() {
        const XGameHUDPopupManager& column = *Game().GameHUDManager()->HUDPopupManager();
        return column.SlotList().empty() ? nullptr : column.Popup(column.SlotList().back());
    }
    int LastPopupValue() {
        const XPopupNumber* popup = LastPopup();
        return popup ? static_cast<int>(popup->GetNumber()) : 0;
    }
    bool LastPopupBonus() {
        const XPopupNumber* popup = LastPopup();
        return popup && popup->GetTextColor().r == XGlobal::COLOR_BONUS.r &&
               popup->GetTextColor().g == XGlobal::COLOR_BONUS.g && popup->GetTextColor().b == XGlobal::COLOR_BONUS.b;
    }

    // The current stage without waves; tests add their own and rebuild.
    XStageInfo& EmptyStage() {
        Manager().Destroy();
        Stage().m_waveList.clear();
        return Stage();
    }
    void Rebuild() { Game().BuildEnemies(); }
    void UpdateManager(int frames = 1) {
        for (int i = 0; i < frames; ++i) Manager().Update(kFrame);
    }

    // A lone enemy of that kind made for the slot, playing in the scene's stage (the scene's
    // manager does not list it).
    std::unique_ptr<TestEnemy> MakeEnemy(XEnemyInfo* slot, ENEMYTYPE kind = ENEMYTYPE::STARFISH) {
        auto enemy = std::make_unique<TestEnemy>(&Game(), kind);
        enemy->CreateEnemy(slot, &Manager());
        enemy->SetDrawLayer(400);
        enemy->SetState(XEnemyBase::STANDBY, true);
        return enemy;
    }

    // A boomerang-like object with the boomerang's collision circle.
    std::unique_ptr<XBoomerang> MakeRang(Vector2 pos, bool bReturning) {
        auto rang = std::make_unique<TestRang>(&Game());
        rang->AddCollideCircle({0.0f, 0.0f}, XBoomerang::COLLIDE_RADIUS);
        rang->SetPos(pos);
        rang->SetState(bReturning ? XBoomerang::RETURN : XBoomerang::THROW, true);
        rang->Transform();
        return rang;
    }

    void PlaceHero(Vector2 pos) {
        Game().MainChara()->SetPos(pos);
        Game().MainChara()->Transform();
    }

    PlayFixture play;
};

// A home formation in its own wave, one slot per map cell.
inline XFormationInfo* AddHomeFormation(XStageInfo& stage, ENEMYTYPE type, std::initializer_list<JIntVector2> cells,
                                        float startDelayExtra = 0.0f) {
    XWaveInfo* wave = XDatabase::AddWave(&stage, 0.0f);
    XFormationInfo* formation = XDatabase::AddFormationHome(wave, startDelayExtra);
    for (JIntVector2 cell : cells) XDatabase::AddEnemy(formation, type, cell);
    return formation;
}

// A fly-away formation in its own wave on the first path of the top group.
inline XFormationInfo* AddFlyFormation(XStageInfo& stage, int count, float speed = 300.0f, float gap = 88.0f,
                                       ENEMYTYPE type = ENEMYTYPE::STARFISH) {
    XWaveInfo* wave = XDatabase::AddWave(&stage, 0.0f);
    XFormationInfo* formation =
        XDatabase::AddFormationFly(wave, 0.0f, ENTRYTYPE::TOP, 0, 0, FLAG::NONE, speed, gap);
    for (int i = 0; i < count; ++i) XDatabase::AddEnemy(formation, type);
    return formation;
}

inline XEnemyBase* EnemyOf(XFormationInfo* formation, int index) {
    return formation->m_enemyList[static_cast<size_t>(index)]->m_enemyRef;
}

// Scripted throws for whole-stage runs while the boomerangs are driven by the test: every
// `period` frames, enemies a boomerang could hit inside the screen are hit from just below
// (all of them, or only the lowest one).
class HitScript {
public:
    HitScript(int period, bool bAll) : m_period(period), m_bAll(bAll) {}

    // After a frame of the scene; returns the hits made.
    int AfterFrame(XGameManager& game) {
        if (++m_frame % m_period != 0) return 0;
        if (!m_rang) m_rang = std::make_unique<TestRang>(&game);
        XEnemyBase* lowest = nullptr;
        int hits = 0;
        for (XEnemyBase* enemy : game.EnemyManager()->EnemyList()) {
            if (!Hittable(*enemy)) continue;
            if (m_bAll) {
                Hit(*enemy);
                ++hits;
            } else if (!lowest || enemy->Pos().y < lowest->Pos().y) {
                lowest = enemy;
            }
        }
        if (lowest) {
            Hit(*lowest);
            ++hits;
        }
        return hits;
    }

private:
    static bool Hittable(const XEnemyBase& enemy) {
        const int s = enemy.State();
        if (s == XEnemyBase::HIDDEN || s == XEnemyBase::STANDBY || s == XEnemyBase::DEATH || enemy.Life() <= 0)
            return false;
        return enemy.Pos().x > -320.0f && enemy.Pos().x < 320.0f && enemy.Pos().y > -560.0f && enemy.Pos().y < 560.0f;
    }
    void Hit(XEnemyBase& enemy) {
        m_rang->SetPos(enemy.Pos() - Vector2(0.0f, 30.0f));
        m_rang->SetState(XBoomerang::THROW, true);
        enemy.ProcessHit(*m_rang);
    }

    int m_period;
    bool m_bAll;
    int m_frame = 0;
    std::unique_ptr<XBoomerang> m_rang;
};
