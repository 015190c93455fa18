#pragma once
// What a field reader knows while it reads one value: where the value is (for
// errors), whether it only checks or also stores, and how to reach the tree
// that object references and button handlers point into.
#include <string>
#include <string_view>

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace engine::data {

struct ClassInfo;
class DataLibrary;
class ReadContext;

// The tree being checked (from the parsed files) or built (real objects).
// Relative paths: "A/B" goes down from the component's object, "../" goes up
// one level (never past the top of the tree), "" or "." is the object itself.
class TreeAccess {
  public:
    virtual ~TreeAccess() = default;
    // The object the path names; fails through the context when there is none.
    // While checking, answers null once the path is known to exist.
    virtual GameObject* object(std::string_view relPath, const ReadContext& ctx) const = 0;
    // A component of exactly this class on the object the path names, or (when
    // searchUp) on the nearest object from there up to the top of the tree.
    virtual Component* component(std::string_view relPath, const ClassInfo& cls, bool searchUp,
                                 const ReadContext& ctx) const = 0;
};

class ReadContext {
  public:
    // true: the value is only checked (no target object exists yet).
    bool checking = true;
    std::string file;
    std::string path;   // JSON pointer of the value being read
    std::string field;  // name of the field being read
    bool required = false;
    const DataLibrary* library = nullptr;
    const TreeAccess* tree = nullptr;

    [[noreturn]] void fail(const std::string& message) const;

    // Extends the JSON path for the lifetime of the step.
    class Step {
      public:
        Step(ReadContext& ctx, std::string_view key);
        Step(ReadContext& ctx, size_t index);
        ~Step() { ctx_.path.resize(length_); }
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;

      private:
        ReadContext& ctx_;
        size_t length_;
    };
};

// A JSON pointer segment ("~" and "/" escaped).
std::string jsonPointerSegment(std::string_view key);

}  // namespace engine::data
