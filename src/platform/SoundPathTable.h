#pragma once
// The sound path table: for every playable sound id, the resource path of its
// clip (relative to the asset root, without an extension), looked up by the
// id's member name. It is the data file assets/sound/SoundPaths.json, whose
// format assets/sound/README.md describes.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/AnimationAssets.h"

class SoundPathTable {
  public:
    static constexpr std::string_view FILE = "sound/SoundPaths.json";

    // The table of FILE, read once; on an error the result names the file, the
    // row and the field.
    static engine::AssetResult<SoundPathTable> load();
    static engine::AssetResult<SoundPathTable> parse(std::string_view text, std::string_view file);

    // The path of the member named `name`; null when the table has none.
    const std::string* find(std::string_view name) const;
    size_t size() const { return pathByName_.size(); }

  private:
    std::map<std::string, std::string, std::less<>> pathByName_;
};
