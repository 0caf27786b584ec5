#include "game/XBulletManager.h"

#include "game/XGameLayers.h"

XBulletManager::XBulletManager(JSceneManager* sceneManager) : m_sceneManagerRef(sceneManager) {}

XBulletManager::~XBulletManager() { Destroy(); }

void XBulletManager::Create() {
    for (std::vector<XBullet*>* list : {&m_dropList, &m_laserList, &m_smallFrontList, &m_trailList, &m_fireballList}) {
        auto bullet = std::make_unique<XBullet>(m_sceneManagerRef);
        bullet->Create(XGameLayers::GAMECHARA);
        bullet->Show(false);
        bullet->Transform();
        list->push_back(bullet.get());
        m_bullets.push_back(std::move(bullet));
    }
}

void XBulletManager::Destroy() {
    for (auto& bullet : m_bullets) bullet->Destroy();
    m_bullets.clear();
    for (std::vector<XBullet*>* list : {&m_dropList, &m_laserList, &m_smallFrontList, &m_trailList, &m_fireballList})
        list->clear();
}

void XBulletManager::Update(float deltaTime) {
    for (auto& bullet : m_bullets) bullet->Update(deltaTime);
}

void XBulletManager::Reset() {
    for (auto& bullet : m_bullets) {
        bullet->Show(false);
        bullet->Transform();
    }
}
