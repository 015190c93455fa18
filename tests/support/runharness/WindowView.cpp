/*
 * Draws a scene into an SDL window: open() builds the window, a software renderer and the engine's
 * backend in that order, show() empties the event queue and draws, and present() puts the result
 * on screen. Everything after open() uses the renderer or backend unchecked, so it needs an open()
 * that returned true.
 */
#include "runharness/WindowView.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/Scene.h"
#include "engine/device/FrameDriver.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderBackend.h"

namespace run_harness {

WindowView::WindowView() = default;

WindowView::~WindowView() {
    // The backend draws through the renderer and the renderer into the window, so they go in
    // reverse order of creation.
    backend_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool WindowView::open() {
    if (!engine::displayAvailable() || SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return false;
    window_ =
        SDL_CreateWindow("Vellmoor runbot", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, 0);
    if (window_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (renderer_) backend_ = std::make_unique<engine::SdlRenderBackend>(renderer_);
    return backend_ != nullptr;
}

bool WindowView::show(engine::Scene& scene) {
    SDL_Event ev;
    while (SDL_PollEvent(&ev))
        if (ev.type == SDL_QUIT) closed_ = true;
    scene.system<engine::RenderSystem>().renderTo(*backend_);
    return !closed_;
}

void WindowView::present(bool paced) {
    SDL_RenderPresent(renderer_);
    if (paced) SDL_Delay(16);
}

bool WindowView::capture(const std::string& path) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    // The && chain stops at the first step that fails, so no PNG is written from a missing surface
    // or unread pixels.
    const bool ok =
        shot &&
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0 &&
        IMG_SavePNG(shot, path.c_str()) == 0;
    if (shot) SDL_FreeSurface(shot);
    return ok;
}

}  // namespace run_harness
