#pragma once

#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "core/Image.h"

namespace artgen {

struct ManifestEntry {
    std::string path;
    std::string kind;  // "image", "sheet", "frame", "particle", "sound", "font"
    int width = 0, height = 0;
    double seconds = 0;
    std::string detail;  // e.g. the sheet a frame belongs to
    std::string family;  // filled in by Output::add from the running family
};

// Writes assets under the asset root and records each in the manifest. Thread-safe:
// families run in parallel. Output is deterministic: the same bytes every run.
class Output {
public:
    explicit Output(std::string root) : root_(std::move(root)) {}
    const std::string& root() const { return root_; }

    // "playing scene/oven/oven.png" -> file under the root (folders are made).
    void png(const std::string& assetPath, const Image& image);

    struct Frame {
        std::string name;  // e.g. "cap1.png"
        const Image* image;
    };
    // Packs frames into one texture (shelf packing, no rotation) next to the plist and
    // writes a texture-packer plist (format 2) naming it.
    void sheet(const std::string& plistPath, const std::string& texturePath, const std::vector<Frame>& frames);

    // Writes a particle-designer plist from key/value pairs (values already formatted:
    // numbers as "<real>"/"<integer>" are chosen by the value's form) and its texture.
    void particle(const std::string& plistPath, const std::vector<std::pair<std::string, std::string>>& keys,
                  const std::string& texturePath, const Image& texture);

    // Mono float samples in -1..1 at `rate` Hz. ".mp3" is encoded with LAME (CBR, fixed
    // settings), ".wav" is 16-bit PCM.
    void sound(const std::string& assetPath, const std::vector<float>& samples, int rate = 44100);
    void copyFile(const std::string& sourceFile, const std::string& assetPath, const std::string& kind);

    void add(ManifestEntry entry);
    void writeManifest() const;  // "manifest.json" at the root, sorted by path
    std::vector<ManifestEntry> entries() const;

    std::string fullPath(const std::string& assetPath) const;

private:
    std::string root_;
    mutable std::mutex mutex_;
    std::vector<ManifestEntry> entries_;
};

// One family of assets (kitchen stations, customers, ...). Families register themselves
// with ARTGEN_FAMILY and are run in parallel by main.
using FamilyFn = void (*)(Output&);
struct FamilyRegistration {
    FamilyRegistration(const char* name, FamilyFn fn);
};
struct Family {
    const char* name;
    FamilyFn fn;
};
std::vector<Family>& families();
// The family the calling thread is generating (for the manifest and contact sheets).
void setCurrentFamily(const char* name);

#define ARTGEN_FAMILY(name, fn) static ::artgen::FamilyRegistration artgen_family_##fn(name, fn)

}  // namespace artgen
