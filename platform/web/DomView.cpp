/*
 * Turns each view call into bytes at the end of one buffer, in call order. An operation starts
 * with op, which writes the code and the id, and the arguments follow with no separator or total
 * length. The reader must therefore take them in exactly the order written here, and a change to
 * either side needs the same change in the other.
 */
#include "DomView.h"

// Layout of one operation: code (1 byte), element id (4 bytes, little-endian), then the
// operation's arguments; a text is its byte length (4 bytes) followed by its UTF-8 bytes.

void DomView::u32(std::uint32_t value) {
    // Lowest byte first: 258 is written as 2, 1, 0, 0.
    for (int shift = 0; shift < 32; shift += 8) buffer_.push_back(static_cast<std::uint8_t>(value >> shift));
}

void DomView::text(std::string_view value) {
    u32(static_cast<std::uint32_t>(value.size()));
    buffer_.insert(buffer_.end(), value.begin(), value.end());
}

void DomView::op(Op code, ElementId id) {
    u8(static_cast<std::uint8_t>(code));
    u32(id);
}

void DomView::create(ElementId id, std::string_view tag) {
    op(Op::Create, id);
    text(tag);
}

void DomView::append(ElementId parent, ElementId child) {
    // The operation's id is the child's; the parent follows as its argument, the reverse of the
    // parameter order.
    op(Op::Append, child);
    u32(parent);
}

void DomView::remove(ElementId id) { op(Op::Remove, id); }

void DomView::setText(ElementId id, std::string_view value) {
    op(Op::Text, id);
    text(value);
}

void DomView::setAttribute(ElementId id, std::string_view name, std::string_view value) {
    op(Op::Attribute, id);
    text(name);
    text(value);
}

void DomView::setClass(ElementId id, std::string_view name, bool on) {
    op(Op::Class, id);
    text(name);
    u8(on ? 1 : 0);
}

void DomView::setStyle(ElementId id, std::string_view property, std::string_view value) {
    op(Op::Style, id);
    text(property);
    text(value);
}

void DomView::setHidden(ElementId id, bool hidden) {
    op(Op::Hidden, id);
    u8(hidden ? 1 : 0);
}

void DomView::setValue(ElementId id, std::string_view value) {
    op(Op::Value, id);
    text(value);
}

void DomView::focus(ElementId id) { op(Op::Focus, id); }

void DomView::listen(ElementId id, EventType type) {
    op(Op::Listen, id);
    u8(static_cast<std::uint8_t>(type));
}

void DomView::reveal(ElementId id) { op(Op::Reveal, id); }
