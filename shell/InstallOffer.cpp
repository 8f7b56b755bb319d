/*
 * Polls the device for the way to install and shows the matching offer, while the two bound
 * actions hide theirs at once instead of waiting for the next look.
 */
#include "InstallOffer.h"

#include "../engine/SceneObject.h"
#include "../engine/services/Device.h"
#include "../engine/services/PreferenceStore.h"
#include "PreferenceKeys.h"

void InstallOffer::update() {
    if (--framesToNextLook_ > 0) return;
    framesToNextLook_ = FrameClock::framesPerSecond;
    const Device::Install way = services().device.installWay();
    // Set afresh at each look, so the control returns if a prompt is still on offer.
    if (installButton) installButton->setActive(way == Device::Install::prompt);
    if (installHint)
        installHint->setActive(way == Device::Install::byHand && services().store.getInt(Keys::installHintDismissed) != 1);
}

void InstallOffer::Install() {
    services().device.promptInstall();
    if (installButton) installButton->setActive(false);
}

void InstallOffer::DismissHint() {
    services().store.setInt(Keys::installHintDismissed, 1);
    if (installHint) installHint->setActive(false);
}
