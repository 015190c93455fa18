#pragma once
// A component with one field of each kind the data format knows, and a scene
// fixture whose library reads tests/engine/data/assets/ (or a folder of its own).
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/DataLibrary.h"
#include "engine/data/SpriteRef.h"
#include "engine/data/TemplateRef.h"
#include "support/SceneFixture.h"

namespace data_test {

enum class Mood { Calm, Angry };

struct Reward {
    int iCategory = 0;
    int iItemCode = 0;
    int iAmount = 1;
};

struct Probe : engine::Component {
    int iCount = 0;
    float fSpeed = 0;
    double dRate = 0;
    bool isOn = false;
    std::string sLabel;
    Mood mood = Mood::Calm;
    engine::Vec2 v2;
    engine::Vec3 v3;
    engine::Color color;
    Reward reward;
    std::vector<Reward> rewards;
    std::vector<int> numbers;
    engine::data::TemplateRef effect;
    engine::Ref<engine::GameObject> target;
    engine::Ref<Probe> peer;
    std::function<void()> onClick;
    engine::data::SpriteRef icon;
    std::string frameAtlas, frameSprite;  // a sprite kept as two texts
    unsigned bits = 0;
    std::optional<float> fLimit = 1.0f;
    std::optional<float> fNone = 1.0f;

    int awakeSawCount = -1;  // what Awake found in iCount
    bool awakeSawTarget = false;
    int clicked = -1;

    void Awake() override {
        awakeSawCount = iCount;
        awakeSawTarget = static_cast<bool>(target);
    }
    void OnClick() { clicked = 0; }
    void OnClickArg(int arg) { clicked = arg; }
};

// A record type nobody registered.
struct Unregistered {
    int a = 0;
};

// A component whose reference must be bound.
struct Needy : engine::Component {
    Unregistered odd;
    engine::Ref<engine::GameObject> target;
    engine::data::TemplateRef spawn;
};

class DataTest : public testing_support::SceneTest {
  protected:
    static std::string fixtureRoot() {
        return std::string(VELLMOOR_SOURCE_DIR) + "/tests/engine/data/assets";
    }
    void SetUp() override {
        SceneTest::SetUp();
        lib = std::make_unique<engine::data::DataLibrary>(fixtureRoot());
        lib->setSpriteCheck([](std::string_view atlas, std::string_view sprite) -> std::string {
            if (atlas == "Common" && (sprite == "btn_ok" || sprite == "btn_close")) return {};
            return "the atlas \"" + std::string(atlas) + "\" has no sprite \"" + std::string(sprite) + "\"";
        });
        lib->install(scene());
    }
    std::unique_ptr<engine::data::DataLibrary> lib;
};

// A throw-away asset root.
class TempAssets {
  public:
    TempAssets() {
        root_ = std::filesystem::temp_directory_path() /
                ("vellmoor-data-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
    }
    ~TempAssets() { std::filesystem::remove_all(root_); }
    void write(const std::string& file, const std::string& text) const {
        std::filesystem::path p = root_ / file;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p) << text;
    }
    std::string root() const { return root_.string(); }

  private:
    static inline int counter_ = 0;
    std::filesystem::path root_;
};

// Names, flags, transforms and Probe fields of a tree, one line per object.
std::string dump(const engine::GameObject& o, int depth = 0);

}  // namespace data_test
