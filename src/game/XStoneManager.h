#pragma once
#include <memory>
#include <vector>

#include "platform/Vector2.h"

class JSceneManager;
class XStone;

// The Game scene's fixed pool of gems and hearts (XGlobal::MAX_STONES). It hands out one pickup
// per drop, searching round from where the last search ended, and says whether all are hidden
// (part of the stage-clear condition).
class XStoneManager {
public:
    explicit XStoneManager(JSceneManager* sceneManager);
    ~XStoneManager();
    XStoneManager(const XStoneManager&) = delete;
    XStoneManager& operator=(const XStoneManager&) = delete;

    void Create();
    void Destroy();
    void Update(float deltaTime);
    // Hides every pickup.
    void Reset();
    // As of the last Update or Reset: a pickup waiting, falling or being pulled keeps it false.
    bool AllHidden() const { return m_bAllHidden; }

    // The started pickup, or null (reported) when all are in play; the drop is then lost.
    XStone* CreateStone(int type, Vector2 pos, Vector2 dir, float delayTimer);
    XStone* CreateHeart(Vector2 pos, Vector2 dir);

    const std::vector<std::unique_ptr<XStone>>& StoneList() const { return m_stoneList; }
    int StoneIndex() const { return m_stoneIndex; }
    JSceneManager* SceneManager() const { return m_sceneManagerRef; }

private:
    JSceneManager* m_sceneManagerRef;
    int m_stoneIndex = 0;
    std::vector<std::unique_ptr<XStone>> m_stoneList;
    bool m_bAllHidden = true;
};
