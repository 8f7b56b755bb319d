#pragma once

// Tells the platform whether the current scene handles the back key itself. The browser then
// keeps a history entry so that the phone's back button comes to the app instead of leaving it.
class BackKeyTrap {
public:
    virtual ~BackKeyTrap() = default;
    // Asks for the back key to be caught (true) or left to the system (false).
    virtual void setCatchBackKey(bool on) = 0;
};
