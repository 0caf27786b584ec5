/*
 * Shows a screen object as a quad in a sprite layer, with an optional second quad in another layer
 * for a hit flash. Each quad has a client object cloned from the scene's template: the client
 * carries position, scale and rotation, the quad carries offset, size, UVs and colour. Create
 * builds both, and setters store a value, pass it on and raise a flag where geometry changed.
 * Transform then updates shapes and quad corners, and does nothing while both flags are down.
 * Layers and clients are reached through cached links that are dropped when their handles change.
 */
#include "framework/JSprite.h"

#include <cmath>

#include "framework/JSceneManager.h"
#include "framework/JTools.h"
#include "platform/Host.h"
#include "platform/HostObject.h"
#include "platform/HostScene.h"

namespace {
// Null both when the object is gone and when it carries no sprite layer.
HostSpriteLayer* LayerOf(ObjectHandle layerRef) {
    HostObject* obj = Host::Current().scene().Get(layerRef);
    return obj ? obj->spriteLayer.get() : nullptr;
}
}  // namespace

JSprite::JSprite(JSceneManager* sceneManager) : JScreenObj(sceneManager) {}

JSprite::~JSprite() {
    // Releasing goes through Host::Current(), so a sprite that outlives the host must skip it.
    if ((m_sprite != HostSpriteLayer::kNoQuad || m_spriteHit != HostSpriteLayer::kNoQuad) && Host::Exists())
        ReleaseQuads();
}

void JSprite::ReportOnce(Fault fault, std::string_view text) {
    // The mask holds reported kinds, not places: a bad index in SetUVFrame also silences the frame
    // index reports of SetUVFrameIndex and UpdateSpriteUVPos. Without it, a fault met every frame
    // would flood the report.
    if (m_reportedFaults & fault) return;
    m_reportedFaults |= fault;
    Report(text);
}

// Resolves all four handles together, so one epoch stamp covers the whole set.
void JSprite::RefreshLinks() const {
    const HostScene& scene = Host::Current().scene();
    m_links.mainClient = scene.Get(m_spriteClient);
    m_links.hitClient = scene.Get(m_spriteHitClient);
    m_links.main = LayerOf(m_spriteManagerRef);
    m_links.hit = LayerOf(m_spriteManagerHitRef);
    m_links.epoch = HostScene::LinkEpoch();
}

HostSpriteLayer* JSprite::SpriteLayer() const { return CurrentLinks().main; }
HostSpriteLayer* JSprite::SpriteLayerHit() const { return CurrentLinks().hit; }
HostObject* JSprite::MainClient() const { return CurrentLinks().mainClient; }
HostObject* JSprite::HitClient() const { return CurrentLinks().hitClient; }

template <class F>
void JSprite::ForEachClient(HostObject* main, F&& f) {
    // The caller passes the main client it has already looked up for its comparison; either client
    // may be missing.
    if (main) f(*main);
    if (HostObject* c = HitClient()) f(*c);
}

// ---- Life cycle ----

void JSprite::Create(const std::string& spriteManagerName) { Create(spriteManagerName, std::string()); }

void JSprite::Create(const std::string& spriteManagerName, const std::string& spriteManagerHitName) {
    // The names are stored first because the Create without arguments reads them, and it can be
    // called again later to rebuild from the same names.
    m_spriteManagerName = spriteManagerName;
    m_spriteManagerHitName = spriteManagerHitName;
    Create();
}

