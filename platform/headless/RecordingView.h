#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../../engine/View.h"

// A view that keeps the element tree in memory, as the page would hold it, so native tests can
// read what a person would see and count how many changes reached the view.
class RecordingView : public View {
public:
    struct Element {
        std::string tag;
        ElementId parent = 0;
        bool attached = false;
        std::vector<ElementId> children;
        std::string text;
        std::string value;
        bool hidden = false;
        std::map<std::string, std::string> attributes;
        std::map<std::string, std::string> styles;
        std::set<std::string> classes;
        std::set<EventType> listening;
    };

    void create(ElementId id, std::string_view tag) override;
    void append(ElementId parent, ElementId child) override;
    void remove(ElementId id) override;
    void setText(ElementId id, std::string_view text) override;
    void setAttribute(ElementId id, std::string_view name, std::string_view value) override;
    void setClass(ElementId id, std::string_view name, bool on) override;
    void setStyle(ElementId id, std::string_view property, std::string_view value) override;
    void setHidden(ElementId id, bool hidden) override;
    void setValue(ElementId id, std::string_view value) override;
    void listen(ElementId id, EventType type) override;
    void focus(ElementId id) override;
    void reveal(ElementId id) override;

    // The elements the page was asked to scroll into sight, in order.
    std::vector<ElementId> revealed;
    // The element, or null.
    const Element* element(ElementId id) const;
    // The first element in the page whose data-name is name, in document order, or null.
    ElementId findByName(std::string_view name) const;
    // Shown: attached to the page with no hidden element on the way up.
    bool isShown(ElementId id) const;
    // The page as plain HTML: every element with its tag, attributes, classes, hidden flag and
    // text, and its id in data-tdt, so that the module can take the elements over. Styles and
    // form values are left out: the module sets them in its first frame.
    std::string html() const;
    // The page as html() writes it, each element also carrying where english, the same tree of
    // elements drawn in English, differs: data-en its English text, data-en-<name> the English
    // value of an attribute (data-en-class its classes, data-en-hidden when it hides in
    // English), data-en-shown when it shows in English only. Empty, with the reason in problem,
    // when the trees differ in their elements, or an English difference has no such form.
    // Each element of deferred is written inside a <template> standing in its place (one for a
    // run of them), so the page parses it without showing it until a script puts it in place.
    std::string html(const RecordingView& english, std::string& problem,
                     const std::set<ElementId>& deferred = {}) const;
    // Number of calls made to the view since the last reset.
    int calls = 0;
    // The element last given the focus, or 0.
    ElementId focused = 0;

private:
    Element& at(ElementId id);
    void detach(ElementId id);
    ElementId findIn(ElementId root, std::string_view name) const;
    void writeHtml(ElementId id, const RecordingView* english, const std::set<ElementId>& deferred, std::string& out,
                   std::string& problem) const;
    void writeChildren(const std::vector<ElementId>& children, const RecordingView* english,
                       const std::set<ElementId>& deferred, std::string& out, std::string& problem) const;
    std::map<ElementId, Element> elements_;
    std::vector<ElementId> rootChildren_;
};
