/*
 * Fills the given scene with a fixed placeholder screen: a camera, a row of sprites in the world,
 * and a UI branch with a framed panel and captions. Objects are created through the scene, then
 * given their components and values. The UI objects hang under "UI Root", so that one has to be
 * created before the frame and the labels.
 */
#include "BootScene.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"

using namespace engine;

namespace {

// Creates a child object under parent and returns its label component, so a caller can change it
// further; the calls below need no changes and drop the result.
UILabel* label(Scene& scene, GameObject* parent, const char* name, const char* text, int size, Vec3 at) {
    GameObject* o = scene.CreateGameObject(name, parent);
    o->transform().setLocalPosition(at);
    auto* l = o->AddComponent<UILabel>();
    l->text = text;
    l->fontSize = size;
    l->depth = 10;
    return l;
}

}  // namespace

void buildBootScene(Scene& scene) {
    fonts().setLanguage(FontLanguage::Korean);
    GameObject* cam = scene.CreateGameObject("Main Camera");
    cam->transform().setLocalPosition({0, 0, -10});
    cam->AddComponent<Camera>()->backgroundColor = {0.09f, 0.1f, 0.14f, 1};

    for (int i = 0; i < 3; ++i) {
        GameObject* s = scene.CreateGameObject("placeholder_" + std::to_string(i));
        // The index spaces the sprites 4 units apart around the centre: x is -4, 0 and 4. They lie
        // at z 0, ten units from the camera.
        s->transform().setLocalPosition({-4.0f + 4.0f * i, -2.5f, 0});
        s->transform().setLocalScale({2, 2, 1});
        auto* r = s->AddComponent<SpriteRenderer>();
        r->atlas = "Boot";
        r->spriteName = i == 0 ? "hero_idle" : i == 1 ? "monster_frog" : "chest_box";
    }

    GameObject* ui = scene.CreateGameObject("UI Root");
    ui->AddComponent<UIRoot>();
    ui->AddComponent<UIPanel>();
    GameObject* frame = scene.CreateGameObject("Frame", ui);
    auto* bg = frame->AddComponent<UISprite>();
    bg->atlas = "Boot";
    bg->spriteName = "panel_frame";
    bg->type = UISprite::Type::Sliced;
    bg->width = 900;
    bg->height = 300;
    bg->transform().setLocalPosition({0, 120, 0});
    bg->color = {1, 1, 1, 0.92f};
    label(scene, ui, "Title", "[b]Vellmoor[/b]", 64, {0, 190, 0});
    label(scene, ui, "Languages", "[ffd070]English[-] · 한국어 · 日本語 · 简体中文 · 繁體中文", 32,
          {0, 100, 0});
    label(scene, ui, "Hint", "[a0a0a0]placeholder screen: the title screen is not built yet[-]", 22,
          {0, 40, 0});
}