bool JSprite::BuildQuad(const std::string& layerName, Fault missingFault, ObjectHandle& layerRef,
                        HostSpriteLayer::QuadId& quad, ObjectHandle& client) {
    HostScene& scene = Host::Current().scene();
    // The layer is looked up before the clone is made, so a missing layer leaves no stray object
    // behind. On either failure the three output arguments stay untouched.
    HostObject* layerObj = scene.FindSpriteLayer(layerName);
    if (!layerObj) {
        ReportOnce(missingFault, "[ERROR] JSprite.Create: no sprite layer object \"" + layerName + "\"");
        return false;
    }
    const ObjectHandle templ = m_sceneManagerRef ? m_sceneManagerRef->SpriteTemplate() : ObjectHandle();
    const ObjectHandle clone = scene.Clone(templ, Vector3(), 0.0f);
    if (clone.IsNull()) {
        ReportOnce(FAULT_NO_TEMPLATE, "[ERROR] JSprite.Create: the scene has no sprite template");
        return false;
    }
    // Objects keep their addresses while the table grows, so the layer found above still holds.
    layerRef = layerObj->handle();
    client = clone;
    // The handles have just changed, so links resolved from the old ones must not be used by the
    // calls that follow in Create.
    ForgetLinks();
    quad = layerObj->spriteLayer->AddQuad(client);
    return true;
}

void JSprite::Create() {
    // A second Create without Destroy would orphan the quads it built before.
    ReleaseQuads();

    m_textureSize = JIntVector2();
    if (BuildQuad(m_spriteManagerName, FAULT_NO_LAYER, m_spriteManagerRef, m_sprite, m_spriteClient)) {
        const HostMaterial& material = SpriteLayer()->material();
        m_textureSize = JIntVector2(material.textureWidth(), material.textureHeight());
    }
    // The hit quad is independent of the main one and stays hidden until StartHitEffect.
    if (!m_spriteManagerHitName.empty() &&
        BuildQuad(m_spriteManagerHitName, FAULT_NO_HIT_LAYER, m_spriteManagerHitRef, m_spriteHit, m_spriteHitClient))
        SpriteLayerHit()->SetHidden(m_spriteHit, true);

    m_uvOffset = Vector2();
    m_rot = 0.0f;
    m_rotOffset = 0.0f;
    m_alpha = 1.0f;
    m_bShown = true;
    m_uvFrameIndex = 0;
    m_bUVFlipH = false;
    m_bUVFlipV = false;
    // Lowered before the setters below, which raise them again where the new quad differs from the
    // stored values.
    m_bTransformNeeded = false;
    m_bSizeChangeNeeded = false;

    SetPos(0.0f, 0.0f);
    // Fresh clients come at scale 1; a sprite built again after Destroy keeps its scale.
    UdpateSpriteScale();
    m_size = Vector2(static_cast<float>(m_textureSize.x), static_cast<float>(m_textureSize.y));
    UpdateSpriteSizeAndPosOffset();
    // Frame 0 at the atlas origin with the full texture size shows the whole atlas until frames
    // and UV size are set. The refresh inside SetUVFrame still uses the former UV size, hence the
    // second refresh below.
    SetUVFrame(0, 0, 0);
    m_uvSize = m_textureSize;
    UpdateSpriteUVPos();
}

void JSprite::ReleaseQuad(ObjectHandle layerRef, HostSpriteLayer::QuadId& quad, ObjectHandle& client) {
    if (quad != HostSpriteLayer::kNoQuad) {
        HostSpriteLayer* layer = LayerOf(layerRef);
        // The layer may be gone or may no longer know the quad; the client is destroyed either
        // way.
        if (layer && layer->IsValid(quad)) {
            layer->SetHidden(quad, false);
            layer->RemoveQuad(quad);
        }
    }
    Host::Current().scene().Destroy(client);
    // The emptied id and handle make a repeated release harmless, as Create, Destroy and the
    // destructor all come here. The layer handle is kept, so a found layer does not prove that a
    // quad exists: that is why the other methods test the id as well.
    quad = HostSpriteLayer::kNoQuad;
    client = ObjectHandle();
    ForgetLinks();
}

void JSprite::ReleaseQuads() {
    ReleaseQuad(m_spriteManagerRef, m_sprite, m_spriteClient);
    ReleaseQuad(m_spriteManagerHitRef, m_spriteHit, m_spriteHitClient);
}

void JSprite::Destroy() {
    ReleaseQuads();
    // SetUVFrame appends to this list, so a later Create needs it empty to start again at frame 0.
    m_uvFrames.clear();
    ResetRefPointList();
    ResetCollideObjList();
}

