/*
 * Runs a screen fade as a small state machine: a delay, the fade of the covers, a short wait and
 * then DONE. Create finds the two layers and builds the sprites, and must come before a fade is
 * started; StartFadeIn or StartFadeOut then picks the path and Update moves along it. The delay
 * and the wait are timed by m_stateTime, which SetState puts back to 0, while the fade itself ends
 * when the covers report that they are done.
 */
#include "game/XFadeManager.h"

#include "framework/JInput.h"
#include "framework/JSceneManager.h"
#include "game/XGameLayers.h"
#include "framework/JSceneObjects.h"

XFadeManager::XFadeManager(JSceneManager* sceneManager) : m_sceneManager(sceneManager) {}

XFadeManager::~XFadeManager() { Destroy(); }

void XFadeManager::Create() {
    m_layerHourGlassRef = JSceneObjects::Find(XGameLayers::HOURGLASS);
    m_layerScreenFadeRef = JSceneObjects::Find(XGameLayers::SCREENFADE);
    SetLayerOn(m_layerHourGlassRef, false);
    SetLayerOn(m_layerScreenFadeRef, false);
    BuildSprites();
}

void XFadeManager::BuildSprites() {
    const Vector2 size = m_sceneManager->ViewportSize();
    const float cellW = size.x / GRIDNUM_X;
    const float cellH = size.y / GRIDNUM_Y;
    for (int y = 0; y < GRIDNUM_Y; ++y) {
        for (int x = 0; x < GRIDNUM_X; ++x) {
            auto cover = std::make_unique<XSpriteFadeGrid>(m_sceneManager);
            cover->Create();
            // The cover's picture is plain white; it covers in black.
            cover->SetColor(0.0f, 0.0f, 0.0f);
            cover->SetSize(cellW, cellH);
            // Cell centres on a screen centred on 0: with a width of 640 a single column lies at
            // -320 + 320 = 0, while two columns would lie at -160 and 160.
            cover->SetPos(-size.x * 0.5f + cellW * (static_cast<float>(x) + 0.5f),
                          -size.y * 0.5f + cellH * (static_cast<float>(y) + 0.5f));
            cover->Transform();
            m_spriteFadeList.push_back(std::move(cover));
        }
    }
    m_spriteHourGlass = std::make_unique<JSprite>(m_sceneManager);
    m_spriteHourGlass->Create(XGameLayers::HOURGLASS);
    m_spriteHourGlass->SetPos(0.0f, 0.0f);
    m_spriteHourGlass->Transform();
}

// Can run twice, as the destructor calls it again: by then the list is empty and the hourglass
// pointer is null.
void XFadeManager::Destroy() {
    for (auto& cover : m_spriteFadeList) cover->Destroy();
    m_spriteFadeList.clear();
    // Nothing of the scene outlives its end step, the hourglass included.
    if (m_spriteHourGlass) m_spriteHourGlass->Destroy();
    m_spriteHourGlass.reset();
    m_layerHourGlassRef = {};
    m_layerScreenFadeRef = {};
}

void XFadeManager::SetState(STATE state) {
    m_state = state;
    m_stateTime = 0.0f;
}

void XFadeManager::SetLayerOn(ObjectHandle layer, bool bOn) {
    JSceneObjects::SetRendererEnabled(layer, bOn);
}

void XFadeManager::SetInputEnabled(bool bEnabled) {
    if (JInput* input = m_sceneManager->Input()) input->SetEnable(bEnabled);
}

void XFadeManager::StartFadeIn(float delayDuration) {
    m_delayDuration = delayDuration;
    SetState(FADEIN_DELAY);
    SetLayerOn(m_layerHourGlassRef, true);
    SetLayerOn(m_layerScreenFadeRef, true);
    SetInputEnabled(false);
    // Fully opaque at once, so the scene stays hidden through the delay.
    for (auto& cover : m_spriteFadeList) cover->SetAlpha(1.0f);
}

void XFadeManager::StartFadeOut(float delayDuration) {
    m_delayDuration = delayDuration;
    SetState(FADEOUT_DELAY);
    SetLayerOn(m_layerScreenFadeRef, true);
    SetInputEnabled(false);
    // Fully clear at first, so the scene stays visible through the delay although the cover layer
    // is already on.
    for (auto& cover : m_spriteFadeList) cover->SetAlpha(0.0f);
}

void XFadeManager::Update(float deltaTime) {
    m_stateTime += deltaTime;
    for (auto& cover : m_spriteFadeList) cover->Update(deltaTime);
    // True for an empty list, so a fade without covers ends at its first check instead of waiting
    // forever with input off.
    auto allDone = [this] {
        for (const auto& cover : m_spriteFadeList)
            if (!cover->IsDone()) return false;
        return true;
    };
    switch (m_state) {
        case FADEIN_DELAY:
            if (m_stateTime >= m_delayDuration) {
                for (auto& cover : m_spriteFadeList) cover->StartFadeIn(GRIDFADE_DURATION, 0.0f);
                SetLayerOn(m_layerHourGlassRef, false);
                SetState(FADEIN);
            }
            break;
        case FADEIN:
            if (allDone()) {
                SetLayerOn(m_layerScreenFadeRef, false);
                SetInputEnabled(true);
                SetState(TO_BE_DONE);
            }
            break;
        case FADEOUT_DELAY:
            if (m_stateTime >= m_delayDuration) {
                for (auto& cover : m_spriteFadeList) cover->StartFadeOut(GRIDFADE_DURATION, 0.0f);
                SetState(FADEOUT);
            }
            break;
        case FADEOUT:
            if (allDone()) {
                // The cover layer stays on and input stays off, so the screen remains covered
                // behind the hourglass.
                SetLayerOn(m_layerHourGlassRef, true);
                SetState(TO_BE_DONE);
            }
            break;
        case TO_BE_DONE:
            // With a delay of 0.1 a whole fade takes about 0.1 + 0.25 + 0.05 = 0.4 seconds, plus
            // what each step overshoots, since SetState drops the remainder.
            if (m_stateTime >= TO_BE_DONE_DURATION) SetState(DONE);
            break;
        case NONE:
        case DONE:
            break;
    }
}
