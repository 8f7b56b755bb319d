/*
 * Passes a link to the device only when its start matches one of two schemes; other links are
 * dropped without a word.
 */
#include "OpenURL.h"

#include <cctype>

#include "../engine/services/Device.h"

bool OpenURL::isWebLink(std::string_view url) {
    auto startsWith = [url](std::string_view prefix) {
        if (url.size() < prefix.size()) return false;
        // Only the link's letters are lowered, so prefixes must be written in lower case.
        for (std::size_t i = 0; i < prefix.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
        return true;
    };
    return startsWith("https://") || startsWith("http://");
}

void OpenURL::OpenURLFunction(std::string_view url) {
    if (isWebLink(url)) services().device.openUrl(url);
}
