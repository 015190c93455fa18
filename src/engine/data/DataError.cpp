/*
 * Builds the single line that what() returns from the four parts of a data error.
 */
#include "engine/data/DataError.h"

namespace engine::data {

namespace {
std::string describe(const std::string& file, const std::string& path, const std::string& field,
                     const std::string& message) {
    std::string out = file.empty() ? std::string("<no file>") : file;
    out += ": ";
    out += path.empty() ? std::string("/") : path;
    if (!field.empty()) out += ": field \"" + field + "\"";
    out += ": " + message;
    return out;
}
}  // namespace

// The base is initialised first, so describe() reads the strings before the moves.
DataError::DataError(std::string file, std::string jsonPath, std::string field, std::string message)
    : std::runtime_error(describe(file, jsonPath, field, message)),
      file_(std::move(file)),
      jsonPath_(std::move(jsonPath)),
      field_(std::move(field)),
      message_(std::move(message)) {}

}  // namespace engine::data
