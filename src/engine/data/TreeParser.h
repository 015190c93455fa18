#pragma once
// Turns one tree file's JSON into its parsed form: structure, names, classes
// and field names. Field values are checked later, over the whole expanded
// tree, because references may point anywhere in it.
#include <memory>
#include <string>

#include "engine/Json.h"
#include "engine/data/TreeSpec.h"

namespace engine::data {

class DataLibrary;

class TreeParser {
  public:
    TreeParser(DataLibrary& library, std::string file) : library_(library), file_(std::move(file)) {}

    // Throws DataError naming the file, the JSON path and the field.
    std::shared_ptr<TreeFile> parse(const Json& document);

  private:
    ChildSpec parseChild(const Json& j, const std::string& path);
    std::shared_ptr<NodeSpec> parseNode(const Json& j, const std::string& path);
    ChildSpec parseReference(const Json& j, const std::string& path);
    TransformSpec parseTransform(const Json& j, const std::string& path);
    ComponentSpec parseComponent(const Json& j, const std::string& path);
    void parseBinds(const Json& j, const std::string& path, ComponentSpec& c) const;
    void checkSiblingNames(const std::vector<ChildSpec>& children, const std::string& path, const char* key);
    [[noreturn]] void fail(const std::string& path, const std::string& field,
                           const std::string& message) const;

    DataLibrary& library_;
    std::string file_;
};

}  // namespace engine::data
