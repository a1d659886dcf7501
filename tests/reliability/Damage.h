#pragma once

#include <cstdint>
#include <string>

namespace reliability {

// Ways to break a file, each the way it happens to real files: never written, cut off by a
// full disk or a killed copy, overwritten with garbage, replaced by another kind of file.
enum class Damage {
    Missing,      // the file is not there
    Empty,        // zero bytes
    Truncated,    // only its first half
    RandomBytes,  // as long as before, every byte random
    Zeros,        // as long as before, every byte zero
    NotXml,       // a text that no XML reader accepts
};

const char* damageName(Damage d);

// Damages `file` in place (it must exist), seeded so that a failure repeats.
void damageFile(const std::string& file, Damage d, uint64_t seed);

// Copies a folder tree as hard links where it can (fast, no extra space). Damaging a file
// of the copy must therefore replace it, never write through it: damageFile does that.
void linkTree(const std::string& from, const std::string& to);

}  // namespace reliability
