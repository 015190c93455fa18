/*
 * Turns JSON values into C++ field values, and ends in ctx.fail, which does not return, when a
 * value does not fit. The templates in Codec.h pick the reader by field type; records go on to
 * readFieldObject, so they can nest. Enums, records and handler classes are looked up in the
 * Registry, so they must be registered before a read. With ctx.checking set, template and sprite
 * names are also looked up in the library, and handlers are resolved but not stored. Steps opened
 * on ctx mark the place inside a value that a failure is about.
 */
#include "engine/data/Codec.h"

#include <cmath>

#include "engine/data/DataLibrary.h"
#include "engine/data/ResourcePath.h"
#include "engine/render/Atlas.h"

namespace engine::data {

// Readers use the value right after their type test, without an else, and rely on this not
// returning.
void failType(const Json& j, const char* expected, const ReadContext& ctx) {
    ctx.fail(std::string("wrong value type: expected ") + expected + ", got " + j.type_name());
}

// `min` must be zero or less and `max` not negative: a literal held as unsigned is compared with
// `max` alone. For an 8-bit signed field 300 fails against 127 and -129 against -128. A number
// written as 3.0 is a float to the parser and fails the type test.
long long readInteger(const Json& j, long long min, long long max, const ReadContext& ctx) {
    // Unsigned literals go first because one above the long long range, such as
    // 9223372036854775808, would turn negative if read as signed.
    if (j.is_number_unsigned()) {
        auto v = j.get<unsigned long long>();
        if (v > static_cast<unsigned long long>(max)) ctx.fail("integer out of range");
        return static_cast<long long>(v);
    }
    if (!j.is_number_integer()) failType(j, "an integer", ctx);
    auto v = j.get<long long>();
    if (v < min || v > max) ctx.fail("integer out of range");
    return v;
}

unsigned long long readUnsigned(const Json& j, unsigned long long max, const ReadContext& ctx) {
    if (!j.is_number_integer()) failType(j, "an integer", ctx);
    // The sign is tested before the conversion: -1 would wrap to the largest unsigned value and
    // pass as in range for a 64-bit field.
    if (!j.is_number_unsigned() && j.get<long long>() < 0) ctx.fail("integer out of range");
    auto v = j.get<unsigned long long>();
    if (v > max) ctx.fail("integer out of range");
    return v;
}

double readNumber(const Json& j, const ReadContext& ctx) {
    if (!j.is_number()) failType(j, "a number", ctx);
    return j.get<double>();
}

float readFloat(const Json& j, const ReadContext& ctx) {
    // Lost precision is accepted, lost range is not: 0.1 becomes the nearest float, while 1e39 is
    // past the float maximum of about 3.4e38.
    const float v = static_cast<float>(readNumber(j, ctx));
    // A number past the float range would load as infinity and surface far away.
    if (!std::isfinite(v)) ctx.fail("number out of range");
    return v;
}

std::string typeDisplayName(const std::type_info& type) {
    if (const ClassInfo* c = Registry::instance().findClass(std::type_index(type))) return c->name;
    return type.name();
}

// Names match exactly, case included. The value comes back as long long whatever the enum's own
// type, and the Codec casts it back.
long long readEnum(const Json& j, const std::type_info& type, const ReadContext& ctx) {
    const EnumInfo* info = Registry::instance().findEnum(std::type_index(type));
    if (!info) ctx.fail(std::string("enum type ") + type.name() + " is not registered");
    if (!j.is_string()) failType(j, ("a name of " + info->name).c_str(), ctx);
    const std::string& name = j.get_ref<const std::string&>();
    // Collected while searching, so the list is complete by the time no name has matched and the
    // message needs it.
    std::string known;
    for (auto& [n, v] : info->values) {
        if (n == name) return v;
        known += (known.empty() ? "" : ", ") + n;
    }
    ctx.fail("unknown enum name \"" + name + "\" of " + info->name + " (one of " + known + ")");
}

// Ors together the bits of the named flags, so order and repeats do not matter: with A = 2 and B =
// 16, the list A, B, A gives 18. An empty list gives 0.
unsigned long long readFlags(const Json& j,
                             const std::vector<std::pair<std::string, unsigned long long>>& names,
                             ReadContext& ctx) {
    if (!j.is_array()) failType(j, "a list of flag names", ctx);
    unsigned long long bits = 0;
    for (size_t i = 0; i < j.size(); ++i) {
        ReadContext::Step step(ctx, i);
        if (!j[i].is_string()) failType(j[i], "a flag name", ctx);
        const std::string& name = j[i].get_ref<const std::string&>();
        bool found = false;
        std::string known;
        for (auto& [n, v] : names) {
            if (n == name) {
                bits |= v;
                found = true;
            }
            known += (known.empty() ? "" : ", ") + n;
        }
        if (!found) ctx.fail("unknown flag name \"" + name + "\" (one of " + known + ")");
    }
    return bits;
}

// `target` has lost its type, so it must point to an object of exactly `type`: the field readers
// found for that type cast it back.
void readRecord(const Json& j, const std::type_info& type, void* target, ReadContext& ctx) {
    const RecordInfo* info = Registry::instance().findRecord(std::type_index(type));
    if (!info) ctx.fail(std::string("record type ") + type.name() + " is not registered");
    if (!j.is_object()) failType(j, ("a " + info->name + " object").c_str(), ctx);
    readFieldObject(info->fields, info->name, target, j, ctx);
}

// `maxCount` may be at most 3, the size of the buffer below; the length test keeps the loop inside
// it. With 2 to 3 numbers allowed, [1, 2] gives (1, 2, defaultZ).
Vec3 readVector(const Json& j, int minCount, int maxCount, float defaultZ, const ReadContext& ctx) {
    std::string expected = minCount == maxCount ? "a list of " + std::to_string(minCount) + " numbers"
                                                : "a list of " + std::to_string(minCount) + " to " +
                                                      std::to_string(maxCount) + " numbers";
    if (!j.is_array() || j.size() < static_cast<size_t>(minCount) || j.size() > static_cast<size_t>(maxCount))
        failType(j, expected.c_str(), ctx);
    float v[3] = {0, 0, defaultZ};
    for (size_t i = 0; i < j.size(); ++i) {
        // Tested here although readFloat would also refuse it, so that the message names the whole
        // list expected and not just "a number".
        if (!j[i].is_number()) failType(j[i], expected.c_str(), ctx);
        v[i] = readFloat(j[i], ctx);
    }
    return {v[0], v[1], v[2]};
}

Color readColor(const Json& j, const ReadContext& ctx) {
    if (j.is_string()) {
        const std::string& s = j.get_ref<const std::string&>();
        Color c;
        // The '#' is demanded here, whatever other forms parseHexColor may take.
        if (s.starts_with('#') && parseHexColor(s, c)) return c;
        ctx.fail("malformed colour \"" + s + "\" (expected \"#rrggbb\" or \"#rrggbbaa\")");
    }
    if (!j.is_array() || j.size() < 3 || j.size() > 4) failType(j, "a colour", ctx);
    // Alpha starts at 1, so a list of three components is opaque.
    float c[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) failType(j[i], "a colour component", ctx);
        c[i] = j[i].get<float>();
        // Written as a negated range test so that NaN, which compares false with everything, fails
        // too. Components in 0..255 style, such as [255, 0, 0], are refused.
        if (!(c[i] >= 0 && c[i] <= 1)) ctx.fail("colour components lie in 0..1");
    }
    return {c[0], c[1], c[2], c[3]};
}

