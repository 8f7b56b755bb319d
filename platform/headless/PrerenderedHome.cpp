#include "PrerenderedHome.h"

#include "HeadlessApp.h"

namespace {
void openHome(HeadlessApp& app, int language) {
    app.returningUser();
    app.store.setInt("Language", language);
    app.open();
}
}  // namespace

std::string prerenderedHome(std::string& problem) {
    HeadlessApp french, english;
    openHome(french, 0);
    openHome(english, 1);
    return french.view.html(english.view, problem);
}
