#include "platform/HostSpriteLayer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/HostLog.h"
#include "platform/HostScene.h"

namespace {
uint8_t ToByte(float c) {
    const float clamped = std::clamp(c, 0.0f, 1.0f);
    return static_cast<uint8_t>(std::lround(clamped * 255.0f));
}

void ReportBadQuad(const char* what) {
    static bool reported = false;
    if (reported) return;
    reported = true;
    HostLog::Write(std::string("[host] sprite layer: ") + what + " on a quad that does not exist");
}
}  // namespace

HostSpriteLayer::HostSpriteLayer(const HostScene* scene, HostMaterial material)
    : m_scene(scene), m_material(std::move(material)) {}

void HostSpriteLayer::SetMaterial(HostMaterial material) { m_material = std::move(material); }

const HostSpriteLayer::Quad* HostSpriteLayer::Lookup(QuadId quad) const {
    if (quad < 0 || static_cast<size_t>(quad) >= m_quads.size() || !m_quads[quad].alive) return nullptr;
    return &m_quads[quad];
}

HostSpriteLayer::Quad* HostSpriteLayer::Lookup(QuadId quad) {
    return const_cast<Quad*>(std::as_const(*this).Lookup(quad));
}

bool HostSpriteLayer::IsValid(QuadId quad) const { return Lookup(quad) != nullptr; }

HostSpriteLayer::QuadId HostSpriteLayer::AddQuad(ObjectHandle client) {
    QuadId id;
    if (!m_freeQuads.empty()) {
        id = m_freeQuads.back();
        m_freeQuads.pop_back();
    } else {
        id = static_cast<QuadId>(m_quads.size());
        m_quads.emplace_back();
        m_vertices.resize(m_vertices.size() + 4);
    }
    m_quads[id] = Quad{};
    m_quads[id].client = client;
    m_quads[id].alive = true;
    m_order.push_back(id);
    m_orderChanged = true;
    ++m_liveCount;
    WriteCorners(id);
    WriteUVs(id);
    WriteColor(id);
    return id;
}

void HostSpriteLayer::RemoveQuad(QuadId quad) {
    Quad* q = Lookup(quad);
    if (!q) return ReportBadQuad("remove");
    q->alive = false;
    m_order.erase(std::find(m_order.begin(), m_order.end(), quad));
    m_orderChanged = true;
    for (int i = 0; i < 4; ++i) m_vertices[quad * 4 + i] = Vertex{};
    MarkDirty(quad);
    m_freeQuads.push_back(quad);
    --m_liveCount;
}

void HostSpriteLayer::SetHidden(QuadId quad, bool hidden) {
    Quad* q = Lookup(quad);
    if (!q) return ReportBadQuad("hide");
    if (q->hidden == hidden) return;
    q->hidden = hidden;
    WriteCorners(quad);
}

bool HostSpriteLayer::IsHidden(QuadId quad) const {
    const Quad* q = Lookup(quad);
    return q ? q->hidden : true;
}

void HostSpriteLayer::SetSize(QuadId quad, float width, float height) {
    Quad* q = Lookup(quad);
    if (!q) return ReportBadQuad("set size");
    q->width = width;
    q->height = height;
    WriteCorners(quad);
}

void HostSpriteLayer::TransformQuad(QuadId quad) {
    if (!Lookup(quad)) return ReportBadQuad("transform");
    WriteCorners(quad);
}

Vector3 HostSpriteLayer::GetOffset(QuadId quad) const {
    const Quad* q = Lookup(quad);
    return q ? q->offset : Vector3();
}
void HostSpriteLayer::SetOffset(QuadId quad, Vector3 offset) {
    if (Quad* q = Lookup(quad)) q->offset = offset;
}
float HostSpriteLayer::GetWidth(QuadId quad) const {
    const Quad* q = Lookup(quad);
    return q ? q->width : 0.0f;
}
float HostSpriteLayer::GetHeight(QuadId quad) const {
    const Quad* q = Lookup(quad);
    return q ? q->height : 0.0f;
}
void HostSpriteLayer::SetWidth(QuadId quad, float width) {
    if (Quad* q = Lookup(quad)) q->width = width;
}
void HostSpriteLayer::SetHeight(QuadId quad, float height) {
    if (Quad* q = Lookup(quad)) q->height = height;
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
    WriteUVs(quad);
}
void HostSpriteLayer::SetUVDimensions(QuadId quad, Vector2 dimensions) {
    Quad* q = Lookup(quad);
    if (!q) return ReportBadQuad("set UV dimensions");
    q->uvDim = dimensions;
    WriteUVs(quad);
}

