#pragma once
// Reading the catalogue's definition files: where they are, and typed field
// reads that record every problem as "<file>: <path inside it>: <problem>",
// the path being a JSON pointer to the field ("/autoItemWeapon/3/itemGrade").
// A reader goes on after an error so that one run reports every bad field.
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "characters/Stat.h"
#include "engine/Json.h"
#include "engine/Math.h"

namespace catalogue {

// The asset folder: the override when set, else VELLMOOR_ASSETS when set,
// else the source tree's assets/.
std::filesystem::path AssetRoot();
// Empty removes the override (tests point it at a folder of their own).
void SetAssetRootOverride(const std::filesystem::path& root);
// The file of a catalogue resource path: <root>/catalogue/<resourcePath>.json.
std::filesystem::path CatalogueFile(std::string_view resourcePath);

// The format version every catalogue file carries.
inline constexpr int kCatalogueFormatVersion = 1;

template <typename E>
using EnumNames = std::span<const std::pair<std::string_view, E>>;

class AssetReader {
  public:
    // `file` names the file in messages ("catalogue/VIDItemListsV32.json").
    explicit AssetReader(std::string file) : file_(std::move(file)) {}

    // Reads and parses the file and checks its version; nullopt after an error.
    std::optional<engine::Json> Open(const std::filesystem::path& path);

    void Error(std::string_view path, std::string_view problem);
    bool ok() const { return errors_.empty(); }
    const std::vector<std::string>& errors() const { return errors_; }
    const std::string& file() const { return file_; }

    // Every key of `object` must be one of `allowed`.
    void CheckKeys(const engine::Json& object, const std::string& path,
                   std::initializer_list<std::string_view> allowed);
    // The object at `path` or an error.
    bool RequireObject(const engine::Json& value, const std::string& path);
    // The array member `key` of `object` (an error when `required` and absent).
    const engine::Json* Array(const engine::Json& object, const std::string& path, std::string_view key,
                              bool required);

    // Each leaves `out` unchanged when the member is absent (an error when
    // `required`) or of the wrong kind.
    void Int(const engine::Json& object, const std::string& path, std::string_view key, int32_t& out,
             bool required = false);
    void Float(const engine::Json& object, const std::string& path, std::string_view key, float& out);
    void Bool(const engine::Json& object, const std::string& path, std::string_view key, bool& out);
    void String(const engine::Json& object, const std::string& path, std::string_view key, std::string& out,
                bool required = false);
    void IntList(const engine::Json& object, const std::string& path, std::string_view key,
                 std::vector<int32_t>& out);
    void Vector2(const engine::Json& object, const std::string& path, std::string_view key,
                 engine::Vec2& out);
    // A stat record: an object of Stat field names and numbers; absent fields are 0.
    void StatRecord(const engine::Json& object, const std::string& path, std::string_view key, Stat& out);

    template <typename E>
    void Enum(const engine::Json& object, const std::string& path, std::string_view key, E& out,
              EnumNames<E> names) {
        const engine::Json* value = engine::JsonChild(object, key);
        if (!value) return;
        if (auto parsed = EnumValue(*value, path + "/" + std::string(key), names)) out = *parsed;
    }
    // An enumeration value written as its name.
    template <typename E>
    std::optional<E> EnumValue(const engine::Json& value, const std::string& path, EnumNames<E> names) {
        if (value.is_string()) {
            const std::string& text = value.get_ref<const std::string&>();
            for (const auto& [name, e] : names)
                if (name == text) return e;
            Error(path, "\"" + text + "\" is not one of " + NameList(names));
        } else {
            Error(path, "not a name (one of " + NameList(names) + ")");
        }
        return std::nullopt;
    }

  private:
    template <typename E>
    static std::string NameList(EnumNames<E> names) {
        std::string list;
        for (const auto& entry : names) list += (list.empty() ? "" : ", ") + std::string(entry.first);
        return list;
    }

    std::string file_;
    std::vector<std::string> errors_;
};

// Logs every error of the reader through the diagnostic log.
void LogErrors(const AssetReader& reader);

}  // namespace catalogue
