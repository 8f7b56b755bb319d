#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../games/wordgen/GenerateWord.h"

// Game 4's word lists against every list of words a group must never be asked to act out: the
// project's own (tools/wordlists/unsuitable-LANG.txt, with its "stem*" families), naughty-words,
// french-badwords-list, and cuss's ratings (2 always, 1 unless tools/wordlists/innocent-LANG.txt
// keeps the word). tools/make_wordlists.mjs leaves out the same words; this test stops a rebuild,
// or a hand edit, from bringing one back.
namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string source(const std::string& path) { return std::string(TDT_SOURCE_DIR) + "/" + path; }

std::string lowerAscii(std::string word) {
    for (char& c : word)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return word;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The words a list keeps out, and which list says so.
class Unsuitable {
public:
    // One of the project's lists: a word a line, "#" comments, "stem*" for a family.
    void addOwn(const std::string& text, const std::string& list) {
        for (std::string line : linesOf(text)) {
            while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
            if (line.empty() || line[0] == '#') continue;
            if (line.back() == '*') stems_.emplace_back(line.substr(0, line.size() - 1), list);
            else words_.emplace(line, list);
        }
    }
    void addInnocent(const std::string& text) {
        for (const std::string& line : linesOf(text))
            if (!line.empty() && line[0] != '#') innocent_.insert(line);
    }
    // A JSON array of strings, one a line, as naughty-words writes it.
    void addJsonArray(const std::string& text, const std::string& list) {
        static const std::regex entry(R"(^\s*\"(.*)\",?\s*$)");
        for (const std::string& line : linesOf(text))
            if (std::smatch m; std::regex_match(line, m, entry)) words_.emplace(lowerAscii(m[1]), list);
    }
    void addLines(const std::string& text, const std::string& list) {
        for (const std::string& line : linesOf(text))
            if (!line.empty()) words_.emplace(lowerAscii(line), list);
    }
    // cuss's module: `  word: 2,` or `  'two words': 1,`.
    void addRatings(const std::string& text, const std::string& list) {
        static const std::regex entry(R"(^\s*(?:'([^']*)'|\"([^\"]*)\"|([^\s:'\"]+)):\s*([0-2]),?\s*$)");
        for (const std::string& line : linesOf(text)) {
            std::smatch m;
            if (!std::regex_match(line, m, entry)) continue;
            const std::string word = lowerAscii(m[1].matched ? m[1] : m[2].matched ? m[2] : m[3]);
            const int rating = std::stoi(m[4]);
            if (rating == 2 || (rating == 1 && !innocent_.count(word))) words_.emplace(word, list);
        }
    }
    std::size_t size() const { return words_.size() + stems_.size(); }
    // The list that keeps the word out, or "" if none does.
    std::string reason(const std::string& word) const {
        if (const auto found = words_.find(word); found != words_.end()) return found->second;
        for (const auto& [stem, list] : stems_)
            if (word.compare(0, stem.size(), stem) == 0) return list + " (" + stem + "*)";
        return "";
    }

private:
    std::map<std::string, std::string> words_;
    std::vector<std::pair<std::string, std::string>> stems_;
    std::set<std::string> innocent_;
};

// Every list the project reads for one language; a missing npm list fails, naming it.
Unsuitable listsFor(const std::string& language) {
    Unsuitable lists;
    lists.addOwn(readFile(source("tools/wordlists/unsuitable-" + language + ".txt")), "unsuitable-" + language + ".txt");
    lists.addInnocent(readFile(source("tools/wordlists/innocent-" + language + ".txt")));
    struct Npm {
        std::string path, list;
        void (Unsuitable::*add)(const std::string&, const std::string&);
    };
    std::vector<Npm> npm{{"naughty-words/" + language + ".json", "naughty-words", &Unsuitable::addJsonArray},
                         {language == "fr" ? "cuss/fr.js" : "cuss/index.js", "cuss", &Unsuitable::addRatings}};
    if (language == "fr") npm.push_back({"french-badwords-list/list.txt", "french-badwords-list", &Unsuitable::addLines});
    for (const Npm& list : npm) {
        const std::string text = readFile(source("node_modules/" + list.path));
        EXPECT_FALSE(text.empty()) << "node_modules/" << list.path << " is missing: run scripts/install-deps.sh";
        (lists.*list.add)(text, list.list);
    }
    return lists;
}

}  // namespace

TEST(WordLists, TheUnsuitableListsReadAsTheToolReadsThem) {
    Unsuitable lists;
    lists.addInnocent("# kept\nchat\n");
    lists.addOwn("# families and words\npédophil*\nviol\n", "own");
    lists.addJsonArray("[\n  \"Bordel\",\n  \"chier\"\n]\n", "naughty");
    lists.addRatings("export const cuss = {\n  BLC: 2,\n  'aller aux putes': 2,\n  chat: 1,\n  bite: 1,\n  faire: 0\n}\n", "cuss");
    struct Case {
        const char* word;
        const char* reason;
    };
    for (const Case& c : {Case{"pédophile", "own (pédophil*)"}, Case{"viol", "own"}, Case{"violon", ""},
                          Case{"bordel", "naughty"}, Case{"blc", "cuss"}, Case{"aller aux putes", "cuss"},
                          Case{"bite", "cuss"}, Case{"chat", ""}, Case{"faire", ""}})
        EXPECT_EQ(lists.reason(c.word), c.reason) << c.word;
}

TEST(WordLists, NoUnsuitableWord) {
    for (const auto& [path, language] : {std::pair{GenerateWord::frenchFile, "fr"}, std::pair{GenerateWord::englishFile, "en"}}) {
        const Unsuitable lists = listsFor(language);
        ASSERT_GT(lists.size(), 0u) << language;
        const auto words = linesOf(readFile(source(path)));
        ASSERT_FALSE(words.empty()) << path;
        for (std::size_t line = 0; line < words.size(); ++line)
            if (const std::string reason = lists.reason(words[line]); !reason.empty())
                ADD_FAILURE() << path << ":" << line + 1 << ": \"" << words[line] << "\" is kept out by " << reason;
    }
}