Color HostSpriteLayer::GetColor(QuadId quad) const {
    const Quad* q = Lookup(quad);
    return q ? q->color : Color::white();
}
void HostSpriteLayer::SetColor(QuadId quad, Color color) {
    Quad* q = Lookup(quad);
    if (!q) return ReportBadQuad("set colour");
    q->color = color;
    WriteColor(quad);
}

int HostSpriteLayer::GetDrawLayer(QuadId quad) const {
    const Quad* q = Lookup(quad);
    return q ? q->drawLayer : 0;
}
void HostSpriteLayer::SetDrawLayer(QuadId quad, int drawLayer) {
    if (Quad* q = Lookup(quad)) q->drawLayer = drawLayer;
}

Vector3 HostSpriteLayer::GetCorner(QuadId quad, int corner) const {
    if (!Lookup(quad) || corner < 0 || corner > 3) return {};
    const Vertex& v = m_vertices[quad * 4 + corner];
    return {v.x, v.y, 0.0f};
}

ObjectHandle HostSpriteLayer::GetClient(QuadId quad) const {
    const Quad* q = Lookup(quad);
    return q ? q->client : ObjectHandle{};
}

void HostSpriteLayer::Sort() {
    std::stable_sort(m_order.begin(), m_order.end(),
                     [this](QuadId a, QuadId b) { return m_quads[a].drawLayer < m_quads[b].drawLayer; });
    m_orderChanged = true;
}

void HostSpriteLayer::ClearChanges() {
    m_dirtyBegin = m_dirtyEnd = 0;
    m_orderChanged = false;
}

void HostSpriteLayer::MarkDirty(QuadId quad) {
    const uint32_t b = static_cast<uint32_t>(quad);
    if (m_dirtyBegin == m_dirtyEnd) {
        m_dirtyBegin = b;
        m_dirtyEnd = b + 1;
    } else {
        m_dirtyBegin = std::min(m_dirtyBegin, b);
        m_dirtyEnd = std::max(m_dirtyEnd, b + 1);
    }
}

void HostSpriteLayer::WriteCorners(QuadId quad) {
    const Quad& q = m_quads[quad];
    Vertex* v = &m_vertices[quad * 4];
    if (q.hidden) {
        for (int i = 0; i < 4; ++i) v[i].x = v[i].y = 0.0f;
        MarkDirty(quad);
        return;
    }
    const float hw = q.width * 0.5f;
    const float hh = q.height * 0.5f;
    const Vector3 local[4] = {
        {q.offset.x - hw, q.offset.y + hh, q.offset.z},
        {q.offset.x - hw, q.offset.y - hh, q.offset.z},
        {q.offset.x + hw, q.offset.y - hh, q.offset.z},
        {q.offset.x + hw, q.offset.y + hh, q.offset.z},
    };
    const HostObject* client = m_scene ? m_scene->Get(q.client) : nullptr;
    for (int i = 0; i < 4; ++i) {
        const Vector3 p = client ? client->transform.TransformPoint(local[i]) : local[i];
        v[i].x = p.x;
        v[i].y = p.y;
    }
    MarkDirty(quad);
}

void HostSpriteLayer::WriteUVs(QuadId quad) {
    const Quad& q = m_quads[quad];
    Vertex* v = &m_vertices[quad * 4];
    v[0].u = q.uv.x;            v[0].v = q.uv.y + q.uvDim.y;
    v[1].u = q.uv.x;            v[1].v = q.uv.y;
    v[2].u = q.uv.x + q.uvDim.x; v[2].v = q.uv.y;
    v[3].u = q.uv.x + q.uvDim.x; v[3].v = q.uv.y + q.uvDim.y;
    MarkDirty(quad);
}

void HostSpriteLayer::WriteColor(QuadId quad) {
    const Color& c = m_quads[quad].color;
    const uint8_t r = ToByte(c.r), g = ToByte(c.g), b = ToByte(c.b), a = ToByte(c.a);
    Vertex* v = &m_vertices[quad * 4];
    for (int i = 0; i < 4; ++i) {
        v[i].r = r;
        v[i].g = g;
        v[i].b = b;
        v[i].a = a;
    }
    MarkDirty(quad);
}
