/*
 * Finds the catalogue's JSON files and reads their fields into typed values, gathering problems as
 * it goes instead of stopping at the first. CatalogueFile turns a resource path into a file under
 * the asset root, Open parses that file and checks its format version, and the field readers then
 * take values out of the object Open returned. They all add to one error list, each entry naming
 * the file and the place in it. Most field readers return nothing, so a caller learns of a bad
 * field only from that list, which LogErrors writes out.
 */
#include "catalogue/AssetReader.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/DiagnosticLog.h"

namespace catalogue {

namespace {

// Holds the one override behind a function, so it is constructed on first use and AssetRoot may be
// called while other statics are still being initialised. The reference lets SetAssetRootOverride
// write to it; there is no lock.
std::filesystem::path& RootOverride() {
    static std::filesystem::path root;
    return root;
}

// Ties a JSON key to a member of Stat, so that StatRecord can fill any field through the pointer
// without a branch for each name.
struct StatField {
    std::string_view name;
    float Stat::*field;
};

// Every field of the record by its name, in declaration order.
constexpr StatField kStatFields[] = {
    {"damage", &Stat::damage},
    {"lightningDamage", &Stat::lightningDamage},
    {"iceDamage", &Stat::iceDamage},
    {"fireDamage", &Stat::fireDamage},
    {"poisonDamage", &Stat::poisonDamage},
    {"maxHP", &Stat::maxHP},
    {"hp", &Stat::hp},
    {"hpStrengthenRecoveryRate", &Stat::hpStrengthenRecoveryRate},
    {"critical", &Stat::critical},
    {"criticalDamage", &Stat::criticalDamage},
    {"attackSpeed", &Stat::attackSpeed},
    {"moveSpeed", &Stat::moveSpeed},
    {"damageReduce", &Stat::damageReduce},
    {"avoidRate", &Stat::avoidRate},
    {"addAttackRange", &Stat::addAttackRange},
    {"addRollingCooltimeReduce", &Stat::addRollingCooltimeReduce},
    {"addRollingDistance", &Stat::addRollingDistance},
    {"addExp", &Stat::addExp},
    {"addHpVampire", &Stat::addHpVampire},
    {"addInstantDeath", &Stat::addInstantDeath},
    {"addNuckBack", &Stat::addNuckBack},
    {"addEnemyHitReflectionLightningDamage", &Stat::addEnemyHitReflectionLightningDamage},
    {"addEnemyHitReflectionIceDamage", &Stat::addEnemyHitReflectionIceDamage},
    {"addEnemyHitReflectionFireDamage", &Stat::addEnemyHitReflectionFireDamage},
    {"addEnemyHitReflectionPoisonDamage", &Stat::addEnemyHitReflectionPoisonDamage},
    {"addRangedMonsterDamage", &Stat::addRangedMonsterDamage},
    {"addMeleeMonsterDamage", &Stat::addMeleeMonsterDamage},
    {"addGroundMonsterDamage", &Stat::addGroundMonsterDamage},
    {"addAerialMonsterDamage", &Stat::addAerialMonsterDamage},
    {"addGoldDropIncrease", &Stat::addGoldDropIncrease},
    {"addRangeRandomAttackTargetCount", &Stat::addRangeRandomAttackTargetCount},
    {"addRangeRandomAttackTargetHitCount", &Stat::addRangeRandomAttackTargetHitCount},
    {"addAgrroRangeRandomAttackFireDamage", &Stat::addAgrroRangeRandomAttackFireDamage},
    {"addNewStageHPRecovery", &Stat::addNewStageHPRecovery},
    {"addAgrroRangeRandomAttackLightningDamage", &Stat::addAgrroRangeRandomAttackLightningDamage},
    {"addAgrroRangeRandomAttackMaxHPPercentDamage", &Stat::addAgrroRangeRandomAttackMaxHPPercentDamage},
    {"addLessThanHPPercentDamage", &Stat::addLessThanHPPercentDamage},
    {"addLessThanHPPercentCritical", &Stat::addLessThanHPPercentCritical},
    {"addLessThanHPPercentMoveSpeed", &Stat::addLessThanHPPercentMoveSpeed},
    {"addLessThanHPPercentCriticalDamage", &Stat::addLessThanHPPercentCriticalDamage},
    {"addNecklaceAttackSpeed", &Stat::addNecklaceAttackSpeed},
    {"addNecklaceMoveSpeed", &Stat::addNecklaceMoveSpeed},
    {"addNecklaceDamage", &Stat::addNecklaceDamage},
    {"addNecklaceCritical", &Stat::addNecklaceCritical},
};
// Counts the rows of the table, so adding or dropping one means changing this number too. A member
// of Stat without a row here is refused by StatRecord as "not a stat field".
static_assert(std::size(kStatFields) == 44);

// The root's path is the empty string, so Member("", "version") gives "/version" and
// Member("/items/0", "id") gives "/items/0/id". Keys are not escaped.
std::string Member(const std::string& path, std::string_view key) {
    return path + "/" + std::string(key);
}

}  // namespace

// The override wins, then the environment variable unless it is empty, then the assets directory
// of the source tree. This is worked out afresh on each call, so a changed override applies to the
// next file asked for.
std::filesystem::path AssetRoot() {
    if (!RootOverride().empty()) return RootOverride();
    if (const char* env = std::getenv("VELLMOOR_ASSETS"); env && *env) return env;
    return std::filesystem::path(VELLMOOR_SOURCE_DIR) / "assets";
}

// An empty path removes the override, since AssetRoot takes empty to mean none.
void SetAssetRootOverride(const std::filesystem::path& root) {
    RootOverride() = root;
}

// The extension is appended, not replaced: "a/b.c" becomes catalogue/a/b.c.json under the root.
std::filesystem::path CatalogueFile(std::string_view resourcePath) {
    return AssetRoot() / "catalogue" / (std::string(resourcePath) + ".json");
}

// Each way of failing records one error and returns nothing; a returned value is an object whose
// version has been checked, so callers need not test either again.
std::optional<engine::Json> AssetReader::Open(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Error("", "cannot be read (" + path.string() + ")");
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    engine::JsonParseResult parsed = engine::ParseJson(text.str());
    if (!parsed) {
        Error("", "not JSON: " + parsed.error);
        return std::nullopt;
    }
    engine::Json& root = *parsed.value;
    if (!RequireObject(root, "")) return std::nullopt;
    const engine::Json* version = engine::JsonChild(root, "version");
    if (!version) {
        Error("/version", "missing");
        return std::nullopt;
    }
    // The type is tested first because get would throw on a text. Only an exact match passes:
    // older and newer versions are both refused, and so is 1.0, which JSON parsing yields as a
    // float.
    if (!version->is_number_integer() || version->get<int64_t>() != kCatalogueFormatVersion) {
        Error("/version", "version " + version->dump() + " is not supported (this build reads " +
                              std::to_string(kCatalogueFormatVersion) + ")");
        return std::nullopt;
    }
    // The name refers into the parse result, so without the move the whole document would be
    // copied.
    return std::move(root);
}

// An empty path is shown as "/", so a problem with the whole document still names a place.
void AssetReader::Error(std::string_view path, std::string_view problem) {
    errors_.push_back(file_ + ": " + (path.empty() ? std::string("/") : std::string(path)) + ": " +
                      std::string(problem));
}

// Catches misspelt keys, which the readers of optional fields would otherwise pass over as absent.
// A value that is not an object adds no error here; RequireObject is the one that reports it.
void AssetReader::CheckKeys(const engine::Json& object, const std::string& path,
                            std::initializer_list<std::string_view> allowed) {
    if (!object.is_object()) return;
    for (const auto& [key, value] : object.items())
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
            Error(Member(path, key), "unknown field");
}

bool AssetReader::RequireObject(const engine::Json& value, const std::string& path) {
    if (value.is_object()) return true;
    Error(path, "not an object");
    return false;
}

// Null means either absent or not a list, and only the error list tells them apart. The list still
// belongs to the object passed in, so it must not be used after that object is gone.
const engine::Json* AssetReader::Array(const engine::Json& object, const std::string& path,
                                       std::string_view key, bool required) {
    const engine::Json* value = engine::JsonChild(object, key);
    if (!value) {
        if (required) Error(Member(path, key), "missing");
        return nullptr;
    }
    if (!value->is_array()) {
        Error(Member(path, key), "not a list");
        return nullptr;
    }
    return value;
}

// On every early return the output is left untouched, so a default the caller put there beforehand
// stands.
void AssetReader::Int(const engine::Json& object, const std::string& path, std::string_view key, int32_t& out,
                      bool required) {
    const engine::Json* value = engine::JsonChild(object, key);
    if (!value) {
        if (required) Error(Member(path, key), "missing");
        return;
    }
    if (!value->is_number_integer()) {
        Error(Member(path, key), "not an integer");
        return;
    }
    // An unsigned value above INT64_MAX would wrap when read as signed: 18446744073709551615 would
    // come out as -1 and pass the range test. Pinned to INT64_MAX, it fails that test as it
    // should.
    const int64_t v = value->is_number_unsigned() && value->get<uint64_t>() > uint64_t{INT64_MAX}
                          ? INT64_MAX
                          : value->get<int64_t>();
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) {
        Error(Member(path, key), "outside the 32-bit range");
        return;
    }
    out = static_cast<int32_t>(v);
}

