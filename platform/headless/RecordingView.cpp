/*
 * Keeps the page's elements in a map keyed by id and links them by ids, with id 0 standing for the
 * page itself. The view calls count themselves and change these records; the queries and the HTML
 * writers then read the tree from the top elements down, or from an element up through its
 * parents. The bilingual writer walks this tree, taken as the French one, and looks up each
 * element in the English view under the same id, so both views must number their elements alike.
 */
#include "RecordingView.h"

#include <algorithm>

// An id not seen before gets a new, empty, unattached element here, so callers that must not
// create one look the id up first.
RecordingView::Element& RecordingView::at(ElementId id) { return elements_[id]; }

// The id gets a fresh record, not yet attached: it is in no child list until append puts it there.
void RecordingView::create(ElementId id, std::string_view tag) {
    ++calls;
    Element element;
    element.tag = std::string(tag);
    elements_[id] = std::move(element);
}

// Takes the element out of its parent's list, or out of the top list, but keeps its record and its
// own children. An element that is not attached is left alone.
void RecordingView::detach(ElementId id) {
    Element& element = at(id);
    if (!element.attached) return;
    auto& siblings = element.parent == 0 ? rootChildren_ : at(element.parent).children;
    std::erase(siblings, id);
    element.attached = false;
}

void RecordingView::append(ElementId parent, ElementId child) {
    ++calls;
    // Leaving the old place first makes append a move, so a child never stands in two lists.
    // Appending 5 again to a parent holding 5, 6, 7 gives 6, 7, 5.
    detach(child);
    (parent == 0 ? rootChildren_ : at(parent).children).push_back(child);
    Element& element = at(child);
    element.parent = parent;
    element.attached = true;
}

void RecordingView::remove(ElementId id) {
    ++calls;
    // This check comes before detach, which would otherwise create a record for an unknown id. The
    // call is counted either way.
    if (!elements_.count(id)) return;
    detach(id);
    std::vector<ElementId> stack{id};
    while (!stack.empty()) {
        ElementId current = stack.back();
        stack.pop_back();
        auto it = elements_.find(current);
        if (it == elements_.end()) continue;
        // The children's ids are copied to the stack before the erase, which destroys the list
        // they come from. This way the whole subtree leaves the map, not just its top.
        stack.insert(stack.end(), it->second.children.begin(), it->second.children.end());
        elements_.erase(it);
    }
}

void RecordingView::setText(ElementId id, std::string_view text) {
    ++calls;
    at(id).text = std::string(text);
}

void RecordingView::setAttribute(ElementId id, std::string_view name, std::string_view value) {
    ++calls;
    at(id).attributes[std::string(name)] = std::string(value);
}

void RecordingView::setClass(ElementId id, std::string_view name, bool on) {
    ++calls;
    if (on)
        at(id).classes.emplace(name);
    else
        at(id).classes.erase(std::string(name));
}

void RecordingView::setStyle(ElementId id, std::string_view property, std::string_view value) {
    ++calls;
    at(id).styles[std::string(property)] = std::string(value);
}

void RecordingView::setHidden(ElementId id, bool hidden) {
    ++calls;
    at(id).hidden = hidden;
}

void RecordingView::setValue(ElementId id, std::string_view value) {
    ++calls;
    at(id).value = std::string(value);
}

void RecordingView::focus(ElementId id) {
    ++calls;
    focused = id;
}

void RecordingView::listen(ElementId id, EventType type) {
    ++calls;
    at(id).listening.insert(type);
}

void RecordingView::reveal(ElementId id) {
    ++calls;
    revealed.push_back(id);
}

const RecordingView::Element* RecordingView::element(ElementId id) const {
    auto it = elements_.find(id);
    return it == elements_.end() ? nullptr : &it->second;
}

// Tests the root itself, then each child's subtree in turn, and stops at the first match. 0 can
// mean not found because it stands for the page, not for an element.
ElementId RecordingView::findIn(ElementId root, std::string_view name) const {
    const Element* element = this->element(root);
    if (!element) return 0;
    auto it = element->attributes.find("data-name");
    if (it != element->attributes.end() && it->second == name) return root;
    for (ElementId child : element->children)
        if (ElementId found = findIn(child, name)) return found;
    return 0;
}

ElementId RecordingView::findByName(std::string_view name) const {
    for (ElementId child : rootChildren_)
        if (ElementId found = findIn(child, name)) return found;
    return 0;
}

bool RecordingView::isShown(ElementId id) const {
    // Climbs until an element whose parent is the page. Attachment is tested at each level,
    // because a detached ancestor still has its children. A missing ancestor ends the loop and
    // counts as not shown.
    for (const Element* element = this->element(id); element; element = this->element(element->parent)) {
        if (!element->attached || element->hidden) return false;
        if (element->parent == 0) return true;
    }
    return false;
}

namespace {
// Works one character at a time, so the ampersands it writes are not escaped again. Double quotes
// need replacing only inside an attribute, where they would end the value.
std::string escaped(std::string_view text, bool attribute) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += attribute ? "&quot;" : "\""; break;
            default: out += c;
        }
    }
    return out;
}

// These tags are written without text, children or a closing tag.
bool isVoid(std::string_view tag) { return tag == "img" || tag == "input"; }

using Attributes = std::vector<std::pair<std::string, std::string>>;

