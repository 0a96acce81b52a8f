/*
 * Checks that a window placement saved to a profile's ConfigStore comes back, against the current
 * screen size, as a plain rectangle, as maximised, or not at all. Most cases write through one
 * store and read through another opened on the same profile path, so the values must survive a
 * reopen. Removing one value discards the whole placement, and the separately saved normal
 * rectangle returns only when it fits the screen.
 */
#include "base/window_placement.h"

#include <gtest/gtest.h>

#include <tuple>

#include "base/settings.h"
#include "support/test_profile.h"

using namespace tandril;

TEST(WindowPlacement, RestoresOnlyWhatFitsTheScreen) {
    struct Case {
        const char* what;
        WindowRect saved;
        ScreenArea savedMax;
        ScreenArea screenNow;
        RestoredPlacement::Kind expected;
    };
    // A saved rect equal to the saved maximum restores as Maximised; one matching it in width only
    // is not. Edges are inclusive: 1120 + 800 = 1920 still fits, while 500 + 600 = 1100 exceeds a
    // height of 1040.
    const Case cases[] = {
        {"fits", {10, 20, 800, 600}, {1920, 1040}, {1920, 1040}, RestoredPlacement::Rect},
        {"was maximised", {0, 0, 1920, 1040}, {1920, 1040}, {1920, 1040}, RestoredPlacement::Maximised},
        {"wider than the screen now", {10, 20, 1900, 600}, {2560, 1400}, {1280, 1000}, RestoredPlacement::NotApplied},
        {"taller than the screen now", {0, 500, 800, 600}, {1920, 1200}, {1920, 1040}, RestoredPlacement::NotApplied},
        {"negative left", {-5, 0, 800, 600}, {1920, 1040}, {1920, 1040}, RestoredPlacement::NotApplied},
        {"as wide as the maximum only", {0, 0, 1920, 600}, {1920, 1040}, {1920, 1040}, RestoredPlacement::NotApplied},
        {"touches the right edge", {1120, 0, 800, 600}, {1920, 1040}, {1920, 1040}, RestoredPlacement::Rect},
    };
    for (const Case& c : cases) {
        test::TestProfile profile;
        ConfigStore store(profile.path());
        SaveWindowPlacement(store, c.saved, c.savedMax);
        ConfigStore reread(profile.path());
        RestoredPlacement r = RestoreWindowPlacement(reread, c.screenNow);
        EXPECT_EQ(r.kind, c.expected) << c.what;
        if (r.kind == RestoredPlacement::Rect) {
            EXPECT_EQ(r.rect.left, c.saved.left);
            EXPECT_EQ(r.rect.width, c.saved.width);
        }
    }
}

TEST(WindowPlacement, AllSixValuesMustBePresent) {
    test::TestProfile profile;
    ConfigStore store(profile.path());
    SaveWindowPlacement(store, {10, 10, 300, 300}, {1000, 1000});
    // Only MaxCy is removed, yet the other five values alone still give NotApplied.
    store.DeleteValue(*store.OpenKey(kRootKey), "MaxCy");
    EXPECT_EQ(RestoreWindowPlacement(store, {1000, 1000}).kind, RestoredPlacement::NotApplied);
}

// The normal rectangle is a value of its own: read back when it lies on the screen, else none.
TEST(WindowPlacement, TheNormalRectangleIsKeptBesideThePlacement) {
    test::TestProfile profile;
    {
        ConfigStore store(profile.path());
        // Before anything is saved, there is no normal rectangle to restore.
        EXPECT_FALSE(RestoreNormalWindowRect(store, {1920, 1040}));
        SaveWindowPlacement(store, {0, 0, 1920, 1040}, {1920, 1040});
        SaveNormalWindowRect(store, {120, 90, 640, 420});
    }
    ConfigStore store(profile.path());
    EXPECT_EQ(RestoreWindowPlacement(store, {1920, 1040}).kind, RestoredPlacement::Maximised);
    const struct {
        ScreenArea screen;
        bool kept;
    } cases[] = {{{1920, 1040}, true}, {{760, 510}, true}, {{759, 510}, false}, {{800, 500}, false}};
    for (const auto& c : cases) {
        auto normal = RestoreNormalWindowRect(store, c.screen);
        ASSERT_EQ(normal.has_value(), c.kept) << c.screen.width << "x" << c.screen.height;
        if (normal) {
            EXPECT_EQ(std::tie(normal->left, normal->top, normal->width, normal->height), std::make_tuple(120, 90, 640, 420));
        }
    }
    auto root = store.OpenKey(kRootKey);
    ASSERT_TRUE(root);
    // Stored as one comma-separated text value in left, top, width, height order.
    EXPECT_EQ(store.GetValue(*root, "WinNormal"), "120,90,640,420");
}
