#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/JTextDisplay.h"
#include "platform/NullBackend.h"
#include "title/TitleSteps.h"

using namespace TitleSteps;

namespace {
int OpenInfo(PlayFixture& play) {
    if (UntilMainMenu(play) < 0) return -1;
    play.Tap(MAIN_INFO);
    return UntilInfo(play);
}
const std::vector<std::string>& Opened(PlayFixture& play) {
    return dynamic_cast<NullBackend&>(play.host().backend()).OpenedURLs();
}
}  // namespace

// Each button opens its address once, when its press ring has run out (about 0.25 s after the
// press); a second press and the back key during the wait do nothing, and the screen stays open.
TEST(XTitleOverlayInfo, AnAddressOpensOnceAfterThePressRing) {
    struct Case {
        Vector2 button;
        std::string url;
    };
    for (const Case& c :
         {Case{INFO_WEBSITE, XGlobal::URL_WEBSITE}, Case{INFO_MOREGAMES, XTitleOverlayInfo::MoreGamesURL()}}) {
        SCOPED_TRACE(c.url);
        PlayFixture play(TitleOptions());
        ASSERT_GT(OpenInfo(play), 0);
        EXPECT_EQ(std::u16string(Info(play).TextVersion()->Text().c_str()), u"1.3.0");
        play.Tap(c.button);
        const int toOpen = play.StepUntil([&] { return Info(play).State() == XTitleOverlayInfo::OPEN; }, 10);
        ASSERT_GT(toOpen, 0);
        play.PressKey(HostInput::Key::Escape);
        play.Tap(c.button);
        const int frames = play.StepUntil([&] { return !Opened(play).empty(); }, 60);
        ASSERT_GT(frames, 0);
        // The ring starts at the press, a frame before the click.
        EXPECT_NEAR((frames + toOpen) * PlayFixture::FRAME, 0.25f, 3 * PlayFixture::FRAME);
        EXPECT_EQ(Opened(play), std::vector<std::string>{c.url});
        play.Step();
        EXPECT_EQ(Info(play).State(), XTitleOverlayInfo::INPUT);
        play.StepSeconds(1.0f);
        EXPECT_EQ(Opened(play).size(), 1u) << "one opening per press";
        EXPECT_EQ(play.Title().State(), XTitleManager::INFO);
        play.PressKey(HostInput::Key::Escape);
        ASSERT_GT(UntilMainMenu(play), 0);
    }
}

// An address the host will not open is named in the log, and nothing is handed on.
TEST(XTitleOverlayInfo, AnAddressThatCannotBeOpenedIsLogged) {
    PlayFixture play(TitleOptions());
    ASSERT_GT(OpenInfo(play), 0);
    EXPECT_FALSE(XTitleOverlayInfo::OpenAddress("ftp://www.vorlu-games.example/"));
    EXPECT_TRUE(Opened(play).empty());
    EXPECT_EQ(play.CountLog("[title] info: could not open \"ftp://www.vorlu-games.example/\""), 1);
    EXPECT_TRUE(XTitleOverlayInfo::OpenAddress(XGlobal::URL_WEBSITE));
    EXPECT_EQ(Opened(play).size(), 1u);
}