// An element's attributes as the page writes them: its own, then its classes as "class" and
// its hidden flag as "hidden".
Attributes pageAttributes(const RecordingView::Element& element) {
    Attributes all(element.attributes.begin(), element.attributes.end());
    std::string classes;
    // The set keeps class names sorted, so two elements with the same classes give the same string
    // whatever order they were added in.
    for (const std::string& name : element.classes) classes += (classes.empty() ? "" : " ") + name;
    if (!classes.empty()) all.emplace_back("class", classes);
    if (element.hidden) all.emplace_back("hidden", "");
    return all;
}

// Null tells an absent attribute from one present with an empty value, such as hidden. The pointer
// is good only while the list lives.
const std::string* valueOf(const Attributes& attributes, std::string_view name) {
    for (const auto& [key, value] : attributes)
        if (key == name) return &value;
    return nullptr;
}

// An empty value is written as the bare name, as HTML reads it.
void writeAttribute(std::string& out, std::string_view name, std::string_view value) {
    out += ' ';
    out += name;
    if (!value.empty()) out += "=\"" + escaped(value, true) + "\"";
}

// Names an element in a problem message: its data-name if it has one, otherwise its number, as in
// "element 12".
std::string described(const RecordingView::Element& element, ElementId id) {
    auto name = element.attributes.find("data-name");
    return name == element.attributes.end() ? "element " + std::to_string(id) : name->second;
}

// Writes where the element drawn in English differs from the one drawn in French.
void writeEnglish(const RecordingView::Element& french, const RecordingView::Element& english, ElementId id,
                  std::string& out, std::string& problem) {
    const Attributes frenchAttributes = pageAttributes(french), englishAttributes = pageAttributes(english);
    // Covers values that changed and attributes found in English only. A title "Jouer" that
    // becomes "Play" gives data-en-title with "Play"; hiding in English only gives a bare
    // data-en-hidden.
    for (const auto& [name, value] : englishAttributes) {
        const std::string* inFrench = valueOf(frenchAttributes, name);
        if (!inFrench || *inFrench != value) writeAttribute(out, "data-en-" + name, value);
    }
    // An attribute found in French only has to be taken away in English. Just the hidden flag and
    // the classes have a form for that; any other is reported as a problem.
    for (const auto& [name, value] : frenchAttributes) {
        if (valueOf(englishAttributes, name)) continue;
        if (name == "hidden")
            writeAttribute(out, "data-en-shown", "");
        else if (name == "class")
            writeAttribute(out, "data-en-class", "");
        else
            problem = described(french, id) + " has " + name + " in French only";
    }
    if (english.text != french.text) {
        // A text difference is accepted only on an element without children. Each problem
        // overwrites the one before, so the caller sees the last one found.
        if (!french.children.empty()) problem = described(french, id) + " changes its text in English and has children";
        writeAttribute(out, "data-en", english.text);
    }
}
}  // namespace

std::string RecordingView::html() const {
    std::string out, problem;
    // With no English view nothing is compared, so problem stays empty and needs no check.
    writeChildren(rootChildren_, nullptr, {}, out, problem);
    return out;
}

std::string RecordingView::html(const RecordingView& english, std::string& problem,
                                const std::set<ElementId>& deferred) const {
    problem.clear();
    // The top lists are compared here because writeHtml compares only the children of elements.
    // The walk goes on after a problem, and the partial page is dropped at the end.
    if (english.rootChildren_ != rootChildren_) problem = "the page's top elements differ in English";
    std::string out;
    writeChildren(rootChildren_, &english, deferred, out, problem);
    return problem.empty() ? out : std::string();
}

void RecordingView::writeHtml(ElementId id, const RecordingView* english, const std::set<ElementId>& deferred,
                              std::string& out, std::string& problem) const {
    const Element* element = this->element(id);
    if (!element) return;
    out += "<" + element->tag;
    writeAttribute(out, "data-tdt", std::to_string(id));
    for (const auto& [name, value] : pageAttributes(*element)) writeAttribute(out, name, value);
    if (english) {
        const Element* inEnglish = english->element(id);
        // Children must match by id and in order, since the walk follows this tree's lists alone.
        if (!inEnglish || inEnglish->tag != element->tag || inEnglish->children != element->children)
            problem = described(*element, id) + " is not the same element with the same children in English";
        else
            writeEnglish(*element, *inEnglish, id, out, problem);
    }
    out += ">";
    if (isVoid(element->tag)) return;
    out += escaped(element->text, false);
    writeChildren(element->children, english, deferred, out, problem);
    out += "</" + element->tag + ">";
}

// Consecutive deferred elements share one template.
void RecordingView::writeChildren(const std::vector<ElementId>& children, const RecordingView* english,
                                  const std::set<ElementId>& deferred, std::string& out, std::string& problem) const {
    // Tracks whether a template is open, so tags are written only where a run starts or ends. With
    // children 1 to 4 and 2 and 3 deferred, one template holds 2 and 3, between 1 and 4.
    bool inTemplate = false;
    for (ElementId child : children) {
        const bool waits = deferred.count(child) > 0;
        if (waits != inTemplate) out += waits ? "<template>" : "</template>";
        inTemplate = waits;
        // Inside a template the deferred set is passed on empty, so a deferred descendant does not
        // get a second template nested in the first.
        writeHtml(child, english, waits ? std::set<ElementId>{} : deferred, out, problem);
    }
    // Closes a run that reaches the last child, which the loop has no later element to end.
    if (inTemplate) out += "</template>";
}
