// Reads and buckets each word list as game 4 does when its scene starts (the file made
// well-formed, split into lines, sorted by length), and prints the median time of 31 runs
// and the number of words of each length:
//
//   build/native/tools/wordlist_benchmark Mots/liste_francais Mots/liste_english
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Utf8.h"
#include "games/wordgen/WordBuckets.h"

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        const std::string file = text.str();
        std::vector<double> runs;
        std::size_t kept = 0;
        for (int run = 0; run < 31; ++run) {
            const auto start = std::chrono::steady_clock::now();
            const std::string wellFormed = Utf8::wellFormed(file);
            const auto words = WordBuckets::sort(WordBuckets::lines(wellFormed), 13);
            runs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            kept = 0;
            for (const auto& [length, bucket] : words) kept += bucket.size();
            if (run == 0) {
                std::printf("%s: %zu bytes;", argv[i], file.size());
                for (const auto& [length, bucket] : words)
                    if (!bucket.empty()) std::printf(" %d:%zu", length, bucket.size());
                std::printf("\n");
            }
        }
        std::sort(runs.begin(), runs.end());
        std::printf("  read and bucketed %zu words: median %.2f ms (min %.2f, max %.2f)\n", kept, runs[runs.size() / 2],
                    runs.front(), runs.back());
    }
    return 0;
}
