/*
 * Keeps a process-wide table of shaders by name and gives property names integer ids. Find and
 * Register share one map whose shaders sit on the heap, so their addresses hold for the rest of
 * the run; ids live in a separate map.
 */
#include "engine/render/Shader.h"

#include <map>
#include <memory>
#include <string>

namespace engine {
namespace {

std::map<std::string, std::unique_ptr<Shader>, std::less<>>& Shaders() {
    static std::map<std::string, std::unique_ptr<Shader>, std::less<>> shaders = [] {
        std::map<std::string, std::unique_ptr<Shader>, std::less<>> built;
        // A null entry marks the name as known before its Shader exists. Find makes it without a
        // look, so it shows as the default MeshLook.
        built.emplace("Unlit/Texture", nullptr);
        return built;
    }();
    return shaders;
}

}  // namespace

int Shader::PropertyToID(std::string_view name) {
    static std::map<std::string, int, std::less<>> ids;
    if (auto it = ids.find(name); it != ids.end()) return it->second;
    // Ids count from 1 in order of first request, and no name is erased, so none repeats.
    const int id = static_cast<int>(ids.size()) + 1;
    ids.emplace(std::string(name), id);
    return id;
}

const Shader* Shader::Find(std::string_view name) {
    auto& shaders = Shaders();
    auto it = shaders.find(name);
    if (it == shaders.end()) return nullptr;
    if (!it->second) {
        // The built-in ones are made on first use.
        it->second = std::make_unique<Shader>();
        it->second->name_ = it->first;
    }
    return it->second.get();
}

void Shader::Register(std::string name, Look look) {
    // Kept in place when known: materials hold the shader they were made with.
    std::unique_ptr<Shader>& slot = Shaders()[name];
    // Also fills a built-in's null entry when it is registered before its first Find.
    if (!slot) slot = std::make_unique<Shader>();
    slot->name_ = std::move(name);
    slot->look_ = std::move(look);
}

}  // namespace engine
