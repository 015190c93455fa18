/*
 * Walks slash-separated object paths, split by pathSegments, over parsed specs or live objects.
 * The level above the roots is a valid position in a scene, held as an empty chain or a null
 * object, from which a name picks a root; in a one-root file climbing there fails. Object and
 * component lookups on specs return null and matter for the failure they may raise, while those on
 * live objects return what they find and start from the object last given to setCurrent. A path
 * that leads nowhere ends in ctx.fail.
 */
#include "engine/data/TreeAccess.h"

#include <typeinfo>

#include "engine/GameObject.h"
#include "engine/data/Registry.h"

namespace engine::data {

namespace {

// Depth first below `node` (whose relative path is `path`), tree order, over
// the children that `live` keeps. The path is one buffer, each child's name
// joined to it as joinPath would and cut off again, for trees are large.
template <class Node, class Children, class Name, class Live>
void findNamed(const Node& node, std::string& path, std::string_view name, size_t limit,
               std::vector<std::string>& out, Children children, Name nameOf, Live live) {
    for (const auto& child : children(node)) {
        // Tested before each child at every depth, so a full list also stops the outer loops as
        // the recursion unwinds.
        if (out.size() >= limit) return;
        // A child that is not live is skipped together with its whole subtree.
        if (!live(child)) continue;
        const size_t at = path.size();
        const bool dot = path == ".";
        if (dot)
            path.clear();
        else if (at > 0)
            path += '/';
        path += nameOf(child);
        if (nameOf(child) == name) out.push_back(path);
        findNamed(child, path, name, limit, out, children, nameOf, live);
        // Put the buffer back as it was on entry, so the next sibling's name joins the parent's
        // path and not this child's.
        if (dot)
            path = ".";
        else
            path.resize(at);
    }
}

[[noreturn]] void noObject(std::string_view relPath, const ReadContext& ctx, const std::string& why) {
    ctx.fail("the path \"" + std::string(relPath) + "\" names no object: " + why);
}
}  // namespace

// The segments are views into relPath, so its text must outlive them. A "." is dropped and ".." is
// kept for the walk: "a/./../b" gives "a", "..", "b". A leading, trailing or doubled slash leaves
// an empty segment and fails.
std::vector<std::string_view> pathSegments(std::string_view relPath, const ReadContext& ctx) {
    std::vector<std::string_view> out;
    if (relPath.empty() || relPath == ".") return out;
    size_t start = 0;
    while (true) {
        size_t slash = relPath.find('/', start);
        // Without a further slash the count is npos, which substr takes as the rest of the text.
        std::string_view seg = relPath.substr(start, slash == std::string_view::npos ? slash : slash - start);
        if (seg.empty()) noObject(relPath, ctx, "empty segment");
        if (seg != ".") out.push_back(seg);
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return out;
}

// Works on a copy of the chain, pushing for a name and popping for "..", because a shared node
// holds no link to its parent. The result is never empty, so callers may use back().
std::vector<const ChildSpec*> SpecAccess::walk(std::string_view relPath, const ReadContext& ctx) const {
    std::vector<const ChildSpec*> at = chain_;
    for (std::string_view seg : pathSegments(relPath, ctx)) {
        if (seg == "..") {
            // In a scene the last pop may empty the chain: from root A, "../B" pops A and then
            // finds B among the tops.
            if (at.empty() || (at.size() == 1 && !tree_.scene))
                noObject(relPath, ctx, "it climbs above the root");
            at.pop_back();
            continue;
        }
        const std::vector<ChildSpec>& children = at.empty() ? tree_.tops : at.back()->node->children;
        const ChildSpec* next = nullptr;
        // The parser refuses duplicate sibling names, so at most one child matches.
        for (auto& c : children)
            if (c.effectiveName() == seg) next = &c;
        if (!next)
            noObject(relPath, ctx,
                     "no \"" + std::string(seg) + "\" under " +
                         (at.empty() ? std::string("the roots") : "\"" + at.back()->effectiveName() + "\""));
        at.push_back(next);
    }
    if (at.empty()) noObject(relPath, ctx, "it ends above the roots");
    return at;
}

GameObject* SpecAccess::object(std::string_view relPath, const ReadContext& ctx) const {
    // The walk is made for its failure; there is no object to hand back from a spec.
    walk(relPath, ctx);
    return nullptr;
}

// Null means the component was found; its absence ends in ctx.fail. With searchUp the chain is
// shortened one object at a time, beginning with the named object itself.
Component* SpecAccess::component(std::string_view relPath, const ClassInfo& cls, bool searchUp,
                                 const ReadContext& ctx) const {
    std::vector<const ChildSpec*> at = walk(relPath, ctx);
    // Kept now for the message, as the search may empty the chain.
    std::string start = at.back()->effectiveName();
    while (!at.empty()) {
        for (auto& c : at.back()->node->components)
            if (c.cls == &cls) return nullptr;
        if (!searchUp) break;
        at.pop_back();
    }
    ctx.fail("no " + cls.name + " component on \"" + start + "\"" + (searchUp ? " or its parents" : ""));
}

std::string SpecAccess::here() const {
    std::string out;
    for (const ChildSpec* c : chain_) out = out.empty() ? c->effectiveName() : out + "/" + c->effectiveName();
    return out;
}

std::vector<std::string> SpecAccess::named(std::string_view name, size_t limit) const {
    std::vector<std::string> out;
    const ChildSpec& self = *chain_.back();
    // The object itself is listed as "", the path that names the start, and counts towards the
    // limit.
    if (self.effectiveName() == name) out.push_back("");
    std::string path;
    findNamed(
        self, path, name, limit, out,
        [](const ChildSpec& c) -> const std::vector<ChildSpec>& { return c.node->children; },
        [](const ChildSpec& c) -> const std::string& { return c.effectiveName(); },
        [](const ChildSpec&) { return true; });
    return out;
}

// The paths start from the same object as relPath, so they can be resolved again from there: ".."
// with a child "Arm" gives "../Arm".
std::vector<std::string> SpecAccess::children(std::string_view relPath, const ReadContext& ctx) const {
    std::vector<std::string> out;
    for (const ChildSpec& c : walk(relPath, ctx).back()->node->children)
        out.push_back(joinPath(relPath, c.effectiveName()));
    return out;
}

bool BuildAccess::isTop(const GameObject* o) const {
    for (GameObject* t : tops_)
        if (t == o) return true;
    return false;
}

// Tops are recognised by the list and not by a missing parent, so a tree placed under an outer
// object cannot be left by climbing. Null stands for the level above a scene's roots, and one more
// step up from there fails.
GameObject* BuildAccess::up(GameObject* o, std::string_view relPath, const ReadContext& ctx) const {
    if (!o || (isTop(o) && !scene_)) noObject(relPath, ctx, "it climbs above the root");
    return isTop(o) ? nullptr : o->parent();
}

GameObject* BuildAccess::walk(std::string_view relPath, const ReadContext& ctx) const {
    GameObject* at = current_;
    for (std::string_view seg : pathSegments(relPath, ctx)) {
        if (seg == "..") {
            at = up(at, relPath, ctx);
            continue;
        }
        GameObject* next = nullptr;
        // Above the roots there is no object to ask, so the name is looked up in tops_. The walk
        // also begins here when no current object is set.
        if (!at) {
            for (GameObject* t : tops_)
                if (t->name() == seg) next = t;
        } else {
            next = at->Find(seg);
        }
        if (!next) noObject(relPath, ctx, "no \"" + std::string(seg) + "\"");
        at = next;
    }
    if (!at) noObject(relPath, ctx, "it ends above the roots");
    return at;
}

GameObject* BuildAccess::object(std::string_view relPath, const ReadContext& ctx) const {
    return walk(relPath, ctx);
}

Component* BuildAccess::component(std::string_view relPath, const ClassInfo& cls, bool searchUp,
                                  const ReadContext& ctx) const {
    GameObject* start = walk(relPath, ctx);
    // The search ends at a top, even one that has a parent outside this tree.
    for (GameObject* o = start; o; o = isTop(o) ? nullptr : o->parent()) {
        for (auto& c : o->components()) {
            // typeid on a reference gives the dynamic type, so only the exact class matches and
            // not one derived from it.
            const Component& candidate = *c;
            if (!c->isDestroyed() && std::type_index(typeid(candidate)) == cls.type) return c.get();
        }
        if (!searchUp) break;
    }
    ctx.fail("no " + cls.name + " component on \"" + (start ? start->name() : std::string("the top")) + "\"" +
             (searchUp ? " or its parents" : ""));
}

}  // namespace engine::data

namespace engine::data {

std::string BuildAccess::here() const {
    return current_ ? current_->path() : std::string();
}

std::vector<std::string> BuildAccess::named(std::string_view name, size_t limit) const {
    std::vector<std::string> out;
    if (!current_) return out;
    if (current_->name() == name) out.push_back("");
    // Nodes are the object and then its children's owning pointers.
    std::string path;
    findNamed(
        static_cast<const GameObject*>(current_), path, name, limit, out,
        [](const auto& o) -> const auto& { return o->children(); },
        [](const auto& o) -> const std::string& { return o->name(); },
        [](const auto& o) { return !o->isDestroyed(); });
    return out;
}

std::vector<std::string> BuildAccess::children(std::string_view relPath, const ReadContext& ctx) const {
    std::vector<std::string> out;
    for (auto& c : walk(relPath, ctx)->children())
        if (!c->isDestroyed()) out.push_back(joinPath(relPath, c->name()));
    return out;
}

std::string joinPath(std::string_view base, std::string_view name) {
    if (base.empty() || base == ".") return std::string(name);
    std::string out(base);
    out += '/';
    out += name;
    return out;
}

}  // namespace engine::data
