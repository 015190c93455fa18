#pragma once
// Declares, once and beside its code, how a class is made from data:
//
//   // Bullet.cpp
//   static const engine::data::ComponentClass<Bullet> kBulletData =
//       engine::data::ComponentClass<Bullet>("Bullet")
//           .field("fSpeed", &Bullet::fSpeed)
//           .required("hitEffect", &Bullet::hitEffect)   // a TemplateRef
//           .field("sprite", &Bullet::sprite)            // a Ref<SpriteRenderer>
//           .handler("OnClickClose", &Bullet::OnClickClose);
//
//   static const engine::data::RecordType<AcheiveItem> kAcheiveItemData =
//       engine::data::RecordType<AcheiveItem>("AcheiveItem").field("iItemCode", &AcheiveItem::iItemCode);
//
//   static const engine::data::EnumType<BATTLE_MODE> kModeNames("BATTLE_MODE",
//       {{"NORMAL", BATTLE_MODE::NORMAL}, {"HARDCORE", BATTLE_MODE::HARDCORE}});
//
// The value kinds are those of Codec.h. Fields are applied after the whole
// tree exists and before any Awake, so Awake sees every field and reference.
// The declaration must sit in a file the program links (the class's own .cpp
// does); a class that never links in is reported by --check-data as unknown.
#include <initializer_list>
#include <string>
#include <typeindex>
#include <utility>

#include "engine/GameObject.h"
#include "engine/data/Codec.h"
#include "engine/data/Registry.h"

namespace engine::data {

template <class Target, class M, class B>
FieldInfo makeField(std::string name, M B::*member, bool required) {
    static_assert(std::is_base_of_v<B, Target>, "the member belongs to another class");
    FieldInfo f;
    f.name = std::move(name);
    f.required = required;
    f.reference = Codec<M>::kReference;
    f.binding = NodeBindingOf<M>::value;
    f.read = [member](void* target, const Json& value, ReadContext& ctx) {
        if (target) {
            Codec<M>::read(value, static_cast<Target*>(target)->*member, ctx);
        } else {
            M scratch{};
            Codec<M>::read(value, scratch, ctx);
        }
    };
    return f;
}

template <class T>
class ComponentClass {
    static_assert(std::is_base_of_v<Component, T>, "a component class derives from engine::Component");

  public:
    explicit ComponentClass(std::string name)
        : info_(&Registry::instance().addClass(std::move(name), std::type_index(typeid(T)))) {
        if constexpr (std::is_default_constructible_v<T>)
            info_->create = [](GameObject& o) -> Component* { return o.AddComponent<T>(); };
        info_->self = [](Component* c) -> void* { return static_cast<T*>(c); };
    }

