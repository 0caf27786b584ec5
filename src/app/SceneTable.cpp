#include "app/SceneTable.h"

#include "app/PlaceholderScene.h"
#include "app/SceneLayers.h"
#include "global/XGlobal.h"
#include "play/XGameManager.h"
#include "title/XTitleManager.h"

namespace {
std::unique_ptr<HostSceneComponent> BuildGame(Host& host) {
    host.CreateMainCamera();
    SceneLayers::CreateLayers(host, SceneLayers::GAME_SCENE);
    // Until the logo and title scenes are built the run starts here: the first Game scene of a
    // run plays stage 1 of episode 1 in the role-playing mode, without the tutorial.
    if (!XGlobal::m_bInitialized) {
        XGlobal::Initialize();
        XGlobal::m_gameMode = XGlobal::GAMEMODE::RPG_MODE;
        XGlobal::m_episode = 0;
        XGlobal::m_stage = 0;
        XGlobal::m_bShowTutorial = false;
    }
    return std::make_unique<XGameManager>();
}

std::unique_ptr<HostSceneComponent> BuildTitle(Host& host) {
    host.CreateMainCamera();
    SceneLayers::CreateLayers(host, SceneLayers::TITLE_SCENE);
    return std::make_unique<XTitleManager>();
}
}  // namespace

SceneTable SceneTable::Game() {
    SceneTable table;
    // The Game scene comes first until the logo scene takes its place.
    table.Add(XGameManager::SCENE_NAME, &BuildGame);
    table.Add(XTitleManager::SCENE_NAME, &BuildTitle);
    table.Add(PlaceholderScene::NAME, &PlaceholderScene::Build);
    return table;
}

bool SceneTable::Add(std::string name, Host::SceneBuilder builder) {
    if (name.empty() || !builder) return false;
    for (const Entry& e : m_entries)
        if (e.name == name) return false;
    m_entries.push_back({std::move(name), std::move(builder)});
    return true;
}

void SceneTable::RegisterAll(Host& host) const {
    for (const Entry& e : m_entries) host.RegisterScene(e.name, e.builder);
}
