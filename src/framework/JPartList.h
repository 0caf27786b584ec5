#pragma once
#include <array>
#include <concepts>
#include <cstddef>
#include <memory>
#include <vector>

#include "framework/JScreenObj.h"

// The pieces a composite object owns, named once. The composite lists the slots that hold its
// pieces (a unique_ptr, an array or a vector of them) when it is constructed, and its Show,
// Transform, fades, colours, hit flashes and Destroy reach every listed piece through the list
// instead of walking each member by hand.
//
// The list keeps the addresses of the slots, never the pieces: a slot may be empty, be filled by
// Create and be emptied by Destroy any number of times, and a vector may change its size; empty
// slots are passed over. A composite is neither copied nor moved (screen objects are not), so the
// slot addresses stay good for its whole life.
//
// Every walk goes in the order the slots were listed, a vector's pieces in their order. Where a
// piece takes part in only some walks (a beam that shows and fades by its own rules), it is listed
// with the walks it joins; Destroy reaches every listed piece whatever its walks.
class JPartList {
public:
    enum REACH : unsigned {
        SHOW = 1u << 0,
        TRANSFORM = 1u << 1,
        UPDATE = 1u << 2,
        ALPHA = 1u << 3,
        COLOR = 1u << 4,
        HIT = 1u << 5,
        NONE = 0u,
        ALL = ~0u,
    };

    JPartList() = default;
    JPartList(const JPartList&) = delete;
    JPartList& operator=(const JPartList&) = delete;

    template <std::derived_from<JScreenObj> T>
    void Add(std::unique_ptr<T>& slot, unsigned reach = ALL) {
        m_entries.push_back({&slot, reach, &OpsFor<Single<T>>});
    }
    template <std::derived_from<JScreenObj> T, std::size_t N>
    void Add(std::array<std::unique_ptr<T>, N>& slots, unsigned reach = ALL) {
        m_entries.push_back({&slots, reach, &OpsFor<Array<T, N>>});
    }
    template <std::derived_from<JScreenObj> T>
    void Add(std::vector<std::unique_ptr<T>>& slots, unsigned reach = ALL) {
        m_entries.push_back({&slots, reach, &OpsFor<Vector<T>>});
    }

    void Show(bool bShow) const;
    void Transform() const;
    void Update(float deltaTime) const;
    // Only pieces that have the setter (sprites, or composites with one of their own) are reached.
    void SetAlpha(float alpha) const;
    void SetColor(float R, float G, float B) const;
    void StartHitEffect(float effectDuration) const;

    // Destroys and releases every listed piece in the listed order; vectors are left empty. The
    // slots stay listed, so a later Create can fill them again.
    void Destroy();
    // The same, last listed piece first and a vector's or array's pieces last to first: for a
    // composite that takes its pieces down in the reverse of the order it shows and updates them
    // (the sprite layers hand freed quads out again last-freed-first, so the order is kept).
    void DestroyBackward();

    // Every present piece that joins one of the walks in reach, in the listed order.
    template <class F>
    void ForEach(unsigned reach, F&& f) const {
        for (const Entry& e : m_entries) {
            if (!(e.reach & reach)) continue;
            // The size is read again after every piece: an update may take pieces off a vector.
            for (std::size_t i = 0; i < e.ops->count(e.slots); ++i)
                if (JScreenObj* part = e.ops->at(e.slots, i)) f(*part);
        }
    }

    // Present pieces in all.
    std::size_t Count() const;
    // Listed slots (a whole array or vector counts once).
    std::size_t SlotCount() const { return m_entries.size(); }

private:
    struct Ops {
        std::size_t (*count)(const void* slots);
        JScreenObj* (*at)(const void* slots, std::size_t i);
        void (*release)(void* slots);
        void (*releaseBackward)(void* slots);
        // Null where the piece's class has no such setter.
        void (*setAlpha)(JScreenObj& part, float alpha);
        void (*setColor)(JScreenObj& part, float R, float G, float B);
        void (*startHit)(JScreenObj& part, float duration);
    };
    struct Entry {
        void* slots;
        unsigned reach;
        const Ops* ops;
    };

    template <class T>
    static void ReleaseOne(std::unique_ptr<T>& slot) {
        if (!slot) return;
        slot->Destroy();
        slot.reset();
    }

    template <class T>
    struct Single {
        using Part = T;
        static std::size_t Count(const void*) { return 1; }
        static JScreenObj* At(const void* s, std::size_t) { return static_cast<const std::unique_ptr<T>*>(s)->get(); }
        static void Release(void* s) { ReleaseOne(*static_cast<std::unique_ptr<T>*>(s)); }
        static void ReleaseBackward(void* s) { Release(s); }
    };
    template <class T, std::size_t N>
    struct Array {
        using Part = T;
        using Slots = std::array<std::unique_ptr<T>, N>;
        static std::size_t Count(const void*) { return N; }
        static JScreenObj* At(const void* s, std::size_t i) { return (*static_cast<const Slots*>(s))[i].get(); }
        static void Release(void* s) {
            for (auto& slot : *static_cast<Slots*>(s)) ReleaseOne(slot);
        }
        static void ReleaseBackward(void* s) {
            auto& slots = *static_cast<Slots*>(s);
            for (auto it = slots.rbegin(); it != slots.rend(); ++it) ReleaseOne(*it);
        }
    };
    template <class T>
    struct Vector {
        using Part = T;
        using Slots = std::vector<std::unique_ptr<T>>;
        static std::size_t Count(const void* s) { return static_cast<const Slots*>(s)->size(); }
        static JScreenObj* At(const void* s, std::size_t i) { return (*static_cast<const Slots*>(s))[i].get(); }
        static void Release(void* s) {
            auto& slots = *static_cast<Slots*>(s);
            for (auto& slot : slots) ReleaseOne(slot);
            slots.clear();
        }
        static void ReleaseBackward(void* s) {
            auto& slots = *static_cast<Slots*>(s);
            for (auto it = slots.rbegin(); it != slots.rend(); ++it) ReleaseOne(*it);
            slots.clear();
        }
    };

    template <class Kind>
    static constexpr Ops MakeOps() {
        using T = typename Kind::Part;
        Ops ops{&Kind::Count, &Kind::At, &Kind::Release, &Kind::ReleaseBackward, nullptr, nullptr, nullptr};
        if constexpr (requires(T& t) { t.SetAlpha(0.0f); })
            ops.setAlpha = [](JScreenObj& p, float a) { static_cast<T&>(p).SetAlpha(a); };
        if constexpr (requires(T& t) { t.SetColor(0.0f, 0.0f, 0.0f); })
            ops.setColor = [](JScreenObj& p, float r, float g, float b) { static_cast<T&>(p).SetColor(r, g, b); };
        if constexpr (requires(T& t) { t.StartHitEffect(0.0f); })
            ops.startHit = [](JScreenObj& p, float d) { static_cast<T&>(p).StartHitEffect(d); };
        return ops;
    }
    template <class Kind>
    static constexpr Ops OpsFor = MakeOps<Kind>();

    std::vector<Entry> m_entries;
};
