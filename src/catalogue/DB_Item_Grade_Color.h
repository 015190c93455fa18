#pragma once
// The frame of an item cell for one grade: background and foreground sprites
// in a UI atlas (named by its resource path).
#include <string>

class DB_Item_Grade_Color {
  public:
    std::string targetAtlas;
    std::string target_BG_SpriteName;
    std::string target_FG_SpriteName;

    DB_Item_Grade_Color() = default;
    DB_Item_Grade_Color(std::string _targetAtlas, std::string _target_BG_SpriteName,
                        std::string _target_FG_SpriteName)
        : targetAtlas(std::move(_targetAtlas)),
          target_BG_SpriteName(std::move(_target_BG_SpriteName)),
          target_FG_SpriteName(std::move(_target_FG_SpriteName)) {}
};
