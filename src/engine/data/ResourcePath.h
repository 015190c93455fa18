#pragma once
// Resource paths ("Prefabs/UI/Inventory_Slot") name files under assets/. They
// come from data and from remote settings, so they are checked before they
// touch the file system: only relative paths made of plain segments pass.
#include <string>
#include <string_view>

namespace engine::data {

// Empty when the path is safe, else why it is refused: absolute paths (a
// leading '/' or a drive "C:"), ".." and "." segments, empty segments ("a//b",
// a trailing '/'), back-slashes and control characters.
std::string unsafeResourcePathReason(std::string_view path);
inline bool isSafeResourcePath(std::string_view path) {
    return unsafeResourcePathReason(path).empty();
}

}  // namespace engine::data
