/*
 * Drives the scene one Step at a time, either from an SDL window's event loop or in a plain loop
 * without a window. runFrames picks the mode and falls back to the headless loop whenever the
 * display, the window or its renderer cannot be had. Both loops lend the scene's RenderSystem a
 * backend that lives on their own stack, so they detach it before they return. The window loop
 * also feeds SDL events to the InputSystem and the screen size to device() ahead of each step.
 */
#include "engine/device/FrameDriver.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "engine/DiagnosticLog.h"
#include "engine/Scene.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/device/Device.h"
#include "engine/input/InputSystem.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderBackend.h"

namespace engine {
namespace {

// The step used wherever a run must be repeatable: headless frames and windowed captures.
constexpr float kFixedFrame = 1.0f / 60.0f;

// An off-screen surface with a software renderer that draws into it. If either creation fails,
// renderer stays null, so callers need to test only that.
struct SurfaceTarget {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    SurfaceTarget(int w, int h) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (surface) renderer = SDL_CreateSoftwareRenderer(surface);
    }
    ~SurfaceTarget() {
        // The renderer draws into the surface, so it goes first.
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
};

bool savePng(SDL_Surface* surface, const std::string& path) {
    if (IMG_SavePNG(surface, path.c_str()) != 0) {
        DiagnosticLog::error(
            DiagnosticLog::line("Window", "screenshot", "cannot write " + path + ": " + IMG_GetError()));
        return false;
    }
    return true;
}

// `why` says what kept the window closed.
int runHeadless(Scene& scene, const RunOptions& opt, const std::string& why) {
    // A given count wins, 0 included. Without one, a screenshot run takes 1 frame and a plain run
    // 600.
    int64_t frames = opt.frames >= 0 ? opt.frames : (opt.screenshot.empty() ? 600 : 1);
    if (opt.report) opt.report("running headless (" + why + "), " + std::to_string(frames) + " frames");
    int64_t stepped = 0;
    RenderSystem& render = scene.system<RenderSystem>();
    NullRenderBackend nullBackend;
    render.setBackend(&nullBackend);
    int code = 0;
    // stepped is counted apart from the planned frames because a quit can end the loop early, and
    // the report gives the real number.
    for (int64_t i = 0; i < frames && !device().quitRequested(); ++i, ++stepped) {
        bool last = i + 1 == frames;
        if (last && !opt.screenshot.empty()) {
            // Only the captured frame is drawn for real.
            SurfaceTarget target(device().screenWidth(), device().screenHeight());
            if (!target.renderer) {
                DiagnosticLog::error(DiagnosticLog::line(
                    "Window", "screenshot", std::string("no software renderer: ") + SDL_GetError()));
                render.setBackend(nullptr);
                return 1;
            }
            SdlRenderBackend backend(target.renderer);
            // Attached before the step because Step draws through whichever backend is set at that
            // moment.
            render.setBackend(&backend);
            scene.Step(kFixedFrame);
            // Flushes the renderer's queued drawing into the surface; the pixels must be complete
            // before they are saved.
            SDL_RenderPresent(target.renderer);
            // The backend and its target end with this block, so the render system must let go of
            // them first.
            render.setBackend(nullptr);
            if (!savePng(target.surface, opt.screenshot)) code = 1;
        } else {
            scene.Step(kFixedFrame);
        }
    }
    // With 0 frames the loop body never runs, so the scene is drawn as it stands, without a step.
    if (frames == 0 && !opt.screenshot.empty()) code = renderToPng(scene, opt.screenshot) ? 0 : 1;
    render.setBackend(nullptr);
    if (opt.report) opt.report("headless run ended after " + std::to_string(stepped) + " frames");
    return code;
}

// Converts a mouse position from window units, y down, to output pixels, y up. With a 1280 × 720
// window and a 2560 × 1440 output both scales are 2, so (100, 50) becomes (200, 1340). The limits
// of 1 avoid a division by zero for a window without area.
Vec2 toScreen(SDL_Window* window, SDL_Renderer* renderer, int x, int y) {
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    SDL_GetRendererOutputSize(renderer, &ow, &oh);
    float sx = static_cast<float>(ow) / std::max(1, ww), sy = static_cast<float>(oh) / std::max(1, wh);
    return {x * sx, static_cast<float>(oh) - y * sy};
}

int runWindow(Scene& scene, const RunOptions& opt, SDL_Window* window, SDL_Renderer* renderer) {
    RenderSystem& render = scene.system<RenderSystem>();
    InputSystem& input = scene.system<InputSystem>();
    SdlRenderBackend backend(renderer);
    render.setBackend(&backend);
    input.desktop = true;
    device().setURLOpener([](const std::string& url) { SDL_OpenURL(url.c_str()); });
    bool capture = !opt.screenshot.empty();
    // -1 means no limit: the loop then ends only when a quit is requested.
    int64_t frames = opt.frames >= 0 ? opt.frames : (capture ? 1 : -1);
    int code = 0;
    // Makes the mouse behave like a finger: motion counts only between a left press and its
    // release, and a release without a press is dropped.
    bool mouseDown = false;
    Uint64 last = SDL_GetPerformanceCounter();
    for (int64_t i = 0; frames < 0 || i < frames; ++i) {
        SDL_Event ev;
        // The queue is emptied before the step, so one step sees all input that has arrived so
        // far.
        while (SDL_PollEvent(&ev)) {
            switch (ev.type) {
                case SDL_QUIT:
                    device().quit();
                    break;
                case SDL_WINDOWEVENT:
                    if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                        // Keys let go elsewhere send no release here.
                        input.releaseAllKeys();
                        scene.SendApplicationFocus(false);
                    }
                    if (ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) scene.SendApplicationFocus(true);
                    break;
                case SDL_KEYDOWN:
                case SDL_KEYUP: {
                    // Auto-repeat is dropped, so a key held down is pushed as one press.
                    if (ev.key.repeat) break;
                    const bool back = ev.key.keysym.sym == SDLK_ESCAPE || ev.key.keysym.sym == SDLK_AC_BACK;
                    const int key = back ? KeyBack : static_cast<int>(ev.key.keysym.sym);
                    if (ev.type == SDL_KEYDOWN)
                        input.pushKey(key);
                    else
                        input.pushKeyUp(key);
                    break;
                }
                case SDL_MOUSEBUTTONDOWN:
                    if (ev.button.button != SDL_BUTTON_LEFT) break;
                    mouseDown = true;
                    input.pushTouch(
                        {0, TouchPhase::Began, toScreen(window, renderer, ev.button.x, ev.button.y)});
                    break;
                case SDL_MOUSEMOTION:
                    if (mouseDown)
                        input.pushTouch(
                            {0, TouchPhase::Moved, toScreen(window, renderer, ev.motion.x, ev.motion.y)});
                    break;
                case SDL_MOUSEBUTTONUP:
                    if (ev.button.button != SDL_BUTTON_LEFT || !mouseDown) break;
                    mouseDown = false;
                    input.pushTouch(
                        {0, TouchPhase::Ended, toScreen(window, renderer, ev.button.x, ev.button.y)});
                    break;
                default:
                    break;
            }
        }
        // Tested after the events and before the step: closing the window skips the next step,
        // while a quit asked for inside Step still lets that frame be presented.
        if (device().quitRequested()) break;
        int ow = 0, oh = 0;
        SDL_GetRendererOutputSize(renderer, &ow, &oh);
        // Called only on a real change, because setScreenSize also resets the safe area and would
        // otherwise undo setSafeArea every frame.
        if (ow != device().screenWidth() || oh != device().screenHeight()) device().setScreenSize(ow, oh);

        Uint64 now = SDL_GetPerformanceCounter();
        float real = static_cast<float>(now - last) / static_cast<float>(SDL_GetPerformanceFrequency());
        last = now;
        // Real time is capped at 0.1 s, so after a stall of 2 s the scene moves on by 0.1 s and
        // not by one huge step.
        scene.Step(capture ? kFixedFrame : std::clamp(real, 0.0f, 0.1f));

        // The pixels are read before SDL_RenderPresent, since the back buffer's content is not
        // defined after presenting.
        if (capture && i + 1 == frames) {
            SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, ow, oh, 32, SDL_PIXELFORMAT_ARGB8888);
            if (!shot ||
                SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels,
                                     shot->pitch) != 0 ||
                !savePng(shot, opt.screenshot))
                code = 1;
            if (shot) SDL_FreeSurface(shot);
        }
        SDL_RenderPresent(renderer);
        // Hold the frame rate when the display does not pace the frames.
        int fps = std::max(1, Time::targetFrameRate());
        float spent = static_cast<float>(SDL_GetPerformanceCounter() - now) /
                      static_cast<float>(SDL_GetPerformanceFrequency());
        // At 60 fps a frame has about 16.7 ms; if 5 ms are spent, the delay is 11 ms after
        // truncation. When presenting already waited for the display, spent covers the frame and
        // no delay is added. Captures run without waiting.
        if (!capture && spent < 1.0f / fps) SDL_Delay(static_cast<Uint32>((1.0f / fps - spent) * 1000));
    }
    // The backend is local to this function and the device outlives the window, so the backend,
    // the desktop mark and the link opener are all withdrawn here.
    render.setBackend(nullptr);
    input.desktop = false;
    device().setURLOpener(nullptr);
    return code;
}

}  // namespace

