/*
 * Parses atlas JSON text into sprites, checks the exact message of every refused text in a table,
 * and looks sprites up by atlas name and sprite name through a library. The library reads atlas
 * files below the asset root when a lookup asks for them, takes atlases added by hand, and answers
 * unknown names with placeholder sprites. A kept entry remembers one such answer and must notice
 * when the names or the library change. The asset root is shared by the whole process, so the test
 * that moves it puts the old one back.
 */
#include "engine/render/Atlas.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/device/AssetRoot.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

using namespace engine;

namespace {

TEST(Atlas, ParsesSpritesWithTheirSizeBordersColourAndShape) {
    Atlas a = parseAtlas(R"({"version": 1, "name": "Common", "sprites": [
        {"name": "btn", "width": 197, "height": 90, "border": [10, 11, 12, 13], "color": "#ff000080", "shape": "rounded"},
        {"name": "icon", "width": 64, "height": 32}]})",
                         "Common.json");
    EXPECT_EQ(a.name, "Common");
    ASSERT_EQ(a.sprites.size(), 2u);
    const AtlasSprite* btn = a.find("btn");
    // The test stops here on a null pointer, since the next lines read through it.
    ASSERT_TRUE(btn);
    EXPECT_EQ(btn->width, 197);
    // The border array runs left, bottom, right, top, so the top is its fourth number, 13, and not
    // the second.
    EXPECT_EQ(btn->borderTop, 13);
    EXPECT_EQ(btn->shape, SpriteShape::Rounded);
    // The last two hex digits are the alpha: 0x80 is 128, and 128 / 255 is about 0.502.
    EXPECT_FLOAT_EQ(btn->color.a, 128 / 255.0f);
    EXPECT_FALSE(a.find("icon")->hasBorder());
    EXPECT_EQ(a.find("nothing"), nullptr);
}