void JSprite::UpdateHitEffect(float deltaTime) {
    m_hitEffectTimer += deltaTime;
    // A duration of 0.5 ends once the timer reaches 0.5. The duration then drops to 0, which Show
    // reads as no flash running.
    if (m_hitEffectTimer / m_hitEffectDuration >= 1.0f) {
        m_hitEffectDuration = 0.0f;
        HostSpriteLayer* hit = SpriteLayerHit();
        if (hit && !hit->IsHidden(m_spriteHit)) hit->SetHidden(m_spriteHit, true);
    }
}

void JSprite::Transform() {
    // Anything that affects shapes or corners has to raise one of these flags, or its change does
    // not get past this line.
    if (!m_bTransformNeeded && !m_bSizeChangeNeeded) return;
    TransformCollideObj();
    if (m_bShown) {
        const Links& links = CurrentLinks();
        HostSpriteLayer* main = m_sprite != HostSpriteLayer::kNoQuad ? links.main : nullptr;
        HostSpriteLayer* hit = m_spriteHit != HostSpriteLayer::kNoQuad ? links.hit : nullptr;
        // A hidden flash is skipped and its corners may go stale; StartHitEffect sets its size
        // again when it appears.
        if (hit && hit->IsHidden(m_spriteHit)) hit = nullptr;
        if (m_bSizeChangeNeeded) {
            // Setting the size re-transforms the corners as well.
            if (main) main->SetSize(m_sprite, m_size.x, m_size.y);
            if (hit) hit->SetSize(m_spriteHit, m_size.x, m_size.y);
        } else {
            if (main) main->TransformQuad(m_sprite);
            if (hit) hit->TransformQuad(m_spriteHit);
        }
    }
    // A hidden sprite's quads stay as they are; showing it again raises the size flag.
    m_bTransformNeeded = false;
    m_bSizeChangeNeeded = false;
}

void JSprite::SortDrawingOrder(const std::string& spriteManagerName) {
    // Sorts the layer named by the caller, which need not be one this sprite is drawn in.
    HostObject* obj = Host::Current().scene().FindSpriteLayer(spriteManagerName);
    if (!obj) {
        JTools::Log("[ERROR] JSprite.SortDrawingOrder: no sprite layer object \"" + spriteManagerName + "\"");
        return;
    }
    obj->spriteLayer->Sort();
}

int JSprite::AddRefPoint(Vector2 pos) {
    // The final place of a new point or shape is worked out in Transform, which would return early
    // without the flag. The two methods below do the same.
    m_bTransformNeeded = true;
    return JScreenObj::AddRefPoint(pos);
}

int JSprite::AddCollideCircle(Vector2 pos, float radius) {
    m_bTransformNeeded = true;
    return JScreenObj::AddCollideCircle(pos, radius);
}

int JSprite::AddCollideBox(Vector2 pos, Vector2 size, float rot) {
    m_bTransformNeeded = true;
    return JScreenObj::AddCollideBox(pos, size, rot);
}

// ---- Geometry ----

void JSprite::SetPos(float posX, float posY) {
    // The base stores first because the update reads m_pos. The other geometry setters keep the
    // same order.
    JScreenObj::SetPos(posX, posY);
    UpdateSpritePos();
}

void JSprite::SetPosOffset(float posOffsetX, float posOffsetY) {
    JScreenObj::SetPosOffset(posOffsetX, posOffsetY);
    UpdateSpriteSizeAndPosOffset();
}

void JSprite::SetScale(float scaleX, float scaleY) {
    JScreenObj::SetScale(scaleX, scaleY);
    UdpateSpriteScale();
}

void JSprite::SetScaleOffset(float scaleOffsetX, float scaleOffsetY) {
    JScreenObj::SetScaleOffset(scaleOffsetX, scaleOffsetY);
    UdpateSpriteScale();
}

void JSprite::SetRotation(float rot) {
    JScreenObj::SetRotation(rot);
    UpdateSpriteRotation();
}

void JSprite::SetRotationOffset(float rotOffset) {
    JScreenObj::SetRotationOffset(rotOffset);
    UpdateSpriteRotation();
}

