#pragma once
// The atlas files the data check reads, each parsed once for as long as its
// text stays the same. A check asks an atlas for every sprite it meets, and a
// screen names hundreds, each in one of a few atlases; every asking reads the
// file again and compares it with the text last parsed, so a changed file
// is parsed anew and a removed one is gone.
#include <string>
#include <string_view>

namespace engine::data {

// What the atlas file at `path` says of the sprite: "" when it holds it, else
// the problem (`atlas` names the atlas in it). False when the file cannot be read.
bool atlasFileSpriteProblem(const std::string& path, std::string_view atlas, std::string_view sprite,
                            std::string& problem);
// The atlas file's parse error ("" when it parses); false when the file cannot be read.
bool atlasFileProblem(const std::string& path, const std::string& file, std::string& problem);

}  // namespace engine::data
