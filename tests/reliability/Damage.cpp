/*
 * Breaks one file in a chosen way and clones folder trees so that a clone can be broken without
 * touching its source. A file is read whole into memory, unlinked, then written back under the
 * same name as a new file. That order lets a cloned tree share its data with the source through
 * hard links.
 */
#include "Damage.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <vector>

namespace reliability {

namespace fs = std::filesystem;

const char* damageName(Damage d) {
    switch (d) {
        case Damage::Missing:
            return "missing";
        case Damage::Empty:
            return "empty";
        case Damage::Truncated:
            return "truncated";
        case Damage::RandomBytes:
            return "random bytes";
        case Damage::Zeros:
            return "zeros";
        case Damage::NotXml:
            return "not XML";
    }
    return "?";
}

void damageFile(const std::string& file, Damage d, uint64_t seed) {
    std::vector<char> bytes;
    {
        std::ifstream in(file, std::ios::binary);
        if (!in) throw std::runtime_error("cannot read '" + file + "' to damage it");
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Unlink first: the file may be a hard link to the generated original.
    fs::remove(file);
    if (d == Damage::Missing) return;

    std::mt19937_64 rng(seed);
    switch (d) {
        case Damage::Empty:
            bytes.clear();
            break;
        case Damage::Truncated:
            // Rounds down: 7 bytes leave 3, and a file of one byte becomes empty.
            bytes.resize(bytes.size() / 2);
            break;
        case Damage::RandomBytes:
            // One draw per byte, keeping its low 8 bits, so the same seed and length give the same
            // bytes.
            for (char& b : bytes)
                b = static_cast<char>(rng() & 0xff);
            break;
        case Damage::Zeros:
            std::fill(bytes.begin(), bytes.end(), '\0');
            break;
        case Damage::NotXml: {
            const std::string text = "{ \"frames\": this is not a property list <dict><key>frames";
            bytes.assign(text.begin(), text.end());
            break;
        }
        case Damage::Missing:
            break;
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void linkTree(const std::string& from, const std::string& to) {
    std::error_code ec;
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::create_hard_links, ec);
    if (ec) {
        // The failed attempt may have left part of the tree behind, and a plain copy refuses files
        // that exist. Start over with real copies; an error here throws.
        fs::remove_all(to);
        fs::copy(from, to, fs::copy_options::recursive);
    }
}

}  // namespace reliability
