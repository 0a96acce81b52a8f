/*
 * Tests for colour schemes: a custom scheme saved to a ConfigStore under a per-user key and loaded
 * back, fixed schemes that reload from their table whatever was edited, selection of the current
 * scheme by name, the cap on entries, copying, and the contrast of each built-in text colour
 * against its background. Most tests build a fresh ColorSchemes, whose three members start filled,
 * and some open a store on a throwaway profile directory.
 */
#include "chat/color_scheme.h"

#include <gtest/gtest.h>

#include <set>

#include "base/config_store.h"
#include "support/contrast.h"
#include "support/scripted_ui.h"
#include "support/test_profile.h"

using namespace tandril;
using namespace tandril::chat;

// The save happens in an inner block whose store is destroyed before a second store opens the same
// path, so the checks read what reached the profile, not what one store object holds.
TEST(ColorScheme, CustomSchemeRoundTripsThroughTheStore) {
    test::TestProfile profile;
    {
        ColorSchemes schemes;
        schemes.custom.SetSchemeColor("System Message", Rgb(1, 2, 3), true);
        schemes.custom.background = Rgb(10, 20, 30);
        schemes.custom.fontFace = "DejaVu Sans Mono";
        schemes.custom.fontSize = 12;
        schemes.custom.bold = true;
        ConfigStore store(profile.path());
        ASSERT_TRUE(SaveColorScheme(schemes.custom, store, "alice"));
    }
    ConfigStore store(profile.path());
    auto key = store.OpenKey("Software\\Tandril\\alice\\Schemes\\Custom Color Scheme");
    ASSERT_TRUE(key);
    // The colour is stored as the decimal text of the packed Rgb value, under the item's name as
    // written when it was set.
    EXPECT_EQ(store.GetValue(*key, "System Message"), std::to_string(Rgb(1, 2, 3)));
    ColorSchemes again;
    LoadColorScheme(again.custom, kSchemeCustom, store, "alice");
    // The lookup name differs in case from the stored "System Message", so item names match
    // case-insensitively.
    EXPECT_EQ(again.custom.SchemeColor("system message"), Rgb(1, 2, 3));
    EXPECT_EQ(again.custom.background, Rgb(10, 20, 30));
    EXPECT_EQ(again.custom.fontFace, "DejaVu Sans Mono");
    EXPECT_EQ(again.custom.fontSize, 12);
    EXPECT_TRUE(again.custom.bold);
    // The colour table text carries each entry as "\redR\greenG\blueB;", here with 1, 2 and 3.
    EXPECT_NE(again.custom.ColorTable().find("\\red1\\green2\\blue3;"), std::string::npos);
    // Another user's schemes are their own; a missing key leaves the scheme as it was.
    ColorSchemes other;
    // Nothing was saved for "bob", so this load finds no key and the fresh scheme's default System
    // Message colour, Rgb(200, 0, 0), stays.
    LoadColorScheme(other.custom, kSchemeCustom, store, "bob");
    EXPECT_EQ(other.custom.SchemeColor("System Message"), Rgb(200, 0, 0));
}

TEST(ColorScheme, TheFixedSchemesComeFromTheTableAndAreSelectedByName) {
    test::TestProfile profile;
    ConfigStore store(profile.path());
    ColorSchemes schemes;
    // The edit to Topic is undone by the load below: a fixed scheme is filled from the built-in
    // table, not from the store or earlier edits, so Topic becomes Rgb(0, 128, 0).
    schemes.white.SetSchemeColor("Topic", Rgb(9, 9, 9), true);
    LoadColorScheme(schemes.white, kSchemeWhite, store, "alice");
    EXPECT_EQ(schemes.white.SchemeColor("Topic"), Rgb(0, 128, 0));
    EXPECT_EQ(schemes.black.background, Rgb(0, 0, 0));
    struct Case {
        const char* name;
        const ColorScheme* expected;
    };
    // Only the exact black and custom names pick those schemes; any other name, the empty one
    // included, falls back to white.
    for (Case c : {Case{"color scheme #2 (black background)", &schemes.black}, Case{"Custom Color Scheme", &schemes.custom},
                   Case{"anything else", &schemes.white}, Case{"", &schemes.white}}) {
        schemes.SelectCurrent(c.name);
        // Addresses are compared, so Current must return the member scheme itself, not a copy of
        // it.
        EXPECT_EQ(&schemes.Current(), c.expected) << c.name;
    }
}

