#include "GenerateWord.h"

#include "../../engine/SceneManager.h"
#include "../../engine/Utf8.h"
#include "../../engine/services/Log.h"
#include "../../engine/services/RandomSource.h"
#include "../../engine/widgets/Label.h"
#include "../../shell/Language.h"
#include "WordBuckets.h"

// The list is read and bucketed when the scene is built, ahead of its launch when it is
// built ahead; the start reads it again only if the language changed meanwhile.
void GenerateWord::awake() { GetTheFile(); }

void GenerateWord::start() {
    GetTheFile();
    GenerateRandomWord();
}

void GenerateWord::GetTheFile() {
    const char* path = Language::isEnglish(services().store) ? englishFile : frenchFile;
    if (path == readPath_) return;
    readPath_ = path;
    const std::string* file = context().scenes.file(path);
    if (!file) {
        services().log.write("File couldn't be read");
        return;
    }
    file_ = Utf8::wellFormed(*file);
    dict_ = WordBuckets::lines(file_);
    words_ = WordBuckets::sort(dict_, maxSizeOfWord);
}

void GenerateWord::GenerateRandomWord() {
    if (words_.empty()) return;
    RandomSource& random = services().random;
    for (Label* label : wordText) {
        const int length = random.range(WordBuckets::shortestDrawn, WordBuckets::longestDrawn);
        const int position = random.range(1, WordBuckets::tableSize(length) - 1);
        const auto bucket = words_.find(length);
        if (!label || bucket == words_.end() || static_cast<std::size_t>(position) >= bucket->second.size()) continue;
        label->setText(bucket->second[static_cast<std::size_t>(position)]);
    }
}
