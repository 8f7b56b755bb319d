/*
 * Keeps a field's text in step with the page in both directions. text_ is the value the app holds,
 * and shownText_ is the text the page is known to show. Render writes the value only where the two
 * differ, so typed text is not written back over itself.
 */
#include "InputField.h"

void InputField::setText(std::string_view text) {
    if (text == text_) return;
    text_ = std::string(text);
    changed();
}

void InputField::setPlaceholder(std::string_view placeholder) {
    if (placeholder == placeholder_) return;
    placeholder_ = std::string(placeholder);
    placeholderChanged_ = true;
    changed();
}

void InputField::setMasked(bool masked) {
    if (masked == masked_) return;
    masked_ = masked;
    maskChanged_ = true;
    changed();
}

void InputField::type(std::string_view text) {
    text_ = std::string(text);
    changed();
    // Runs after text_ is updated, so the listener reads the new text; if it calls setText, text_
    // differs from shownText_ and the next render corrects the page.
    if (onValueChanged_) onValueChanged_(*this);
}

void InputField::mount(View& view, ElementId id, std::string_view) {
    view.setAttribute(id, "type", "text");
    view.setAttribute(id, "autocomplete", "off");
    view.setAttribute(id, "enterkeyhint", "done");
    view.setAttribute(id, "spellcheck", "false");
    view.listen(id, EventType::Input);
    view.listen(id, EventType::Change);
}

void InputField::render(View& view, ElementId id) {
    if (text_ != shownText_) view.setValue(id, text_);
    shownText_ = text_;
    if (placeholderChanged_) view.setAttribute(id, "placeholder", placeholder_);
    placeholderChanged_ = false;
    if (maskChanged_) view.setAttribute(id, "type", masked_ ? "password" : "text");
    maskChanged_ = false;
}

void InputField::handle(const ViewEvent& event) {
    if (event.type == EventType::Input) {
        // The page already shows the typed text; nothing is written back.
        shownText_ = event.value;
        type(event.value);
    } else if (event.type == EventType::Change && onEndEdit_) {
        onEndEdit_(*this);
    }
}

void InputField::refuse(const ViewEvent& event) {
    if (event.type != EventType::Input) return;
    // text_ stays as it was; noting what the page shows makes render see the difference. With "ab"
    // held and "abc" typed, "ab" is written back.
    shownText_ = event.value;
    changed();
}
