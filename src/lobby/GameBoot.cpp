#include "lobby/GameBoot.h"

#include <memory>
#include <string>

#include "core/DB_PlayerGameData.h"
#include "engine/DataDirectory.h"
#include "engine/Scene.h"
#include "engine/SqlitePreferencesStore.h"
#include "lobby/UIManagerMain.h"
#include "lobby/UIManagerMainCharacter.h"
#include "lobby/UIManagerMainQuest.h"
#include "lobby/UIManagerMainSetting.h"
#include "lobby/UIManagerTitle.h"
#include "lobby/UI_Controller.h"
#include "platform/OS_Support.h"

namespace {

std::unique_ptr<engine::SqlitePreferencesStore> gProfile;
std::unique_ptr<engine::SqlitePreferencesStore> gPlain;

}  // namespace

void BootGame(engine::Scene& scene) {
    const auto file = engine::PreferencesFilePath();
    gProfile = std::make_unique<engine::SqlitePreferencesStore>(file, engine::PreferencesSpace::Profile);
    gPlain = std::make_unique<engine::SqlitePreferencesStore>(file, engine::PreferencesSpace::Plain);
    DB_PlayerGameData::UseStores(gProfile.get(), gPlain.get());

    scene.CreateGameObject("UI_Controller")->AddComponent<UI_Controller>();
    scene.CreateGameObject("UIManager (Main)")->AddComponent<UIManagerMain>();
    scene.CreateGameObject(std::string(UIManagerMainCharacter::OBJECT_NAME))
        ->AddComponent<UIManagerMainCharacter>();
    scene.CreateGameObject("UIManager (Main Quest)")->AddComponent<UIManagerMainQuest>();
    scene.CreateGameObject("UIManager (Main Setting)")->AddComponent<UIManagerMainSetting>();
    DB_PlayerGameData::Ins();
    auto* title = scene.CreateGameObject("UIManager (Title)")->AddComponent<UIManagerTitle>();

    // A device that knows a games-service player signs in as returning.
    const bool returning = gProfile->getString(OS_Support::PREF_UID_GPGS, "null") != "null";
    title->StartCoroutine(OS_Support::Ins().StartLoginInit(returning ? OS_Support::LOGIN_TRY_STATE_RETURNING
                                                                     : OS_Support::LOGIN_TRY_STATE_NEW));
}

void ShutdownGame() {
    DB_PlayerGameData::UseStores(nullptr, nullptr);
    gProfile.reset();
    gPlain.reset();
}