// Called by the readers of nullable references when the value is null; a return means null is
// allowed and the caller goes on to store or hand back "none".
void checkUnbound(const ReadContext& ctx) {
    if (ctx.required) ctx.fail("unbound required reference");
}

void readTemplateRef(const Json& j, TemplateRef& out, ReadContext& ctx) {
    if (j.is_null()) {
        checkUnbound(ctx);
        out = TemplateRef();
        return;
    }
    if (!j.is_string()) failType(j, "a template path", ctx);
    const std::string& path = j.get_ref<const std::string&>();
    // The path is judged before the library is asked about it, so an unsafe one never reaches the
    // lookup.
    if (std::string why = unsafeResourcePathReason(path); !why.empty())
        ctx.fail("unsafe template path \"" + path + "\": " + why);
    if (ctx.checking && ctx.library && !ctx.library->templateExists(path))
        ctx.fail("no template at \"" + path + "\" (looked for " + ctx.library->templateFileName(path) + ")");
    out = TemplateRef(path);
}

// Null comes back as nullptr, on which the Ref codec returns without touching the member.
GameObject* readObjectRef(const Json& j, ReadContext& ctx) {
    if (j.is_null()) {
        checkUnbound(ctx);
        return nullptr;
    }
    if (!j.is_string()) failType(j, "an object path", ctx);
    if (!ctx.tree) ctx.fail("object references need a tree");
    return ctx.tree->object(j.get_ref<const std::string&>(), ctx);
}

