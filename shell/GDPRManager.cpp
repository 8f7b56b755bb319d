/*
 * Shows or hides the consent dialog according to whether an answer is stored, and hands the answer
 * to the advertising service.
 */
#include "GDPRManager.h"

#include "../engine/services/AdService.h"
#include "../engine/services/PreferenceStore.h"
#include "PreferenceKeys.h"

void GDPRManager::start() {
    PreferenceStore& store = services().store;
    if (store.hasKey(Keys::gdpr)) {
        GDPRanswer = true;
        if (panelGDPR) panelGDPR->setActive(false);
        // A value other than 0 or 1 was never written by the dialog: nothing is passed on.
        const int answer = store.getInt(Keys::gdpr);
        if (answer == 0 || answer == 1) services().ads.setConsent(answer == 1);
    } else {
        if (panelGDPR) panelGDPR->setActive(true);
        GDPRanswer = false;
    }
}

void GDPRManager::SetConsentment(bool value) {
    services().ads.setConsent(value);
    GDPRanswer = true;
    // Written as 1 or 0, the two values start passes on; the key's presence alone keeps the dialog
    // hidden at the next start.
    services().store.setInt(Keys::gdpr, value ? 1 : 0);
    if (panelGDPR) panelGDPR->setActive(false);
}
