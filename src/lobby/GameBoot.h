#pragma once
// The game's start in the application: the install's store, the managers of the
// lobby, and sign-in.
namespace engine {
class Scene;
}

// Opens the two stores in the install's data folder (engine::DataDirectory()) and
// hands them to the profile. Call before any scene object is made.
void OpenGameStores();
// Makes the title, lobby and profile objects the scene does not have yet and starts
// sign-in on the title screen, which in turn loads the profile.
void BootGame(engine::Scene& scene);
// Closes the stores; call after the scene is gone.
void ShutdownGame();
