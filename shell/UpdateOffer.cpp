/*
 * Polls the device while the banner is hidden and shows it when a version waits.
 */
#include "UpdateOffer.h"

#include "../engine/FrameClock.h"
#include "../engine/SceneObject.h"
#include "../engine/services/Device.h"

void UpdateOffer::update() {
    // Starting from 0, the count drops to -1, so the first look is immediate.
    if (!banner || banner->activeSelf() || --framesToNextLook_ > 0) return;
    framesToNextLook_ = FrameClock::framesPerSecond;
    if (services().device.newVersionWaiting()) banner->setActive(true);
}

void UpdateOffer::Install() { services().device.installNewVersion(); }
