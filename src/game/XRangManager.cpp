/*
 * Builds the boomerangs hidden and then drives them by state: ResetToHold readies the owned ones,
 * a throw takes the first in HOLD, and a fade-out sends the visible ones to FADING. Weapon values
 * are not cached here; the getters read the global status through StatusLevel at each call. The
 * boomerangs hold their own copy of the size, so ResetStatus has to run again after the status
 * changes.
 */
#include "game/XRangManager.h"

#include <string>

#include "framework/JTools.h"
#include "game/XBoomerang.h"
#include "game/XGameContext.h"
#include "game/XParticleManager.h"
#include "global/XGlobal.h"

XRangManager::XRangManager(JSceneManager* sceneManager) : m_sceneManagerRef(sceneManager) {}

XRangManager::~XRangManager() { Destroy(); }

void XRangManager::Create() {
    for (int i = 0; i < NUM_BOOMERANGS; ++i) {
        auto rang = std::make_unique<XBoomerang>(m_sceneManagerRef);
        rang->Create(i);
        rang->SetState(XBoomerang::HIDDEN, true);
        m_boomerangList.push_back(std::move(rang));
    }
    // Has to follow the loop, since it only reaches boomerangs already in the list.
    ResetStatus();
}

void XRangManager::Destroy() {
    // The destructor comes through here too; after an earlier Destroy the list is empty and
    // nothing is destroyed twice.
    for (auto& rang : m_boomerangList) rang->Destroy();
    m_boomerangList.clear();
    m_collideCheckObjList.Clear();
}

void XRangManager::Update(float deltaTime) {
    for (auto& rang : m_boomerangList) rang->Update(deltaTime);
}

int XRangManager::StatusLevel(int status) {
    // Reported once until the level is back in range: the flying boomerangs read it every frame.
    static std::array<bool, XGlobal::NUM_RANGSTATUS> reported{};
    const size_t s = static_cast<size_t>(status);
    const int level = XGlobal::m_statusRang[s];
    if (level >= 0 && level < XGlobal::NUM_RANGSTATUSLEVEL) {
        reported[s] = false;
        return level;
    }
    // The loaded progress is range-checked, so only a stray write gets here; the tables must not
    // be read past their ends.
    if (!reported[s]) JTools::Log("[ERROR] Weapon status level out of range: " + std::to_string(level));
    reported[s] = true;
    return JTools::ClampI(level, 0, XGlobal::NUM_RANGSTATUSLEVEL - 1);
}

int XRangManager::Power() const {
    return STATUS_POWER[static_cast<size_t>(StatusLevel(static_cast<int>(XGlobal::RANGSTATUS::POWER)))];
}

// The table holds factors, not speeds: level 2 gives 1.6 * 700 = 1120.
float XRangManager::Speed() const {
    return STATUS_SPEED[static_cast<size_t>(StatusLevel(static_cast<int>(XGlobal::RANGSTATUS::SPEED)))] * DEFAULT_SPEED;
}

// Grows linearly without a table: level 3 gives 440 + 80 * 3 = 680.
float XRangManager::Distance() const {
    return DEFAULT_DISTANCE +
           DISTANCE_STEP * static_cast<float>(StatusLevel(static_cast<int>(XGlobal::RANGSTATUS::DISTANCE)));
}

int XRangManager::Size() const { return StatusLevel(static_cast<int>(XGlobal::RANGSTATUS::SIZE)); }

XBoomerang* XRangManager::Boomerang(int index) const {
    return index >= 0 && index < static_cast<int>(m_boomerangList.size())
               ? m_boomerangList[static_cast<size_t>(index)].get()
               : nullptr;
}

void XRangManager::ResetStatus() {
    const int power = StatusLevel(static_cast<int>(XGlobal::RANGSTATUS::POWER));
    const int size = Size();
    for (auto& rang : m_boomerangList) {
        rang->SetPower(power);
        rang->SetSize(size, STATUS_SIZESCALE[static_cast<size_t>(size)]);
    }
}

bool XRangManager::IsBoomerangAvailable() const {
    for (const auto& rang : m_boomerangList)
        if (rang->State() == XBoomerang::HOLD) return true;
    return false;
}

// Takes the lowest index in HOLD, whichever hand it is in, and does nothing when none is held.
void XRangManager::ThrowAvailableBoomerang() {
    for (auto& rang : m_boomerangList) {
        if (rang->State() != XBoomerang::HOLD) continue;
        const XGameContext* game = XGameContext::Of(m_sceneManagerRef);
        // Placed before the state change, so the flash appears where the boomerang was held.
        // Without a game context or particle manager the throw still happens, just without a
        // flash.
        if (game && game->ParticleManager()) game->ParticleManager()->CreateRangFlash(rang->Pos());
        rang->SetState(XBoomerang::THROW, true);
        return;
    }
}

int XRangManager::GetNextAvailableBoomerangIndex(bool bLeft) const {
    for (const auto& rang : m_boomerangList)
        if (rang->State() == XBoomerang::HOLD && rang->IsLeftHand() == bLeft) return rang->RangIndex();
    return -1;
}

void XRangManager::ResetToHold() {
    for (size_t i = 0; i < m_boomerangList.size(); ++i) {
        // An index beyond the ownership array counts as not owned, so that boomerang is hidden.
        if (i < XGlobal::m_bHasBoomerang.size() && XGlobal::m_bHasBoomerang[i] != 0) {
            m_boomerangList[i]->ResetToHold();
        } else {
            m_boomerangList[i]->ResetToHidden();
        }
    }
}

void XRangManager::FadeOutAllBoomerangs() {
    const XGameContext* game = XGameContext::Of(m_sceneManagerRef);
    for (auto& rang : m_boomerangList) {
        const int state = rang->State();
        // Skipping FADING keeps a second call from restarting a fade already under way.
        if (state == XBoomerang::HIDDEN || state == XBoomerang::FADING) continue;
        // Boomerangs still in hand fade without a flash; a captured one counts as flying.
        const bool bFlying = state == XBoomerang::THROW || state == XBoomerang::RETURN ||
                             state == XBoomerang::HITRETURN || state == XBoomerang::CAPTURED;
        if (bFlying && game && game->ParticleManager()) game->ParticleManager()->CreateRangHitFlash(rang->Pos());
        rang->SetState(XBoomerang::FADING, true);
    }
}
