#include "bosses/XBossManager.h"

#include <string>

#include "bosses/XBossCentipede.h"
#include "bosses/XBossMoth.h"
#include "bosses/XBossMudCrab.h"
#include "bosses/XBossShark.h"
#include "bosses/XBossTurbanShell.h"
#include "database/XStageInfo.h"
#include "framework/JSceneManager.h"
#include "game/XGameContext.h"

namespace {
// The boss class of each type; a type not here has no boss, and its stage clears as soon as its
// enemies are gone.
struct BossClass {
    int type;
    std::unique_ptr<XBossBase> (*make)(JSceneManager* sceneManager);
};

template <class T>
std::unique_ptr<XBossBase> Make(JSceneManager* sceneManager) {
    return std::make_unique<T>(sceneManager);
}

constexpr BossClass BOSS_CLASSES[] = {
    {XBossManagerTypes::CENTIPEDE, &Make<XBossCentipede>},
    {XBossManagerTypes::MOTH, &Make<XBossMoth>},
    {XBossManagerTypes::SHARK, &Make<XBossShark>},
    {XBossManagerTypes::MUDCRAB, &Make<XBossMudCrab>},
    {XBossManagerTypes::TURBANSHELL, &Make<XBossTurbanShell>},
};
}  // namespace

XStageInfo* XBossManager::StageInfo() const {
    XGameContext* game = XGameContext::Of(m_sceneManagerRef);
    return game ? game->StageInfo() : nullptr;
}

XEpisodeInfo* XBossManager::EpisodeInfo() const {
    XGameContext* game = XGameContext::Of(m_sceneManagerRef);
    return game ? game->EpisodeInfo() : nullptr;
}

std::unique_ptr<XBossBase> XBossManager::CreateBoss(int bossType) {
    for (const BossClass& row : BOSS_CLASSES) {
        if (row.type != bossType) continue;
        std::unique_ptr<XBossBase> boss = row.make(m_sceneManagerRef);
        boss->Create();
        return boss;
    }
    return nullptr;
}

void XBossManager::Create() {
    // A boss left over would keep its parts and sounds; the stage's build releases it first, and
    // so does a second Create.
    Destroy();
    const XStageInfo* stage = StageInfo();
    if (!stage) return;
    m_boss = CreateBoss(stage->m_bossType);
    if (!m_boss) return;
    m_boss->SetState(XBossBase::WARNING, true);
    if (m_sceneManagerRef)
        m_sceneManagerRef->DebugOutput("Boss: Life=" + std::to_string(m_boss->IniLife()) +
                                       ", Exp=" + std::to_string(m_boss->TotalExp()) +
                                       ", Gems=" + std::to_string(m_boss->NumStones()));
}

void XBossManager::Destroy() {
    if (!m_boss) return;
    if (m_boss->State() != -1) m_boss->SetState(-1, true);
    m_boss->Destroy();
    m_boss.reset();
}

void XBossManager::Update(float deltaTime) {
    if (m_boss) m_boss->Update(deltaTime);
}
