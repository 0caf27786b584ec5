#include "app/SceneTable.h"

#include "app/SceneLayers.h"
#include "play/XGameManager.h"
#include "title/XLogoManager.h"
#include "title/XTitleManager.h"

namespace {
std::unique_ptr<HostSceneComponent> BuildGame(Host& host) {
    host.CreateMainCamera();
    SceneLayers::CreateLayers(host, SceneLayers::GAME_SCENE);
    return std::make_unique<XGameManager>();
}

std::unique_ptr<HostSceneComponent> BuildLogo(Host& host) {
    host.CreateMainCamera();
    SceneLayers::CreateLayers(host, SceneLayers::LOGO_SCENE);
    return std::make_unique<XLogoManager>();
}

std::unique_ptr<HostSceneComponent> BuildTitle(Host& host) {
    host.CreateMainCamera();
    SceneLayers::CreateLayers(host, SceneLayers::TITLE_SCENE);
    return std::make_unique<XTitleManager>();
}
}  // namespace

SceneTable SceneTable::Game() {
    SceneTable table;
    // The logo runs first; it loads the title, which loads the game.
    table.Add(XLogoManager::SCENE_NAME, &BuildLogo);
    table.Add(XTitleManager::SCENE_NAME, &BuildTitle);
    table.Add(XGameManager::SCENE_NAME, &BuildGame);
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