TEST(ColorScheme, The513thItemIsRefused) {
    ColorScheme scheme;
    // The loop then adds items until the entry count equals kMaxSchemeEntries, each insert still
    // succeeding.
    scheme.FillDefaults(false);
    for (std::size_t i = scheme.Entries().size(); i < kMaxSchemeEntries; ++i) {
        ASSERT_TRUE(scheme.SetSchemeColor("item " + std::to_string(i), Rgb(1, 1, 1), false));
    }
    test::ScriptedUi ui;
    // The free SetSchemeColor, given a UI, refuses a new name once the table is full: it returns
    // false, adds nothing and raises exactly one alert.
    EXPECT_FALSE(SetSchemeColor(scheme, "one too many", Rgb(2, 2, 2), true, ui));
    EXPECT_EQ(scheme.Entries().size(), kMaxSchemeEntries);
    ASSERT_EQ(ui.Events().size(), 1u);
    EXPECT_EQ(ui.Events()[0].kind, "alert");
    EXPECT_EQ(ui.Events()[0].text, "Color table overflow (handled gracefully)...");
    EXPECT_EQ(ui.Events()[0].caption, "Tandril Notification (warning)");
    // At the cap, a name already in the table still takes a new colour, because no entry is added.
    EXPECT_TRUE(scheme.SetSchemeColor("URL", Rgb(3, 3, 3), true));  // an existing item still changes
    EXPECT_EQ(scheme.SchemeColor("url"), Rgb(3, 3, 3));
}

TEST(ColorScheme, CopyTakesEverything) {
    ColorSchemes schemes;
    ColorScheme copy;
    CopyColorScheme(schemes.black, copy);
    EXPECT_EQ(copy.background, schemes.black.background);
    EXPECT_EQ(copy.ColorTable(), schemes.black.ColorTable());
    // 23 entries: 19 text items plus the four non-text ones named in the readability test.
    EXPECT_EQ(copy.Entries().size(), 23u);
}

namespace {

// Luminance comes from each colour's channels, then the ratio of the two; the known pairs below
// give the darker colour first in one case and second in another, and both expect a ratio above 1.
double Contrast(std::uint32_t a, std::uint32_t b) {
    return test::ContrastRatio(test::Luminance(Red(a), Green(a), Blue(a)), test::Luminance(Red(b), Green(b), Blue(b)));
}

}  // namespace

TEST(ColorScheme, ContrastMeasureMatchesKnownPairs) {
    // Black on white is the largest possible ratio, 21.
    EXPECT_NEAR(Contrast(Rgb(0, 0, 0), Rgb(255, 255, 255)), 21.0, 1e-9);
    EXPECT_NEAR(Contrast(Rgb(0, 0, 192), Rgb(0, 0, 0)), 1.76, 0.01);  // the old emote colour on black
    EXPECT_NEAR(Contrast(Rgb(255, 0, 0), Rgb(255, 255, 255)), 4.0, 0.01);
}

// Every text colour of every built-in scheme reads on that scheme's background at the WCAG AA
// figure. "White" is only stored, "Black" is the notification box's text (on the box's own
// background), and the progress-bar items fill bars: none of them is text on the scheme.
TEST(ColorScheme, EveryBuiltInTextColourIsReadableOnItsBackground) {
    test::TestProfile profile;
    ConfigStore store(profile.path());
    ColorSchemes schemes;
    // No key is stored for this user, so the custom scheme keeps its starting colours.
    LoadColorScheme(schemes.custom, kSchemeCustom, store, "alice");  // nothing stored: as it starts
    const std::set<std::string> notText = {"White", "Black", "Progress bar (download)", "Progress bar (upload)"};
    for (const ColorScheme* scheme : {&schemes.white, &schemes.black, &schemes.custom}) {
        int texts = 0;
        for (const ColorEntry& e : scheme->Entries()) {
            if (notText.count(e.name)) continue;
            ++texts;
            // 4.5 is the WCAG AA minimum for normal-size text.
            EXPECT_GE(Contrast(e.color, scheme->background), 4.5) << scheme->name << ": " << e.name;
        }
        // 19 checked plus the 4 skipped makes 23, so the count shows that no item escaped the
        // check.
        EXPECT_EQ(texts, 19) << scheme->name;  // the list of items to check is the whole table
    }
}
