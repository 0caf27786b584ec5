/*
 * Keeps a layer's quads in slots, with slot n owning vertices 4n to 4n + 3, and a separate list of
 * ids for the draw order. Setters find the quad by its id, store the value and, in many cases,
 * rewrite its vertices at once. Changed slots and order changes are noted until ClearChanges
 * resets them. Counts of quads are kept in step along the way, so a method that alters visibility
 * reads the old state first and hands it to Recount.
 */
#include "platform/HostSpriteLayer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/HostLog.h"
#include "platform/HostScene.h"

namespace {
uint8_t ToByte(float c) {
    // Clamping comes first because a value outside 0 to 255 would not fit the byte. Halves round
    // up: 0.5 gives 127.5, stored as 128.
    const float clamped = std::clamp(c, 0.0f, 1.0f);
    return static_cast<uint8_t>(std::lround(clamped * 255.0f));
}
}  // namespace

void HostSpriteLayer::ReportBadQuad(const char* what) {
    // One flag serves all layers and all kinds of call, so only the first bad quad of the whole
    // run is logged.
    static bool reported = false;
    if (reported) return;
    reported = true;
    HostLog::Write(std::string("[host] sprite layer: ") + what + " on a quad that does not exist");
}

void HostSpriteLayer::WriteCornersSlow(uint32_t slot, Quad& q) {
    Vertex* v = &m_vertices[static_cast<size_t>(slot) * 4];
    MarkDirty(slot);
    if (q.hidden) {
        // A hidden quad keeps its slot, but its corners collapse to one point and cover no area.
        for (int i = 0; i < 4; ++i) v[i].x = v[i].y = 0.0f;
        return;
    }
    const HostObject* client = m_scene ? m_scene->Get(q.client) : nullptr;
    q.clientTransform = client ? &client->transform : nullptr;
    // The transform pointer is kept with the epoch it was looked up in, since a destroyed client
    // moves the epoch on. 0 marks that there is nothing to reuse, as the epoch starts at 1.
    q.placeEpoch = client ? HostScene::LinkEpoch() : 0;
    if (client) return WriteCornersAt(v, q, client->transform);
    // Without a live client the corners lie around the offset alone. Half sizes 2 and 3 at offset
    // (10, 10) give (8, 13), (8, 7), (12, 7) and (12, 13), in vertex order.
    const float hw = q.halfWidth;
    const float hh = q.halfHeight;
    v[0].x = v[1].x = q.offset.x - hw;
    v[2].x = v[3].x = q.offset.x + hw;
    v[0].y = v[3].y = q.offset.y + hh;
    v[1].y = v[2].y = q.offset.y - hh;
}

HostSpriteLayer::HostSpriteLayer(const HostScene* scene, HostMaterial material)
    : m_scene(scene), m_material(std::move(material)) {}

void HostSpriteLayer::SetMaterial(HostMaterial material) { m_material = std::move(material); }

bool HostSpriteLayer::IsValid(QuadId quad) const { return Lookup(quad) != nullptr; }

HostSpriteLayer::QuadId HostSpriteLayer::AddQuad(ObjectHandle client) {
    uint32_t slot;
    if (!m_freeSlots.empty()) {
        slot = m_freeSlots.back();
        m_freeSlots.pop_back();
    } else {
        slot = static_cast<uint32_t>(m_quads.size());
        m_quads.emplace_back();
        m_slotCount = static_cast<uint32_t>(m_quads.size());
        // Grows together with m_quads, so that slot times 4 is a valid vertex index for each slot.
        m_vertices.resize(m_vertices.size() + 4);
    }
    Quad& q = m_quads[slot];
    const uint32_t generation = q.generation;
    // The reused slot is reset to defaults except for its generation, which must survive to tell
    // the new id from those of earlier quads.
    q = Quad{};
    q.generation = generation;
    q.client = client;
    q.alive = true;
    const QuadId id{slot, generation};
    // A new quad goes last, whatever its draw layer, until Sort is called.
    m_order.push_back(id);
    m_orderChanged = true;
    ++m_liveCount;
    WriteCorners(slot);
    WriteUVs(slot);
    WriteColor(slot);
    // The quad did not exist before, so its old state is passed as not visible.
    Recount(q, false);
    return id;
}

void HostSpriteLayer::RemoveQuad(QuadId quad) {
    Quad* q = Lookup(quad);
    if (!q) return ReportBadQuad("remove");
    // Must be read before alive is cleared, as Recount needs the state from before the change.
    const bool wasVisible = Visible(*q);
    q->alive = false;
    Recount(*q, wasVisible);
    // The slot's next quad gets a different id, so a caller's old id cannot equal it.
    ++q->generation;
    if (q->translucent) --m_translucentCount;
    // Cleared along with the count, so that the flag and m_translucentCount agree.
    q->translucent = false;
    m_order.erase(std::find(m_order.begin(), m_order.end(), quad));
    m_orderChanged = true;
    // The slot stays in the vertex array, so its old corners and colours are blanked.
    for (int i = 0; i < 4; ++i) m_vertices[quad.index * 4 + i] = Vertex{};
    MarkDirty(quad.index);
    m_freeSlots.push_back(quad.index);
    --m_liveCount;
}

void HostSpriteLayer::SetHidden(QuadId quad, bool hidden) {
    Quad* q = Lookup(quad);
    if (!q) return ReportBadQuad("hide");
    // An unchanged flag returns early and marks nothing dirty.
    if (q->hidden == hidden) return;
    const bool wasVisible = Visible(*q);
    q->hidden = hidden;
    q->placeEpoch = 0;
    Recount(*q, wasVisible);
    WriteCorners(quad.index);
}

