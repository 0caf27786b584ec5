/*
 * Owns a fixed pool of stones and reuses them by state: one in HIDDEN is free, any other is in
 * use. CreateStone searches on from a rotating index, and a stone frees itself by returning to
 * HIDDEN, so there is no release call.
 */
#include "game/XStoneManager.h"

#include "framework/JSceneManager.h"
#include "game/XGameLayers.h"
#include "game/XStone.h"
#include "global/XGlobal.h"

XStoneManager::XStoneManager(JSceneManager* sceneManager) : m_sceneManagerRef(sceneManager) {}

XStoneManager::~XStoneManager() { Destroy(); }

void XStoneManager::Create() {
    for (int i = 0; i < XGlobal::MAX_STONES; ++i) {
        auto stone = std::make_unique<XStone>(m_sceneManagerRef);
        stone->Create(XGameLayers::GAMECHARA);
        m_stoneList.push_back(std::move(stone));
    }
    m_bAllHidden = true;
}

void XStoneManager::Destroy() {
    for (auto& stone : m_stoneList) stone->Destroy();
    m_stoneList.clear();
    // The index must restart with the list, or it could point past the end of a newly built one.
    m_stoneIndex = 0;
}

void XStoneManager::Update(float deltaTime) {
    // Assumed true and cleared by the first stone found in use, so it is worked out afresh on each
    // update.
    m_bAllHidden = true;
    for (auto& stone : m_stoneList) {
        stone->Update(deltaTime);
        if (stone->State() != XStone::HIDDEN) m_bAllHidden = false;
    }
}

void XStoneManager::Reset() {
    m_bAllHidden = true;
    for (auto& stone : m_stoneList) stone->SetState(XStone::HIDDEN, true);
}

XStone* XStoneManager::CreateStone(int type, Vector2 pos, Vector2 dir, float delayTimer) {
    const int count = static_cast<int>(m_stoneList.size());
    // Tries each stone once at most. An empty pool skips the loop, and with it the modulo by zero.
    for (int tries = 0; tries < count; ++tries) {
        XStone* stone = m_stoneList[static_cast<size_t>(m_stoneIndex)].get();
        if (stone->State() == XStone::HIDDEN) {
            // The index stays on the stone just started; the next call finds it busy and steps on.
            stone->Start(type, pos, dir, delayTimer);
            // A refused type leaves it hidden, and nothing was handed out.
            return stone->State() == XStone::HIDDEN ? nullptr : stone;
        }
        m_stoneIndex = (m_stoneIndex + 1) % count;
    }
    if (m_sceneManagerRef) m_sceneManagerRef->DebugOutput("[ERROR] No available XStone");
    return nullptr;
}

XStone* XStoneManager::CreateHeart(Vector2 pos, Vector2 dir) { return CreateStone(XStone::TYPE_HEART, pos, dir, 0.0f); }
