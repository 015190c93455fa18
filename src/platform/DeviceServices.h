#pragma once

#include <string>
#include <string_view>

// The platform the game runs as. Store links depend on it.
enum class RuntimePlatform { Android, IPhonePlayer, WindowsEditor, Desktop };

// The device services the platform-support object calls: the platform, opening
// an address and ending the application. The base class is this build's own
// (a desktop without a store); the engine's device layer takes its place here
// when it lands, and tests put a recorder in.
class DeviceServices {
  public:
    virtual ~DeviceServices() = default;

    virtual RuntimePlatform Platform() const { return RuntimePlatform::Desktop; }
    // Hands the address to the system; no result, no error handling.
    virtual void OpenURL(std::string_view url);
    // Ends the application after the caller has flushed what must survive.
    virtual void Quit();

    // Set once Quit was asked for; the frame loop ends on it.
    bool quitRequested() const { return quitRequested_; }

  private:
    bool quitRequested_ = false;
};
