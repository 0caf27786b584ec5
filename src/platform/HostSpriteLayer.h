#pragma once
#include <cstdint>
#include <vector>

#include "platform/Color.h"
#include "platform/HostMaterial.h"
#include "platform/ObjectHandle.h"
#include "platform/QuadId.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"

class HostScene;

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
    // Recomputes the corners from the client transform.
    void TransformQuad(QuadId quad);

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
    // Both at once; the quad is written only when either differs.
    void SetUVRect(QuadId quad, Vector2 lowerLeft, Vector2 dimensions);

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

    // For the renderer: four vertices per slot, the slots in drawing order, and what changed.
    const std::vector<Vertex>& Vertices() const { return m_vertices; }
    const std::vector<QuadId>& DrawOrder() const { return m_order; }
    uint32_t DirtyBegin() const { return m_dirtyBegin; }
    uint32_t DirtyEnd() const { return m_dirtyEnd; }
    bool OrderChanged() const { return m_orderChanged; }
    void ClearChanges();

private:
    struct Quad {
        ObjectHandle client;
        Vector3 offset;
        float width = 0.0f;
        float height = 0.0f;
        Vector2 uv;
        Vector2 uvDim;
        Color color = Color::white();
        int drawLayer = 0;
        uint32_t generation = 1;
        bool hidden = false;
        bool alive = false;
        bool translucent = false;
    };

    const Quad* Lookup(QuadId quad) const;
    Quad* Lookup(QuadId quad);
    void WriteCorners(uint32_t slot);
    void WriteUVs(uint32_t slot);
    void WriteColor(uint32_t slot);
    void MarkDirty(uint32_t slot);

    const HostScene* m_scene;
    HostMaterial m_material;
    std::vector<Quad> m_quads;
    std::vector<Vertex> m_vertices;
    std::vector<QuadId> m_order;
    std::vector<uint32_t> m_freeSlots;
    size_t m_liveCount = 0;
    size_t m_translucentCount = 0;
    int m_layerOrder = 0;
    uint32_t m_dirtyBegin = 0;
    uint32_t m_dirtyEnd = 0;
    bool m_orderChanged = false;
};
