#include "app/SceneTable.h"

#include "app/PlaceholderScene.h"

SceneTable SceneTable::Game() {
    SceneTable table;
    // The logo, title and play scenes take this place as they are built.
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
