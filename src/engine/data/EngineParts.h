#pragma once
// The engine parts registered as data classes (EngineParts.cpp), and the
// checks of the other data kinds the tree files point at.
#include <string>
#include <string_view>

namespace engine::data {

// Does nothing; calling it links EngineParts.cpp, whose declarations
// register the engine's classes.
void linkEngineParts();

// Empty when the atlas file <assetRoot>/atlas/<atlas>.json (or an atlas added
// in code) holds the sprite, else the problem.
std::string atlasSpriteProblem(const std::string& assetRoot, std::string_view atlas, std::string_view sprite);

// Empty when the file (relative to the asset root) loads with its own loader:
// atlas/*.json, anim/*.frames.json, anim/*.skeleton.json; else the error.
std::string checkOtherDataFile(const std::string& assetRoot, const std::string& file);

}  // namespace engine::data
