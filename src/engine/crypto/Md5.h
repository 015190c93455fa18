#pragma once

#include <string>
#include <string_view>

namespace engine {

// MD5 of the bytes as 32 lower-case hexadecimal digits. MD5 is used only as
// the request check the game server expects, never to protect anything.
// Gives "" when the crypto library refuses MD5 (a FIPS-only build).
std::string Md5Hex(std::string_view bytes);

}  // namespace engine
