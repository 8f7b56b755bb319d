#pragma once
#include <string_view>

// The phone's own features that the games may ask for: vibration, opening links, full screen,
// keeping the screen awake, and the language the page is read out in.
class Device {
public:
    virtual ~Device() = default;
    // Vibrates for the given time, where the device can.
    virtual void vibrate(int milliseconds) = 0;
    // Opens a link with the system's handler (browser or store); nothing happens if none can.
    virtual void openUrl(std::string_view url) = 0;
    // Switches the display's full-screen mode on or off.
    virtual void setFullScreen(bool on) = 0;
    // Keeps the screen awake (while a game is open) or lets it sleep again; nothing happens
    // where the phone cannot.
    virtual void keepScreenOn(bool on) = 0;
    // The language of the page's words ("fr", "en"), for screen readers and hyphenation.
    virtual void setPageLanguage(std::string_view code) = 0;
    // Whether a new version of the app has arrived and waits to replace the one running.
    virtual bool newVersionWaiting() = 0;
    // Replaces the running app by the waiting version (the page reloads).
    virtual void installNewVersion() = 0;

    // How the app can be put on the phone's home screen from here: not at all (already
    // installed, or a browser that offers no way), by the browser's own prompt, or by hand
    // from the share sheet (an iPhone's Safari, which has no prompt).
    enum class Install { none, prompt, byHand };
    virtual Install installWay() = 0;
    // Opens the browser's install prompt, where there is one.
    virtual void promptInstall() = 0;
};