// A missing key is no error here: the output keeps what it held.
void AssetReader::Float(const engine::Json& object, const std::string& path, std::string_view key,
                        float& out) {
    const engine::Json* value = engine::JsonChild(object, key);
    if (!value) return;
    if (!value->is_number()) {
        Error(Member(path, key), "not a number");
        return;
    }
    const double v = value->get<double>();
    // The test is made on the narrowed value: 1e39 is finite as a double but not as a float.
    if (!std::isfinite(static_cast<float>(v))) {
        Error(Member(path, key), "outside the float range");
        return;
    }
    out = static_cast<float>(v);
}

// Only a JSON boolean is taken; 0, 1 and "true" are reported.
void AssetReader::Bool(const engine::Json& object, const std::string& path, std::string_view key, bool& out) {
    const engine::Json* value = engine::JsonChild(object, key);
    if (!value) return;
    if (!value->is_boolean()) {
        Error(Member(path, key), "not true or false");
        return;
    }
    out = value->get<bool>();
}

// Required means the key must be there; an empty text still counts as present.
void AssetReader::String(const engine::Json& object, const std::string& path, std::string_view key,
                         std::string& out, bool required) {
    const engine::Json* value = engine::JsonChild(object, key);
    if (!value) {
        if (required) Error(Member(path, key), "missing");
        return;
    }
    if (!value->is_string()) {
        Error(Member(path, key), "not a text");
        return;
    }
    out = value->get<std::string>();
}

