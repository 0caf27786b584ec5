#include "app/SceneTable.h"

#include "app/SceneLayers.h"
#include "play/XGameManager.h"
#include "title/XLogoManager.h"
#include "title/XTitleManager.h"

namespace {
// A scene of the game: its main camera, then its sprite layers from its table, then its manager.
template <class Manager>
Host::SceneBuilder Builder(const char* layers) {
    return [layers](Host& host) -> std::unique_ptr<HostSceneComponent> {
        host.CreateMainCamera();
        SceneLayers::CreateLayers(host, layers);
        return std::make_unique<Manager>();
    };
}
}  // namespace

SceneTable SceneTable::Game() {
    SceneTable table;
    // The logo runs first; it loads the title, which loads the game.
    table.Add(XLogoManager::SCENE_NAME, Builder<XLogoManager>(SceneLayers::LOGO_SCENE));
    table.Add(XTitleManager::SCENE_NAME, Builder<XTitleManager>(SceneLayers::TITLE_SCENE));
    table.Add(XGameManager::SCENE_NAME, Builder<XGameManager>(SceneLayers::GAME_SCENE));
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
