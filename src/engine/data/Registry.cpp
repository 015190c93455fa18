/*
 * Stores the descriptions of classes, records and enums, and uses their field lists to read JSON
 * objects. Registration fills the maps of one shared Registry; a repeated entry is logged and
 * aborts the program, while a failed lookup returns null. readFieldObject then walks an object in
 * file order, finds each key's FieldInfo and hands the value to its reader. Bad data, unlike a bad
 * registration, is reported by throwing through the ReadContext.
 */
#include "engine/data/Registry.h"

#include <algorithm>
#include <cstdlib>

#include "engine/DiagnosticLog.h"

namespace engine::data {

const FieldInfo* FieldList::find(std::string_view name) const {
    for (auto& f : fields)
        if (f.name == name) return &f;
    return nullptr;
}

std::string FieldList::names() const {
    std::string out;
    for (auto& f : fields) out += (out.empty() ? "" : ", ") + f.name;
    return out.empty() ? "none" : out;
}

void addField(ClassInfo& cls, FieldInfo field) {
    if (field.name == "class" || field.name == "enabled" || field.name == "bind" ||
        cls.fields.find(field.name)) {
        DiagnosticLog::error("[ Data ] -> " + cls.name + ": the field name \"" + field.name + "\" is taken");
        std::abort();
    }
    // The vector may move its entries as it grows, so a pointer from find() must not be kept
    // across a later addField.
    cls.fields.fields.push_back(std::move(field));
}

const HandlerInfo* ClassInfo::handler(std::string_view n) const {
    for (auto& h : handlers)
        if (h.name == n) return &h;
    return nullptr;
}

Registry& Registry::instance() {
    static Registry registry;
    return registry;
}

ClassInfo& Registry::addClass(std::string name, std::type_index type) {
    // Both keys are checked, so one type under two names is stopped as well as one name for two
    // types.
    if (classes_.count(name) || classByType_.count(type)) {
        DiagnosticLog::error("[ Data ] -> component class \"" + name + "\" is registered twice");
        std::abort();
    }
    auto info = std::make_unique<ClassInfo>();
    info->name = name;
    info->type = type;
    // The reference stays good after the move below, because the map owns the ClassInfo through a
    // unique_ptr. classByType_ holds the same address without owning it.
    ClassInfo& ref = *info;
    classes_.emplace(std::move(name), std::move(info));
    classByType_.emplace(type, &ref);
    return ref;
}

const ClassInfo* Registry::findClass(std::string_view name) const {
    auto it = classes_.find(name);
    return it == classes_.end() ? nullptr : it->second.get();
}

const ClassInfo* Registry::findClass(std::type_index type) const {
    auto it = classByType_.find(type);
    return it == classByType_.end() ? nullptr : it->second;
}

std::vector<const ClassInfo*> Registry::classes() const {
    std::vector<const ClassInfo*> out;
    for (auto& [name, info] : classes_) out.push_back(info.get());
    return out;
}

RecordInfo& Registry::addRecord(std::type_index type, std::string name) {
    if (records_.count(type)) {
        DiagnosticLog::error("[ Data ] -> record type \"" + name + "\" is registered twice");
        std::abort();
    }
    auto info = std::make_unique<RecordInfo>();
    info->name = std::move(name);
    RecordInfo& ref = *info;
    records_.emplace(type, std::move(info));
    return ref;
}

const RecordInfo* Registry::findRecord(std::type_index type) const {
    auto it = records_.find(type);
    return it == records_.end() ? nullptr : it->second.get();
}

void Registry::addEnum(std::type_index type, EnumInfo info) {
    if (enums_.count(type)) {
        DiagnosticLog::error("[ Data ] -> enum \"" + info.name + "\" is registered twice");
        std::abort();
    }
    enums_.emplace(type, std::move(info));
}

const EnumInfo* Registry::findEnum(std::type_index type) const {
    auto it = enums_.find(type);
    return it == enums_.end() ? nullptr : &it->second;
}

void readFieldObject(const FieldList& fields, std::string_view owner, void* target, const Json& object,
                     ReadContext& ctx, std::initializer_list<std::string_view> skip) {
    if (!object.is_object()) ctx.fail(std::string("expected an object, got ") + object.type_name());
    // ctx is shared with the caller, so its field name is saved here and put back once the whole
    // object has been read.
    std::string_view outerField = ctx.field;
    for (auto& [key, value] : object.items()) {
        if (std::find(skip.begin(), skip.end(), key) != skip.end()) continue;
        // The step ends with each pass of the loop, so the path names this value only while it is
        // read.
        ReadContext::Step step(ctx, key);
        ctx.field = key;
        const FieldInfo* f = fields.find(key);
        if (!f) ctx.fail("unknown field of " + std::string(owner) + " (its fields: " + fields.names() + ")");
        ctx.required = f->required;
        f->read(target, value, ctx);
    }
    // Runs after the values, so a wrong value is reported before a missing field. Only presence
    // counts here: a required key written as null passes, and its reader has to judge the null.
    for (auto& f : fields.fields) {
        if (!f.required || object.contains(f.name)) continue;
        ctx.field = f.name;
        ctx.fail(f.reference ? "unbound required reference (the field is missing)"
                             : "required field is missing");
    }
    ctx.field = outerField;
}

}  // namespace engine::data
