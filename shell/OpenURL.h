#pragma once
#include <string_view>

#include "../engine/Component.h"

// Opens links given by the scene in the system's browser.
class OpenURL : public Component {
public:
    // Opens an http or https link; any other link (a script, a file) is ignored.
    void OpenURLFunction(std::string_view url);
    // Whether a link may leave the app: http or https only, in any letter case.
    static bool isWebLink(std::string_view url);
};
