#pragma once
// The screen shown until the title screen exists: the UI root, a camera, a
// caption in the game's languages and a few placeholder sprites.
namespace engine {
class Scene;
}

void buildBootScene(engine::Scene& scene);