// Options are written to out as they are read, so after a failure out may hold the ones that came
// before the bad one. A repeated option overwrites its earlier value.
bool parseRunOptions(int argc, char** argv, RunOptions& out, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        const bool takesValue = a == "--frames" || a == "--screenshot";
        if (takesValue && (i + 1 >= argc || *argv[i + 1] == '\0')) {
            error = a + (a == "--frames" ? " needs a value: a frame count" : " needs a value: a PNG file");
            return false;
        }
        if (a == "--frames") {
            char* end = nullptr;
            out.frames = std::strtoll(argv[++i], &end, 10);
            // *end is not null when anything follows the digits, so "12x" and "abc" are both
            // refused, as is "-5" by its sign.
            if (!end || *end || out.frames < 0) {
                error = "--frames needs a count of 0 or more";
                return false;
            }
        } else if (a == "--headless") {
            out.headless = true;
        } else if (a == "--screenshot") {
            out.screenshot = argv[++i];
        } else {
            error = "unknown option " + a;
            return false;
        }
    }
    return true;
}

// Looks only at the environment and connects to nothing, so SDL can still fail afterwards;
// runFrames handles that separately.
bool displayAvailable() {
    const char* x = std::getenv("DISPLAY");
    const char* wl = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wl && *wl);
}

