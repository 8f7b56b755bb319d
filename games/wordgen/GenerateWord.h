#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "../../engine/Component.h"

class Label;

// Fills every word slot with a random word of 4 to 10 characters, drawn with repeats from the
// word list of the stored language, a packaged file fetched with the scene.
class GenerateWord : public Component {
public:
    static constexpr const char* frenchFile = "Mots/liste_francais";
    static constexpr const char* englishFile = "Mots/liste_english";

    std::vector<Label*> wordText;  // set in the scene: the word labels, all filled each time
    int maxSizeOfWord = 13;        // one more than the longest length kept

    // Reads the word list of the stored language.
    void awake() override;
    // Reads the word list again if the language changed since, then fills the labels.
    void start() override;
    // Gives every label a new word: a length from 4 to 10, each as likely, then one of the
    // table's words of that length past the first. A label keeps its word when the list is
    // missing or its bucket is shorter than the table.
    void GenerateRandomWord();

    // The lines of the list read, in file order.
    const std::vector<std::string_view>& dict() const { return dict_; }
    // The words by length; empty when the list could not be read.
    const std::map<int, std::vector<std::string_view>>& words() const { return words_; }

private:
    void GetTheFile();

    const char* readPath_ = nullptr;  // the list read, or tried
    std::string file_;  // the list read, well-formed; dict_ and words_ point into it
    std::vector<std::string_view> dict_;
    std::map<int, std::vector<std::string_view>> words_;
};
