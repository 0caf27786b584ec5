#pragma once
#include <concepts>

#include "framework/JPartList.h"
#include "framework/JScreenObj.h"

// A screen object made of pieces: the Base (a screen object, a sprite, a button...) with a part
// list that the derived class fills in its constructor. Showing reaches the object and then every
// piece that joins SHOW; Destroy releases the pieces in the listed order and then the object.
// A composite whose walk differs (a piece shown by its own rule, a release from the back)
// overrides that one and calls Base's.
template <std::derived_from<JScreenObj> Base>
class JComposite : public Base {
public:
    using Base::Base;

    void Show(bool bShow) override {
        Base::Show(bShow);
        m_parts.Show(bShow);
    }
    void Destroy() override {
        m_parts.Destroy();
        Base::Destroy();
    }

protected:
    JPartList m_parts;
};
