/*
 * Looks for words of a vote list that share a meaning, and for definitions that name another word
 * of the list. sameMeaningFaults works on lists already read, taking groups of words from a
 * SameMeaningTable and, if given one, senses from a WordNet. The WordNet constructor loads the
 * indexes; synsets then reads single data lines when they are first needed and keeps them. Missing
 * files and bad table lines are recorded as problems in the table or the WordNet, and
 * sameMeaningFaults does not pass them on.
 */
#include "SameMeaning.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "../games/vote/VoteLists.h"
#include "ListFile.h"

namespace {

// WordNet's files for each part of speech, and the letter a synset's id starts with.
struct PartOfSpeech {
    const char* file;
    // An offset is a place within one file and can occur in another file too, so the letter keeps
    // the ids of different parts of speech apart.
    char letter;
};
constexpr PartOfSpeech partsOfSpeech[] = {{"noun", 'n'}, {"verb", 'v'}, {"adj", 'a'}, {"adv", 'r'}};

std::vector<std::string> fields(std::string_view line) {
    std::vector<std::string> out;
    std::istringstream in{std::string(line)};
    for (std::string field; in >> field;) out.push_back(field);
    return out;
}

std::string lowerCase(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// A word as WordNet writes it: soft hyphens (line-break hints) left out, in lower case, words
// joined by "_".
std::string wordNetForm(std::string_view word) {
    std::string out;
    for (std::size_t i = 0; i < word.size(); ++i) {
        // The soft hyphen is the two bytes C2 AD: this step skips one and the loop's own step the
        // other. "Odds and ends" comes out as "odds_and_ends".
        if (word.substr(i, 2) == "\xC2\xAD") {
            ++i;
            continue;
        }
        out += word[i] == ' ' ? '_' : word[i];
    }
    return lowerCase(out);
}

// A text as a phrase is looked for in it: lower-case words between single blanks, with a blank
// at either end, so that " odds and ends " is found as whole words.
std::string phraseForm(std::string_view text) {
    std::string out = " ";
    for (char c : text) {
        // Bytes from 0x80 up count as letters, which keeps accented words whole. Digits,
        // punctuation and "_" become blanks, a run of them just one: "odds_and_ends, etc." gives "
        // odds and ends etc ".
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || static_cast<unsigned char>(c) >= 0x80;
        if (letter)
            out += c;
        else if (out.back() != ' ')
            out += ' ';
    }
    if (out.back() != ' ') out += ' ';
    return lowerCase(out);
}

std::string where(const ListContents& list, std::string_view name, std::size_t entry) {
    return entryPlace(list, name, entry) + ": ";
}

std::string lineOf(const ListContents& list, std::size_t entry) {
    if (entry >= list.lines.size()) return {};
    return std::string(" (line ") + std::to_string(list.lines[entry]) + ")";
}

constexpr std::string_view twoAnswers = ": a vote showing both would have two right answers";

}  // namespace

std::span<const VoteLists> voteLists() {
    static const VoteLists lists[] = {{Lists::motsFR, Lists::definitionsFR, "fr"},
                                      {Lists::motsEN, Lists::definitionsEN, "en"}};
    return lists;
}

std::string sameMeaningTablePath(std::string_view language, const std::string& folder) {
    return folder + "/same-meaning/" + std::string(language) + ".txt";
}

WordNet::WordNet(std::string folder) : folder_(std::move(folder)) {
    for (const PartOfSpeech& part : partsOfSpeech) {
        const std::string index = folder_ + "/index." + part.file, data = folder_ + "/data." + part.file;
        // The data file is opened here just to report a missing one early; synsets opens it again
        // when it needs a line.
        if (!std::ifstream(data)) problems_.push_back(data + ": WordNet is missing (scripts/install-deps.sh installs it)");
        std::ifstream in(index);
        if (!in) {
            problems_.push_back(index + ": WordNet is missing (scripts/install-deps.sh installs it)");
            continue;
        }
        // A line: lemma, part of speech, synset count, pointer count and pointers, two sense
        // counts, then the synsets' offsets. Lines of the licence start with a blank.
        for (std::string line; std::getline(in, line);) {
            if (line.empty() || line[0] == ' ') continue;
            const std::vector<std::string> f = fields(line);
            if (f.size() < 4) continue;
            const std::size_t synsets = std::stoul(f[2]), pointers = std::stoul(f[3]);
            // A line has four fields, the pointers, two counts and the offsets: with 3 pointers
            // and 2 synsets that is 11 fields, of which the last two are the offsets. A shorter
            // line is skipped.
            if (f.size() < 6 + pointers + synsets) continue;
            // A lemma found under several parts of speech gathers the ids of them all, in the
            // order of partsOfSpeech.
            std::vector<std::string>& ids = index_[f[0]];
            for (std::size_t i = f.size() - synsets; i < f.size(); ++i) ids.push_back(part.letter + f[i]);
        }
    }
}

std::vector<WordNet::Synset> WordNet::synsets(std::string_view word) {
    std::vector<Synset> senses;
    const auto found = index_.find(wordNetForm(word));
    if (found == index_.end()) return senses;
    for (const std::string& id : found->second) {
        auto known = read_.find(id);
        if (known == read_.end()) {
            // A data line: offset, file number, type, word count (hex), then each word and its
            // number, ..., and after "| " the gloss. The offset is the line's place in the file.
            Synset synset{id, {}, {}};
            // If the data line cannot be read, the synset is still kept with its id, without
            // lemmas or gloss, so words that share it can still be matched.
            for (const PartOfSpeech& part : partsOfSpeech)
                if (part.letter == id[0]) {
                    std::ifstream data(folder_ + "/data." + part.file);
                    // The digits after the letter are the line's byte offset, so the stream goes
                    // straight to it without reading the lines before.
                    data.seekg(std::stoll(id.substr(1)));
                    std::string line;
                    std::getline(data, line);
                    const std::size_t bar = line.find(" | ");
                    const std::vector<std::string> f = fields(line.substr(0, bar));
                    if (f.size() > 4) {
                        const std::size_t count = std::stoul(f[3], nullptr, 16);
                        // The words stand at fields 4, 6, 8 and so on, and a count of "0a" means
                        // ten of them. An adjective can carry a marker such as "(p)", which is cut
                        // off at the bracket.
                        for (std::size_t i = 0; i < count && 4 + 2 * i < f.size(); ++i)
                            synset.lemmas.push_back(lowerCase(f[4 + 2 * i].substr(0, f[4 + 2 * i].find('('))));
                    }
                    if (bar != std::string::npos) synset.gloss = line.substr(bar + 3);
                    while (!synset.gloss.empty() && synset.gloss.back() == ' ') synset.gloss.pop_back();
                }
            known = read_.emplace(id, std::move(synset)).first;
        }
        senses.push_back(known->second);
    }
    return senses;
}

SameMeaningTable sameMeaningTable(std::string_view text, const std::string& file) {
    SameMeaningTable table;
    table.file = file;
    const ListFile::Contents read = ListFile::parse(text, ListFile::Layout::OneALine);
    for (const ListFile::Fault& fault : read.faults)
        table.problems.push_back(file + ":" + std::to_string(fault.line) + ": " + fault.what);
    for (const ListFile::Entry& line : read.entries) {
        std::vector<std::string> group;
        bool blank = false;
        // "car | auto" gives "car" from 0 and "auto" from 6. One blank too many leaves a word with
        // a blank at an end, and the whole line is then refused while the other lines still count.
        for (std::size_t from = 0;;) {
            const std::size_t bar = line.text.find(" | ", from);
            std::string word = line.text.substr(from, bar == std::string::npos ? std::string::npos : bar - from);
            blank = blank || word.empty() || word.front() == ' ' || word.back() == ' ';
            group.push_back(std::move(word));
            if (bar == std::string::npos) break;
            from = bar + 3;
        }
        if (group.size() < 2 || blank) {
            table.problems.push_back(file + ":" + std::to_string(line.line) +
                                     ": two words or more a line, separated by \" | \"");
            continue;
        }
        // groups and lines grow together, so sameMeaningFaults can name the table line a group
        // comes from.
        table.groups.push_back(std::move(group));
        table.lines.push_back(line.line);
    }
    return table;
}

SameMeaningTable readSameMeaningTable(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        SameMeaningTable table;
        table.file = path;
        table.problems.push_back(path + ": cannot read the table of words that share a meaning");
        return table;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return sameMeaningTable(text.str(), path);
}

std::vector<std::string> sameMeaningFaults(const VoteLists& vote, const ReadLists& read, const SameMeaningTable& table,
                                           WordNet* wordNet) {
    std::vector<std::string> faults;
    const auto wordsRead = read.find(vote.words.name), definitionsRead = read.find(vote.definitions.name);
    if (wordsRead == read.end() || definitionsRead == read.end()) return faults;
    const ListContents& words = wordsRead->second;
    const ListContents& definitions = definitionsRead->second;
    const std::string_view wordsList = vote.words.name;
    const std::vector<std::string>& list = words.entries;
    auto quote = [](std::string_view word) { return std::string(1, '"').append(word) + '"'; };

    for (std::size_t g = 0; g < table.groups.size(); ++g) {
        // Here list.size() means that no member has been found yet. Later members are reported
        // against the first: a group standing at entries 3, 10 and 20 gives two faults, at 10 and
        // 20, both naming 3. A word must equal the table's exactly, case included.
        std::size_t first = list.size();
        for (std::size_t i = 0; i < list.size(); ++i) {
            bool inGroup = false;
            for (const std::string& word : table.groups[g]) inGroup = inGroup || word == list[i];
            if (!inGroup) continue;
            if (first == list.size()) {
                first = i;
                continue;
            }
            faults.push_back(where(words, wordsList, i) + quote(list[i]) + " shares a meaning with " + quote(list[first]) +
                             lineOf(words, first) + ", as " + table.file + ":" + std::to_string(table.lines[g]) + " says" +
                             std::string(twoAnswers));
        }
    }
    if (!wordNet) return faults;

    std::vector<std::vector<WordNet::Synset>> senses;
    for (const std::string& word : list) senses.push_back(wordNet->synsets(word));
    // With a below b, a pair comes up once and is reported at the later word. Two words with two
    // synsets in common give two faults, each quoting its gloss up to the first ";".
    for (std::size_t b = 0; b < list.size(); ++b)
        for (std::size_t a = 0; a < b; ++a)
            for (const WordNet::Synset& one : senses[a])
                for (const WordNet::Synset& other : senses[b])
                    if (one.id == other.id)
                        faults.push_back(where(words, wordsList, b) + quote(list[b]) + " shares a meaning with " +
                                         quote(list[a]) + lineOf(words, a) + " in WordNet (" +
                                         one.gloss.substr(0, one.gloss.find(';')) + ")" + std::string(twoAnswers));

    // The names a definition must not hold: another word of the list, and its WordNet synonyms
    // of two words or more.
    std::vector<std::vector<std::string>> names(list.size());
    for (std::size_t b = 0; b < list.size(); ++b) {
        // The word itself must come first, since the message below tells it from a synonym by
        // names[b].front(). wordNetForm takes out soft hyphens, which phraseForm would keep as
        // letters.
        names[b].push_back(phraseForm(wordNetForm(list[b])));
        for (const WordNet::Synset& synset : senses[b])
            for (const std::string& lemma : synset.lemmas) {
                // A name already held is not added again, or one definition would be reported
                // twice for it.
                const std::string name = phraseForm(lemma);
                if (lemma.find('_') != std::string::npos &&
                    std::find(names[b].begin(), names[b].end(), name) == names[b].end())
                    names[b].push_back(name);
            }
    }
    // Definition a belongs to word a by position, so the shorter of the two lists ends the loop.
    for (std::size_t a = 0; a < list.size() && a < definitions.entries.size(); ++a) {
        const std::string definition = phraseForm(definitions.entries[a]);
        for (std::size_t b = 0; b < list.size(); ++b) {
            // A definition that holds its own word is not reported here. Names keep the blank at
            // either end, so " ball " is found in " a round ball " but not in " a round balloon ".
            if (a == b) continue;
            for (const std::string& name : names[b])
                if (definition.find(name) != std::string::npos)
                    faults.push_back(where(definitions, vote.definitions.name, a) + "the definition of " +
                                     quote(list[a]) + " names \"" + name.substr(1, name.size() - 2) + "\", " +
                                     (name == names[b].front() ? "another word of the list" : "a synonym WordNet gives for " + quote(list[b])) +
                                     lineOf(words, b) + std::string(twoAnswers));
        }
    }
    return faults;
}
