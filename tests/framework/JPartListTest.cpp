/*
 * Checks a list of slots through which a composite object passes calls on to its pieces. The slots
 * are registered once, while still empty, and may be a single pointer, an array or a vector. Every
 * test piece writes the calls it receives into one shared journal, so a test compares both who was
 * reached and in what order. The walks, the two orders of destruction, changes made during a walk
 * and the wrapper that joins an object with its pieces are covered in turn.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/JComposite.h"
#include "framework/JPartList.h"
#include "framework/JScreenObj.h"

namespace {
// A piece that writes what reached it into a shared journal.
class Piece : public JScreenObj {
public:
    Piece(std::vector<std::string>& journal, std::string name)
        : JScreenObj(nullptr), m_journal(journal), m_name(std::move(name)) {}
    // Journals before handing on to the base class, so the entry marks the moment the piece is
    // asked to go.
    void Destroy() override {
        m_journal.push_back("destroy " + m_name);
        JScreenObj::Destroy();
    }
    // Transform and Show journal the call without passing it to the base class; these tests look
    // at the calls, not at geometry or visibility.
    void Transform() override { m_journal.push_back("transform " + m_name); }
    void Show(bool bShow) override { m_journal.push_back(std::string(bShow ? "show " : "hide ") + m_name); }
    // Reached through Update of the base class. The hook runs after the entry is written, so a
    // piece that changes the list is itself still recorded.
    void StateUpdate(float) override {
        m_journal.push_back("update " + m_name);
        if (onUpdate) onUpdate();
    }
    // Keeps the first three characters of the number: 0.5 prints as "0.500000" and is stored as
    // "0.5".
    void SetAlpha(float alpha) { m_journal.push_back("alpha " + m_name + " " + std::to_string(alpha).substr(0, 3)); }
    void SetColor(float, float, float) { m_journal.push_back("color " + m_name); }
    void StartHitEffect(float) { m_journal.push_back("hit " + m_name); }

    std::function<void()> onUpdate;

private:
    std::vector<std::string>& m_journal;
    std::string m_name;
};

// A piece with no setters of a sprite: the fades and colours pass it by.
class Bare : public JScreenObj {
public:
    Bare(std::vector<std::string>& journal) : JScreenObj(nullptr), m_journal(journal) {}
    void Show(bool) override { m_journal.push_back("show bare"); }

private:
    std::vector<std::string>& m_journal;
};

// A composite as the game writes one: its slots are listed once, in the constructor.
struct Composite {
    // Comes first because the pieces keep a reference to it: members are destroyed in reverse
    // order, so the journal outlives them.
    std::vector<std::string> journal;
    std::unique_ptr<Piece> head;
    std::array<std::unique_ptr<Piece>, 2> arms;
    std::vector<std::unique_ptr<Piece>> tail;
    std::unique_ptr<Bare> bare;
    std::unique_ptr<Piece> beam;  // destroyed with the rest, shown by its own rules
    // Declared after the slots it refers to, and therefore destroyed before them.
    JPartList parts;

    Composite() {
        // Every slot is still empty here. The list holds on to the slot and not to its content, so
        // a piece created later is found, and the slots must stay where they are. The order of
        // these calls is the order of the walks.
        parts.Add(head);
        parts.Add(arms);
        parts.Add(tail);
        parts.Add(bare);
        parts.Add(beam, JPartList::TRANSFORM);
    }
    // Assigns the single slots but appends to tail, so building a second time depends on tail
    // having been emptied.
    void Build(int tailLength) {
        head = std::make_unique<Piece>(journal, "head");
        arms[0] = std::make_unique<Piece>(journal, "arm0");
        arms[1] = std::make_unique<Piece>(journal, "arm1");
        for (int i = 0; i < tailLength; ++i)
            tail.push_back(std::make_unique<Piece>(journal, "tail" + std::to_string(i)));
        bare = std::make_unique<Bare>(journal);
        beam = std::make_unique<Piece>(journal, "beam");
    }
    // Hands out the entries and leaves the journal empty, so each check sees just what happened
    // since the last one.
    std::vector<std::string> Take() { return std::exchange(journal, {}); }
};

using Lines = std::vector<std::string>;

TEST(JPartList, EachWalkReachesTheListedPiecesThatJoinItInTheListedOrder) {
    struct Case {
        const char* walk;
        void (*run)(JPartList&);
        Lines expected;
    };
    // The bare piece appears under "show" alone, as that is the one call it journals. The beam was
    // added with TRANSFORM and appears in that walk alone.
    const Case cases[] = {
        {"show",
         [](JPartList& p) { p.Show(true); },
         {"show head", "show arm0", "show arm1", "show tail0", "show tail1", "show bare"}},
        {"transform",
         [](JPartList& p) { p.Transform(); },
         {"transform head", "transform arm0", "transform arm1", "transform tail0", "transform tail1",
          "transform beam"}},
        {"update",
         [](JPartList& p) { p.Update(0.5f); },
         {"update head", "update arm0", "update arm1", "update tail0", "update tail1"}},
        {"alpha",
         [](JPartList& p) { p.SetAlpha(0.5f); },
         {"alpha head 0.5", "alpha arm0 0.5", "alpha arm1 0.5", "alpha tail0 0.5", "alpha tail1 0.5"}},
        {"colour",
         [](JPartList& p) { p.SetColor(1, 0, 0); },
         {"color head", "color arm0", "color arm1", "color tail0", "color tail1"}},
        {"hit",
         [](JPartList& p) { p.StartHitEffect(0.1f); },
         {"hit head", "hit arm0", "hit arm1", "hit tail0", "hit tail1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.walk);
        // Built anew for each walk, so no entries carry over.
        Composite composite;
        composite.Build(2);
        c.run(composite.parts);
        EXPECT_EQ(composite.Take(), c.expected);
    }
}

TEST(JPartList, EmptySlotsArePassedOverAndSlotsFilledLaterAreReached) {
    Composite composite;
    // Walking and destroying with nothing built must be harmless.
    composite.parts.Show(true);
    composite.parts.Destroy();
    EXPECT_TRUE(composite.Take().empty());
    EXPECT_EQ(composite.parts.Count(), 0u);

    composite.head = std::make_unique<Piece>(composite.journal, "head");
    composite.tail.push_back(std::make_unique<Piece>(composite.journal, "tail0"));
    // A null inside a vector is passed over like an empty single slot and is not counted.
    composite.tail.push_back(nullptr);
    composite.parts.Show(false);
    EXPECT_EQ(composite.Take(), (Lines{"hide head", "hide tail0"}));
    EXPECT_EQ(composite.parts.Count(), 2u);
    // Slots are counted per Add call, so the array and the vector are one each: five in all,
    // whatever they hold.
    EXPECT_EQ(composite.parts.SlotCount(), 5u);
}

TEST(JPartList, DestroyReleasesEveryPieceInTheListedOrderAndTheCompositeCanBeBuiltAgain) {
    Composite composite;
    // The second round shows that the list still knows its slots after a Destroy, without a new
    // Add.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        composite.Build(3);
        // One head, two arms, three tail pieces, the bare piece and the beam make 8.
        EXPECT_EQ(composite.parts.Count(), 8u);
        composite.parts.Destroy();
        // The beam joins no walk but the transform, yet it is destroyed; the bare piece has no
        // journal entry of its own for Destroy.
        EXPECT_EQ(composite.Take(), (Lines{"destroy head", "destroy arm0", "destroy arm1", "destroy tail0",
                                           "destroy tail1", "destroy tail2", "destroy beam"}));
        EXPECT_FALSE(composite.head);
        EXPECT_FALSE(composite.arms[0]);
        EXPECT_FALSE(composite.arms[1]);
        EXPECT_TRUE(composite.tail.empty());
        EXPECT_FALSE(composite.bare);
        EXPECT_FALSE(composite.beam);
        EXPECT_EQ(composite.parts.Count(), 0u);
    }
}
TEST(JPartList, DestroyBackwardReleasesTheLastListedPieceFirstAndTheCompositeCanBeBuiltAgain) {
    Composite composite;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        composite.Build(3);
        // Deletes the middle piece without calling its Destroy, which leaves a null in the vector
        // and no entry in the journal.
        composite.tail[1].reset();
        composite.parts.DestroyBackward();
        // Within the array and the vector too, the last piece goes first; the gap is passed over.
        EXPECT_EQ(composite.Take(), (Lines{"destroy beam", "destroy tail2", "destroy tail0", "destroy arm1",
                                           "destroy arm0", "destroy head"}));
        EXPECT_TRUE(composite.tail.empty());
        EXPECT_FALSE(composite.arms[0]);
        EXPECT_FALSE(composite.head);
        EXPECT_FALSE(composite.beam);
        EXPECT_EQ(composite.parts.Count(), 0u);
    }
}
}  // namespace

namespace {
TEST(JPartList, AnUpdateThatTakesPiecesOffAVectorEndsTheWalkThere) {
    Composite composite;
    composite.Build(3);
    // Takes over the removed pieces so that they stay alive while the walk is still running.
    std::vector<std::unique_ptr<Piece>> taken;
    // Runs inside the update of tail0 and shrinks the vector from three to one. The walk has to
    // notice the new size: going on to the old second element would read past the end.
    composite.tail[0]->onUpdate = [&] {
        taken.push_back(std::move(composite.tail.back()));
        composite.tail.pop_back();
        taken.push_back(std::move(composite.tail.back()));
        composite.tail.pop_back();
    };
    composite.parts.Update(0.1f);
    EXPECT_EQ(composite.Take(), (Lines{"update head", "update arm0", "update arm1", "update tail0"}));
    // These pieces no longer belong to a listed slot, so the list would not destroy them. Their
    // entries are then dropped.
    for (auto& piece : taken) piece->Destroy();
    composite.Take();
}
}  // namespace

namespace {
// The object itself writes to the journal too, so that the order of object and pieces shows.
class Whole : public JComposite<Piece> {
public:
    // The arguments go on to the Piece that JComposite derives from, so the whole and its arm
    // share one journal. The arm is listed in the constructor body, once the base part with
    // m_parts exists.
    explicit Whole(std::vector<std::string>& journal) : JComposite(journal, "whole"), m_journal(journal) {
        m_parts.Add(m_arm);
    }
    void Build() { m_arm = std::make_unique<Piece>(m_journal, "arm"); }
    bool HasArm() const { return m_arm != nullptr; }

private:
    std::vector<std::string>& m_journal;
    std::unique_ptr<Piece> m_arm;
};

// The two orders are opposite: showing starts with the object, while releasing starts with the
// pieces so that they go while their owner is still intact.
TEST(JComposite, ShowsItselfThenItsPiecesAndReleasesItsPiecesBeforeItself) {
    Lines journal;
    Whole whole(journal);
    whole.Build();
    whole.Show(true);
    whole.Destroy();
    EXPECT_EQ(journal, (Lines{"show whole", "show arm", "destroy arm", "destroy whole"}));
    EXPECT_FALSE(whole.HasArm());
}
}  // namespace
