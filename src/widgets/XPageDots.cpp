/*
 * Builds a centred row of dot sprites and lays one more sprite over the selected dot.
 * CreatePageDots makes the sprites and works out each dot's horizontal offset once; Transform adds
 * the offsets to the final position and reads m_selIndex, so a new selection shows at the next
 * layout. The dots and their offsets are parallel vectors, and one bounds check against NumDots
 * serves for both.
 */
#include "widgets/XPageDots.h"

#include <algorithm>
#include <string>

#include "global/XSpriteLayerNames.h"
#include "widgets/WidgetParts.h"

XPageDots::XPageDots(JSceneManager* sceneManager) : JComposite(sceneManager) {
    // Transform places the white dot on a base dot, so it lays them out itself.
    m_parts.Add(m_spriteWhiteDot);
    m_parts.Add(m_spriteBaseDots);
}

void XPageDots::CreatePageDots(int numDots) {
    JScreenObj::Create();
    m_parts.Destroy();
    // The offsets are plain numbers outside the part list. Left in place, they would push the new
    // ones to higher indexes than their dots.
    m_baseDotOffsets.clear();
    if (numDots < 0) {
        Report("[ERROR] XPageDots.CreatePageDots: " + std::to_string(numDots) + " dots, none are made");
        numDots = 0;
    }
    m_spriteWhiteDot = WidgetParts::MakeSprite(m_sceneManagerRef, XSpriteLayerNames::HUDGAME, DOT_SIZE, DOT_SIZE,
                                               Atlas::HUDGame::PageDotSelected);
    m_spriteWhiteDot->SetAlpha(WHITEDOT_ALPHA);
    m_spriteWhiteDot->Show(m_bShown);
    // The middle of the row in index units. Four dots give 1.5 and offsets of -60, -20, 20 and 60;
    // three give 1 and offsets of -40, 0 and 40.
    const float centre = static_cast<float>(numDots - 1) * 0.5f;
    for (int i = 0; i < numDots; ++i) {
        auto dot = WidgetParts::MakeSprite(m_sceneManagerRef, XSpriteLayerNames::HUDGAME, DOT_SIZE, DOT_SIZE,
                                           Atlas::HUDGame::PageDot);
        dot->SetAlpha(BASEDOT_ALPHA);
        dot->Show(m_bShown);
        m_spriteBaseDots.push_back(std::move(dot));
        m_baseDotOffsets.push_back((static_cast<float>(i) - centre) * DOT_GAP);
    }
}

const JSprite* XPageDots::BaseDot(int index) const {
    if (index < 0 || index >= NumDots()) return nullptr;
    return m_spriteBaseDots[static_cast<size_t>(index)].get();
}

float XPageDots::BaseDotOffset(int index) const {
    // 0 is also the true offset of the middle dot in an odd row, so a caller cannot tell a bad
    // index by the result.
    if (index < 0 || index >= NumDots()) return 0.0f;
    return m_baseDotOffsets[static_cast<size_t>(index)];
}

void XPageDots::SetDrawLayer(int drawLayer) {
    // The layer is not stored: it reaches the dots that exist now, so call this after
    // CreatePageDots.
    for (auto& dot : m_spriteBaseDots) dot->SetDrawLayer(drawLayer);
    if (m_spriteWhiteDot) m_spriteWhiteDot->SetDrawLayer(WidgetParts::DrawLayerAt(drawLayer, 1));
}

void XPageDots::Update(float deltaTime) {
    JScreenObj::Update(deltaTime);
    m_parts.Update(deltaTime);
}

void XPageDots::Transform() {
    JScreenObj::Transform();
    for (size_t i = 0; i < m_spriteBaseDots.size(); ++i) {
        m_spriteBaseDots[i]->SetPos(m_posFinal.x + m_baseDotOffsets[i], m_posFinal.y);
        m_spriteBaseDots[i]->Transform();
    }
    if (!m_spriteWhiteDot) return;
    if (!m_spriteBaseDots.empty()) {
        const int last = NumDots() - 1;
        // The flag limits the report to one, as Transform would otherwise repeat it at each layout
        // with a bad index.
        if ((m_selIndex < 0 || m_selIndex > last) && !m_bReportedSelIndex) {
            m_bReportedSelIndex = true;
            Report("[ERROR] XPageDots.Transform: page " + std::to_string(m_selIndex) + " of " +
                   std::to_string(NumDots()) + " dots, shown at the nearest dot");
        }
        // Placed after the loop, since it copies the position a base dot was just given. With five
        // dots, index 7 lands on dot 4 and -1 on dot 0. The check for an empty row also keeps the
        // clamp valid, whose upper bound would otherwise be -1, below the lower one.
        m_spriteWhiteDot->SetPos(m_spriteBaseDots[static_cast<size_t>(std::clamp(m_selIndex, 0, last))]->Pos());
    } else {
        // With no base dots the white dot still exists and rests at the centre of the row.
        m_spriteWhiteDot->SetPos(m_posFinal);
    }
    m_spriteWhiteDot->Transform();
}

void XPageDots::Destroy() {
    m_parts.Destroy();
    m_baseDotOffsets.clear();
    JScreenObj::Destroy();
}
