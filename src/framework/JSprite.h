#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/JEvent.h"
#include "framework/JIntVector2.h"
#include "framework/JScreenObj.h"
#include "platform/Color.h"
#include "platform/HostSpriteLayer.h"
#include "platform/ObjectHandle.h"

class HostObject;
class HostTransform;

// A screen object drawn as one quad of a sprite layer, cut out of the layer's atlas, with an
// optional second quad in a hit-flash layer. Layers are scene objects named by their full name
// ("SpriteManager_GameChara"); the layer's material's main texture is the atlas.
//
// The sprite keeps its own copy of every value and writes a quad only when the value differs.
// Position, rotation, scale, size and offset go to the client transforms and quad offsets at once
// but reach the drawn corners only at Transform; colour, alpha, UVs and visibility are drawn as
// they are set; a draw layer waits for the layer's next sort.
class JSprite : public JScreenObj {
public:
    using FrameChangedEvent = JEvent<JSprite&>;

    explicit JSprite(JSceneManager* sceneManager);
    // Releases the quads if the owner did not call Destroy.
    ~JSprite() override;

    using JScreenObj::CheckCollision;
    using JScreenObj::MoveWithCollisionCheck;
    using JScreenObj::SetPos;
    using JScreenObj::SetPosOffset;
    using JScreenObj::SetScale;
    using JScreenObj::SetScaleOffset;

    // --- Life cycle ---
    virtual void Create(const std::string& spriteManagerName);
    virtual void Create(const std::string& spriteManagerName, const std::string& spriteManagerHitName);
    // Builds the quads in the layers named before: the whole atlas at its natural size at (0, 0).
    void Create() override;
    void Destroy() override;
    // State time, state update, then the hit-flash timer.
    void Update(float deltaTime) override {
        JScreenObj::Update(deltaTime);
        if (m_spriteHit != HostSpriteLayer::kNoQuad && m_hitEffectDuration > 0.0f) UpdateHitEffect(deltaTime);
    }
    void Transform() override;
    // Re-sorts a layer's quads by draw layer.
    static void SortDrawingOrder(const std::string& spriteManagerName);

    int AddRefPoint(Vector2 pos) override;
    int AddCollideCircle(Vector2 pos, float radius) override;
    int AddCollideBox(Vector2 pos, Vector2 size, float rot) override;

    // --- Geometry ---
    void SetPos(float posX, float posY) override;
    void SetPosOffset(float posOffsetX, float posOffsetY) override;
    void SetScale(float scaleX, float scaleY) override;
    void SetScaleOffset(float scaleOffsetX, float scaleOffsetY) override;
    void SetRotation(float rot) override;
    void SetRotationOffset(float rotOffset) override;
    // The alignment term keeps the total scale of the moment it is computed (a size, offset or
    // alignment change), and the client transform scales it again when drawing.
    void SetAlignH(HALIGN alignH) override;
    void SetAlignV(VALIGN alignV) override;
    void SetSize(float sizeX, float sizeY);
    void SetSize(Vector2 size) { SetSize(size.x, size.y); }
    void SetSizeX(float sizeX) { SetSize(sizeX, m_size.y); }
    void SetSizeY(float sizeY) { SetSize(m_size.x, sizeY); }
    void ScaleSize(Vector2 scale) { SetSize(m_size.x * scale.x, m_size.y * scale.y); }
    void ScaleSize(float scaleBoth) { SetSize(m_size.x * scaleBoth, m_size.y * scaleBoth); }
    void ScaleSizeX(float scaleX) { SetSize(m_size.x * scaleX, m_size.y); }
    void ScaleSizeY(float scaleY) { SetSize(m_size.x, m_size.y * scaleY); }
    // Snaps the drawn position to the pixel grid; collision shapes keep the unsnapped position.
    void SetPixelPerfect(bool bPixelPerfect);

    // --- Visibility and look ---
    // Acts only on a change.
    void Show(bool bShow) override;
    virtual void StartHitEffect(float effectDuration);
    virtual void SetAlpha(float alpha);
    virtual void SetColor(float R, float G, float B);
    // The colour's alpha is not used.
    void SetColor(Color color) { SetColor(color.r, color.g, color.b); }
    virtual void SetDrawLayer(int drawLayer);

    // --- Atlas frames (texture pixels from the atlas's lower-left corner) ---
    // Frames are defined in the order 0, 1, 2, ...: an index at or beyond the end appends.
    void SetUVFrame(int frameIndex, int uvPosX, int uvPosY);
    void SetUVPos(int uvPosX, int uvPosY) { SetUVFrame(0, uvPosX, uvPosY); }
    void SetUVSize(int uvSizeX, int uvSizeY);
    // Raises eventFrameChanged when the frame changes, or always when forced.
    virtual void SetUVFrameIndex(int uvFrameIndex, bool bForce);
    // Texture scrolling; each component is kept in [0, texture size of its axis).
    void SetUVOffset(float uvOffsetX, float uvOffsetY);
    void SetUVOffsetX(float uvOffsetX) { SetUVOffset(uvOffsetX, m_uvOffset.y); }
    void SetUVOffsetY(float uvOffsetY) { SetUVOffset(m_uvOffset.x, uvOffsetY); }
    void ShiftUVOffset(float uvDeltaX, float uvDeltaY) {
        SetUVOffset(m_uvOffset.x + uvDeltaX, m_uvOffset.y + uvDeltaY);
    }
    void ShiftUVOffsetX(float uvDeltaX) { ShiftUVOffset(uvDeltaX, 0.0f); }
    void ShiftUVOffsetY(float uvDeltaY) { ShiftUVOffset(0.0f, uvDeltaY); }
    // On a change only; raises eventFrameChanged.
    void SetUVFlipH(bool bUVFlipH);
    void SetUVFlipV(bool bUVFlipV);

