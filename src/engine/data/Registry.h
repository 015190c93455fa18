#pragma once
// What the loader knows about the classes data files may name: component
// classes with their fields and button handlers, record types (nested values)
// and enums by name. Entries are made by the declarations of
// ComponentClass.h, one beside each class; this file is the store they fill.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/Json.h"
#include "engine/data/ReadContext.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace engine::data {

// Reads one JSON value into the field of `target` (the object, cast to the
// declaring type); with a null target it only checks the value.
using FieldReader = std::function<void(void* target, const Json& value, ReadContext& ctx)>;

// How a field left out of a component finds its objects by the node-name
// convention: a reference binds to the one object named like the field in the
// component's subtree, a list of references to that object's children.
enum class NodeBinding { None, Object, Children };

struct FieldInfo {
    std::string name;
    bool required = false;
    bool reference = false;  // names a template, an object or a handler
    NodeBinding binding = NodeBinding::None;
    FieldReader read;
};

struct FieldList {
    std::vector<FieldInfo> fields;  // declaration order
    const FieldInfo* find(std::string_view name) const;
    std::string names() const;  // "a, b, c" for messages
};

struct HandlerInfo {
    std::string name;
    bool takesArgument = false;
    std::function<void(Component&, int)> call;
};

struct ClassInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::function<Component*(GameObject&)> create;
    std::function<void*(Component*)> self;  // the component as the declaring type
    FieldList fields;
    std::vector<HandlerInfo> handlers;
    // The scene's one instance of the class, found when a handler runs; set
    // for a class whose handlers templates name (they cannot reach it by path).
    std::function<Component*()> sceneInstance;
    const HandlerInfo* handler(std::string_view name) const;
};

struct RecordInfo {
    std::string name;
    FieldList fields;
};

struct EnumInfo {
    std::string name;
    std::vector<std::pair<std::string, long long>> values;  // declaration order
};

class Registry {
  public:
    static Registry& instance();

    // A second class under one name is a programming fault: it stops the program.
    ClassInfo& addClass(std::string name, std::type_index type);
    const ClassInfo* findClass(std::string_view name) const;
    const ClassInfo* findClass(std::type_index type) const;
    std::vector<const ClassInfo*> classes() const;  // by name

    RecordInfo& addRecord(std::type_index type, std::string name);
    const RecordInfo* findRecord(std::type_index type) const;
    void addEnum(std::type_index type, EnumInfo info);
    const EnumInfo* findEnum(std::type_index type) const;

  private:
    Registry() = default;
    std::map<std::string, std::unique_ptr<ClassInfo>, std::less<>> classes_;
    std::map<std::type_index, ClassInfo*> classByType_;
    std::map<std::type_index, std::unique_ptr<RecordInfo>> records_;
    std::map<std::type_index, EnumInfo> enums_;
};

// Adds a component field. "class", "enabled" and "bind" belong to every
// component, and a name given twice is a programming fault: both stop the program.
void addField(ClassInfo& cls, FieldInfo field);

// Reads the fields of one JSON object (a record or a component's fields) into
// target, or checks them when target is null: unknown keys, missing required
// fields and wrong values fail through ctx. Keys in `skip` belong to the caller.
void readFieldObject(const FieldList& fields, std::string_view owner, void* target, const Json& object,
                     ReadContext& ctx, std::initializer_list<std::string_view> skip = {});

}  // namespace engine::data
