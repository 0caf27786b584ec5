#include <gtest/gtest.h>

#include <limits>

#include "platform/HostCamera.h"
#include "platform/HostLetterbox.h"
#include "support/TestHost.h"

namespace {

void Resize(HostLetterbox& box, Host& host, int w, int h) {
    box.Update(host.scene(), host.screen(), w, h);
    if (w > 0 && h > 0) {
        host.screen().width = w;
        host.screen().height = h;
    }
}

}  // namespace

TEST(HostLetterbox, ResizedWindowShowsTheSameAreaWithBars) {
    struct Case {
        int w, h;
        HostCamera::Rect rect;
    };
    // The scene fitted its camera on 640 x 1136: aspect 0.5633803, half height 568.
    const Case cases[] = {
        {640, 1136, {0, 0, 1, 1}},
        {1280, 2272, {0, 0, 1, 1}},           // high-DPI drawable of the same window
        {1136, 1136, {0.2183099f, 0, 0.5633803f, 1}},  // square: bars left and right
        {640, 2000, {0, 0.216f, 1, 0.568f}},   // taller: bars top and bottom
        {320, 568, {0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        TestHost t(640, 1136);
        HostCamera& cam = t.host().CreateMainCamera();
        cam.orthographicSize = 568.0f;
        t.host().scene().Find("Main Camera")->transform.position = Vector3(10, -20, 0);
        HostLetterbox box;
        Resize(box, t.host(), 640, 1136);
        Resize(box, t.host(), c.w, c.h);

        EXPECT_NEAR(cam.rect.x, c.rect.x, 1e-4f);
        EXPECT_NEAR(cam.rect.y, c.rect.y, 1e-4f);
        EXPECT_NEAR(cam.rect.width, c.rect.width, 1e-4f);
        EXPECT_NEAR(cam.rect.height, c.rect.height, 1e-4f);
        EXPECT_NEAR(cam.aspect(), 640.0f / 1136.0f, 1e-4f);
        // The picture's corners still show the design area around the camera.
        const float x0 = cam.rect.x * c.w, y0 = cam.rect.y * c.h;
        const float x1 = x0 + cam.rect.width * c.w, y1 = y0 + cam.rect.height * c.h;
        const Vector3 lo = cam.ScreenToWorldPoint({x0, y0, 0});
        const Vector3 hi = cam.ScreenToWorldPoint({x1, y1, 0});
        EXPECT_NEAR(lo.x, 10 - 320, 0.1f);
        EXPECT_NEAR(lo.y, -20 - 568, 0.1f);
        EXPECT_NEAR(hi.x, 10 + 320, 0.1f);
        EXPECT_NEAR(hi.y, -20 + 568, 0.1f);
    }
}

TEST(HostLetterbox, KeepsTheSceneAspectAcrossResizesAndTakesANewScenesOwn) {
    TestHost t(640, 1136);
    HostCamera* cam = &t.host().CreateMainCamera();
    HostLetterbox box;
    Resize(box, t.host(), 640, 1136);
    // Many resizes do not drift the picture's aspect.
    for (int i = 0; i < 50; ++i) Resize(box, t.host(), 700 + 37 * i, 1400 - 13 * i);
    Resize(box, t.host(), 640, 1136);
    EXPECT_NEAR(cam->rect.width, 1.0f, 1e-5f);
    EXPECT_NEAR(cam->rect.height, 1.0f, 1e-5f);

    // A minimised window's empty drawable leaves the picture alone.
    Resize(box, t.host(), 0, 0);
    EXPECT_NEAR(cam->rect.width, 1.0f, 1e-5f);

    // The next scene fits its own camera on the screen as it is now.
    Resize(box, t.host(), 1000, 1000);
    t.host().scene().UnloadScene();
    t.host().scene().FlushDestroyed();
    cam = &t.host().CreateMainCamera();
    Resize(box, t.host(), 1000, 1000);
    Resize(box, t.host(), 2000, 1000);
    EXPECT_NEAR(cam->aspect(), 1.0f, 1e-5f);
    EXPECT_NEAR(cam->rect.x, 0.25f, 1e-5f);

    // No camera at all is not an error.
    t.host().scene().UnloadScene();
    Resize(box, t.host(), 500, 500);
}

TEST(HostLetterbox, FitRefusesUselessInput) {
    const HostCamera::Rect full;
    for (float a : {0.0f, -1.0f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()})
        EXPECT_EQ(HostLetterbox::Fit(a, 100, 100), full) << a;
    EXPECT_EQ(HostLetterbox::Fit(1.0f, 0, 100), full);
}