void JSprite::SetAlignH(HALIGN alignH) {
    JScreenObj::SetAlignH(alignH);
    UpdateSpriteSizeAndPosOffset();
}

void JSprite::SetAlignV(VALIGN alignV) {
    JScreenObj::SetAlignV(alignV);
    UpdateSpriteSizeAndPosOffset();
}

void JSprite::SetSize(float sizeX, float sizeY) {
    m_size = Vector2(sizeX, sizeY);
    UpdateSpriteSizeAndPosOffset();
}

void JSprite::SetPixelPerfect(bool bPixelPerfect) {
    if (bPixelPerfect == m_bPixelPerfect) return;
    m_bPixelPerfect = bPixelPerfect;
    // The snapped position changes although m_pos does not, so it is sent again here.
    if (m_sprite != HostSpriteLayer::kNoQuad) UpdateSpritePos();
}

void JSprite::UpdateSpritePos() {
    float x = m_pos.x;
    float y = m_pos.y;
    if (m_bPixelPerfect) {
        // Snaps toward zero and then by half a unit: (10.7, -3.2) becomes (9.5, -2.5). m_pos keeps
        // its fraction, so that small shifts add up to a full step over several frames.
        x = std::trunc(x) - 0.5f;
        y = std::trunc(y) + 0.5f;
    }
    const Vector3 p(x, y, 0.0f);
    HostObject* main = MainClient();
    if (!main) {
        // No quad to move, but the collision shapes still follow at the next Transform.
        m_bTransformNeeded = true;
        return;
    }
    // The hit client is written together with the main one, so comparing the main one is enough.
    // In pixel-perfect mode a move that snaps to the same place ends here without asking for a
    // Transform.
    if (main->transform.position == p) return;
    ForEachClient(main, [&](HostObject& c) { c.transform.position = p; });
    m_bTransformNeeded = true;
}

void JSprite::UdpateSpriteScale() {
    const float sx = m_scale.x * m_scaleOffset.x;
    const float sy = m_scale.y * m_scaleOffset.y;
    HostObject* main = MainClient();
    if (main && main->transform.localScale.x == sx && main->transform.localScale.y == sy) return;
    ForEachClient(main, [&](HostObject& c) { c.transform.localScale = Vector3(sx, sy, 1.0f); });
    // Reached without a client too, because the collision shapes depend on the scale.
    m_bTransformNeeded = true;
}

void JSprite::UpdateSpriteRotation() {
    // Each angle is below 360 but their sum may not be: 350 and 20 give 10.
    const float a = Wrap360(m_rot + m_rotOffset);
    HostObject* main = MainClient();
    if (main && main->transform.rotationZ() == a) return;
    ForEachClient(main, [&](HostObject& c) { c.transform.SetRotationZ(a); });
    m_bTransformNeeded = true;
}

void JSprite::UpdateSpriteSizeAndPosOffset() {
    // CENTER adds nothing, the other alignments shift by half the drawn size. With width 40 and
    // scale 2, LEFT moves the quad right by 40, so its left edge lies on the position; RIGHT moves
    // it left by 40.
    float x = m_posOffset.x;
    if (m_alignH == HALIGN::LEFT)
        x += m_size.x * m_scale.x * m_scaleOffset.x * 0.5f;
    else if (m_alignH == HALIGN::RIGHT)
        x += m_size.x * m_scale.x * m_scaleOffset.x * -0.5f;
    float y = m_posOffset.y;
    if (m_alignV == VALIGN::BOTTOM)
        y += m_size.y * m_scale.y * m_scaleOffset.y * 0.5f;
    else if (m_alignV == VALIGN::TOP)
        y += m_size.y * m_scale.y * m_scaleOffset.y * -0.5f;

    const Vector3 offset(x, y, 0.0f);
    HostSpriteLayer* main = SpriteLayer();
    if (!main || m_sprite == HostSpriteLayer::kNoQuad) {
        // With no quad to compare against, the flag goes up regardless, so that Transform still
        // updates the collision shapes.
        m_bSizeChangeNeeded = true;
        return;
    }
    if (main->GetOffset(m_sprite) == offset && main->GetWidth(m_sprite) == m_size.x &&
        main->GetHeight(m_sprite) == m_size.y)
        return;
    // The offset is sent at once, while the size waits for Transform, which passes m_size on when
    // the size flag is up.
    main->SetOffset(m_sprite, offset);
    if (HostSpriteLayer* hit = SpriteLayerHit(); hit && m_spriteHit != HostSpriteLayer::kNoQuad)
        hit->SetOffset(m_spriteHit, offset);
    m_bSizeChangeNeeded = true;
}

