#include "HeadlessApp.h"

#include <cstdio>
#include <map>
#include <stdexcept>

#include "../../content/ContentFiles.h"
#include "../../engine/PackedList.h"
#include "../../scenes/AppScenes.h"
#include "../../scenes/GameRegistry.h"
#include "../../texts/GameTextsFile.h"

HeadlessApp::HeadlessApp() : HeadlessApp(appScenes()) {}

HeadlessApp::HeadlessApp(SceneRegistry scenes) : HeadlessApp(std::move(scenes), view) {}

HeadlessApp::HeadlessApp(SceneRegistry scenes, View& drawTo)
    : services_{store, random, log, device, audio, ads, fetcher, backKeyTrap},
      engine_(services_, drawTo, std::move(scenes)) {
    // The content files, packed as the build packs them for the app: read once, from this
    // source tree's text files.
    static const std::map<std::string, std::string> packed = [] {
        std::map<std::string, std::string> files;
        for (const ContentFile& list : contentFiles()) files[list.info.file()] = PackedList::pack(readList(list).entries);
        return files;
    }();
    for (const auto& [path, file] : packed) fetcher.files[path] = file;
    // Each game's texts file arrives as the site's does; the native tables hold every text, so
    // it brings none.
    for (const GameEntry& game : gameRegistry()) fetcher.files[GameTextsFile::path(game.number())] = GameTextsFile::pack({});
    // A name that finds one of two shown objects finds the wrong one half the time: it fails the
    // test (or the tool) that looked it up.
    engine_.world().reportDuplicateNames([](std::string_view name) {
        throw std::logic_error("two objects are named " + std::string(name));
    });
    engine_.world().checkLookups();
}

void HeadlessApp::returningUser() {
    store.setInt("FirstLaunch", 1);
    store.setInt("GDPR", 1);
}

void HeadlessApp::open(std::string_view scene) {
    engine_.open(scene);
    step();
}

void HeadlessApp::step(int frames) {
    for (int i = 0; i < frames; ++i) engine_.step();
}

ElementId HeadlessApp::require(std::string_view name) const {
    const ElementId id = view.findByName(name);
    if (!id || !view.isShown(id)) throw std::runtime_error("nothing shown named " + std::string(name));
    return id;
}

void HeadlessApp::post(std::string_view name, EventType type, std::string_view value) {
    const ElementId id = require(name);
    // As in the browser, the control shows what the user entered before the app hears of it.
    if (type == EventType::Input) view.setValue(id, value);
    engine_.post({id, type, std::string(value)});
    step();
}

void HeadlessApp::tap(std::string_view name) {
    // A person's next tap comes after the control has settled: a control that has just
    // appeared ignores taps for a moment (tests of that guard post their taps themselves).
    for (std::uint64_t waited = 0; waited < World::tapGuardFrames; ++waited) {
        const SceneObject* object = engine_.world().objectForElement(require(name));
        if (!object || !engine_.world().tapGuarded(*object)) break;
        step();
    }
    post(name, EventType::Tap, "");
}

void HeadlessApp::type(std::string_view name, std::string_view text) { post(name, EventType::Input, text); }

void HeadlessApp::slide(std::string_view name, float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    post(name, EventType::Input, text);
}

void HeadlessApp::pressBack() {
    engine_.pressBackKey();
    step();
}

std::string HeadlessApp::text(std::string_view name) const {
    const auto* element = view.element(view.findByName(name));
    return element ? element->text : "";
}

std::string HeadlessApp::value(std::string_view name) const {
    const auto* element = view.element(view.findByName(name));
    return element ? element->value : "";
}

std::string HeadlessApp::attribute(std::string_view name, const std::string& attribute) const {
    const auto* element = view.element(view.findByName(name));
    if (!element) return "";
    const auto found = element->attributes.find(attribute);
    return found == element->attributes.end() ? "" : found->second;
}

std::string HeadlessApp::focused() const {
    const auto* element = view.element(view.focused);
    if (!element) return "";
    const auto name = element->attributes.find("data-name");
    return name == element->attributes.end() ? "" : name->second;
}

bool HeadlessApp::shown(std::string_view name) const {
    const ElementId id = view.findByName(name);
    return id && view.isShown(id);
}

bool HeadlessApp::hidden(std::string_view name) const {
    const ElementId id = view.findByName(name);
    return id && !view.isShown(id);
}

bool HeadlessApp::hasClass(std::string_view name, std::string_view cssClass) const {
    const RecordingView::Element* element = view.element(view.findByName(name));
    return element && element->classes.count(std::string(cssClass)) > 0;
}
