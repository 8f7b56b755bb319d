/*
 * Holds a percentage and shows it as a whole number, both in aria-valuenow and in the --percent
 * style property.
 */
#include "LoadingBar.h"

#include <algorithm>
#include <cmath>
#include <string>

void LoadingBar::setCurrentPercent(float percent) {
    // clamp cannot bring NaN into range, so it is dropped here; infinities are dropped too, and
    // the old percentage stays.
    if (!std::isfinite(percent)) return;
    percent = std::clamp(percent, 0.0f, 100.0f);
    if (percent == percent_) return;
    percent_ = percent;
    changed();
}

void LoadingBar::mount(View& view, ElementId id, std::string_view) {
    view.setAttribute(id, "role", "progressbar");
    view.setAttribute(id, "aria-valuemin", "0");
    view.setAttribute(id, "aria-valuemax", "100");
}

void LoadingBar::render(View& view, ElementId id) {
    const std::string whole = std::to_string(static_cast<int>(std::lround(percent_)));
    view.setAttribute(id, "aria-valuenow", whole);
    view.setStyle(id, "--percent", whole + "%");
}