TEST(Atlas, ErrorsNameTheFileThePlaceAndTheField) {
    struct Case {
        const char* json;
        const char* message;
    };
    // Each text breaks one rule, and the message starts with the file name handed to the parser.
    // Places count from zero, so a fault in the second sprite is reported at sprites[1]. The texts
    // without a version get past the version check and fail on their sprites.
    const Case cases[] = {
        {"{", "a.json: (root): not valid JSON"},
        {R"({"sprites": {}})", "a.json: sprites: missing or not an array"},
        {R"({"sprites": [{"name": "x", "width": 3}]})", "a.json: sprites[0]: missing field \"height\""},
        {R"({"sprites": [{"name": "x", "width": 3, "height": 3}, {"name": "y", "width": 3, "height": 3, "color": "red"}]})",
         "a.json: sprites[1]: field \"color\" is not \"#rrggbb\" or \"#rrggbbaa\""},
        {R"({"sprites": [{"name": "x", "width": 3, "height": 3, "border": [1, 2]}]})",
         "a.json: sprites[0]: field \"border\" is not [l, b, r, t]"},
        {R"({"version": 2, "sprites": []})", "a.json: version: unsupported version (expected 1)"},
        {R"({"sprites": [{"name": "x", "width": 3, "height": 3}, {"name": "x", "width": 3, "height": 3}]})",
         "a.json: sprites[1]: sprite \"x\" appears twice"},
    };
    for (const Case& c : cases) {
        try {
            parseAtlas(c.json, "a.json");
            // Without this line a text that parses with no error would skip the catch block and
            // pass unnoticed.
            ADD_FAILURE() << "no error for " << c.json;
        } catch (const AtlasError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(Atlas, LibraryGivesPlaceholdersForWhatNoAtlasHolds) {
    AtlasLibrary lib;
    // The reference is held while further placeholders are made below, so a record must stay where
    // it is when the library grows.
    const AtlasSprite& s = lib.sprite("NoSuchAtlas", "ui_icon_s_weapon");
    EXPECT_EQ(s.name, "ui_icon_s_weapon");
    EXPECT_EQ(&s, &lib.sprite("NoSuchAtlas", "ui_icon_s_weapon"));  // one record, kept
    // The colour of a placeholder depends on the sprite's name, so two missing sprites can be told
    // apart on screen.
    EXPECT_NE(s.color, lib.sprite("NoSuchAtlas", "ui_icon_s_armor").color);

    Atlas a;
    a.name = "Mine";
    a.sprites.push_back({"frame", 30, 60});
    lib.add(a);
    EXPECT_EQ(lib.sprite("Mine", "frame").height, 60);
}

// Kept entries answer what a fresh lookup would after every change of the
// names or of the library; a stale one would point into a replaced atlas or a
// dropped placeholder, which the sanitizer build reports.
TEST(Atlas, AKeptEntryFollowsEveryChangeOfItsNamesAndOfTheLibrary) {
    AtlasLibrary lib;
    auto atlasWith = [](const std::string& name, std::vector<AtlasSprite> sprites) {
        return Atlas{name, "atlas/" + name + ".png", std::move(sprites)};
    };
    lib.add(atlasWith("KeptTestA", {{"frame", 30, 10}}));
    // The steps change these two strings in place through captured references, and the kept entry
    // is handed the same string objects each time. It therefore has to go by their contents and
    // not by their addresses.
    std::string atlas = "KeptTestA", sprite = "frame";
    struct Step {
        const char* what;
        std::function<void()> change;
        int width;  // 64: a placeholder
    };
    // The steps build on each other and must run in this order. Their widths tell which atlas gave
    // the answer: 30 is the first KeptTestA, 40 its replacement, 31 the one after that, 50
    // KeptTestB and 70 the atlas added after the clear.
    const Step steps[] = {
        {"the first lookup", [] {}, 30},
        {"the sprite renamed to one the atlas lacks", [&] { sprite = "other"; }, 64},
        {"an atlas holding it added in its place",
         [&] {
             lib.add(atlasWith("KeptTestA", {{"frame", 30, 10}, {"other", 40, 10}}));
         },
         40},
        {"the atlas replaced by one without it",
         [&] {
             // The frame is 31 wide here and no longer 30, so that renaming the sprite back shows
             // whether the new atlas or the replaced one answers.
             lib.add(atlasWith("KeptTestA", {{"frame", 31, 10}}));
         },
         64},
        {"the sprite renamed back", [&] { sprite = "frame"; }, 31},
        {"the same name written again in place", [&] { sprite.assign("frame"); }, 31},
        {"the atlas renamed to one with it",
         [&] {
             lib.add(atlasWith("KeptTestB", {{"frame", 50, 10}}));
             atlas = "KeptTestB";
         },
         50},
        {"the atlas renamed to one that does not exist", [&] { atlas = "KeptTestNone"; }, 64},
        {"the library cleared", [&] { lib.clear(); }, 64},
        {"an atlas added after the clear",
         [&] {
             // This name was answered with a placeholder in the two steps before, and the real
             // atlas now has to take its place.
             lib.add(atlasWith("KeptTestNone", {{"frame", 70, 10}}));
         },
         70},
    };
    KeptAtlasEntry kept;
    for (const Step& step : steps) {
        step.change();
        // The kept entry is asked before the fresh lookup, so it meets each change before a plain
        // lookup has touched the library.
        const AtlasEntry got = kept.get(atlas, sprite, lib);
        const AtlasEntry fresh = lib.entry(atlas, sprite);
        EXPECT_EQ(got.sprite, fresh.sprite) << step.what;
        EXPECT_EQ(got.atlas, fresh.atlas) << step.what;
        EXPECT_EQ(got.sprite->width, step.width) << step.what;
        EXPECT_EQ(got.sprite->name, sprite) << step.what;
        EXPECT_EQ(got.atlas->name, atlas) << step.what;
        // With no change in between, a second call must return the very same record, compared by
        // address.
        EXPECT_EQ(kept.get(atlas, sprite, lib).sprite, got.sprite)
            << step.what << ": kept while nothing changed";
    }

    AtlasLibrary other;
    other.add(atlasWith("KeptTestNone", {{"frame", 80, 10}}));
    // The names are the same as in the last step, so an entry that compared names alone would
    // still answer 70.
    EXPECT_EQ(kept.get(atlas, sprite, other).sprite->width, 80) << "another library's entry";
}

TEST(Atlas, LibraryLoadsAtlasFilesByNameAndLogsABrokenOne) {
    testing_support::TempDirectory dir;
    std::filesystem::create_directories(dir / "atlas");
    // The file carries no name field, so the lookup of "Common" rests on the file's own name.
    std::ofstream(dir / "atlas/Common.json")
        << R"({"version": 1, "sprites": [{"name": "btn", "width": 197, "height": 90}]})";
    // Both width and height are missing, and the message names the first of them.
    std::ofstream(dir / "atlas/Broken.json") << R"({"sprites": [{"name": "btn"}]})";
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): a copy, kept across the change
    std::string oldRoot = assetRoot();
    setAssetRoot(dir.path().string());
    AtlasLibrary lib;
    testing_support::LogCapture log;
    EXPECT_EQ(lib.sprite("Common", "btn").width, 197);
    // A broken file gives an empty atlas and a log line; the parse error does not reach the
    // caller.
    EXPECT_EQ(lib.get("Broken").sprites.size(), 0u);
    EXPECT_EQ(lib.sprite("Broken", "btn").width, 64);  // a placeholder of the default size
    EXPECT_TRUE(log.contains("Broken.json: sprites[0]: missing field \"width\""));
    setAssetRoot(oldRoot);
}

}  // namespace
