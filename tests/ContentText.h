#pragma once
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// Reads the content's text files in the source tree, one entry a line.
namespace ContentText {
inline std::string path(const std::string& relative) { return std::string(TDT_SOURCE_DIR) + "/" + relative; }

// The lines of the file (no final empty line); empty if it cannot be read.
inline std::vector<std::string> lines(const std::string& relative) {
    std::ifstream in(path(relative));
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}
}  // namespace ContentText
