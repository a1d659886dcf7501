// Runs the plist fuzz target without libFuzzer: every corpus file as it is, then seeded
// random mutations of them (bit flips, cut and copied ranges, plist tokens, deep nesting,
// splices of two files). The same seed gives the same inputs, so a failure repeats.
//
//   plist_mutation_loop [--iterations N] [--seed S] CORPUS_DIR...
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

// Feeds byte strings to the fuzz entry point declared here, first the corpus files unchanged, then
// mutants of them. main() reads the options, loads the files in sorted order and takes them in
// turn as the starting point for a Mutator. A single random generator, seeded once, makes every
// choice, so an input depends on the seed, the corpus and all the mutations before it. Repeating a
// failure therefore means running from the start with the same arguments and files.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

namespace fs = std::filesystem;

// Applied to finished mutants; corpus files are passed on at their full length.
constexpr size_t kMaxInput = 256 * 1024;

// Tags go in singly, without their partners, so the nesting usually ends up unbalanced.
const char* const kTokens[] = {"<dict>",   "</dict>",   "<array>",  "</array>", "<key>k</key>", "<key>",  "</key>",
                               "<string>", "</string>", "<true/>",  "<false/>", "<integer>",    "<real>", "<data>",
                               "<plist>",  "</plist>",  "&amp;",    "&#x0;",    "<![CDATA[",    "]]>",    "<!--",
                               "-->",      "<?xml?>",   "\xff\xfe", "\xc3\x28", "\0",           "/>",     "<",
                               ">"};

class Mutator {
public:
    explicit Mutator(uint64_t seed) : rng_(seed) {}

    // Takes the input by value, so the corpus entry it came from stays as it was for later rounds.
    std::string mutate(std::string input, const std::vector<std::string>& corpus) {
        const int steps = static_cast<int>(pick(1, 4));
        for (int i = 0; i < steps; ++i)
            step(input, corpus);
        // Cut once after the last step, so the text may be longer in between. The cut can fall in
        // the middle of a tag.
        if (input.size() > kMaxInput) input.resize(kMaxInput);
        return input;
    }

private:
    // Both ends are included and lo must not exceed hi. A caller passing size() - 1 must rule out
    // an empty string first, as the subtraction would wrap around.
    size_t pick(size_t lo, size_t hi) { return std::uniform_int_distribution<size_t>(lo, hi)(rng_); }
    // May return size() itself, one past the last byte, so insertions can also append.
    size_t place(const std::string& s) { return pick(0, s.size()); }

    void step(std::string& s, const std::vector<std::string>& corpus) {
        switch (pick(0, 7)) {
            case 0:  // flip a bit
                if (!s.empty()) s[pick(0, s.size() - 1)] ^= static_cast<char>(1u << pick(0, 7));
                break;
            case 1: {  // cut a range
                const size_t at = place(s);
                // Limited to what is left after `at`; at the very end that is 0 and nothing is
                // cut.
                s.erase(at, pick(0, std::min<size_t>(64, s.size() - at)));
                break;
            }
            case 2: {  // copy a range elsewhere
                const size_t at = place(s);
                // substr() stops at the end of the string, so the length needs no limit of its
                // own.
                const std::string range = s.substr(at, pick(0, 128));
                s.insert(place(s), range);
                break;
            }
            case 3:  // a plist token
                s.insert(place(s), kTokens[pick(0, std::size(kTokens) - 1)]);
                break;
            case 4:  // cut off the end
                // The position is at most the current size, so this only shortens, possibly to
                // nothing.
                s.resize(place(s));
                break;
            case 5: {  // deep nesting, closed or not
                const bool dict = pick(0, 1) == 1;
                // At the full 600 levels a closed dict nest adds 600 * (18 + 7) = 15000 bytes,
                // well under the size limit.
                const size_t depth = pick(1, 600);
                std::string open, close;
                for (size_t i = 0; i < depth; ++i) {
                    open += dict ? "<dict><key>k</key>" : "<array>";
                    close += dict ? "</dict>" : "</array>";
                }
                const size_t at = place(s);
                // Half of the nests are left open, so the parser meets the end of the input or
                // unrelated text while deep inside.
                s.insert(at, open + (pick(0, 1) ? close : ""));
                break;
            }
            case 6: {  // splice with another file
                // main() stops on an empty corpus, so the upper bound cannot wrap. The choice may
                // be the file the mutant itself came from.
                const std::string& other = corpus[pick(0, corpus.size() - 1)];
                s = s.substr(0, place(s)) + other.substr(place(other));
                break;
            }
            default:  // a byte the parser treats specially
                // The literal has ten characters and index 10 is its terminating zero, so zero
                // bytes come up twice as often as the others.
                if (!s.empty()) s[pick(0, s.size() - 1)] = "<>/&;\"'=\0\xff"[pick(0, 10)];
                break;
        }
    }

    std::mt19937_64 rng_;
};

// Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string,
// which still counts as a corpus entry.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

int usage() {
    std::fprintf(stderr, "usage: plist_mutation_loop [--iterations N] [--seed S] CORPUS_DIR...\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    long iterations = 10000;
    uint64_t seed = 1;
    std::vector<fs::path> dirs;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option given last, without a value, fails this test and the next one, and so ends in
        // usage().
        if ((arg == "--iterations" || arg == "--seed") && i + 1 < argc) {
            char* end = nullptr;
            const unsigned long long n = std::strtoull(argv[++i], &end, 10);
            // Rejects a number with anything after it, such as "10x".
            if (!end || *end) return usage();
            if (arg == "--iterations")
                iterations = static_cast<long>(n);
            else
                seed = n;
        } else if (!arg.empty() && arg[0] != '-') {
            dirs.emplace_back(arg);
        } else {
            return usage();
        }
    }
    std::vector<std::string> corpus;
    for (const auto& dir : dirs) {
        // A directory that cannot be opened sets the code and yields no entries, so it is passed
        // over and the others are still read.
        std::error_code ec;
        std::vector<fs::path> files;
        // Subdirectories are not entered.
        for (const auto& entry : fs::directory_iterator(dir, ec))
            if (entry.is_regular_file()) files.push_back(entry.path());
        std::sort(files.begin(), files.end());  // the order of the directory is not repeatable
        for (const auto& file : files)
            corpus.push_back(readFile(file));
    }
    if (corpus.empty()) {
        std::fprintf(stderr, "plist_mutation_loop: no corpus files found\n");
        return 2;
    }
    for (const auto& input : corpus)
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
    Mutator mutator(seed);
    for (long i = 0; i < iterations; ++i) {
        // Goes round the corpus: with three files, iteration 4 starts from the second one.
        const std::string input = mutator.mutate(corpus[static_cast<size_t>(i) % corpus.size()], corpus);
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
    }
    // Reached only when every call has returned; the values returned are not looked at.
    std::printf("plist_mutation_loop: %zu corpus files and %ld mutations (seed %llu) read without a fault\n",
                corpus.size(), iterations, static_cast<unsigned long long>(seed));
    return 0;
}