// ---- Visibility and look ----

void JSprite::Show(bool bShow) {
    if (bShow == m_bShown) return;
    JScreenObj::Show(bShow);
    if (HostSpriteLayer* main = SpriteLayer(); main && m_sprite != HostSpriteLayer::kNoQuad)
        main->SetHidden(m_sprite, !bShow);
    // Showing the sprite brings the flash back if its duration has not run out yet.
    if (HostSpriteLayer* hit = SpriteLayerHit(); hit && m_spriteHit != HostSpriteLayer::kNoQuad)
        hit->SetHidden(m_spriteHit, !bShow || m_hitEffectDuration <= 0.0f);
    m_bSizeChangeNeeded = true;
}

void JSprite::StartHitEffect(float effectDuration) {
    // NaN is refused too: a flash that never ends would stay on screen.
    if (!(effectDuration > 0.0f) || m_spriteHit == HostSpriteLayer::kNoQuad) return;
    HostSpriteLayer* hit = SpriteLayerHit();
    if (!hit) return;
    // A hit during a running flash restarts it at full length.
    m_hitEffectTimer = 0.0f;
    m_hitEffectDuration = effectDuration;
    // On a hidden sprite the flash is started but stays invisible until Show reveals it.
    hit->SetHidden(m_spriteHit, !m_bShown);
    hit->SetColor(m_spriteHit, Color::white());
    // Transform skipped this quad while it was hidden; setting the size also brings its corners up
    // to date.
    hit->SetSize(m_spriteHit, m_size.x, m_size.y);
}

void JSprite::SetAlpha(float alpha) {
    // NaN counts as below 0.
    m_alpha = alpha > 0.0f ? (alpha < 1.0f ? alpha : 1.0f) : 0.0f;
    HostSpriteLayer* main = SpriteLayer();
    // Without a quad the value is still kept in m_alpha, and GetAlpha answers with it.
    if (!main || m_sprite == HostSpriteLayer::kNoQuad) return;
    const Color c = main->GetColor(m_sprite);
    if (c.a != m_alpha) main->SetColor(m_sprite, Color(c.r, c.g, c.b, m_alpha));
}

void JSprite::SetColor(float R, float G, float B) {
    HostSpriteLayer* main = SpriteLayer();
    // Unlike alpha, a colour set without a quad is not stored and is lost. With one, the quad's
    // alpha is carried over.
    if (!main || m_sprite == HostSpriteLayer::kNoQuad) return;
    const Color c = main->GetColor(m_sprite);
    if (c.r != R || c.g != G || c.b != B) main->SetColor(m_sprite, Color(R, G, B, c.a));
}

void JSprite::SetDrawLayer(int drawLayer) {
    // The draw layer lives in the quads alone, so without them the call has no effect.
    if (HostSpriteLayer* main = SpriteLayer(); main && m_sprite != HostSpriteLayer::kNoQuad)
        main->SetDrawLayer(m_sprite, drawLayer);
    if (HostSpriteLayer* hit = SpriteLayerHit(); hit && m_spriteHit != HostSpriteLayer::kNoQuad)
        hit->SetDrawLayer(m_spriteHit, drawLayer);
}

// ---- Atlas frames ----

