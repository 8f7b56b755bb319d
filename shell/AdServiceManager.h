#pragma once
#include "../engine/services/AdService.h"
#include "Singleton.h"

// On the home screen: starts the advertising service, and dismisses its banner when a game is
// launched. No banner is ever shown.
class AdServiceManager : public Singleton<AdServiceManager> {
public:
    static constexpr const char* typeName = "AdServiceManager";

    // Asks the service to initialise.
    void start() override { services().ads.initialise(); }
    // Asks the service to dismiss its banner.
    void HideBanner() { services().ads.dismissBanner(); }
};
