#pragma once
#include <cstdint>
#include <vector>

#include "../../engine/View.h"

// The browser's view: every change of a frame is encoded into one buffer, which the page's
// small applier (library.js) turns into DOM calls in a single crossing per frame.
class DomView : public View {
public:
    // Operation codes, shared with library.js.
    enum class Op : std::uint8_t {
#define DOM_OP(name, code) name = code,
#include "DomOps.def"
#undef DOM_OP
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

    // The encoded changes since the last clear.
    const std::vector<std::uint8_t>& buffer() const { return buffer_; }
    void clear() { buffer_.clear(); }

private:
    void op(Op code, ElementId id);
    void u8(std::uint8_t value) { buffer_.push_back(value); }
    void u32(std::uint32_t value);
    void text(std::string_view value);
    std::vector<std::uint8_t> buffer_;
};
