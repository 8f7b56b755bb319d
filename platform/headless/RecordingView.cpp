#include "RecordingView.h"

#include <algorithm>

RecordingView::Element& RecordingView::at(ElementId id) { return elements_[id]; }

void RecordingView::create(ElementId id, std::string_view tag) {
    ++calls;
    Element element;
    element.tag = std::string(tag);
    elements_[id] = std::move(element);
}

void RecordingView::detach(ElementId id) {
    Element& element = at(id);
    if (!element.attached) return;
    auto& siblings = element.parent == 0 ? rootChildren_ : at(element.parent).children;
    std::erase(siblings, id);
    element.attached = false;
}

void RecordingView::append(ElementId parent, ElementId child) {
    ++calls;
    detach(child);
    (parent == 0 ? rootChildren_ : at(parent).children).push_back(child);
    Element& element = at(child);
    element.parent = parent;
    element.attached = true;
}

void RecordingView::remove(ElementId id) {
    ++calls;
    if (!elements_.count(id)) return;
    detach(id);
    std::vector<ElementId> stack{id};
    while (!stack.empty()) {
        ElementId current = stack.back();
        stack.pop_back();
        auto it = elements_.find(current);
        if (it == elements_.end()) continue;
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

void RecordingView::listen(ElementId id, EventType type) {
    ++calls;
    at(id).listening.insert(type);
}

const RecordingView::Element* RecordingView::element(ElementId id) const {
    auto it = elements_.find(id);
    return it == elements_.end() ? nullptr : &it->second;
}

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
    for (const Element* element = this->element(id); element; element = this->element(element->parent)) {
        if (!element->attached || element->hidden) return false;
        if (element->parent == 0) return true;
    }
    return false;
}

namespace {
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

bool isVoid(std::string_view tag) { return tag == "img" || tag == "input"; }
}  // namespace

std::string RecordingView::html() const {
    std::string out;
    for (ElementId child : rootChildren_) writeHtml(child, out);
    return out;
}

void RecordingView::writeHtml(ElementId id, std::string& out) const {
    const Element* element = this->element(id);
    if (!element) return;
    out += "<" + element->tag + " data-tdt=\"" + std::to_string(id) + "\"";
    for (const auto& [name, value] : element->attributes) out += " " + name + "=\"" + escaped(value, true) + "\"";
    if (!element->classes.empty()) {
        std::string classes;
        for (const std::string& name : element->classes) classes += (classes.empty() ? "" : " ") + name;
        out += " class=\"" + escaped(classes, true) + "\"";
    }
    if (element->hidden) out += " hidden";
    out += ">";
    if (isVoid(element->tag)) return;
    out += escaped(element->text, false);
    for (ElementId child : element->children) writeHtml(child, out);
    out += "</" + element->tag + ">";
}
