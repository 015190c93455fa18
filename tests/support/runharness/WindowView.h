#pragma once
// A run's frames drawn in a desktop window (runbot --window, and the window
// screenshots of a bot run): the same scene the harness steps, drawn after
// each frame through the game's renderer.
#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace engine {
class Scene;
class SdlRenderBackend;
}  // namespace engine

namespace run_harness {

class WindowView {
  public:
    WindowView();
    ~WindowView();
    WindowView(const WindowView&) = delete;
    WindowView& operator=(const WindowView&) = delete;

    // False when no window can open (no display).
    bool open();
    // Draws the scene's frame; false once the window was closed.
    bool show(engine::Scene& scene);
    // Shows the frame drawn; `paced`: at about the game's pace, else at once.
    void present(bool paced);
    // The last frame drawn as a PNG.
    bool capture(const std::string& path);

  private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<engine::SdlRenderBackend> backend_;
    bool closed_ = false;
};

}  // namespace run_harness
