#pragma once
#include "AdService.h"
#include "Log.h"

// The advertising service as the app ships it: it takes the three calls, writes each to the
// log, and shows, stores and sends nothing.
class StandInAdService : public AdService {
public:
    explicit StandInAdService(Log& log) : log_(log) {}
    void initialise() override { log_.write("AdService: initialise"); }
    void setConsent(bool given) override { log_.write(given ? "AdService: consent given" : "AdService: consent refused"); }
    void dismissBanner() override { log_.write("AdService: dismiss banner"); }

private:
    Log& log_;
};
