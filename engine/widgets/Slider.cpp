#include "Slider.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

static std::string format(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

float Slider::constrain(float value) const {
    if (!std::isfinite(value)) return value_;
    value = std::clamp(value, min_, max_);
    return wholeNumbers_ ? std::round(value) : value;
}

void Slider::setValue(float value) {
    const float before = value_;
    setValueWithoutNotify(value);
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
    char* end = nullptr;
    const float value = std::strtof(event.value.c_str(), &end);
    if (end == event.value.c_str()) return;
    // The page already shows what the user set; only a constrained value is written back.
    shownValue_ = event.value;
    setValue(value);
    if (format(value_) != shownValue_) changed();
}

void Slider::refuse(const ViewEvent& event) {
    if (event.type != EventType::Input) return;
    shownValue_ = event.value;
    changed();
}