bool HostSpriteLayer::IsHidden(QuadId quad) const {
    const Quad* q = Lookup(quad);
    // A quad that does not exist reads as hidden.
    return q ? q->hidden : true;
}

void HostSpriteLayer::SetSize(QuadId quad, float width, float height) {
    Quad* q = Lookup(quad);
    if (!q) return ReportBadQuad("set size");
    q->halfWidth = width * 0.5f;
    q->halfHeight = height * 0.5f;
    WriteCorners(quad.index);
}

Vector3 HostSpriteLayer::GetOffset(QuadId quad) const {
    const Quad* q = Lookup(quad);
    return q ? q->offset : Vector3();
}
// Only stores the offset; the vertices keep their old corners until these are next written.
// offsetXY stays false for an offset along z alone.
void HostSpriteLayer::SetOffset(QuadId quad, Vector3 offset) {
    if (Quad* q = Lookup(quad)) {
        q->offset = offset;
        q->offsetXY = offset.x != 0.0f || offset.y != 0.0f;
    }
}
float HostSpriteLayer::GetWidth(QuadId quad) const {
    const Quad* q = Lookup(quad);
    return q ? q->halfWidth * 2.0f : 0.0f;
}
float HostSpriteLayer::GetHeight(QuadId quad) const {
    const Quad* q = Lookup(quad);
    return q ? q->halfHeight * 2.0f : 0.0f;
}
// Like SetHeight, this stores the half size without writing corners, whereas SetSize does both.
void HostSpriteLayer::SetWidth(QuadId quad, float width) {
    if (Quad* q = Lookup(quad)) q->halfWidth = width * 0.5f;
}
void HostSpriteLayer::SetHeight(QuadId quad, float height) {
    if (Quad* q = Lookup(quad)) q->halfHeight = height * 0.5f;
}

Vector2 HostSpriteLayer::GetUV(QuadId quad) const {
    const Quad* q = Lookup(quad);
    return q ? q->uv : Vector2();
}
Vector2 HostSpriteLayer::GetUVDimensions(QuadId quad) const {
    const Quad* q = Lookup(quad);
    return q ? q->uvDim : Vector2();
}
void HostSpriteLayer::SetUV(QuadId quad, Vector2 lowerLeft) {
    Quad* q = Lookup(quad);
    if (!q) return ReportBadQuad("set UV");
    q->uv = lowerLeft;
    WriteUVs(quad.index);
}
void HostSpriteLayer::SetUVDimensions(QuadId quad, Vector2 dimensions) {
    Quad* q = Lookup(quad);
    if (!q) return ReportBadQuad("set UV dimensions");
    q->uvDim = dimensions;
    WriteUVs(quad.index);
}

Color HostSpriteLayer::GetColor(QuadId quad) const {
    const Quad* q = Lookup(quad);
    return q ? q->color : Color::white();
}
void HostSpriteLayer::SetColor(QuadId quad, Color color) {
    Quad* q = Lookup(quad);
    if (!q) return ReportBadQuad("set colour");
    q->color = color;
    WriteColor(quad.index);
}

int HostSpriteLayer::GetDrawLayer(QuadId quad) const {
    const Quad* q = Lookup(quad);
    return q ? q->drawLayer : 0;
}
void HostSpriteLayer::SetDrawLayer(QuadId quad, int drawLayer) {
    // The order list is not touched here; the new layer takes effect at the next Sort.
    if (Quad* q = Lookup(quad)) q->drawLayer = drawLayer;
}

Vector3 HostSpriteLayer::GetCorner(QuadId quad, int corner) const {
    if (!Lookup(quad) || corner < 0 || corner > 3) return {};
    // Corner 2 of slot 3 is vertex 14.
    const Vertex& v = m_vertices[quad.index * 4 + static_cast<uint32_t>(corner)];
    return {v.x, v.y, 0.0f};
}

ObjectHandle HostSpriteLayer::GetClient(QuadId quad) const {
    const Quad* q = Lookup(quad);
    return q ? q->client : ObjectHandle{};
}

void HostSpriteLayer::Sort() {
    // The stable sort keeps quads of equal draw layer in their present order: layers 1, 0, 1
    // become 0, then the two 1s as they stood.
    std::stable_sort(m_order.begin(), m_order.end(),
                     [this](QuadId a, QuadId b) { return m_quads[a.index].drawLayer < m_quads[b.index].drawLayer; });
    m_orderChanged = true;
}

void HostSpriteLayer::ClearChanges() {
    // A begin above the end stands for an empty range.
    m_dirtyBegin = UINT32_MAX;
    m_dirtyEnd = 0;
    m_orderChanged = false;
}

void HostSpriteLayer::WriteColor(uint32_t slot) {
    Quad& q = m_quads[slot];
    const Color& c = q.color;
    const uint8_t r = ToByte(c.r), g = ToByte(c.g), b = ToByte(c.b), a = ToByte(c.a);
    const bool wasVisible = Visible(q);
    // Both tests use the rounded byte, so they match what the vertices hold: alpha 0.001 becomes 0
    // and counts as clear, while 0.999 becomes 255 and is not translucent.
    q.clear = a == 0;
    Recount(q, wasVisible);
    const bool translucent = a < 255;
    // The count moves only when the state flips, so setting the same colour twice does not count
    // the quad twice.
    if (translucent != q.translucent) {
        q.translucent = translucent;
        if (translucent)
            ++m_translucentCount;
        else
            --m_translucentCount;
    }
    Vertex* v = &m_vertices[slot * 4];
    for (int i = 0; i < 4; ++i) {
        v[i].r = r;
        v[i].g = g;
        v[i].b = b;
        v[i].a = a;
    }
    MarkDirty(slot);
}
