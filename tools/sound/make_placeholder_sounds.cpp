// make_placeholder_sounds TABLE OUT: writes a placeholder clip for every distinct
// resource path of the sound path table TABLE, as OUT/<path>.wav: a short tone
// whose pitch differs from path to path, so every sound is audible and told
// apart in the window. A path that already names a file extension is left to
// the asset set. OUT is emptied first, so clips of paths that left the table go.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "engine/Json.h"
#include "engine/audio/ToneWave.h"
#include "engine/data/ResourcePath.h"
#include "engine/device/AssetRoot.h"

namespace fs = std::filesystem;

namespace {

constexpr float LOWEST_PITCH = 220.0f;  // Hz
constexpr float STEPS_PER_OCTAVE = 36.0f;
constexpr float TONE_SECONDS = 0.2f;

bool namesExtension(const std::string& path) {
    const std::string last = path.substr(path.rfind('/') + 1);
    return last.find('.') != std::string::npos;
}

int fail(const std::string& message) {
    std::fprintf(stderr, "make_placeholder_sounds: %s\n", message.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return fail("usage: make_placeholder_sounds TABLE OUT");
    const std::string tableFile = argv[1];
    const fs::path out = argv[2];
    std::optional<std::string> text = engine::readFileText(tableFile);
    if (!text) return fail(tableFile + ": cannot be opened");
    engine::JsonParseResult parsed = engine::ParseJson(*text);
    if (!parsed) return fail(tableFile + ": is not JSON: " + parsed.error);
    const engine::Json* sounds = engine::JsonChild(*parsed.value, "sounds");
    if (!sounds || !sounds->is_array()) return fail(tableFile + ": no list \"sounds\"");

    std::error_code ec;
    fs::remove_all(out, ec);
    std::set<std::string> written;
    int pitchStep = 0;
    for (const engine::Json& row : *sounds) {
        const engine::Json* path = engine::JsonChild(row, "path");
        if (!path || !path->is_string()) continue;  // the game's loader reports the row
        const std::string resourcePath = path->get<std::string>();
        if (!engine::data::isSafeResourcePath(resourcePath))
            return fail(tableFile + ": " + resourcePath + ": " +
                        engine::data::unsafeResourcePathReason(resourcePath));
        if (namesExtension(resourcePath) || !written.insert(resourcePath).second) continue;
        const fs::path file = out / (resourcePath + ".wav");
        fs::create_directories(file.parent_path(), ec);
        const float pitch = LOWEST_PITCH * std::exp2(static_cast<float>(pitchStep++) / STEPS_PER_OCTAVE);
        std::ofstream stream(file, std::ios::binary);
        stream << engine::toneWave(pitch, TONE_SECONDS);
        if (!stream) return fail(file.string() + ": cannot be written");
    }
    std::printf("make_placeholder_sounds: %zu clips in %s\n", written.size(), out.string().c_str());
    return 0;
}
