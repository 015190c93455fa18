/*
 * Turns the JSON text of a clip table into an immutable, shared SkeletonData, or into an error
 * that names the file, the place and the field. The small readers number(), whole() and text()
 * check one field each and throw on the first bad one; parse() catches that and hands it back as
 * the result's error. Data reaches the result only after the whole document has passed, so a
 * caller never receives a half-filled table.
 */
#include "engine/anim/SkeletonData.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/Json.h"

namespace engine {

// The pointer refers into the clips map, so it stays valid only while this SkeletonData lives and
// the entry is not erased.
const AnimationClip* SkeletonData::findClip(std::string_view name) const {
    auto it = clips.find(name);
    return it == clips.end() ? nullptr : &it->second;
}

bool SkeletonData::hasSkin(std::string_view name) const {
    return std::find(skins.begin(), skins.end(), name) != skins.end();
}

namespace {

// Private to this file: it carries an error from any depth of the readers up to the single catch
// in parse(), so they can return plain values.
struct Fail {
    AssetError error;
};

[[noreturn]] void fail(std::string_view file, std::string path, std::string field, std::string reason) {
    throw Fail{{std::string(file), std::move(path), std::move(field), std::move(reason)}};
}

// A missing optional field gives the fallback, but a field that is present with the wrong type is
// an error even when optional.
float number(const Json& obj, std::string_view file, const std::string& path, const char* field,
             bool required, float fallback) {
    const Json* v = JsonChild(obj, field);
    if (!v) {
        if (required) fail(file, path, field, "is missing");
        return fallback;
    }
    if (!v->is_number()) fail(file, path, field, "must be a number");
    float f = v->get<float>();
    // Checked after the narrowing to float, because a number that is finite in JSON can be too
    // large for one: 1e39 becomes infinity here.
    if (!std::isfinite(f)) fail(file, path, field, "must be finite");
    return f;
}

int whole(const Json& obj, std::string_view file, const std::string& path, const char* field) {
    const Json* v = JsonChild(obj, field);
    if (!v) return 0;
    if (!v->is_number_integer()) fail(file, path, field, "must be a whole number");
    // Unsigned values are compared as unsigned first, since one above the signed 64-bit range
    // would turn negative if read as int64_t and could slip past the limit. So 2147483647 passes,
    // while 2147483648 and -2147483649 are refused.
    bool fits = v->is_number_unsigned() ? v->get<uint64_t>() <= INT32_MAX
                                        : v->get<int64_t>() >= INT32_MIN && v->get<int64_t>() <= INT32_MAX;
    if (!fits) fail(file, path, field, "must lie within a 32-bit integer");
    return static_cast<int>(v->get<int64_t>());
}

std::string text(const Json& obj, std::string_view file, const std::string& path, const char* field,
                 bool required) {
    const Json* v = JsonChild(obj, field);
    if (!v) {
        if (required) fail(file, path, field, "is missing");
        return {};
    }
    if (!v->is_string()) fail(file, path, field, "must be a text");
    return v->get<std::string>();
}

}  // namespace

AssetResult<SkeletonData> SkeletonData::parse(std::string_view source, std::string_view file) {
    AssetResult<SkeletonData> result;
    try {
        JsonParseResult parsed = ParseJson(source);
        if (!parsed) fail(file, "", "", "is not JSON: " + parsed.error);
        const Json& root = *parsed.value;
        if (!root.is_object()) fail(file, "", "", "must hold a JSON object");
        if (text(root, file, "", "format", true) != "skeleton-clips")
            fail(file, "", "format", "must be \"skeleton-clips\"");
        if (number(root, file, "", "version", true, 0) != 1) fail(file, "", "version", "must be 1");

        auto data = std::make_shared<SkeletonData>();
        const Json* clips = JsonChild(root, "clips");
        if (!clips || !clips->is_object()) fail(file, "", "clips", "must be an object of clips by name");
        for (auto& [name, clip] : clips->items()) {
            std::string at = "clips." + name;
            if (!clip.is_object()) fail(file, at, "", "must be an object");
            AnimationClip c;
            c.name = name;
            // Read before the events, whose times are checked against it. Zero is allowed, and
            // then an event can only sit at time 0.
            c.length = number(clip, file, at, "length", true, 0);
            if (c.length < 0) fail(file, at, "length", "must not be negative");
            if (const Json* loop = JsonChild(clip, "loop")) {
                if (!loop->is_boolean()) fail(file, at, "loop", "must be true or false");
                c.loopHint = loop->get<bool>();
            }
            if (const Json* events = JsonChild(clip, "events")) {
                if (!events->is_array()) fail(file, at, "events", "must be a list");
                for (size_t i = 0; i < events->size(); ++i) {
                    const Json& e = (*events)[i];
                    // Gives errors an exact place, such as clips.attack.events[0]; the index is
                    // the position in the file, as sorting happens only after the loop.
                    std::string ep = at + ".events[" + std::to_string(i) + "]";
                    if (!e.is_object()) fail(file, ep, "", "must be an object");
                    ClipEvent ev;
                    ev.name = text(e, file, ep, "name", true);
                    ev.time = number(e, file, ep, "time", true, 0);
                    // Both ends count as inside: with a length of 0.8, an event at 0.8 is accepted
                    // and one at 0.9 is refused.
                    if (ev.time < 0 || ev.time > c.length) fail(file, ep, "time", "must lie within the clip");
                    ev.intValue = whole(e, file, ep, "int");
                    ev.floatValue = number(e, file, ep, "float", false, 0);
                    ev.stringValue = text(e, file, ep, "string", false);
                    c.events.push_back(std::move(ev));
                }
                // Establishes the by-time order that AnimationClip promises, so authors may list
                // events in any order. The sort is stable, which keeps events that share a time in
                // the order of the file.
                std::stable_sort(c.events.begin(), c.events.end(),
                                 [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
            }
            data->clips.emplace(name, std::move(c));
        }
        if (const Json* skins = JsonChild(root, "skins")) {
            if (!skins->is_array()) fail(file, "", "skins", "must be a list of names");
            for (size_t i = 0; i < skins->size(); ++i) {
                if (!(*skins)[i].is_string())
                    fail(file, "skins[" + std::to_string(i) + "]", "", "must be a text");
                data->skins.push_back((*skins)[i].get<std::string>());
            }
        }
        data->defaultSkin = text(root, file, "", "defaultSkin", false);
        // Needs the skins list to be filled already. An absent or empty default passes unchecked;
        // a named one must be in the list, so it fails when "skins" is left out.
        if (!data->defaultSkin.empty() && !data->hasSkin(data->defaultSkin))
            fail(file, "", "defaultSkin", "names no skin of \"skins\"");
        data->path = std::string(file);
        // The last step on purpose: a failure anywhere above leaves value unset and fills error
        // instead.
        result.value = std::move(data);
    } catch (const Fail& f) {
        result.error = f.error;
    }
    return result;
}

AssetResult<SkeletonData> SkeletonData::load(std::string_view path) {
    return loadAssetOnce<SkeletonData>(path);
}

}  // namespace engine
