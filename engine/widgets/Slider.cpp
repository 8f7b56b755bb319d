/*
 * Keeps a number within its range and in step with a range input. Values from code and from the
 * page both pass through constrain before they are stored. shownValue_ is the text the page is
 * known to show, and render writes the value only when its own text differs.
 */
#include "Slider.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "../DecimalText.h"

// Six significant digits, as "%g" writes them.
static std::string format(float value) { return DecimalText::general(value, 6); }

float Slider::constrain(float value) const {
    // NaN or infinity yields the current value, so the setters see no change.
    if (!std::isfinite(value)) return value_;
    value = std::clamp(value, min_, max_);
    return wholeNumbers_ ? std::round(value) : value;
}

void Slider::setValue(float value) {
    const float before = value_;
    setValueWithoutNotify(value);
    // Compared after constraining: 4.2 on a whole-number slider at 4 stays 4, and the listener is
    // not called.
    if (value_ != before && listener_) listener_(*this);
}

void Slider::setValueWithoutNotify(float value) {
    value = constrain(value);
    if (value == value_) return;
    value_ = value;
    changed();
}

void Slider::mount(View& view, ElementId id, std::string_view) {
    view.setAttribute(id, "type", "range");
    view.setAttribute(id, "min", format(min_));
    view.setAttribute(id, "max", format(max_));
    view.setAttribute(id, "step", wholeNumbers_ ? "1" : "any");
    view.listen(id, EventType::Input);
}

void Slider::render(View& view, ElementId id) {
    const std::string text = format(value_);
    if (text != shownValue_) view.setValue(id, text);
    shownValue_ = text;
    view.setAttribute(id, "aria-valuenow", text);
}

void Slider::handle(const ViewEvent& event) {
    if (event.type != EventType::Input) return;
    const auto [value, length] = DecimalText::read(event.value);
    if (length == 0) return;
    // The page already shows what the user set; only a constrained value is written back.
    shownValue_ = event.value;
    setValue(value);
    // Needed when setValue changes nothing: a whole-number slider at 4 that receives "3.7" still
    // holds 4, yet the page shows 3.7 until a render writes "4".
    if (format(value_) != shownValue_) changed();
}

void Slider::refuse(const ViewEvent& event) {
    if (event.type != EventType::Input) return;
    shownValue_ = event.value;
    changed();
}
