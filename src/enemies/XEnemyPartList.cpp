/*
 * Keeps an enemy's extra sprites together and passes each operation of the body on to them. Add
 * builds a part from its table row, AttachKeyedShapes then ties the filled collision groups to
 * their sprites, and from there the owner forwards updates, placement, looks and animation. The
 * parts live in one vector that owns both sprite and group.
 */
#include "enemies/XEnemyPartList.h"

// The returned reference stays valid when more parts are added, because the sprite lives on the
// heap and only its pointer moves with the vector.
JAnimSprite& XEnemyPartList::Add(JSceneManager* sceneManager, const XEnemyKind::Part& row, const char* layer,
                                 const char* hitLayer) {
    Part part;
    part.sprite = std::make_unique<JAnimSprite>(sceneManager);
    part.groups = std::make_unique<XEnemyCollideGroups>();
    part.drawLayerOffset = row.drawLayerOffset;
    part.seqForBody = row.seqForBody;
    JAnimSprite& s = *part.sprite;
    s.Create(layer, hitLayer);
    s.SetSize(row.size.x, row.size.y);
    if (row.region) {
        s.SetUVSize(row.region->width, row.region->height);
        for (int f = 0; f < row.numFrames; ++f) s.SetUVFrame(f, row.region->FrameX(f), row.region->FrameY(f));
    }
    s.SetPosOffset(row.offset.x, row.offset.y);
    // Sequences are numbered in the order they are added, and seqForBody refers to those numbers,
    // so the row's order matters.
    for (const XEnemyKind::Sequence& seq : row.sequences) s.AddAnimSequence(seq.duration, seq.frames);
    s.SetUVFrameIndex(0, true);
    m_parts.push_back(std::move(part));
    return s;
}

void XEnemyPartList::AttachKeyedShapes() {
    // A part without keyed shapes has nothing to follow and is left unattached.
    for (Part& p : m_parts)
        if (!p.groups->Empty()) p.groups->Attach(*p.sprite);
}

void XEnemyPartList::Update(float deltaTime) {
    for (Part& p : m_parts) p.sprite->Update(deltaTime);
}

void XEnemyPartList::Place(const JScreenObj& body) {
    for (Part& p : m_parts) {
        p.sprite->SetPos(body.PosFinal());
        p.sprite->SetRotation(body.RotFinal());
        // Has to follow the new position and rotation, or the part would be drawn from its old
        // ones.
        p.sprite->Transform();
    }
}

void XEnemyPartList::Show(bool bShow) {
    for (Part& p : m_parts) p.sprite->Show(bShow);
}

void XEnemyPartList::StartHitEffect(float duration) {
    for (Part& p : m_parts) p.sprite->StartHitEffect(duration);
}

void XEnemyPartList::SetAlpha(float alpha) {
    for (Part& p : m_parts) p.sprite->SetAlpha(alpha);
}

void XEnemyPartList::SetColor(float r, float g, float b) {
    for (Part& p : m_parts) p.sprite->SetColor(r, g, b);
}

void XEnemyPartList::SetDrawLayer(int drawLayer) {
    // The offset keeps a part in front of or behind the body: with the body on layer 100 and an
    // offset of -1 the part goes to 99.
    for (Part& p : m_parts) p.sprite->SetDrawLayer(drawLayer + p.drawLayerOffset);
}

void XEnemyPartList::PlayAnim(int bodyAnimIndex, bool bRepeat, bool bRestart, float animTimeOffset) {
    for (Part& p : m_parts) {
        if (bodyAnimIndex < 0 || bodyAnimIndex >= XEnemyKind::MAX_SEQUENCES) continue;
        // Translates the body's sequence number into the part's own; a negative entry means the
        // part has no match.
        const int index = p.seqForBody[static_cast<size_t>(bodyAnimIndex)];
        // A body sequence the part has no counterpart for leaves the part's own sequence on.
        if (index < 0 || index >= p.sprite->GetNumAnimSequences()) continue;
        p.sprite->PlayAnim(index, bRepeat, bRestart, animTimeOffset);
    }
}

// Parts without shapes are passed over, and the first hit ends the search.
bool XEnemyPartList::CheckCollision(JScreenObj* screenObj) {
    for (Part& p : m_parts)
        if (!p.sprite->CollideObjList().empty() && p.sprite->CheckCollision(screenObj)) return true;
    return false;
}

void XEnemyPartList::Destroy() {
    for (Part& p : m_parts) {
        // The group is cleared while the sprite it was attached to still exists. The vector is
        // emptied at the end, so the destructor can call this again without effect.
        p.groups->Clear();
        p.sprite->Destroy();
    }
    m_parts.clear();
}
