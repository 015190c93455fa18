#pragma once
// The buttons the screens' layout files hold: every object written in a file
// under ui/ with a UIButton or a UISlider among its own components (what a
// player presses or drags; a touch area alone only blocks, a scroll view's
// drag area only scrolls), with the places the scene entry puts it. A file
// included several times (a talent cell) has one button with several places.
// Templates under templates/ are not layout files: the objects the game makes
// from them at run time have no place in the scene entry.
#include <string>
#include <string_view>
#include <vector>

namespace engine::data {
class DataLibrary;
}

namespace ui_harness {

struct LayoutButton {
    std::string file;  // relative to the asset root: "ui/lobby/PopUpADFree.json"
    std::string node;  // its path inside the file, from the file's root: "PopUpADFree/Button_Close"
    bool slider = false;
    std::vector<std::string> scenePaths;  // "UI Root/PopUpADFree/Button_Close"

    std::string name() const { return file + ": " + node; }
};

struct LayoutButtons {
    std::vector<LayoutButton> buttons;  // in the order the scene entry reaches them
    // The files under ui/ the scene entry never reaches (their buttons have no place).
    std::vector<std::string> unreached;
};

// Reads the scene entry (and every file it includes) through the library; throws its DataError.
LayoutButtons ReadLayoutButtons(engine::data::DataLibrary& library,
                                std::string_view sceneFile = "ui/Scene.json");

}  // namespace ui_harness
