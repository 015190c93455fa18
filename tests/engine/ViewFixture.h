#pragma once
// A fresh scene with a UI root on a 1280 × 720 screen, the null audio device
// and the scripted input, for the view-layer tests.
#include "engine/GameObject.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/device/Device.h"
#include "engine/input/InputSystem.h"
#include "engine/input/TouchArea.h"
#include "engine/render/Atlas.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "support/SceneFixture.h"

class ViewTest : public testing_support::SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        engine::device().reset();
        engine::setAudioDevice(nullptr);
        engine::fonts().setLanguage(engine::FontLanguage::Latin);
        root = scene().CreateGameObject("UI Root");
        root->AddComponent<engine::UIRoot>();
        root->AddComponent<engine::UIPanel>();
    }
    void TearDown() override {
        SceneTest::TearDown();
        engine::device().reset();
        engine::setAudioDevice(nullptr);
        engine::atlases().clear();
    }
    engine::InputSystem& input() { return scene().system<engine::InputSystem>(); }

    // An object under `parent` (the UI root by default) at a local position.
    engine::GameObject* make(const std::string& name, engine::Vec3 at = {},
                             engine::GameObject* parent = nullptr) {
        engine::GameObject* o = scene().CreateGameObject(name, parent ? parent : root);
        o->transform().setLocalPosition(at);
        return o;
    }

    engine::GameObject* root = nullptr;
};
