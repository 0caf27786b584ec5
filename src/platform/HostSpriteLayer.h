#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/Color.h"
#include "platform/HostMaterial.h"
#include "platform/HostObject.h"
#include "platform/HostScene.h"
#include "platform/ObjectHandle.h"
#include "platform/QuadId.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"

// The sprite batcher of one layer: one dynamic mesh of quads with one material. Each quad is bound
// to a client object whose transform places it. Corner positions are stored state, recomputed
// only by SetSize and TransformQuad (and when a quad is shown again); the renderer uploads the
// slots that changed once per frame.
class HostSpriteLayer {
public:
    using QuadId = ::QuadId;
    static constexpr QuadId kNoQuad{};

    struct Vertex {
        float x, y;
        float u, v;
        uint8_t r, g, b, a;
    };

    HostSpriteLayer(const HostScene* scene, HostMaterial material);

    const HostMaterial& material() const { return m_material; }
    void SetMaterial(HostMaterial material);

    // Where the layer is drawn among the scene's layers (lower first); the scene tables set it.
    int layerOrder() const { return m_layerOrder; }
    void SetLayerOrder(int order) { m_layerOrder = order; }

    // A new quad: size 0 x 0, zero UVs, offset 0, opaque white, draw layer 0, shown.
    QuadId AddQuad(ObjectHandle client);
    void RemoveQuad(QuadId quad);
    bool IsValid(QuadId quad) const;

    void SetHidden(QuadId quad, bool hidden);
    bool IsHidden(QuadId quad) const;
    // Stores the size and recomputes the corners from the client transform at once.
    void SetSize(QuadId quad, float width, float height);
    // Recomputes the corners from the client transform. Called for every moving sprite every
    // frame, so it is one check of the id and four corner writes.
    void TransformQuad(QuadId quad) {
        Quad* q = Lookup(quad);
        if (!q) return ReportBadQuad("transform");
        WriteCorners(quad.index, *q);
    }

    Vector3 GetOffset(QuadId quad) const;
    void SetOffset(QuadId quad, Vector3 offset);
    float GetWidth(QuadId quad) const;
    float GetHeight(QuadId quad) const;
    void SetWidth(QuadId quad, float width);
    void SetHeight(QuadId quad, float height);

    Vector2 GetUV(QuadId quad) const;
    Vector2 GetUVDimensions(QuadId quad) const;
    void SetUV(QuadId quad, Vector2 lowerLeft);
    void SetUVDimensions(QuadId quad, Vector2 dimensions);
    // Both at once; the quad is written only when either differs. Animated sprites call it at
    // every frame change.
    void SetUVRect(QuadId quad, Vector2 lowerLeft, Vector2 dimensions) {
        Quad* q = Lookup(quad);
        if (!q) return ReportBadQuad("set UV");
        if (q->uv == lowerLeft && q->uvDim == dimensions) return;
        q->uv = lowerLeft;
        q->uvDim = dimensions;
        WriteUVs(quad.index);
    }

    Color GetColor(QuadId quad) const;
    void SetColor(QuadId quad, Color color);

    int GetDrawLayer(QuadId quad) const;
    void SetDrawLayer(QuadId quad, int drawLayer);

    // Corner 0 top-left, 1 bottom-left, 2 bottom-right, 3 top-right, as drawn.
    Vector3 GetCorner(QuadId quad, int corner) const;
    ObjectHandle GetClient(QuadId quad) const;

    // Orders the quads by ascending draw layer (stable); until then, the order they were added in.
    void Sort();

    size_t QuadCount() const { return m_liveCount; }
    // Quads whose colour has an alpha below 1 (hidden ones included).
    size_t TranslucentQuadCount() const { return m_translucentCount; }
    // Quads that can leave a mark: shown, and not wholly transparent. A layer without any draws
    // nothing, so its atlas need not even be decoded.
    size_t VisibleQuadCount() const { return m_visibleCount; }

    // For the renderer: four vertices per slot, the slots in drawing order, and what changed.
    const std::vector<Vertex>& Vertices() const { return m_vertices; }
    const std::vector<QuadId>& DrawOrder() const { return m_order; }
    // Both 0 when nothing changed.
    uint32_t DirtyBegin() const { return m_dirtyEnd > m_dirtyBegin ? m_dirtyBegin : 0; }
    uint32_t DirtyEnd() const { return m_dirtyEnd > m_dirtyBegin ? m_dirtyEnd : 0; }
    bool OrderChanged() const { return m_orderChanged; }
    void ClearChanges();

private:
    // What placing the corners reads comes first, in one cache line; the look after it.
    struct Quad {
        // The client's transform as last looked up. placeEpoch is the scene's link epoch of that
        // lookup while the quad is shown and its client exists, and 0 otherwise (a new quad, a
        // hidden one, one without a client): one comparison tells whether the quad can be placed
        // straight from clientTransform.
        const HostTransform* clientTransform = nullptr;
        uint64_t placeEpoch = 0;
        Vector3 offset;
        // Half the size, which is what placing the corners takes; the size is twice these
        // (exactly, for any size but a subnormal one).
        float halfWidth = 0.0f;
        float halfHeight = 0.0f;
        uint32_t generation = 1;
        bool hidden = false;
        bool alive = false;
        // The offset has an x or y other than 0.
        bool offsetXY = false;
        bool translucent = false;
        // Alpha 0 once written as a byte.
        bool clear = false;
        ObjectHandle client;
        Vector2 uv;
        Vector2 uvDim;
        Color color = Color::white();
        int drawLayer = 0;
    };