// Bad entries are reported and left out while the rest are kept, so positions can shift: [1, "x",
// 3] gives 1 and 3, with an error at index 1. A list that is present replaces the output whole,
// even when nothing in it was usable.
void AssetReader::IntList(const engine::Json& object, const std::string& path, std::string_view key,
                          std::vector<int32_t>& out) {
    const engine::Json* list = Array(object, path, key, false);
    if (!list) return;
    std::vector<int32_t> values;
    const std::string listPath = Member(path, key);
    for (std::size_t i = 0; i < list->size(); ++i) {
        const engine::Json& v = (*list)[i];
        if (!v.is_number_integer() || v.get<int64_t>() < std::numeric_limits<int32_t>::min() ||
            v.get<int64_t>() > std::numeric_limits<int32_t>::max()) {
            Error(listPath + "/" + std::to_string(i), "not a 32-bit integer");
            continue;
        }
        values.push_back(static_cast<int32_t>(v.get<int64_t>()));
    }
    out = std::move(values);
}

void AssetReader::Vector2(const engine::Json& object, const std::string& path, std::string_view key,
                          engine::Vec2& out) {
    const engine::Json* value = engine::JsonChild(object, key);
    if (!value) return;
    // The array test comes first because an object with two members also has size 2, and the size
    // test must precede the indexing.
    if (!value->is_array() || value->size() != 2 || !(*value)[0].is_number() || !(*value)[1].is_number()) {
        Error(Member(path, key), "not a pair of numbers [x, y]");
        return;
    }
    const float x = static_cast<float>((*value)[0].get<double>());
    const float y = static_cast<float>((*value)[1].get<double>());
    // Both parts are checked before the output is written, so it never holds a new x beside an old
    // y.
    if (!std::isfinite(x) || !std::isfinite(y)) {
        Error(Member(path, key), "outside the float range");
        return;
    }
    out = engine::Vec2(x, y);
}

// A record that is present replaces the output whole: fields it does not name go back to Stat's
// own defaults, not to what the output held. Fields in error are reported and keep the default
// too, while the good ones are still applied.
void AssetReader::StatRecord(const engine::Json& object, const std::string& path, std::string_view key,
                             Stat& out) {
    const engine::Json* value = engine::JsonChild(object, key);
    if (!value) return;
    const std::string statPath = Member(path, key);
    if (!RequireObject(*value, statPath)) return;
    Stat stat;
    for (const auto& entry : value->items()) {
        const std::string& name = entry.key();  // named, not bound: the lambda below captures it
        const auto* known = std::find_if(std::begin(kStatFields), std::end(kStatFields),
                                         [&](const StatField& f) { return f.name == name; });
        if (known == std::end(kStatFields)) {
            Error(Member(statPath, name), "not a stat field");
            continue;
        }
        // Float looks the name up again in the same object, which gives stat fields the same type
        // and range checks, with the error path ending in the field's name.
        Float(*value, statPath, name, stat.*(known->field));
    }
    out = stat;
}

// The reader's list is not cleared, so a second call logs the same lines again.
void LogErrors(const AssetReader& reader) {
    for (const std::string& line : reader.errors()) engine::DiagnosticLog::error(line);
}

}  // namespace catalogue
