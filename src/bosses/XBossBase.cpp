#include "bosses/XBossBase.h"

#include "game/XGameLayers.h"

void XBossBase::Create() {
    m_beam = std::make_unique<XBullet>(m_sceneManagerRef);
    m_beam->Create(XGameLayers::GAMECHARA);
    m_beam->Show(false);
    m_beam->Transform();
    m_bulletRefList.push_back(m_beam.get());
    m_iniLife = STAND_IN_LIFE;
    m_life = m_iniLife;
    SetState(HIDDEN, true);
}

void XBossBase::Destroy() {
    m_bulletRefList.clear();
    if (m_beam) m_beam->Destroy();
    m_beam.reset();
    JScreenObj::Destroy();
}

void XBossBase::Update(float deltaTime) {
    JScreenObj::Update(deltaTime);
    if (m_beam) m_beam->Update(deltaTime);
}