    // A field the file may leave out (the member keeps its initial value).
    template <class M, class B>
    ComponentClass& field(std::string name, M B::*member) {
        addField(*info_, makeField<T>(std::move(name), member, false));
        return *this;
    }
    // A field every use must give; a reference must also be bound (not null).
    template <class M, class B>
    ComponentClass& required(std::string name, M B::*member) {
        addField(*info_, makeField<T>(std::move(name), member, true));
        return *this;
    }
    // A sprite kept as two texts (atlas name, sprite name), written
    // {"atlas": "Common", "sprite": "btn_ok"} and checked against the atlas.
    template <class B>
    ComponentClass& sprite(std::string name, std::string B::*atlas, std::string B::*spriteName) {
        static_assert(std::is_base_of_v<B, T>);
        FieldInfo f;
        f.name = std::move(name);
        f.read = [atlas, spriteName](void* target, const Json& value, ReadContext& ctx) {
            SpriteRef s;
            readSpriteRef(value, s, ctx);
            if (!target) return;
            static_cast<T*>(target)->*atlas = std::move(s.atlas);
            static_cast<T*>(target)->*spriteName = std::move(s.sprite);
        };
        addField(*info_, std::move(f));
        return *this;
    }
    // A bit set written as a list of flag names: ["FreezePositionX", "FreezeRotation"].
    template <class M, class B>
    ComponentClass& flags(std::string name, M B::*member,
                          std::initializer_list<std::pair<const char*, M>> names) {
        static_assert(std::is_base_of_v<B, T> && std::is_unsigned_v<M>);
        FieldInfo f;
        f.name = std::move(name);
        std::vector<std::pair<std::string, unsigned long long>> table;
        for (auto& [n, v] : names) table.emplace_back(n, v);
        f.read = [member, table = std::move(table)](void* target, const Json& value, ReadContext& ctx) {
            auto bits = static_cast<M>(readFlags(value, table, ctx));
            if (target) static_cast<T*>(target)->*member = bits;
        };
        addField(*info_, std::move(f));
        return *this;
    }
    // A field read by the class's own code: read(target, json, ctx) stores
    // the value, or only checks it when target is null (fail through ctx).
    ComponentClass& custom(std::string name, std::function<void(T*, const Json&, ReadContext&)> read) {
        FieldInfo f;
        f.name = std::move(name);
        f.read = [read = std::move(read)](void* target, const Json& value, ReadContext& ctx) {
            read(static_cast<T*>(target), value, ctx);
        };
        addField(*info_, std::move(f));
        return *this;
    }
    // A method a button may call: "Class.Method".
    template <class B>
    ComponentClass& handler(std::string name, void (B::*method)()) {
        static_assert(std::is_base_of_v<B, T>);
        info_->handlers.push_back(
            {std::move(name), false, [method](Component& c, int) { (static_cast<T&>(c).*method)(); }});
        return *this;
    }
    // A method with one integer argument: {"handler": "Class.Method", "arg": 2}.
    template <class B>
    ComponentClass& handler(std::string name, void (B::*method)(int)) {
        static_assert(std::is_base_of_v<B, T>);
        info_->handlers.push_back(
            {std::move(name), true, [method](Component& c, int arg) { (static_cast<T&>(c).*method)(arg); }});
        return *this;
    }
    // A call a button may make that no one method of the class is: a method with
    // an argument the class holds itself, read at the press ("Class.Name").
    ComponentClass& handler(std::string name, void (*call)(T&)) {
        info_->handlers.push_back(
            {std::move(name), false, [call](Component& c, int) { call(static_cast<T&>(c)); }});
        return *this;
    }
    // The scene's one instance of the class: a handler of it given without a
    // target calls the instance `find` answers when the button is pressed (none:
    // nothing happens), so a template's button reaches a manager outside it.
    ComponentClass& sceneInstance(T* (*find)()) {
        info_->sceneInstance = [find]() -> Component* { return find(); };
        return *this;
    }
    // For a class made otherwise than by AddComponent<T>() (constructor arguments).
    ComponentClass& factory(std::function<T*(GameObject&)> make) {
        info_->create = [make = std::move(make)](GameObject& o) -> Component* { return make(o); };
        return *this;
    }

  private:
    ClassInfo* info_;
};

template <class R>
class RecordType {
  public:
    explicit RecordType(std::string name)
        : info_(&Registry::instance().addRecord(std::type_index(typeid(R)), std::move(name))) {}

    template <class M, class B>
    RecordType& field(std::string name, M B::*member) {
        info_->fields.fields.push_back(makeField<R>(std::move(name), member, false));
        return *this;
    }
    template <class M, class B>
    RecordType& required(std::string name, M B::*member) {
        info_->fields.fields.push_back(makeField<R>(std::move(name), member, true));
        return *this;
    }

  private:
    RecordInfo* info_;
};

template <class E>
class EnumType {
    static_assert(std::is_enum_v<E>);

  public:
    EnumType(std::string name, std::initializer_list<std::pair<const char*, E>> values) {
        EnumInfo info;
        info.name = std::move(name);
        for (auto& [n, v] : values) info.values.emplace_back(n, static_cast<long long>(v));
        Registry::instance().addEnum(std::type_index(typeid(E)), std::move(info));
    }
};

}  // namespace engine::data
