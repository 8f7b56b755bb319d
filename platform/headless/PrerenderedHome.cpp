#include "PrerenderedHome.h"

#include <set>
#include <string_view>

#include "../../scenes/GameRegistry.h"
#include "HeadlessApp.h"
#include "texts/Texts.h"

namespace {
void openHome(HeadlessApp& app, int language) {
    app.returningUser();
    app.store.setInt("Language", language);
    app.open();
}

// The elements under id that neither language shows, the top-most of each branch.
void collectHidden(const RecordingView& french, const RecordingView& english, ElementId id,
                   std::set<ElementId>& deferred) {
    const RecordingView::Element* element = french.element(id);
    const RecordingView::Element* inEnglish = english.element(id);
    if (!element || !inEnglish) return;
    if (element->hidden && inEnglish->hidden) {
        deferred.insert(id);
        return;
    }
    for (ElementId child : element->children) collectHidden(french, english, child, deferred);
}

// What the first paint leaves out: what neither language shows, the tiles past the first
// screen and the footer.
std::set<ElementId> deferredParts(const RecordingView& french, const RecordingView& english) {
    std::set<ElementId> deferred;
    collectHidden(french, english, french.findByName("Home"), deferred);
    if (const RecordingView::Element* tiles = french.element(french.findByName("tiles")))
        for (std::size_t i = tilesInFirstPaint; i < tiles->children.size(); ++i) deferred.insert(tiles->children[i]);
    if (ElementId footer = french.findByName("footer")) deferred.insert(footer);
    return deferred;
}

// A JSON string; "<" is escaped so that the text can never close the page's script element.
std::string jsonString(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '<': out += "\\u003c"; break;
            default: out += c;
        }
    }
    return out + "\"";
}
}  // namespace

std::string prerenderedHome(std::string& problem) {
    HeadlessApp french, english;
    openHome(french, 0);
    openHome(english, 1);
    return french.view.html(english.view, problem, deferredParts(french.view, english.view));
}

namespace {
// A text in both languages, as a JSON array: French, then English.
std::string bothLanguages(Text text) {
    return "[" + jsonString(Texts::french(text)) + ", " + jsonString(Texts::english(text)) + "]";
}
}  // namespace

std::string prerenderedTexts() {
    std::string games;
    for (const GameEntry& game : gameRegistry()) {
        if (!games.empty()) games += ", ";
        games += "\"" + std::to_string(game.number()) + "\": {\"title\": " + bothLanguages(game.title()) +
                 ", \"description\": " + bothLanguages(game.description()) + "}";
    }
    return "{\"playersCount\": " + bothLanguages(Text::players_count) + ", \"startFailed\": " +
           bothLanguages(Text::start_failed) + ", \"startTooOld\": " + bothLanguages(Text::start_too_old) +
           ", \"startReload\": " + bothLanguages(Text::start_reload) + ", \"games\": {" + games + "}}";
}
