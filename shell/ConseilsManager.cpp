/*
 * Fills in the tip's text at start, then counts frames until the tip is due.
 */
#include "ConseilsManager.h"

#include "../engine/FrameClock.h"
#include "../engine/widgets/Label.h"
#include "../engine/widgets/NotificationPopup.h"
#include "Language.h"

void ConseilsManager::start() {
    opened = false;
    if (textConseil) textConseil->setText(Language::pick(services().store, conseilDebutFR, conseilDebutEN));
}

void ConseilsManager::update() {
    // With timer at 2, the tip opens on the first update that finds actualTime at 2 or more; the
    // tutorial pauses the count without resetting it.
    if (actualTime < timer && !usePanelTutorial) {
        actualTime += FrameClock::frameDuration;
    } else if (!opened && !usePanelTutorial) {
        if (popup) popup->open();
        opened = true;
    }
}
