#pragma once
// How each kind of field value is written in JSON and read into C++:
//   bool, integers, float/double   true, 3, 1.5 (integers must be whole and in range)
//   std::string                     "text"
//   enums                           "NAME" (registered with EnumType)
//   Vec2 / Vec3                     [x, y] / [x, y] or [x, y, z]
//   Color                           "#rrggbb", "#rrggbbaa" or [r, g, b] / [r, g, b, a] in 0..1
//   std::vector<X>                  [x, ...]
//   std::optional<X>                x or null
//   records                         {"field": value, ...} (registered with RecordType)
//   TemplateRef                     "Prefabs/Effect/Effect_Hit" or null
//   Ref<GameObject>, Ref<C>         "Child/Grandchild", "../Sibling" or null
//   std::function<void()>           "Class.Method" or {"handler": "Class.Method", "arg": 2, "target": "path"}
//   SpriteRef                       {"atlas": "Common", "sprite": "btn_ok"}
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/data/ReadContext.h"
#include "engine/data/Registry.h"
#include "engine/data/SpriteRef.h"
#include "engine/data/TemplateRef.h"

namespace engine::data {

// Out-of-line readers shared by the templates below.
[[noreturn]] void failType(const Json& j, const char* expected, const ReadContext& ctx);
long long readInteger(const Json& j, long long min, long long max, const ReadContext& ctx);
unsigned long long readUnsigned(const Json& j, unsigned long long max, const ReadContext& ctx);
double readNumber(const Json& j, const ReadContext& ctx);
float readFloat(const Json& j, const ReadContext& ctx);  // finite 32-bit floats only
long long readEnum(const Json& j, const std::type_info& type, const ReadContext& ctx);
void readRecord(const Json& j, const std::type_info& type, void* target, ReadContext& ctx);
Vec3 readVector(const Json& j, int minCount, int maxCount, float defaultZ, const ReadContext& ctx);
Color readColor(const Json& j, const ReadContext& ctx);
// An unbound (null) reference: fails when the field is required.
void checkUnbound(const ReadContext& ctx);
void readTemplateRef(const Json& j, TemplateRef& out, ReadContext& ctx);
GameObject* readObjectRef(const Json& j, ReadContext& ctx);
void readHandler(const Json& j, std::function<void()>& out, ReadContext& ctx);
void readSpriteRef(const Json& j, SpriteRef& out, ReadContext& ctx);
unsigned long long readFlags(const Json& j,
                             const std::vector<std::pair<std::string, unsigned long long>>& names,
                             ReadContext& ctx);
// The registered name of a class, for messages.
std::string typeDisplayName(const std::type_info& type);

template <class V, class Enable = void>
struct Codec {
    // Any other class type is a record; its fields are registered with RecordType.
    static_assert(std::is_class_v<V>, "no data format for this field type");
    static constexpr bool kReference = false;
    static void read(const Json& j, V& out, ReadContext& ctx) { readRecord(j, typeid(V), &out, ctx); }
};

template <>
struct Codec<bool> {
    static constexpr bool kReference = false;
    static void read(const Json& j, bool& out, ReadContext& ctx) {
        if (!j.is_boolean()) failType(j, "a boolean", ctx);
        out = j.get<bool>();
    }
};

template <class V>
struct Codec<V, std::enable_if_t<std::is_integral_v<V> && !std::is_same_v<V, bool>>> {
    static constexpr bool kReference = false;
    static void read(const Json& j, V& out, ReadContext& ctx) {
        if constexpr (std::is_signed_v<V>)
            out = static_cast<V>(
                readInteger(j, std::numeric_limits<V>::min(), std::numeric_limits<V>::max(), ctx));
        else
            out = static_cast<V>(readUnsigned(j, std::numeric_limits<V>::max(), ctx));
    }
};

template <class V>
struct Codec<V, std::enable_if_t<std::is_floating_point_v<V>>> {
    static constexpr bool kReference = false;
    static void read(const Json& j, V& out, ReadContext& ctx) {
        if constexpr (std::is_same_v<V, float>)
            out = readFloat(j, ctx);
        else
            out = static_cast<V>(readNumber(j, ctx));
    }
};

template <class V>
struct Codec<V, std::enable_if_t<std::is_enum_v<V>>> {
    static constexpr bool kReference = false;
    static void read(const Json& j, V& out, ReadContext& ctx) {
        out = static_cast<V>(readEnum(j, typeid(V), ctx));
    }
};

template <>
struct Codec<std::string> {
    static constexpr bool kReference = false;
    static void read(const Json& j, std::string& out, ReadContext& ctx) {
        if (!j.is_string()) failType(j, "a text", ctx);
        out = j.get<std::string>();
    }
};

template <>
struct Codec<Vec2> {
    static constexpr bool kReference = false;
    static void read(const Json& j, Vec2& out, ReadContext& ctx) { out = readVector(j, 2, 2, 0, ctx).xy(); }
};

template <>
struct Codec<Vec3> {
    static constexpr bool kReference = false;
    static void read(const Json& j, Vec3& out, ReadContext& ctx) { out = readVector(j, 2, 3, 0, ctx); }
};

template <>
struct Codec<Color> {
    static constexpr bool kReference = false;
    static void read(const Json& j, Color& out, ReadContext& ctx) { out = readColor(j, ctx); }
};

template <class X>
struct Codec<std::vector<X>> {
    static constexpr bool kReference = Codec<X>::kReference;
    static void read(const Json& j, std::vector<X>& out, ReadContext& ctx) {
        if (!j.is_array()) failType(j, "a list", ctx);
        out.clear();
        out.reserve(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            ReadContext::Step step(ctx, i);
            X value{};
            Codec<X>::read(j[i], value, ctx);
            out.push_back(std::move(value));
        }
    }
};

// Optional values: null (or a field left out) is none.
template <class X>
struct Codec<std::optional<X>> {
    static constexpr bool kReference = false;
    static void read(const Json& j, std::optional<X>& out, ReadContext& ctx) {
        if (j.is_null()) {
            out.reset();
            return;
        }
        X value{};
        Codec<X>::read(j, value, ctx);
        out = std::move(value);
    }
};

template <>
struct Codec<TemplateRef> {
    static constexpr bool kReference = true;
    static void read(const Json& j, TemplateRef& out, ReadContext& ctx) { readTemplateRef(j, out, ctx); }
};

template <>
struct Codec<SpriteRef> {
    static constexpr bool kReference = false;
    static void read(const Json& j, SpriteRef& out, ReadContext& ctx) { readSpriteRef(j, out, ctx); }
};

template <>
struct Codec<std::function<void()>> {
    static constexpr bool kReference = true;
    static void read(const Json& j, std::function<void()>& out, ReadContext& ctx) {
        readHandler(j, out, ctx);
    }
};

template <class T>
struct Codec<Ref<T>> {
    static_assert(std::is_same_v<T, GameObject> || std::is_base_of_v<Component, T>,
                  "object references name a GameObject or a component");
    static constexpr bool kReference = true;
    static void read(const Json& j, Ref<T>& out, ReadContext& ctx) {
        GameObject* o = readObjectRef(j, ctx);
        if (ctx.checking || !o) return;
        if constexpr (std::is_same_v<T, GameObject>) {
            out = o;
        } else {
            T* c = o->GetComponent<T>();
            if (!c)
                ctx.fail("the object \"" + o->name() + "\" has no " + typeDisplayName(typeid(T)) +
                         " component");
            out = c;
        }
    }
};

// Which fields bind by node name when left out: object and component
// references, and lists of them.
template <class V>
struct NodeBindingOf {
    static constexpr NodeBinding value = NodeBinding::None;
};
template <class T>
struct NodeBindingOf<Ref<T>> {
    static constexpr NodeBinding value = NodeBinding::Object;
};
template <class T>
struct NodeBindingOf<std::vector<Ref<T>>> {
    static constexpr NodeBinding value = NodeBinding::Children;
};

}  // namespace engine::data