    // Raised with the sprite after the shown frame or a flip changed.
    FrameChangedEvent eventFrameChanged;

    // --- Queries ---
    int UVFrameIndex() const { return m_uvFrameIndex; }
    int GetUVFrameIndex() const { return m_uvFrameIndex; }
    bool UVFlippedH() const { return m_bUVFlipH; }
    bool UVFlippedV() const { return m_bUVFlipV; }
    Vector2 UVOffset() const { return m_uvOffset; }
    int GetNumUVFrames() const { return static_cast<int>(m_uvFrames.size()); }
    Vector2 GetSize() const { return m_size; }
    Vector2 GetScaledSize() const { return {GetScaledSizeX(), GetScaledSizeY()}; }
    float GetScaledSizeX() const { return m_size.x * m_scale.x * m_scaleOffset.x; }
    float GetScaledSizeY() const { return m_size.y * m_scale.y * m_scaleOffset.y; }
    JIntVector2 GetTextureSize() const { return m_textureSize; }
    JIntVector2 GetUVSize() const { return m_uvSize; }
    bool PixelPerfect() const { return m_bPixelPerfect; }
    float GetAlpha() const;
    // The main quad's colour with alpha 1.
    Color GetColor() const;
    int GetDrawLayer() const;
    // The main quad's client transform; null without a quad.
    const HostTransform* GetSpriteTransform() const;
    // Corner of the main quad as drawn: 0 top-left, 1 bottom-left, 2 bottom-right, 3 top-right of
    // the unturned quad; any other index gives (0, 0).
    Vector2 GetVertexPos(int index) const;
    Vector2 FindMinPos() const;
    Vector2 FindMaxPos() const;

    // The quads, for code that draws or inspects them; kNoQuad when there is none.
    HostSpriteLayer* SpriteLayer() const;
    HostSpriteLayer* SpriteLayerHit() const;
    HostSpriteLayer::QuadId Quad() const { return m_sprite; }
    HostSpriteLayer::QuadId QuadHit() const { return m_spriteHit; }
    bool TransformNeeded() const { return m_bTransformNeeded; }
    bool SizeChangeNeeded() const { return m_bSizeChangeNeeded; }
    float HitEffectDuration() const { return m_hitEffectDuration; }

protected:
    void UpdateSpritePos();
    void UdpateSpriteScale();
    void UpdateSpriteRotation();
    void UpdateSpriteSizeAndPosOffset();
    void UpdateSpriteUVPos();

    // Faults that the sprite reports once each (a missing layer, a bad frame index, ...).
    enum Fault : uint32_t {
        FAULT_NO_LAYER = 1u << 0,
        FAULT_NO_HIT_LAYER = 1u << 1,
        FAULT_NO_TEMPLATE = 1u << 2,
        FAULT_FRAME_INDEX = 1u << 3,
        FAULT_NO_FRAMES = 1u << 4,
        FAULT_TEXTURE_SIZE = 1u << 5,
    };
    void ReportOnce(Fault fault, std::string_view text);

    // Layer objects (the sprite does not own them; handles because they go with the scene).
    ObjectHandle m_spriteManagerRef;
    HostSpriteLayer::QuadId m_sprite = HostSpriteLayer::kNoQuad;
    ObjectHandle m_spriteClient;
    std::string m_spriteManagerName;
    ObjectHandle m_spriteManagerHitRef;
    HostSpriteLayer::QuadId m_spriteHit = HostSpriteLayer::kNoQuad;
    ObjectHandle m_spriteHitClient;
    std::string m_spriteManagerHitName;
    bool m_bPixelPerfect = false;
    Vector2 m_uvOffset;
    Vector2 m_size;
    int m_uvFrameIndex = 0;
    std::vector<JIntVector2> m_uvFrames;
    JIntVector2 m_uvSize;
    JIntVector2 m_textureSize;
    bool m_bUVFlipH = false;
    bool m_bUVFlipV = false;
    float m_alpha = 1.0f;
    float m_hitEffectDuration = 0.0f;
    float m_hitEffectTimer = 0.0f;
    bool m_bTransformNeeded = false;
    bool m_bSizeChangeNeeded = false;

private:
    HostObject* MainClient() const;
    HostObject* HitClient() const;
    // Builds one quad: finds the layer object, clones a client, adds the quad.
    bool BuildQuad(const std::string& layerName, Fault missingFault, ObjectHandle& layerRef,
                   HostSpriteLayer::QuadId& quad, ObjectHandle& client);
    void ReleaseQuad(ObjectHandle layerRef, HostSpriteLayer::QuadId& quad, ObjectHandle& client);
    void ReleaseQuads();
    void UpdateHitEffect(float deltaTime);
    // Both clients' transforms; the hit client follows the main one.
    template <class F>
    void ForEachClient(HostObject* main, F&& f);

    // The objects the handles name, looked up again only after the scene's link epoch moved:
    // the setters and Transform run for every moving sprite every frame.
    struct Links {
        HostObject* mainClient = nullptr;
        HostObject* hitClient = nullptr;
        HostSpriteLayer* main = nullptr;
        HostSpriteLayer* hit = nullptr;
        uint64_t epoch = 0;
    };
    const Links& CurrentLinks() const {
        if (m_links.epoch != HostScene::LinkEpoch()) RefreshLinks();
        return m_links;
    }
    void RefreshLinks() const;
    // After a handle changed; 0 is never an epoch.
    void ForgetLinks() { m_links.epoch = 0; }

    mutable Links m_links;
    uint32_t m_reportedFaults = 0;
};
