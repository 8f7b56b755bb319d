#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A content list as its writer keeps it: a plain UTF-8 text file with plain line feeds, where
// a line starting with "#" is a comment. A list of one-line entries holds one entry a line. A
// list whose entries hold line feeds (the jokes) puts a line holding only "%" between one entry
// and the next.
namespace ListFile {

inline constexpr std::string_view marker = "%";

enum class Layout {
    OneALine,   // one entry a line
    Separated,  // entries of any number of lines, with a marker line between two
};

struct Entry {
    std::string text;
    std::size_t line;  // the file's line the entry starts on, from 1
};

// A mistake in the file's layout, such as an empty line or an empty entry.
struct Fault {
    std::size_t line;
    std::string what;
};

struct Contents {
    std::vector<Entry> entries;
    std::vector<Fault> faults;
};

// The entries of a list file's text, comments left out; an empty entry is a fault, not an entry.
Contents parse(std::string_view text, Layout layout);

}  // namespace ListFile
