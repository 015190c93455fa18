#pragma once
// What a field reader knows while it reads one value: where the value is (for
// errors), whether it only checks or also stores, and how to reach the tree
// that object references and button handlers point into.
#include <string>
#include <string_view>
#include <vector>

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

    // For the node-name convention. The path of the component's object within
    // the tree, for messages.
    virtual std::string here() const = 0;
    // Relative paths of the objects called `name` in the subtree of the
    // component's object (the object itself included), in tree order; the
    // search stops after `limit` of them.
    virtual std::vector<std::string> named(std::string_view name, size_t limit) const = 0;
    // Relative paths of the children of the object the path names, in order.
    virtual std::vector<std::string> children(std::string_view relPath, const ReadContext& ctx) const = 0;
};

class ReadContext {
  public:
    // true: the value is only checked (no target object exists yet).
    bool checking = true;
    // Where the value is. The views point into the parsed files, which outlive
    // the read; the full path is only put together when a read fails.
    std::string_view file;
    std::string_view basePath;  // JSON pointer of the component or object being read
    std::string_view field;     // name of the field being read
    bool required = false;
    const DataLibrary* library = nullptr;
    const TreeAccess* tree = nullptr;

    // The JSON pointer of the value being read.
    std::string path() const;
    [[noreturn]] void fail(const std::string& message) const;

    // Extends the JSON path for the lifetime of the step; `key` must outlive it.
    class Step {
      public:
        Step(ReadContext& ctx, std::string_view key) : ctx_(ctx) { ctx.steps_.push_back({key, 0}); }
        Step(ReadContext& ctx, size_t index) : ctx_(ctx) { ctx.steps_.push_back({{}, index}); }
        ~Step() { ctx_.steps_.pop_back(); }
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;

      private:
        ReadContext& ctx_;
    };

  private:
    struct Segment {
        std::string_view key;  // empty data(): an index
        size_t index;
    };
    std::vector<Segment> steps_;
};

// A JSON pointer segment ("~" and "/" escaped).
std::string jsonPointerSegment(std::string_view key);

}  // namespace engine::data