void JSprite::SetUVFrame(int frameIndex, int uvPosX, int uvPosY) {
    if (frameIndex < 0) {
        ReportOnce(FAULT_FRAME_INDEX, "[ERROR] JSprite.SetUVFrame: negative frame index " + std::to_string(frameIndex));
        return;
    }
    // Frames are defined in order: with two frames present, index 2 and index 5 both append frame
    // 2.
    if (static_cast<size_t>(frameIndex) < m_uvFrames.size())
        m_uvFrames[static_cast<size_t>(frameIndex)] = JIntVector2(uvPosX, uvPosY);
    else
        m_uvFrames.emplace_back(uvPosX, uvPosY);
    if (frameIndex == m_uvFrameIndex) UpdateSpriteUVPos();
}

void JSprite::SetUVSize(int uvSizeX, int uvSizeY) {
    m_uvSize = JIntVector2(uvSizeX, uvSizeY);
    UpdateSpriteUVPos();
}

void JSprite::SetUVFrameIndex(int uvFrameIndex, bool bForce) {
    // Forcing sends the UVs again and raises the event even when the index stays the same.
    if (!bForce && uvFrameIndex == m_uvFrameIndex) return;
    if (uvFrameIndex < 0 || uvFrameIndex >= GetNumUVFrames()) {
        ReportOnce(FAULT_FRAME_INDEX, "[ERROR] JSprite.SetUVFrameIndex: frame " + std::to_string(uvFrameIndex) +
                                          " is not defined (" + std::to_string(m_uvFrames.size()) + " frames)");
        return;
    }
    m_uvFrameIndex = uvFrameIndex;
    UpdateSpriteUVPos();
    // Raised after the UVs are updated, so a listener sees the new frame. An undefined index
    // returns earlier and keeps the former frame.
    eventFrameChanged.Raise(*this);
}

void JSprite::SetUVOffset(float uvOffsetX, float uvOffsetY) {
    const auto wrap = [this](float v, int size) {
        if (size <= 0) {
            // Without a quad the size is 0 because the build failed or has not happened, so the
            // offset becomes 0 without a report.
            if (m_sprite != HostSpriteLayer::kNoQuad)
                ReportOnce(FAULT_TEXTURE_SIZE,
                           "[ERROR] JSprite: the atlas of \"" + m_spriteManagerName + "\" has no size");
            return 0.0f;
        }
        // The offset is in texels and wraps at the atlas edge: for a width of 256, 300 becomes 44
        // and -10 becomes 246.
        return JTools::NormalizeF(v, 0.0f, static_cast<float>(size));
    };
    m_uvOffset = Vector2(wrap(uvOffsetX, m_textureSize.x), wrap(uvOffsetY, m_textureSize.y));
    UpdateSpriteUVPos();
}

void JSprite::SetUVFlipH(bool bUVFlipH) {
    if (bUVFlipH == m_bUVFlipH) return;
    m_bUVFlipH = bUVFlipH;
    UpdateSpriteUVPos();
    eventFrameChanged.Raise(*this);
}

void JSprite::SetUVFlipV(bool bUVFlipV) {
    if (bUVFlipV == m_bUVFlipV) return;
    m_bUVFlipV = bUVFlipV;
    UpdateSpriteUVPos();
    eventFrameChanged.Raise(*this);
}

