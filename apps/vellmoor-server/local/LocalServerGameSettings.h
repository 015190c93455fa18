#pragma once

// The remote game settings the local server hands out with a start check.
//
// Without a script the start check answers with the client's own settings
// version, so the client keeps what it has. With a script it sends the whole
// settings set under the scripted version: every key of the format, each
// with a value that follows from the key alone and differs from every other
// key's, so a test can tell which key a stored value came from. Rates are
// below 1, every minimum is below its maximum and the divisors are positive,
// so a client takes every value as it is sent.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace localserver {

struct GameSettingsScript {
    int64_t gsv = 1;        // the settings version sent
    int64_t chapters = 13;  // normalChapterCnt: chapters 1 to this get their keys
    int64_t noticeOrder = 0;
    std::string notice;
    std::set<std::string> leftOut;              // reply keys not sent
    std::map<std::string, std::string> values;  // reply keys sent with this text instead
};

// The text served for a reply key when the script does not replace it; ""
// for a key outside the format (and for gsv, the notice and
// normalChapterCnt, which the script gives).
std::string GameSettingText(std::string_view replyKey);

// Every reply key of the set with `chapters` chapters, in the format's order.
std::vector<std::string> GameSettingKeys(int64_t chapters);

// Adds the scripted set to a start-check result.
void AddGameSettings(nlohmann::ordered_json& result, const GameSettingsScript& script);

}  // namespace localserver
