#pragma once

// The advertising service the app starts and tells the user's consent. It never shows an ad.
class AdService {
public:
    virtual ~AdService() = default;
    // Starts the service.
    virtual void initialise() = 0;
    // Passes the user's consent answer.
    virtual void setConsent(bool given) = 0;
    // Dismisses the banner, if one were shown.
    virtual void dismissBanner() = 0;
};