void JSprite::UpdateSpriteUVPos() {
    // Without a quad (its layer is missing, which was reported) there is nothing to draw.
    HostSpriteLayer* main = SpriteLayer();
    if (!main || m_sprite == HostSpriteLayer::kNoQuad) return;
    if (m_uvFrames.empty()) {
        ReportOnce(FAULT_NO_FRAMES, "[ERROR] JSprite: UVs refreshed with no frame defined");
        return;
    }
    if (m_uvFrameIndex < 0 || m_uvFrameIndex >= GetNumUVFrames()) {
        ReportOnce(FAULT_FRAME_INDEX, "[ERROR] JSprite: frame " + std::to_string(m_uvFrameIndex) + " is not defined");
        return;
    }
    // Both sizes are divisors below. On this and the earlier returns the quad keeps the UVs it
    // had.
    if (m_textureSize.x <= 0 || m_textureSize.y <= 0) {
        ReportOnce(FAULT_TEXTURE_SIZE, "[ERROR] JSprite: the atlas of \"" + m_spriteManagerName + "\" has no size");
        return;
    }

    const JIntVector2 frame = m_uvFrames[static_cast<size_t>(m_uvFrameIndex)];
    const float w = static_cast<float>(m_textureSize.x);
    const float h = static_cast<float>(m_textureSize.y);
    // Converts texels to fractions of the atlas. In a 256 by 128 atlas, a 32 by 32 frame at (64,
    // 32) gives u 0.25, v 0.25, du 0.125 and dv 0.25.
    float u = (m_uvOffset.x + static_cast<float>(frame.x)) / w;
    float v = (m_uvOffset.y + static_cast<float>(frame.y)) / h;
    float du = static_cast<float>(m_uvSize.x) / w;
    float dv = static_cast<float>(m_uvSize.y) / h;
    // A flip starts at the far edge and runs backwards over the same area: u 0.25 with du 0.125
    // becomes u 0.375 with du -0.125.
    if (m_bUVFlipH) {
        u += du;
        du = -du;
    }
    if (m_bUVFlipV) {
        v += dv;
        dv = -dv;
    }

    const Vector2 uv(u, v);
    const Vector2 dim(du, dv);
    main->SetUVRect(m_sprite, uv, dim);
    // The hit quad takes the fractions computed from the main atlas, so the hit layer's atlas has
    // to share its arrangement for the flash to match the frame.
    if (m_spriteHit != HostSpriteLayer::kNoQuad)
        if (HostSpriteLayer* hit = SpriteLayerHit()) hit->SetUVRect(m_spriteHit, uv, dim);
}

// ---- Queries ----

float JSprite::GetAlpha() const {
    const HostSpriteLayer* main = SpriteLayer();
    return main && m_sprite != HostSpriteLayer::kNoQuad ? main->GetColor(m_sprite).a : m_alpha;
}

Color JSprite::GetColor() const {
    const HostSpriteLayer* main = SpriteLayer();
    if (!main || m_sprite == HostSpriteLayer::kNoQuad) return Color::white();
    const Color c = main->GetColor(m_sprite);
    // Alpha is reported as 1 whatever the quad has; GetAlpha gives the real value.
    return Color(c.r, c.g, c.b, 1.0f);
}

int JSprite::GetDrawLayer() const {
    const HostSpriteLayer* main = SpriteLayer();
    return main && m_sprite != HostSpriteLayer::kNoQuad ? main->GetDrawLayer(m_sprite) : 0;
}

const HostTransform* JSprite::GetSpriteTransform() const {
    const HostObject* main = MainClient();
    // The pointer leads into the client object, which Create and Destroy release, so it must not
    // be kept across them.
    return main ? &main->transform : nullptr;
}

Vector2 JSprite::GetVertexPos(int index) const {
    const HostSpriteLayer* main = SpriteLayer();
    if (!main || m_sprite == HostSpriteLayer::kNoQuad || index < 0 || index > 3) return Vector2();
    // Corners date from the last time the layer transformed the quad, so they lag behind setters
    // until Transform runs and stay put while the sprite is hidden.
    return main->GetCorner(m_sprite, index).xy();
}

Vector2 JSprite::FindMinPos() const {
    // Rotation can make any corner the lowest or leftmost, so all four are compared, per axis. A
    // square of side 2 centred on the origin and turned by 45 degrees gives about (-1.41, -1.41),
    // which is none of its corners.
    Vector2 m = GetVertexPos(0);
    for (int i = 1; i < 4; ++i) {
        const Vector2 p = GetVertexPos(i);
        if (p.x < m.x) m.x = p.x;
        if (p.y < m.y) m.y = p.y;
    }
    return m;
}

Vector2 JSprite::FindMaxPos() const {
    // The upper counterpart of FindMinPos; together they span the upright box around the quad.
    // Without a quad both return the default vector, so the box is empty.
    Vector2 m = GetVertexPos(0);
    for (int i = 1; i < 4; ++i) {
        const Vector2 p = GetVertexPos(i);
        if (p.x > m.x) m.x = p.x;
        if (p.y > m.y) m.y = p.y;
    }
    return m;
}
