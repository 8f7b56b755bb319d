#pragma once
#include "Singleton.h"

// The consent dialog: shown on every start of the home screen until the user answers it once;
// the answer is stored under "GDPR" and passed to the advertising service on every start. The
// back key puts the dialog away unanswered for the visit.
class GDPRManager : public Singleton<GDPRManager> {
public:
    static constexpr const char* typeName = "GDPRManager";

    SceneObject* panelGDPR = nullptr;  // set in the scene: the consent dialog
    bool GDPRanswer = false;           // true once an answer is known

    // Hides the dialog and passes the stored answer on, or shows the dialog if none is stored.
    void start() override;
    // Records the user's answer (true: consent given), passes it on and hides the dialog.
    void SetConsentment(bool value);
};
