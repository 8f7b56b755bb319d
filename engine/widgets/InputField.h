#pragma once
#include <string>
#include <string_view>

#include "../Callback.h"
#include "../Widget.h"

// A one-line text field. Its text is kept exactly as typed.
class InputField : public Widget {
public:
    explicit InputField(std::string placeholder = {}) : placeholder_(std::move(placeholder)) {}

    const std::string& text() const { return text_; }
    // Sets the text without telling the listeners.
    void setText(std::string_view text);
    // Text shown while the field is empty.
    void setPlaceholder(std::string_view placeholder);
    // Called with the field after every edit.
    void onValueChanged(Callback<void(InputField&)> listener) { onValueChanged_ = std::move(listener); }
    // Called with the field when editing ends.
    void onEndEdit(Callback<void(InputField&)> listener) { onEndEdit_ = std::move(listener); }
    // Masks the text as a password field does (for a secret once typed).
    void setMasked(bool masked);
    // Applies an edit as the user's typing would.
    void type(std::string_view text);

    const char* elementTag() const override { return "input"; }
    int tagPriority() const override { return 2; }
    void mount(View& view, ElementId id, std::string_view tag) override;
    void render(View& view, ElementId id) override;
    void handle(const ViewEvent& event) override;
    void refuse(const ViewEvent& event) override;

private:
    std::string text_;
    std::string placeholder_;
    std::string shownText_;
    bool placeholderChanged_ = true;
    bool masked_ = false;
    bool maskChanged_ = false;
    Callback<void(InputField&)> onValueChanged_;
    Callback<void(InputField&)> onEndEdit_;
};