void readHandler(const Json& j, std::function<void()>& out, ReadContext& ctx) {
    if (j.is_null()) {
        checkUnbound(ctx);
        out = nullptr;
        return;
    }
    // In the short form the value itself is the name. The object form points `name` at its
    // "handler" entry, so `name` still equal to &j after the loop means that key was absent.
    const Json* name = &j;
    const Json* arg = nullptr;
    const Json* target = nullptr;
    if (j.is_object()) {
        for (auto& [key, value] : j.items()) {
            if (key == "handler")
                name = &value;
            else if (key == "arg")
                arg = &value;
            else if (key == "target")
                target = &value;
            else {
                ReadContext::Step step(ctx, key);
                ctx.fail("unknown key \"" + key + "\" of a handler (handler, arg, target)");
            }
        }
        if (name == &j) ctx.fail("a handler object needs \"handler\"");
    }
    if (!name->is_string()) failType(*name, "a handler \"Class.Method\"", ctx);
    const std::string& text = name->get_ref<const std::string&>();
    // Splits at the last dot, so a class name may hold dots itself: "A.B.Click" is class "A.B",
    // method "Click". "Click", ".Click" and "Shop." are malformed.
    size_t dot = text.rfind('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == text.size())
        ctx.fail("malformed handler \"" + text + "\" (expected \"Class.Method\")");
    std::string className = text.substr(0, dot);
    const ClassInfo* cls = Registry::instance().findClass(className);
    if (!cls) ctx.fail("unknown class \"" + className + "\" in handler \"" + text + "\"");
    const HandlerInfo* method = cls->handler(text.substr(dot + 1));
    if (!method) ctx.fail("unknown handler \"" + text + "\"");
    // A handler that takes an argument gets 0 when "arg" is left out.
    int argument = 0;
    if (arg) {
        ReadContext::Step step(ctx, "arg");
        if (!method->takesArgument) ctx.fail("the handler \"" + text + "\" takes no argument");
        argument = static_cast<int>(readInteger(*arg, INT32_MIN, INT32_MAX, ctx));
    }
    std::string targetPath;
    if (target) {
        ReadContext::Step step(ctx, "target");
        if (!target->is_string()) failType(*target, "an object path", ctx);
        targetPath = target->get<std::string>();
    }
    // Without a target, a class with a scene instance is looked up at the moment of the call, so
    // the instance need not exist yet while the data is read. An explicit "target" goes through
    // the tree even for such a class.
    if (!target && cls->sceneInstance) {
        if (ctx.checking) return;
        out = [find = cls->sceneInstance, call = method->call, argument] {
            if (Component* p = find()) call(*p, argument);
        };
        return;
    }
    if (!ctx.tree) ctx.fail("handlers need a tree");
    // Resolved before the checking test, so a bad target is reported by a check as well as by a
    // load.
    Component* c = ctx.tree->component(targetPath, *cls, target == nullptr, ctx);
    if (ctx.checking) return;
    // The component may be gone by the time of the call, so the Ref is asked again on each one and
    // a null answer makes the call do nothing.
    out = [ref = Ref<Component>(c), call = method->call, argument] {
        if (Component* p = ref.get()) call(*p, argument);
    };
}

void readSpriteRef(const Json& j, SpriteRef& out, ReadContext& ctx) {
    if (!j.is_object()) failType(j, "a sprite {\"atlas\": ..., \"sprite\": ...}", ctx);
    // Filled apart from `out`, which is assigned only at the end, so a failed read leaves the old
    // sprite in place.
    SpriteRef s;
    for (auto& [key, value] : j.items()) {
        ReadContext::Step step(ctx, key);
        if (key != "atlas" && key != "sprite")
            ctx.fail("unknown key \"" + key + "\" of a sprite (atlas, sprite)");
        if (!value.is_string()) failType(value, "a text", ctx);
        (key == "atlas" ? s.atlas : s.sprite) = value.get<std::string>();
    }
    // Catches a key left out as well as one given an empty text, since both leave the member
    // empty.
    if (s.atlas.empty() || s.sprite.empty()) ctx.fail("a sprite needs \"atlas\" and \"sprite\"");
    if (ctx.checking && ctx.library)
        if (std::string why = ctx.library->spriteProblem(s.atlas, s.sprite); !why.empty()) ctx.fail(why);
    out = std::move(s);
}

}  // namespace engine::data
