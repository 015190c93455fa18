#include "engine/data/ReadContext.h"

#include "engine/data/DataError.h"

namespace engine::data {

void ReadContext::fail(const std::string& message) const {
    throw DataError(file, path, field, message);
}

std::string jsonPointerSegment(std::string_view key) {
    std::string out;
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

ReadContext::Step::Step(ReadContext& ctx, std::string_view key) : ctx_(ctx), length_(ctx.path.size()) {
    ctx.path += '/';
    ctx.path += jsonPointerSegment(key);
}

ReadContext::Step::Step(ReadContext& ctx, size_t index) : ctx_(ctx), length_(ctx.path.size()) {
    ctx.path += '/';
    ctx.path += std::to_string(index);
}

}  // namespace engine::data
