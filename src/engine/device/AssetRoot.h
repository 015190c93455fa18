#pragma once
// Where resource paths ("Sound/UI/x", "atlas/Common") are looked up: the
// assets/ folder of the source tree unless VELLMOOR_ASSETS or a call moves it.
// Files the build makes from the data (the placeholder sound clips) live in a
// second, generated tree of the build folder, which VELLMOOR_GENERATED_ASSETS
// or a call moves.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

const std::string& assetRoot();
void setAssetRoot(std::string directory);
const std::string& generatedAssetRoot();
void setGeneratedAssetRoot(std::string directory);

// The file for a resource path: the path as it stands when it names a file,
// else the path with the first of the given extensions that exists. Nothing
// for a path that could leave the asset folder (see data/ResourcePath.h).
std::optional<std::string> findAsset(std::string_view resourcePath,
                                     std::initializer_list<std::string_view> extensions);
// The same below another folder (the generated tree).
std::optional<std::string> findAssetUnder(const std::string& root, std::string_view resourcePath,
                                          std::initializer_list<std::string_view> extensions);

// The whole of a file, byte for byte; nothing when it cannot be opened.
std::optional<std::string> readFileText(const std::string& file);

}  // namespace engine
