#include "hud/XGameHUDPopupManager.h"

#include <vector>

#include "framework/JSceneManager.h"
#include "game/XGameContext.h"
#include "game/XGameLayers.h"
#include "global/XGlobal.h"
#include "hud/HUDFonts.h"

namespace {
// Each pool number stands in the list at most once.
constexpr size_t SLOT_LIST_CAPACITY = XGameHUDPopupManager::NUM_POPUPITEMS;
}  // namespace

XGameHUDPopupManager::XGameHUDPopupManager(JSceneManager* sceneManager) : JScreenObj(sceneManager) {
    m_slotList.reserve(SLOT_LIST_CAPACITY);
    m_parts.Add(m_popupObjList);
}

void XGameHUDPopupManager::Create() {
    JScreenObj::Create();
    for (auto& popup : m_popupObjList) {
        popup = std::make_unique<XPopupNumber>(m_sceneManagerRef);
        HUDFonts::SetUp(*popup, HUDFonts::NUMBER_SMALL);
        popup->SetNumDigits(HUDFonts::CountDigits(XGlobal::MAX_POPUP_VALUE));
        popup->SetShowZero(false);
        popup->SetPrefixChar(u'+');
        popup->SetDrawLayerOffset(DRAW_LAYER);
        popup->SetAlignH(HALIGN::RIGHT);
    }
}

void XGameHUDPopupManager::Destroy() {
    m_parts.Destroy();
    m_slotList.clear();
    JScreenObj::Destroy();
}

const XPopupNumber* XGameHUDPopupManager::Popup(int index) const {
    return index >= 0 && index < NUM_POPUPITEMS ? m_popupObjList[static_cast<size_t>(index)].get() : nullptr;
}

void XGameHUDPopupManager::Reset() {
    m_parts.Show(false);
    m_slotList.clear();
}

int XGameHUDPopupManager::FindAvailableObj() const {
    for (int i = 0; i < NUM_POPUPITEMS; ++i) {
        const auto& popup = m_popupObjList[static_cast<size_t>(i)];
        if (popup && !popup->Shown()) return i;
    }
    return -1;
}

void XGameHUDPopupManager::AddPopup(int value, bool bBonus) {
    const int i = FindAvailableObj();
    if (i < 0) {
        Report("[ERROR] Pop-up not available");
        return;
    }
    // A number can finish and be handed out again before the per-frame update has freed its old
    // line; that line goes now, or it would stay empty above the number for as long again.
    std::erase(m_slotList, i);
    XPopupNumber& popup = *m_popupObjList[static_cast<size_t>(i)];
    popup.SetNumber(value);
    const float lines = static_cast<float>(m_slotList.size());
    popup.SetPos(XGameContext::SCREEN_LIMIT_RIGHT + NUMBER_START_MARGIN, m_pos.y - LINE_SPACE * lines);
    popup.SetTargetPosX(m_pos.x);
    popup.SetColor(bBonus ? XGlobal::COLOR_BONUS : XGlobal::COLOR_POPUP);
    popup.Start(bBonus);
    m_slotList.push_back(i);
}

void XGameHUDPopupManager::Update(float deltaTime) {
    JScreenObj::Update(deltaTime);
    // One finished line a frame, so the column closes up one step at a time.
    for (size_t k = 0; k < m_slotList.size(); ++k) {
        if (!m_popupObjList[static_cast<size_t>(m_slotList[k])]->Shown()) {
            m_slotList.erase(m_slotList.begin() + static_cast<std::ptrdiff_t>(k));
            break;
        }
    }
    for (size_t k = 0; k < m_slotList.size(); ++k)
        m_popupObjList[static_cast<size_t>(m_slotList[k])]->SetTargetPosY(m_pos.y - LINE_SPACE * static_cast<float>(k));
    m_parts.Update(deltaTime);
}

void XGameHUDPopupManager::Transform() {
    JScreenObj::Transform();
    m_parts.Transform();
}
