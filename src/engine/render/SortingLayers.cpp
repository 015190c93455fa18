/*
 * Holds one process-wide list of layer names whose positions serve as sort keys. A call to set
 * replaces the list, so orders read earlier may no longer match.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>

namespace engine {
namespace {
std::vector<std::string>& layers() {
    static std::vector<std::string> l{"Default"};
    return l;
}
}  // namespace

void SortingLayers::set(std::vector<std::string> backToFront) {
    if (std::find(backToFront.begin(), backToFront.end(), "Default") == backToFront.end())
        backToFront.insert(backToFront.begin(), "Default");
    layers() = std::move(backToFront);
}

int SortingLayers::order(std::string_view name) {
    const auto& l = layers();
    auto it = std::find(l.begin(), l.end(), name);
    // set keeps "Default" present, so this search succeeds: with {"Back", "Default"} an unknown
    // name gives 1.
    if (it == l.end()) it = std::find(l.begin(), l.end(), "Default");
    return static_cast<int>(it - l.begin());
}

const std::vector<std::string>& SortingLayers::names() {
    return layers();
}

}  // namespace engine
