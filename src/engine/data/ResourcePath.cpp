/*
 * Checks a resource path as text, first as a whole, then by character and by segment, and returns
 * the first reason to refuse it.
 */
#include "engine/data/ResourcePath.h"

namespace engine::data {

std::string unsafeResourcePathReason(std::string_view path) {
    if (path.empty()) return "the path is empty";
    if (path.front() == '/') return "absolute paths are refused";
    if (path.size() >= 2 && path[1] == ':') return "drive paths are refused";
    for (char c : path) {
        if (c == '\\') return "back-slashes are refused";
        // Without the cast, bytes from 0x80 up would be negative where char is signed and UTF-8
        // names would be refused.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return "control characters are refused";
    }
    size_t start = 0;
    // "<=" allows one last pass at the end of the text: for "a/" start becomes 2, the part is
    // empty and the trailing slash is refused.
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string_view part =
            path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (part.empty()) return "empty path segments are refused";
        if (part == "..") return "\"..\" segments are refused";
        if (part == ".") return "\".\" segments are refused";
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return {};
}

}  // namespace engine::data