    static bool Visible(const Quad& q) { return q.alive && !q.hidden && !q.clear; }
    void Recount(const Quad& q, bool wasVisible) {
        if (Visible(q) != wasVisible) wasVisible ? --m_visibleCount : ++m_visibleCount;
    }
    // Removing a quad moves its slot's generation on, so a matching generation means alive.
    const Quad* Lookup(QuadId quad) const {
        if (quad.index >= m_slotCount) return nullptr;
        const Quad& q = m_quads[quad.index];
        return q.generation == quad.generation ? &q : nullptr;
    }
    Quad* Lookup(QuadId quad) { return const_cast<Quad*>(std::as_const(*this).Lookup(quad)); }
    static void ReportBadQuad(const char* what);
    // A hidden quad, or one whose client must be looked up first (after an object was destroyed
    // somewhere, or the quad was shown) or does not exist.
    void WriteCornersSlow(uint32_t slot, Quad& q);
    static void WriteCornersAt(Vertex* v, const Quad& q, const HostTransform& t);
    void WriteCorners(uint32_t slot) { WriteCorners(slot, m_quads[slot]); }
    void WriteCorners(uint32_t slot, Quad& q);
    void WriteUVs(uint32_t slot) {
        const Quad& q = m_quads[slot];
        Vertex* v = &m_vertices[static_cast<size_t>(slot) * 4];
        v[0].u = q.uv.x;
        v[0].v = q.uv.y + q.uvDim.y;
        v[1].u = q.uv.x;
        v[1].v = q.uv.y;
        v[2].u = q.uv.x + q.uvDim.x;
        v[2].v = q.uv.y;
        v[3].u = q.uv.x + q.uvDim.x;
        v[3].v = q.uv.y + q.uvDim.y;
        MarkDirty(slot);
    }
    void WriteColor(uint32_t slot);
    // Nothing dirty is begin past end, so that marking is a min and a max.
    void MarkDirty(uint32_t slot) {
        if (slot < m_dirtyBegin) m_dirtyBegin = slot;
        if (slot >= m_dirtyEnd) m_dirtyEnd = slot + 1;
    }

    const HostScene* m_scene;
    HostMaterial m_material;
    std::vector<Quad> m_quads;
    std::vector<Vertex> m_vertices;
    std::vector<QuadId> m_order;
    std::vector<uint32_t> m_freeSlots;
    // m_quads.size(), kept for the per-frame id check.
    uint32_t m_slotCount = 0;
    size_t m_liveCount = 0;
    size_t m_translucentCount = 0;
    size_t m_visibleCount = 0;
    int m_layerOrder = 0;
    uint32_t m_dirtyBegin = UINT32_MAX;
    uint32_t m_dirtyEnd = 0;
    bool m_orderChanged = false;
};

inline void HostSpriteLayer::WriteCorners(uint32_t slot, Quad& q) {
    if (q.placeEpoch != HostScene::LinkEpoch()) return WriteCornersSlow(slot, q);
    MarkDirty(slot);
    WriteCornersAt(&m_vertices[static_cast<size_t>(slot) * 4], q, *q.clientTransform);
}

inline void HostSpriteLayer::WriteCornersAt(Vertex* v, const Quad& q, const HostTransform& t) {
    // The centre, then the two rotated half extents: each corner is the centre plus or minus each.
    // Most quads sit on their client with no offset; the centre is the client's position then.
    const float c = t.cosZ(), s = t.sinZ();
    const float hw = q.halfWidth * t.localScale.x;
    const float hh = q.halfHeight * t.localScale.y;
    float cx = t.position.x, cy = t.position.y;
    if (q.offsetXY) {
        const float ox = q.offset.x * t.localScale.x, oy = q.offset.y * t.localScale.y;
        cx = cx + ox * c - oy * s;
        cy = cy + ox * s + oy * c;
    }
    const float ax = hw * c, ay = hw * s;   // along the quad's width
    const float bx = -hh * s, by = hh * c;  // along its height
    v[0].x = cx - ax + bx;
    v[0].y = cy - ay + by;
    v[1].x = cx - ax - bx;
    v[1].y = cy - ay - by;
    v[2].x = cx + ax - bx;
    v[2].y = cy + ay - by;
    v[3].x = cx + ax + bx;
    v[3].y = cy + ay + by;
}
