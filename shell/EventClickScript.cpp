/*
 * Picks the description afresh each time a pointer enters, so a change of the stored language
 * shows at the next entry.
 */
#include "EventClickScript.h"

#include "../engine/widgets/Label.h"
#include "../engine/widgets/NotificationPopup.h"
#include "Language.h"

void EventClickScript::OnPointerEnter() {
    descriptionRegle = Language::pick(services().store, descriptionRegleFR, descriptionRegleEN);
    if (textPopup) textPopup->setText(descriptionRegle);
    if (popup) popup->open();
}
