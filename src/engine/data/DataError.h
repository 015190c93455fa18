#pragma once
// The one error of the data layer. It names the file, the JSON path inside it
// (a JSON pointer such as "/root/children/2/components/0/speed") and the field,
// so an author can go straight to the mistake.
#include <stdexcept>
#include <string>

namespace engine::data {

class DataError : public std::runtime_error {
  public:
    DataError(std::string file, std::string jsonPath, std::string field, std::string message);

    const std::string& file() const { return file_; }
    const std::string& jsonPath() const { return jsonPath_; }
    const std::string& field() const { return field_; }
    const std::string& message() const { return message_; }

  private:
    std::string file_, jsonPath_, field_, message_;
};

}  // namespace engine::data
