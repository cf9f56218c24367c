/*
 * Runs a booted game in an SDL window from a single loop. Each pass drains the SDL event queue,
 * advances the host by the measured time, renders into a frame buffer, presents it and sleeps
 * until the next frame is due. Requests to close only raise a flag, so the loop is left at one
 * point, before another frame starts. When start-up fails, the loop goes on with an error screen
 * in place of the game.
 */
#include "app/window/WindowRunner.h"

#include <SDL.h>

#include <algorithm>
#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/runner/ExitSignals.h"
#include "app/runner/GameHost.h"
#include "app/window/ErrorScreen.h"
#include "app/window/GameWindow.h"
#include "app/window/SdlAudioBackEnd.h"
#include "app/window/SdlInputDevice.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/raster/FrameBuffer.h"
#include "engine/raster/FrameRenderer.h"
#include "engine/scene/Engine.h"

namespace lawn::app {

namespace {

constexpr int kDefaultFrameRate = 60;
// A frame that took longer (a stall, a dragged window) counts as this long, as a phone would.
constexpr double kLongestFrame = 0.25;

// SDL's video subsystem for as long as it lives.
class SdlVideo {
public:
    SdlVideo() {
        // Both hints go in before the subsystems start, since SDL decides on its signal handlers
        // during initialization. Without this one a finger would arrive twice, as a touch and as a
        // mouse.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        // The run's own handlers take SIGINT and SIGTERM (app/runner/ExitSignals.h).
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        up_ = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    }
    ~SdlVideo() {
        // SDL counts subsystem starts, so only a successful one is undone here. SDL_Quit then
        // shuts down whatever is left, so windows and audio devices must be gone by now.
        if (up_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        SDL_Quit();
    }
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;

    // Up on a driver that shows something (the dummy and offscreen drivers do not).
    bool onDisplay() const {
        if (!up_) return false;
        const char* driver = SDL_GetCurrentVideoDriver();
        if (!driver) return false;
        std::string_view name(driver);
        // SDL's evdev driver is its dummy driver with real input devices, so it shows nothing
        // either.
        return name != "dummy" && name != "offscreen" && name != "evdev";
    }

private:
    bool up_ = false;
};

int TargetFrameRate(GameHost& host) {
    const int rate = host.Engine().time().targetFrameRate;
    return rate > 0 ? rate : kDefaultFrameRate;
}

// Waits out the rest of the frame's share of time.
void Pace(Uint64 frameStart, int framesPerSecond) {
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    // At 60 frames per second and a 10 MHz counter a frame gets 166666 ticks. If 50000 are spent,
    // 116666 * 1000 / 10000000 gives an 11 ms delay, rounded down. A late frame does not wait at
    // all.
    const Uint64 due = frameStart + frequency / static_cast<Uint64>(framesPerSecond);
    const Uint64 now = SDL_GetPerformanceCounter();
    if (now < due) SDL_Delay(static_cast<Uint32>((due - now) * 1000 / frequency));
}

void PushQuit() {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

}  // namespace

// The probe shuts SDL down again before returning, so ask before a window is open, not while one
// is.
bool CanOpenWindow() {
    SdlVideo video;
    return video.onDisplay();
}

WindowRun RunWindow(GameHost& host, const WindowOptions& options) {
    WindowRun run;
    // Declared outside the try block so that the window and the audio output, which live inside
    // it, are destroyed before SDL quits.
    SdlVideo video;
    if (!video.onDisplay()) {
        std::cerr << "lawncity: cannot open a display: " << SDL_GetError() << "\n";
        run.exitCode = 1;
        return run;
    }
    try {
        GameWindow window("LawnCity", options.width, options.height);
        engine::Screen::SetSize(window.width(), window.height());
        engine::FrameBuffer frame(window.width(), window.height());
        engine::FrameRenderer renderer(options.fontFile);
        auto device = std::make_shared<SdlInputDevice>();
        engine::Input::SetDevice(device);
        // Sound while the window runs, when there is a device; silent otherwise.
        SdlAudioOutput audio;

        Uint64 last = SDL_GetPerformanceCounter();
        bool closing = false;
        bool textSpritesKnown = false;
        std::string startupError;
        std::unique_ptr<engine::Font> errorFont;
        while (!closing) {
            const Uint64 frameStart = SDL_GetPerformanceCounter();
            SDL_Event event;
            while (SDL_PollEvent(&event)) {
                if (event.type == SDL_QUIT) {
                    closing = true;
                } else if (event.type == SDL_WINDOWEVENT) {
                    switch (event.window.event) {
                        case SDL_WINDOWEVENT_FOCUS_LOST: host.LoseFocus(); break;
                        case SDL_WINDOWEVENT_FOCUS_GAINED: host.GainFocus(); break;
                        case SDL_WINDOWEVENT_CLOSE: closing = true; break;
                        case SDL_WINDOWEVENT_SIZE_CHANGED:
                            // The frame buffer is reallocated only for a real change of size. Its
                            // sides stop at kMaxSize, and Present stretches it over a larger
                            // window.
                            if (window.RefreshSize()) {
                                engine::Screen::SetSize(window.width(), window.height());
                                frame.Resize(std::min(window.width(), engine::FrameBuffer::kMaxSize),
                                             std::min(window.height(), engine::FrameBuffer::kMaxSize));
                            }
                            break;
                        default: break;
                    }
                } else {
                    device->Handle(event, window.width(), window.height());
                }
            }
            if (options.exitSignals && options.exitSignals->Requested()) closing = true;
            if (closing) break;

            const double elapsed = static_cast<double>(frameStart - last) / static_cast<double>(SDL_GetPerformanceFrequency());
            last = frameStart;
            if (startupError.empty()) {
                // After a 2 second stall the game advances by 0.25 s, not 2. Once a start-up error
                // is stored, the host gets no further frames.
                host.Frame(std::clamp(elapsed, 0.0, kLongestFrame));
                startupError = host.StartupError();
                if (!startupError.empty()) {
                    std::cerr << "lawncity: start-up failed: " << startupError << "\n";
                    run.exitCode = 1;
                    errorFont = engine::Font::Load(options.fontFile);
                }
            }
            if (!startupError.empty()) {
                // The game stops here; the window says why until it is closed.
                if (errorFont) DrawErrorScreen(frame, *errorFont, startupError);
            } else {
                // The icons are known once the configs have loaded, and stay for the run.
                if (!textSpritesKnown) {
                    std::vector<engine::Sprite*> sprites = host.TextSprites();
                    // An empty list is asked for again on the next frame; the first non-empty one
                    // ends the asking.
                    textSpritesKnown = !sprites.empty();
                    renderer.SetTextSprites(std::move(sprites));
                }
                renderer.Render(frame);
            }
            window.Present(frame);
            ++run.frames;
            // The quit event is read at the top of the next pass, which breaks before drawing.
            // With a limit of 3, exactly 3 frames are shown and counted.
            if (options.quitAfterFrames && run.frames >= *options.quitAfterFrames) PushQuit();
            Pace(frameStart, TargetFrameRate(host));
        }
        // A closing app goes to the background first, which saves.
        if (closing && startupError.empty()) host.LoseFocus();
        engine::Input::SetDevice(nullptr);
        if (options.screenshot && run.frames > 0) frame.SavePng(*options.screenshot);
    } catch (const std::exception& e) {
        std::cerr << "lawncity: " << e.what() << "\n";
        run.exitCode = 1;
    }
    return run;
}

}  // namespace lawn::app
