/*
 * Splits the text of a list file into entries, each with the line it starts on, and gathers layout
 * mistakes beside them without stopping. One pass reads the lines: a one-a-line list turns each
 * into an entry at once, while a separated list gathers them in Pending until a marker line or the
 * end of the text closes the entry.
 */
#include "ListFile.h"

namespace ListFile {

namespace {

// The entry being gathered from the lines of a separated list.
struct Pending {
    std::string text;
    std::size_t line = 0;  // its first line; 0 while it has none
    bool hasText = false;  // some line of it holds more than nothing
};

}  // namespace

Contents parse(std::string_view text, Layout layout) {
    Contents contents;
    Pending pending;
    std::size_t lineNumber = 0;
    std::size_t lastMarker = 0;
    auto close = [&](std::size_t markerLine) {
        if (pending.hasText)
            contents.entries.push_back({std::move(pending.text), pending.line});
        else
            contents.faults.push_back({markerLine, "empty entry before this " + std::string(marker) + " line"});
        pending = {};
    };
    // A final line feed ends the last line and does not start another: "a\nb\n" has two lines.
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        std::string_view line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        start = end == std::string_view::npos ? text.size() : end + 1;
        ++lineNumber;
        // This comes before the other tests, so that "%\r" still counts as a marker once its last
        // character is cut off.
        if (line.find('\r') != std::string_view::npos) {
            contents.faults.push_back({lineNumber, "carriage return: save the file with plain line feeds"});
            if (line.ends_with('\r')) line.remove_suffix(1);
        }
        if (line.starts_with('#')) continue;
        if (layout == Layout::OneALine) {
            if (line.empty())
                contents.faults.push_back({lineNumber, "empty line"});
            else
                contents.entries.push_back({std::string(line), lineNumber});
            continue;
        }
        if (line == marker) {
            close(lineNumber);
            lastMarker = lineNumber;
            continue;
        }
        // Lines are numbered from 1, so 0 means no line has been gathered yet. The lines "Q", ""
        // and "A" become "Q\n\nA".
        if (pending.line == 0)
            pending.line = lineNumber;
        else
            pending.text += '\n';
        pending.text += line;
        pending.hasText = pending.hasText || !line.empty();
    }
    if (layout == Layout::Separated) {
        if (pending.hasText)
            contents.entries.push_back({std::move(pending.text), pending.line});
        else if (lastMarker != 0)
            contents.faults.push_back({lastMarker, "empty entry after this last " + std::string(marker) + " line"});
    }
    return contents;
}

}  // namespace ListFile
