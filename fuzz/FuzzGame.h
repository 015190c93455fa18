#pragma once
// What the fuzz targets over the game's own readers share. Each input starts
// from the same state as a fresh launch would (a new scene, empty memory stores
// under the user id "U1", a fixed clock and random source, the remote tables as
// compiled) over the shipped catalogue and templates, which are loaded once, so
// that an input replays the same wherever it runs. The diagnostic lines of the
// input are collected rather than printed: the targets check what is reported.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/MemoryPreferencesStore.h"

class BattleMain;

namespace fuzzing {

using Json = nlohmann::ordered_json;

// A broken promise: libFuzzer stops on the trap and keeps the input. Never
// inlined, so the stack names the line of the promise that broke.
[[gnu::noinline]] inline void Check(bool condition) {
    if (!condition) __builtin_trap();
}

// The catalogue and the templates of assets/, once per process; traps when
// they do not load, since no input could then be read as the game reads it.
void LoadShippedData();

// The input as one text.
inline std::string Text(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// The input cut at its first `count - 1` line breaks into `count` texts; the
// last takes the rest, line breaks included. Missing texts are empty.
std::vector<std::string> Lines(const uint8_t* data, size_t size, size_t count);

// Whether the text parses as a JSON array: a list reader's first promise.
bool IsJsonArray(const std::string& text);

// Whether the text is a whole decimal number (white space around it and a sign
// allowed, any number of digits) that lies outside [lowest, highest].
bool WholeNumberOutside(std::string_view text, int64_t lowest, int64_t highest);

// The root of a reply as the server client holds it after reading: `plain` is
// enciphered and wrapped as the server sends it, then read by the client's
// own reader, so its depth limit and parse apply. Null when the reader does
// not give a result object.
Json ReplyRoot(std::string_view plain);

// One input's game: set up on construction, torn down (scene, stores, clock,
// random source, log sink and every table the readers write) on destruction.
class Game {
  public:
    Game();
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // A diagnostic line of this input holds every one of the parts.
    bool Logged(std::initializer_list<std::string_view> parts) const;
    // The account value of KEY as the store would give it after a restart; empty
    // when none was saved or it is not a text.
    std::string SavedText(std::string_view KEY) const;
    bool HasSaved(std::string_view KEY) const;
    // The backup family of KEY (KEY, KEY_1, ...) holds the text.
    bool BackedUp(std::string_view KEY, std::string_view text) const;
    // Stores an account text and saves, as an earlier session would have left it.
    void Store(std::string_view KEY, std::string_view text);

    // A battle as a continued run has it, on and linked to the profile: the
    // chapter controller, the hero and the two labels the restore refreshes,
    // with the lobby and the UI services beside it.
    BattleMain& RunBattle();

    engine::MemoryPreferencesStore profile;
    engine::MemoryPreferencesStore plain;
    std::vector<std::string> log;
};

}  // namespace fuzzing
