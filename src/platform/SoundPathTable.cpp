/*
 * Reads the table that gives each playable sound its resource path, and looks paths up by sound
 * name. Parsing is all or nothing: rows are checked one at a time, the first fault ends it with an
 * error naming the place, and the table is handed over only once every playable id has exactly one
 * row.
 */
#include "platform/SoundPathTable.h"

#include <set>

#include "engine/Json.h"
#include "engine/data/ResourcePath.h"
#include "platform/QVManagerSound.h"
#include "platform/VersionedTableFile.h"

namespace {

using SOUND_ID = QVManagerSound::SOUND_ID;

// Every id that sounds: 0 to 201, then the two of the boss and the trap.
bool IsPlayable(int64_t id) {
    return (id >= 0 && id <= 201) || id == 10000 || id == 10001;
}
// Must agree with IsPlayable: 0 to 201 makes 202 ids, and the two high ones bring it to 204. The
// completeness check in parse relies on this.
constexpr size_t PLAYABLE_COUNT = 204;

}  // namespace

engine::AssetResult<SoundPathTable> SoundPathTable::load() {
    return engine::loadAssetOnce<SoundPathTable>(FILE);
}

const std::string* SoundPathTable::find(std::string_view name) const {
    // The pointer returned leads into this table, so it must not be used after the table is gone.
    auto it = pathByName_.find(name);
    return it == pathByName_.end() ? nullptr : &it->second;
}

engine::AssetResult<SoundPathTable> SoundPathTable::parse(std::string_view text, std::string_view file) {
    engine::AssetResult<SoundPathTable> r;
    // Fills in the error and returns the result with no value set, so a caller never sees a table
    // filled in part.
    auto fail = [&](std::string path, std::string field, std::string reason) {
        r.error = {std::string(file), std::move(path), std::move(field), std::move(reason)};
        return r;
    };
    const std::optional<engine::Json> sounds =
        ReadVersionedList(text, file, "sounds", "table", "rows", r.error);
    if (!sounds) return r;

    auto table = std::make_shared<SoundPathTable>();
    std::set<int64_t> seen;
    for (size_t i = 0; i < sounds->size(); ++i) {
        const engine::Json& row = (*sounds)[i];
        const std::string at = "sounds[" + std::to_string(i) + "]";
        if (!row.is_object()) return fail(at, "", "must be an object");
        // Unknown members are checked before required ones, so a row with "pth" for "path" is
        // reported by the misspelt key, not as lacking a path.
        for (auto& [key, value] : row.items())
            if (key != "id" && key != "name" && key != "path")
                return fail(at, key, "is not a member of a row");
        const engine::Json* id = engine::JsonChild(row, "id");
        if (!id || !id->is_number_integer()) return fail(at, "id", "must be a whole number");
        const int64_t value = id->get<int64_t>();
        // Runs before the number is cast to SOUND_ID, so only ids in the playable set reach
        // SoundIdName.
        if (!IsPlayable(value))
            return fail(at, "id",
                        std::to_string(value) + " is not a sound id that plays (0 to 201, 10000, 10001)");
        if (!seen.insert(value).second) return fail(at, "id", std::to_string(value) + " has a row already");
        const std::string_view member = SoundIdName(static_cast<SOUND_ID>(value));
        const engine::Json* name = engine::JsonChild(row, "name");
        // The name repeats what the id already says, so a row whose id was mistyped as another
        // valid one is caught here.
        if (!name || !name->is_string() || name->get<std::string>() != member)
            return fail(at, "name",
                        "must be \"" + std::string(member) + "\", the member of id " + std::to_string(value));
        const engine::Json* path = engine::JsonChild(row, "path");
        if (!path || !path->is_string()) return fail(at, "path", "must be a text");
        const std::string resourcePath = path->get<std::string>();
        if (std::string why = engine::data::unsafeResourcePathReason(resourcePath); !why.empty())
            return fail(at, "path", why);
        table->pathByName_.emplace(std::string(member), resourcePath);
    }
    // Ids in `seen` are playable and distinct, so a count of 204 proves that none is missing.
    if (seen.size() != PLAYABLE_COUNT) {
        // Steps from 201 straight to 10000, then 10001, and ends at 10002. The lowest missing id
        // is the one reported.
        for (int64_t id = 0; id <= 10001; id = id == 201 ? 10000 : id + 1)
            if (!seen.count(id))
                return fail("sounds", "",
                            "has no row for id " + std::to_string(id) + " (" +
                                std::string(SoundIdName(static_cast<SOUND_ID>(id))) + ")");
    }
    r.value = std::move(table);
    return r;
}
