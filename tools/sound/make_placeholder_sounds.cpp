// make_placeholder_sounds TABLE OUT: writes a placeholder clip for every distinct
// resource path of the sound path table TABLE, as OUT/<path>.wav: a short tone
// whose pitch differs from path to path, so every sound is audible and told
// apart in the window. A path that already names a file extension is left to
// the asset set. Each music track of the music player's table gets a short
// tune of its own at its path, which the player loops. OUT is emptied first,
// so clips of paths that left the tables go.
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "engine/audio/ToneWave.h"
#include "engine/data/ResourcePath.h"
#include "engine/device/AssetRoot.h"
#include "platform/QVManagerBGM.h"

namespace fs = std::filesystem;

namespace {

constexpr float LOWEST_PITCH = 220.0f;  // Hz
constexpr float STEPS_PER_OCTAVE = 36.0f;
constexpr float TONE_SECONDS = 0.2f;

// A tune per music track, in the track table's order: notes as MIDI numbers
// (0: a rest), each noteSeconds long.
struct Tune {
    float noteSeconds;
    std::array<int, 16> notes;
};
constexpr std::array<Tune, QVManagerBGM::TRACKS.size()> TUNES = {{
    {0.18f, {72, 76, 79, 76, 77, 81, 84, 81, 79, 83, 86, 83, 84, 79, 76, 72}},  // title: lively, major
    {0.3f, {60, 64, 67, 72, 67, 64, 65, 69, 72, 69, 67, 71, 74, 71, 67, 0}},    // main room: calm
    {0.12f, {57, 57, 60, 57, 64, 57, 62, 60, 57, 57, 60, 57, 67, 65, 64, 62}},  // battle: quick, minor
    {0.14f, {45, 45, 48, 45, 51, 50, 45, 0, 44, 44, 48, 44, 50, 49, 48, 47}},   // boss: low
}};

float MidiPitch(int note) {
    return note == 0 ? 0.0f : 440.0f * std::exp2(static_cast<float>(note - 69) / 12.0f);
}

bool write(const fs::path& file, const std::string& wave) {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    std::ofstream stream(file, std::ios::binary);
    stream << wave;
    return static_cast<bool>(stream);
}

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
        const float pitch = LOWEST_PITCH * std::exp2(static_cast<float>(pitchStep++) / STEPS_PER_OCTAVE);
        if (!write(file, engine::toneWave(pitch, TONE_SECONDS)))
            return fail(file.string() + ": cannot be written");
    }
    for (size_t i = 0; i < TUNES.size(); ++i) {
        const fs::path file = out / (std::string(QVManagerBGM::TRACKS[i].Path) + ".wav");
        std::vector<float> pitches;
        for (int note : TUNES[i].notes) pitches.push_back(MidiPitch(note));
        if (!write(file, engine::melodyWave(pitches, TUNES[i].noteSeconds)))
            return fail(file.string() + ": cannot be written");
    }
    std::printf("make_placeholder_sounds: %zu clips and %zu music loops in %s\n", written.size(),
                TUNES.size(), out.string().c_str());
    return 0;
}
