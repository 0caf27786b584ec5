/*
 * Steps an animated sprite through hand-fed time and checks which sequence entry and UV frame it
 * shows. The fixture supplies a scene with one layer, and Build gives a sprite that layer, a frame
 * size and numbered frames. A test then adds a sequence, starts it with PlayAnim and moves time on
 * with Update. A sequence's duration covers one pass through its entries, so an entry's share is
 * the duration divided by the entry count. Where a sequence cannot play, the tests also count
 * captured log lines.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/LogCapture.h"
#include "framework/JAnimSprite.h"
#include "support/SpriteTestScene.h"

namespace {
const std::string kChara = "SpriteManager_GameChara";

class JAnimSpriteTest : public ::testing::Test {
protected:
    JAnimSpriteTest() : layer(scene.AddLayer(kChara, 1024, 1024)) {}

    // Frames 0..count-1, 16 pixels apart along the bottom row.
    void Build(JAnimSprite& s, int count) {
        s.Create(kChara);
        s.SetUVSize(16, 16);
        // At 16 pixels a frame the 1024-pixel layer holds 64 frames in this row; the largest count
        // used here is 16.
        for (int i = 0; i < count; ++i) s.SetUVFrame(i, 16 * i, 0);
    }

    // Must stay declared before layer: members are initialised in declaration order, and the
    // constructor takes layer from scene.
    SpriteTestScene scene;
    HostSpriteLayer& layer;
};
}  // namespace

TEST_F(JAnimSpriteTest, DurationIsOnePassThroughAllEntries) {
    struct Case {
        bool bRepeat;
        float t;
        int entry;
        bool playing;
    };
    // Four entries share 0.2 s, so each lasts 0.05 s: 0.06 s falls in entry 1 and 0.19 s in entry
    // 3. At 0.21 s a repeating sequence has wrapped to 0.01 s and shows entry 0, while a one-shot
    // that reaches 0.2 s holds entry 3 and stops.
    const Case cases[] = {
        {true, 0.04f, 0, true},  {true, 0.06f, 1, true},  {true, 0.19f, 3, true},  {true, 0.21f, 0, true},
        {false, 0.19f, 3, true}, {false, 0.2f, 3, false}, {false, 0.5f, 3, false}, {false, 0.06f, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.bRepeat ? "repeating" : "one-shot") + " at " + std::to_string(c.t));
        JAnimSprite s(scene.manager());
        Build(s, 8);
        // Entries name frames 7, 6, 5, 4, so entry and frame number differ.
        const int anim = s.AddAnimSequence(0.2f, {7, 6, 5, 4});
        s.PlayAnim(anim, c.bRepeat, false, 0.0f);
        EXPECT_EQ(s.GetUVFrameIndex(), 7);
        s.Update(c.t);
        EXPECT_EQ(s.GetAnimFrameIndex(), c.entry);
        EXPECT_EQ(s.GetUVFrameIndex(), 7 - c.entry);
        EXPECT_EQ(s.IsAnimPlaying(), c.playing);
    }
}

TEST_F(JAnimSpriteTest, PlayAnimRestartRules) {
    JAnimSprite s(scene.manager());
    Build(s, 4);
    const int anim = s.AddAnimSequence(0.2f, {0, 1, 2, 3});
    s.PlayAnim(anim, true, false, 0.0f);
    s.Update(0.06f);
    s.PlayAnim(anim, true, false, 0.0f);  // goes on undisturbed
    EXPECT_FLOAT_EQ(s.GetAnimTime(), 0.06f);
    // The time is now 0.06 + 0.05 = 0.11 s, inside entry 2 (0.10 to 0.15 s). Had the second
    // PlayAnim restarted the sequence, it would be back at 0.05 s and entry 1.
    s.Update(0.05f);
    EXPECT_EQ(s.GetUVFrameIndex(), 2);
    s.PlayAnim(anim, true, true, 0.0f);
    EXPECT_FLOAT_EQ(s.GetAnimTime(), 0.0f);
    EXPECT_EQ(s.GetUVFrameIndex(), 0);

    // A finished one-shot starts again without bRestart.
    s.PlayAnim(anim, false, true, 0.0f);
    s.Update(0.3f);
    ASSERT_FALSE(s.IsAnimPlaying());
    s.PlayAnim(anim, false, false, 0.0f);
    EXPECT_TRUE(s.IsAnimPlaying());
    EXPECT_EQ(s.GetUVFrameIndex(), 0);
}

TEST_F(JAnimSpriteTest, TimeOffsetSetsTheStartingEntry) {
    JAnimSprite s(scene.manager());
    Build(s, 4);
    const int anim = s.AddAnimSequence(0.2f, {0, 1, 2, 3});
    s.PlayAnim(anim, true, true, 0.05f);
    EXPECT_EQ(s.GetUVFrameIndex(), 1);
    // An offset past the end picks the last entry of a one-shot, but the sequence still counts as
    // playing until the next Update, even one that adds no time.
    s.PlayAnim(anim, false, true, 0.25f);
    EXPECT_EQ(s.GetUVFrameIndex(), 3);
    EXPECT_TRUE(s.IsAnimPlaying());
    s.Update(0.0f);
    EXPECT_FALSE(s.IsAnimPlaying());
}

TEST_F(JAnimSpriteTest, RepeatedEntriesWriteTheFrameOncePerChange) {
    JAnimSprite s(scene.manager());
    Build(s, 4);
    s.Transform();
    int events = 0;
    s.eventFrameChanged.Subscribe([&](JSprite&) { ++events; });
    // Three entries share 0.3 s, so the updates below land at 0.15 s in the second entry and at
    // 0.25 s in the third.
    const int anim = s.AddAnimSequence(0.3f, {2, 2, 3});
    s.PlayAnim(anim, false, false, 0.0f);
    EXPECT_EQ(events, 1);  // the start always writes
    layer.ClearChanges();
    s.Update(0.15f);  // second entry, same frame
    EXPECT_EQ(events, 1);
    // An empty dirty range means the layer was not written to at all, which the event count alone
    // would not prove.
    EXPECT_EQ(layer.DirtyBegin(), layer.DirtyEnd());
    s.Update(0.1f);
    EXPECT_EQ(events, 2);
    EXPECT_EQ(s.GetUVFrameIndex(), 3);
}

TEST_F(JAnimSpriteTest, StopAtFrameIsSetAfterTheStart) {
    JAnimSprite s(scene.manager());
    Build(s, 8);
    const int anim = s.AddAnimSequence(0.4f, {4, 5, 6, 7});
    // Starting a sequence drops an earlier stop request, so at 0.15 s the sprite shows frame 5 and
    // plays on.
    s.StopAnimAt(5);
    s.PlayAnim(anim, true, false, 0.0f);
    s.Update(0.15f);
    EXPECT_TRUE(s.IsAnimPlaying());

    s.PlayAnim(anim, true, true, 0.0f);
    // The argument is a frame number, not an entry: frame 5 is entry 1, reached at 0.1 s. The
    // updates go to 0.05 s, still frame 4, and then to 0.11 s.
    s.StopAnimAt(5);
    s.Update(0.05f);
    EXPECT_TRUE(s.IsAnimPlaying());
    s.Update(0.06f);
    EXPECT_FALSE(s.IsAnimPlaying());
    EXPECT_EQ(s.GetUVFrameIndex(), 5);
    s.Update(0.5f);
    EXPECT_EQ(s.GetUVFrameIndex(), 5);

    // Naming the frame already shown stops in the next update.
    s.PlayAnim(anim, true, true, 0.0f);
    s.StopAnimAt(4);
    s.Update(0.01f);
    EXPECT_FALSE(s.IsAnimPlaying());
}

TEST_F(JAnimSpriteTest, HiddenSpriteDoesNotAdvance) {
    JAnimSprite s(scene.manager());
    Build(s, 4);
    const int anim = s.AddAnimSequence(0.2f, {0, 1, 2, 3});
    s.PlayAnim(anim, true, false, 0.0f);
    s.Update(0.06f);
    s.Show(false);
    s.Update(0.1f);
    // Hidden time is not added. After Show(true) the time is 0.06 + 0.05 = 0.11 s, entry 2; with
    // the hidden 0.1 s it would be 0.21 s and wrapped back to entry 0.
    EXPECT_FLOAT_EQ(s.GetAnimTime(), 0.06f);
    EXPECT_EQ(s.GetUVFrameIndex(), 1);
    s.Show(true);
    s.Update(0.05f);
    EXPECT_EQ(s.GetUVFrameIndex(), 2);
}

TEST_F(JAnimSpriteTest, FullFrameSequences) {
    JAnimSprite s(scene.manager());
    Build(s, 16);
    // The second argument is the frame to begin with: 8 to 15 come first, then 0 to 7.
    const int shifted = s.AddAnimSequence_FullFrames(1.0f, 8);
    std::vector<int> expected;
    for (int i = 0; i < 16; ++i) expected.push_back((8 + i) % 16);
    EXPECT_EQ(s.GetAnimSequence(shifted)->FrameSequence(), expected);

    JAnimSprite eleven(scene.manager());
    Build(eleven, 11);
    const int all = eleven.AddAnimSequence_FullFrames(1.0f, 0);
    eleven.SetUVFrame(11, 0, 16);  // defined afterwards: not part of it
    EXPECT_EQ(eleven.GetAnimSequence(all)->FrameSequence(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(all, 0);
    EXPECT_EQ(eleven.AddAnimSequence(1.0f, {1}), 1);
}

TEST_F(JAnimSpriteTest, ZeroDurationShowsTheFirstEntryAndStaysStopped) {
    JAnimSprite s(scene.manager());
    Build(s, 4);
    const int anim = s.AddAnimSequence(0.0f, {2, 3});
    s.PlayAnim(anim, true, false, 0.0f);
    EXPECT_FALSE(s.IsAnimPlaying());
    EXPECT_EQ(s.GetUVFrameIndex(), 2);
    s.Update(1.0f);
    EXPECT_EQ(s.GetUVFrameIndex(), 2);
}

TEST_F(JAnimSpriteTest, SequencesThatCannotPlayLogOnceAndDoNothing) {
    JAnimSprite s(scene.manager());
    Build(s, 4);
    const int anim = s.AddAnimSequence(0.2f, {1, 2});
    const int empty = s.AddAnimSequence(0.2f, std::vector<int>{});
    s.PlayAnim(anim, true, false, 0.0f);
    s.Update(0.12f);
    ASSERT_EQ(s.GetUVFrameIndex(), 2);

    LogCapture log;
    // Four calls with three different bad indices log one line between them; the empty sequence
    // then adds one line of its own, however often it is started.
    for (int bad : {-1, 2, 99, 2}) s.PlayAnim(bad, true, true, 0.0f);
    EXPECT_EQ(log.Lines().size(), 1u);
    s.PlayAnim(empty, true, true, 0.0f);
    s.PlayAnim(empty, true, true, 0.0f);
    EXPECT_EQ(log.Lines().size(), 2u);
    // The sequence that was playing goes on.
    EXPECT_EQ(s.GetAnimIndex(), anim);
    EXPECT_EQ(s.GetUVFrameIndex(), 2);

    // A duration taken away while playing stops the sequence instead of dividing by it.
    s.GetAnimSequence(anim)->SetDuration(0.0f);
    s.Update(0.01f);
    EXPECT_FALSE(s.IsAnimPlaying());
    EXPECT_EQ(log.Lines().size(), 3u);
}

// Emptying the sequence that plays leaves no entry to pick: a repeating one would take the
// remainder of a division by 0, a one-shot would read entry -1.
TEST_F(JAnimSpriteTest, SequenceEmptiedWhilePlayingStopsAndKeepsItsFrame) {
    for (bool bRepeat : {true, false}) {
        SCOPED_TRACE(bRepeat ? "repeating" : "one-shot");
        LogCapture log;
        JAnimSprite s(scene.manager());
        Build(s, 4);
        const int anim = s.AddAnimSequence(0.2f, {0, 1, 2, 3});
        s.PlayAnim(anim, bRepeat, false, 0.0f);
        s.Update(0.06f);
        ASSERT_EQ(s.GetUVFrameIndex(), 1);
        s.GetAnimSequence(anim)->Destroy();
        // Two updates, so that logging again in each frame would show up in the line count.
        s.Update(0.5f);
        s.Update(0.5f);
        EXPECT_FALSE(s.IsAnimPlaying());
        EXPECT_EQ(s.GetUVFrameIndex(), 1);
        EXPECT_EQ(log.Lines().size(), 1u);
    }
}

TEST_F(JAnimSpriteTest, FullFramesWithoutFramesOrWithANegativeOffset) {
    LogCapture log;
    JAnimSprite s(scene.manager());
    Build(s, 4);
    // The offset wraps within the 4 frames: -1 + 4 = 3, so frame 3 leads. It is accepted but
    // logged.
    const int wrapped = s.AddAnimSequence_FullFrames(1.0f, -1);
    EXPECT_EQ(s.GetAnimSequence(wrapped)->FrameSequence(), (std::vector<int>{3, 0, 1, 2}));
    EXPECT_EQ(log.Lines().size(), 1u);

    s.Destroy();  // no frames left
    const int none = s.AddAnimSequence_FullFrames(1.0f, 0);
    EXPECT_TRUE(s.GetAnimSequence(none)->FrameSequence().empty());
    EXPECT_EQ(log.Lines().size(), 2u);
}

TEST_F(JAnimSpriteTest, NegativeTimeOffsetStaysWithinTheEntries) {
    LogCapture log;
    JAnimSprite s(scene.manager());
    Build(s, 4);
    const int anim = s.AddAnimSequence(0.2f, {0, 1, 2, 3});
    s.PlayAnim(anim, true, true, -0.06f);  // a repeating sequence wraps round to its end
    // Frame 3 matches -0.06 / 0.05 = -1.2 cut towards zero to -1, then -1 + 4. Rounding down to -2
    // would give frame 2.
    EXPECT_EQ(s.GetUVFrameIndex(), 3);
    s.PlayAnim(anim, false, true, -0.06f);  // a one-shot holds its first entry
    EXPECT_EQ(s.GetUVFrameIndex(), 0);
    // The one-shot keeps its negative time: -0.06 + 0.11 = 0.05 s, the start of entry 1. A start
    // time clamped to 0 would have reached entry 2.
    s.Update(0.11f);
    EXPECT_EQ(s.GetUVFrameIndex(), 1);
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(JAnimSpriteTest, TimeThatIsNotANumberShowsTheFirstEntry) {
    LogCapture log;
    JAnimSprite s(scene.manager());
    Build(s, 4);
    const int anim = s.AddAnimSequence(0.2f, {3, 2, 1, 0});
    s.PlayAnim(anim, true, true, std::nanf(""));
    EXPECT_EQ(s.GetUVFrameIndex(), 3);
    // Adding to a time that is not a number leaves it so, and the first entry stays; from 0, this
    // step would have reached entry 2, frame 1.
    s.Update(0.1f);
    EXPECT_EQ(s.GetUVFrameIndex(), 3);
    EXPECT_EQ(log.Lines().size(), 1u);
}
