#pragma once

#include <string_view>

// The platform the game runs as. Store links depend on it.
enum class RuntimePlatform { Android, IPhonePlayer, WindowsEditor, Desktop };

// The device services the platform-support object calls: the platform, opening
// an address and ending the application. The base class is this build's own: a
// desktop, with links and the quit going to the engine's device; tests put a
// recorder in.
class DeviceServices {
  public:
    virtual ~DeviceServices() = default;

    virtual RuntimePlatform Platform() const { return RuntimePlatform::Desktop; }
    // Hands the address to the system; no result, no error handling.
    virtual void OpenURL(std::string_view url);
    // Ends the application after the caller has flushed what must survive.
    virtual void Quit();
};
