#pragma once
// Named sorting layers in draw order. "Default" always exists; an unknown
// name sorts as "Default".
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayers {
  public:
    // Layers from back to front; "Default" is added at the front of the list when missing.
    static void set(std::vector<std::string> backToFront);
    static int order(std::string_view name);
    static const std::vector<std::string>& names();
};

}  // namespace engine