bool renderToPng(Scene& scene, const std::string& path) {
    SurfaceTarget target(device().screenWidth(), device().screenHeight());
    if (!target.renderer) return false;
    SdlRenderBackend backend(target.renderer);
    // renderTo draws without stepping, so the scene's time does not advance.
    scene.system<RenderSystem>().renderTo(backend);
    SDL_RenderPresent(target.renderer);
    return savePng(target.surface, path);
}

int runFrames(Scene& scene, const RunOptions& opt) {
    scene.system<InputSystem>();
    scene.system<RenderSystem>();
    if (opt.headless) return runHeadless(scene, opt, "--headless");
    if (!displayAvailable())
        return runHeadless(scene, opt, "no display: DISPLAY and WAYLAND_DISPLAY are unset");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        return runHeadless(scene, opt, std::string("the window did not open: ") + SDL_GetError());
    SDL_Window* window = SDL_CreateWindow("Vellmoor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280,
                                          720, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = nullptr;
    if (window) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        // Without an accelerated renderer the window still opens, drawn in software.
        if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        // The error text is copied before the clean-up, because later SDL calls may replace it.
        const std::string why = std::string("the window did not open: ") + SDL_GetError();
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return runHeadless(scene, opt, why);
    }
    // A capture run makes no sound.
    bool sound = false;
    if (opt.screenshot.empty())
        if (auto dev = SdlAudioDevice::open()) {
            setAudioDevice(std::move(dev));
            sound = true;
        }
    int code = runWindow(scene, opt, window, renderer);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    // The window's services end with it; what stays in the scene talks to the null device.
    if (sound) setAudioDevice(nullptr);
    // Comes last, after the renderer, the window and the audio device that depend on SDL have been
    // given up.
    SDL_Quit();
    return code;
}

}  // namespace engine
