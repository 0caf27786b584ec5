#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

// The game binary as scripts/run starts it, headless: through the menus to stage 1, where the
// mouse held on the strip drags the hero to the right edge, and two clicks throw both boomerangs.
// The last frames of a run with that input and of one that only goes to the stage are compared
// where the hero flies in each.
namespace {

// The mouse alone takes a fresh slot from the logo to stage 1: play on the main menu, play on the
// first card, the first stage button. The Game scene's first frame is frame 479.
const char* kToStage1 = R"(# main menu, carousel, stage select
330 mouse 320 208 down
332 mouse 320 208 up
380 mouse 320 388 down
382 mouse 320 388 up
430 mouse 86 856 down
432 mouse 86 856 up
)";
constexpr int kGameStart = 479;

const char* kDragAndThrow = R"(# drag right on the strip, then click twice
709 mouse 320 100 down
719 mouse 380 100 down
729 mouse 440 100 down
739 mouse 500 100 down
749 mouse 500 100 up
759 mouse 480 90 down
761 mouse 480 90 up
769 mouse 470 90 down
771 mouse 470 90 up
)";

struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;  // first row at the top
};

bool LoadPicture(const std::string& path, Picture& out) {
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) return false;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!c) return false;
    out.width = c->w;
    out.height = c->h;
    out.rgba.resize(static_cast<size_t>(c->w) * c->h * 4);
    for (int y = 0; y < c->h; ++y)
        std::memcpy(&out.rgba[static_cast<size_t>(y) * c->w * 4], static_cast<unsigned char*>(c->pixels) + y * c->pitch,
                    static_cast<size_t>(c->w) * 4);
    SDL_FreeSurface(c);
    return true;
}

// Mean difference of the RGB channels over a box given from the top-left corner.
double MeanDifference(const Picture& a, const Picture& b, int x0, int y0, int w, int h) {
    double sum = 0.0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            for (int ch = 0; ch < 3; ++ch) {
                const size_t i = (static_cast<size_t>(y) * a.width + x) * 4 + ch;
                sum += std::abs(static_cast<int>(a.rgba[i]) - static_cast<int>(b.rgba[i]));
            }
    return sum / (3.0 * w * h);
}

class HeroHeadlessRun : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = fs::temp_directory_path() / ("vorlu-hero-run-" + std::to_string(::getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::string Path(const std::string& name) const { return (m_dir / name).string(); }

    int Run(const std::string& shot, const std::string& inputFile) const {
        std::string cmd = "env SDL_VIDEODRIVER=offscreen '" VORLU_BINARY_DIR "/vorlu' --headless --frames " +
                          std::to_string(kGameStart + 300) + " --size 640x1136"
                          " --seed 7 --data-dir '" + Path("data-" + shot) + "' --screenshot '" + Path(shot) + "'";
        if (!inputFile.empty()) cmd += " --input '" + inputFile + "'";
        cmd += " >'" + Path("out.txt") + "' 2>&1";
        const int status = std::system(cmd.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    fs::path m_dir;
};

}  // namespace

TEST_F(HeroHeadlessRun, TheHeroAnswersTheMouseOnTheStrip) {
    {
        std::ofstream still(Path("still.txt"));
        still << kToStage1;
        std::ofstream input(Path("drag.txt"));
        input << kToStage1 << kDragAndThrow;
    }
    ASSERT_EQ(Run("still.png", Path("still.txt")), 0);
    ASSERT_EQ(Run("dragged.png", Path("drag.txt")), 0);
    Picture still, dragged;
    ASSERT_TRUE(LoadPicture(Path("still.png"), still));
    ASSERT_TRUE(LoadPicture(Path("dragged.png"), dragged));
    ASSERT_EQ(still.width, 640);
    ASSERT_EQ(still.height, 1136);
    ASSERT_EQ(dragged.width, still.width);
    ASSERT_EQ(dragged.height, still.height);
    // The hero flies at y = -360, 928 rows from the top: at the centre without input, at the right
    // edge (x 302) after the drag. Both places look different in the two frames.
    EXPECT_GT(MeanDifference(still, dragged, 300, 890, 40, 70), 10.0) << "the hero left the centre";
    EXPECT_GT(MeanDifference(still, dragged, 600, 890, 36, 70), 10.0) << "the hero reached the right edge";
    // The boomerangs fly above the dragged hero; the top of the screen is the same in both.
    EXPECT_GT(MeanDifference(still, dragged, 590, 600, 40, 240), 2.0) << "boomerangs in flight";
    EXPECT_LT(MeanDifference(still, dragged, 0, 200, 400, 100), 0.5);
}
