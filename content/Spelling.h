#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Hunspell;

// The spell check of every text the app shows: Debian's hunspell dictionary of the language
// (French, or British English so that US spellings stand out), and the project's own list of
// words a writer chose on purpose (names, brands, puns), one a line, in
// content/spelling/<language>.txt.
class Spelling {
public:
    // language: "fr" or "en"; projectWords: the path of the project's list for it.
    Spelling(std::string_view language, const std::string& projectWords);
    ~Spelling();
    Spelling(const Spelling&) = delete;
    Spelling& operator=(const Spelling&) = delete;

    // Why the check cannot run (a dictionary or the project's list missing), or empty.
    const std::vector<std::string>& problems() const { return problems_; }
    // The words of a text that neither the dictionary nor the project's list knows, in order;
    // {placeholders} and words holding digits are left out.
    std::vector<std::string> unknownWords(std::string_view text);
    // The words checked so far, and the words of the project's list.
    std::size_t wordsChecked() const { return checked_; }
    std::size_t projectWords() const { return projectCount_; }
    // The project's list, for a fault to name.
    const std::string& projectList() const { return projectList_; }

private:
    bool known(const std::string& word);

    std::unique_ptr<Hunspell> dictionary_;
    std::vector<std::string> problems_;
    std::string projectList_;
    std::size_t checked_ = 0;
    std::size_t projectCount_ = 0;
};

// The words of a text as the spell check reads them: letters, with the apostrophes and hyphens
// between two letters ("aujourd'hui", "peut-être"); words holding a digit and {placeholders}
// are left out.
std::vector<std::string> wordsOf(std::string_view text);
