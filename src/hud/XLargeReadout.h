#pragma once
#include <memory>

#include "hud/XGameHUDScore.h"
#include "hud/XGameHUDTime.h"

// The overlays' large score and clock readouts are driven through these, so that an overlay can
// be built and tested while a readout is only its number, with nothing to lay out or draw yet.
namespace XLargeReadout {
template <class R>
void Create(R& r) {
    if constexpr (requires { r.Create(); }) r.Create();
}
template <class R>
void Destroy(std::unique_ptr<R>& r) {
    if (!r) return;
    if constexpr (requires { r->Destroy(); }) r->Destroy();
    r.reset();
}
template <class R>
void Update(R* r, float deltaTime) {
    if constexpr (requires { r->Update(deltaTime); }) {
        if (r) r->Update(deltaTime);
    }
}
template <class R>
void Show(R* r, bool bShow) {
    if constexpr (requires { r->Show(bShow); }) {
        if (r) r->Show(bShow);
    }
}
template <class R>
void SetAlpha(R* r, float alpha) {
    if constexpr (requires { r->SetAlpha(alpha); }) {
        if (r) r->SetAlpha(alpha);
    }
}
template <class R>
float DisplayWidth(const R* r) {
    if constexpr (requires { r->GetDisplayWidth(); }) {
        return r ? r->GetDisplayWidth() : 0.0f;
    } else {
        return 0.0f;
    }
}
// Placed at (x, y) and laid out; the final x afterwards (x where nothing is laid out).
template <class R>
float Place(R* r, float x, float y) {
    if constexpr (requires { r->SetPos(x, y); r->Transform(); r->PosFinal(); }) {
        if (!r) return x;
        r->SetPos(x, y);
        r->Transform();
        return r->PosFinal().x;
    } else {
        return x;
    }
}
}  // namespace XLargeReadout
