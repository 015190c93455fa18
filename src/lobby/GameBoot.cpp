/*
 * Opens and closes the player's two preference stores and sets up the lobby scene's managers. The
 * globals here own the stores, and DB_PlayerGameData works with raw pointers to them from
 * OpenGameStores until ShutdownGame. BootGame creates only what the scene lacks, so managers
 * already in it are kept.
 */
#include "lobby/GameBoot.h"

#include <memory>
#include <string>

#include "core/DB_PlayerGameData.h"
#include "engine/DataDirectory.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SqlitePreferencesStore.h"
#include "lobby/PopUpNotice.h"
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

// The scene's component of type T, or a new object `name` carrying one.
template <typename T>
T* Ensure(engine::Scene& scene, const std::string& name) {
    if (T* found = scene.FindObjectOfType<T>(true)) return found;
    return scene.CreateGameObject(name)->AddComponent<T>();
}

}  // namespace

bool OpenGameStores() {
    const auto file = engine::PreferencesFilePath();
    gProfile = std::make_unique<engine::SqlitePreferencesStore>(file, engine::PreferencesSpace::Profile);
    gPlain = std::make_unique<engine::SqlitePreferencesStore>(file, engine::PreferencesSpace::Plain);
    DB_PlayerGameData::UseStores(gProfile.get(), gPlain.get());
    // Only the profile store decides the result; both stores are already handed over even when it
    // is false.
    return !gProfile->inUse();
}

void BootGame(engine::Scene& scene) {
    Ensure<UI_Controller>(scene, "UI_Controller");
    UIManagerMain* lobby = Ensure<UIManagerMain>(scene, "UIManager (Main)");
    // Made only when the lobby has no notice linked, as a child of the lobby that starts hidden.
    if (!lobby->popUpNotice) {
        engine::GameObject* notice = scene.CreateGameObject("PopUp Notice", &lobby->gameObject());
        lobby->popUpNotice = notice->AddComponent<PopUpNotice>();
        notice->SetActive(false);
    }
    Ensure<UIManagerMainCharacter>(scene, std::string(UIManagerMainCharacter::OBJECT_NAME));
    Ensure<UIManagerMainQuest>(scene, "UIManager (Main Quest)");
    Ensure<UIManagerMainSetting>(scene, "UIManager (Main Setting)");
    DB_PlayerGameData::Ins();
    // The title starts sign-in itself, after its door opening.
    Ensure<UIManagerTitle>(scene, "UIManager (Title)");
}

int32_t SignInTryState(const engine::PreferencesStore& profile, const engine::PreferencesStore& plain) {
    // A missing key reads as "null", so that text and an empty one both mean no id. A
    // BEFORE_LOGIN_STATE of 1 makes the player a returning one even without an id.
    const std::string gamesId = profile.getString(OS_Support::PREF_UID_GPGS, "null");
    const bool returning =
        plain.getInt("BEFORE_LOGIN_STATE", 0) != 0 || (gamesId != "null" && !gamesId.empty());
    return returning ? OS_Support::LOGIN_TRY_STATE_RETURNING : OS_Support::LOGIN_TRY_STATE_NEW;
}

void ShutdownGame() {
    // Closing the game commits what is still waiting: a deletion (a cleared run
    // checkpoint) and the plain store's settings are saved only by a later write.
    if (gProfile) gProfile->save();
    if (gPlain) gPlain->save();
    // Detached before the resets, or DB_PlayerGameData would be left with pointers to destroyed
    // stores.
    DB_PlayerGameData::UseStores(nullptr, nullptr);
    gProfile.reset();
    gPlain.reset();
}
