#include "engine/device/AssetRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/anim/AnimationAssets.h"
#include "support/TempDirectory.h"

using namespace engine;

namespace {

// Both ways into the asset folder refuse the same paths, even where the file
// they would reach exists.
TEST(AssetRoot, FindAndReadRefuseEveryPathThatCouldLeaveTheFolder) {
    testing_support::TempDirectory dir;
    std::filesystem::create_directories(dir / "in/sub");
    std::ofstream(dir / "in/a.json") << "{}";
    std::ofstream(dir / "top.json") << "{}";
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): a copy, kept across the change
    const std::string oldRoot = assetRoot();
    setAssetRoot((dir / "in").string());

    EXPECT_TRUE(findAsset("a", {".json"}));
    AssetError error;
    EXPECT_EQ(readAssetText("a.json", error), "{}");

    const std::string absolute = (dir / "top.json").string();
    for (const char* path : {"../top.json", "./a.json", "sub/../a.json", "a.json/", "", "..\\top.json"}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(findAsset(path, {}));
        EXPECT_FALSE(readAssetText(path, error));
        EXPECT_EQ(error.reason, "not a path inside the asset folder");
    }
    EXPECT_FALSE(findAsset(absolute, {}));
    EXPECT_FALSE(readAssetText(absolute, error));
    setAssetRoot(oldRoot);
}

}  // namespace
