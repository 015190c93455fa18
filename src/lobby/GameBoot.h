#pragma once
// The game's start in the application: the install's store, the managers of the
// lobby, and sign-in.
#include <cstdint>

namespace engine {
class PreferencesStore;
class Scene;
}  // namespace engine

// Opens the two stores in the install's data folder (engine::DataDirectory()) and
// hands them to the profile. Call before any scene object is made. False when
// another running game holds the folder's store (reported in the log): this
// game must not start beside it, since none of its saves could be kept.
bool OpenGameStores();
// Makes the title, lobby and profile objects the scene does not have yet. The
// title starts sign-in once the player touches it (or by itself after its
// delay), and sign-in in turn loads the profile.
void BootGame(engine::Scene& scene);
// The try state sign-in starts with: returning when the engine's store holds a
// login state other than 0 or the profile store a games-service id (neither
// "null" nor empty), else new.
int32_t SignInTryState(const engine::PreferencesStore& profile, const engine::PreferencesStore& plain);
// Saves and closes the stores; call after the scene is gone.
void ShutdownGame();
