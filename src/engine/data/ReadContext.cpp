/*
 * Turns the open steps into a JSON pointer and throws it, with the file and field, as a DataError.
 */
#include "engine/data/ReadContext.h"

#include "engine/data/DataError.h"

namespace engine::data {

std::string ReadContext::path() const {
    std::string out(basePath);
    for (const Segment& s : steps_) {
        out += '/';
        // A null data() marks an index; an empty key from a file still has data and adds a bare
        // "/".
        out += s.key.data() ? jsonPointerSegment(s.key) : std::to_string(s.index);
    }
    return out;
}

void ReadContext::fail(const std::string& message) const {
    throw DataError(std::string(file), path(), std::string(field), message);
}

std::string jsonPointerSegment(std::string_view key) {
    std::string out;
    // One pass over the input keeps added escapes from being escaped again: "~/" gives "~0~1".
    for (char c : key) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}

}  // namespace engine::data
