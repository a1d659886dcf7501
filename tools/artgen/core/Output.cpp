/*
 * Turns pictures, frame lists and sound samples into files under one root folder and keeps a
 * record of them for a closing JSON manifest. The writing methods make the parent folder, write
 * the file and then call add, so a write that throws leaves no entry for that file. The entries
 * are shared between threads under a mutex, while the family name stamped on them is held per
 * thread and has to be set on that thread before it writes. writeManifest sees only what was added
 * before it runs, so it belongs after the generating threads have finished.
 */
#include "core/Output.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <tuple>

#include "core/PictureFile.h"

namespace fs = std::filesystem;

namespace artgen {

namespace {

void ensureParent(const std::string& file) {
    fs::create_directories(fs::path(file).parent_path());
}

// Binary mode keeps the bytes as given. The stream is tested after the write, so a file that could
// not be opened also ends in the exception.
void writeFile(const std::string& file, const std::string& bytes) {
    ensureParent(file);
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + file);
}

// Quotes stay as they are, so the result fits element text but not attribute values.
std::string xmlEscape(const std::string& s) {
    std::string r;
    for (char c : s) {
        if (c == '&')
            r += "&amp;";
        else if (c == '<')
            r += "&lt;";
        else if (c == '>')
            r += "&gt;";
        else
            r += c;
    }
    return r;
}

std::string plistHeader() {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n";
}

// Path of `target` relative to the folder of `from` (both asset paths).
std::string relativeTo(const std::string& from, const std::string& target) {
    // Works on the text of the paths alone, so neither file has to exist yet: from "a/b.plist" to
    // "a/tex/c.png" gives "tex/c.png".
    return fs::path(target).lexically_relative(fs::path(from).parent_path()).generic_string();
}

}  // namespace

std::string Output::fullPath(const std::string& assetPath) const {
    return root_ + "/" + assetPath;
}

namespace {
// One value per thread, so families running side by side do not stamp each other's entries. Only
// the pointer is kept, so the name must outlive its use here.
thread_local const char* currentFamily = "";
}

void setCurrentFamily(const char* name) {
    currentFamily = name;
}

void Output::add(ManifestEntry entry) {
    // Replaces whatever family the caller filled in. It needs no lock, since both the entry and
    // the name belong to this thread.
    entry.family = currentFamily;
    std::lock_guard<std::mutex> lock(mutex_);
    entries_.push_back(std::move(entry));
}

void Output::png(const std::string& assetPath, const Image& image) {
    const std::string file = fullPath(assetPath);
    ensureParent(file);
    writePicture(image.surface(), file);
    add({assetPath, "image", image.width(), image.height(), 0, "", ""});
}

void Output::sheet(const std::string& plistPath, const std::string& texturePath, const std::vector<Frame>& frames) {
    // Shelf packing in the given order, 2-pixel gutters so filtering never bleeds.
    const int gutter = 2;
    int maxW = 0;
    long area = 0;
    for (const auto& f : frames) {
        maxW = std::max(maxW, f.image->width());
        // The gutter is counted for both directions, and the product is widened to long so large
        // sheets do not overflow int.
        area += static_cast<long>(f.image->width() + gutter) * (f.image->height() + gutter);
    }
    // Starts at the widest frame plus gutter, at least 64, and doubles until a square of that
    // width would hold the area or the width reaches 4096. Three 100 x 50 frames have an area of 3
    // * 102 * 52 = 15912, so 102 doubles once to 204.
    int sheetW = std::max(maxW + gutter, 64);
    while (static_cast<long>(sheetW) * sheetW < area && sheetW < 4096)
        sheetW *= 2;
    sheetW = std::max(sheetW, maxW + gutter);

    struct Placed {
        int x, y;
    };
    std::vector<Placed> placed;
    int x = 0, y = 0, rowH = 0;
    for (const auto& f : frames) {
        // The gutter is left out of this test, so a frame may end exactly at the right edge. With
        // three 100 x 50 frames on a width of 204, the second ends at 202 and the third opens a
        // new shelf at y = 52.
        if (x + f.image->width() > sheetW) {
            x = 0;
            y += rowH + gutter;
            rowH = 0;
        }
        placed.push_back({x, y});
        x += f.image->width() + gutter;
        rowH = std::max(rowH, f.image->height());
    }
    // The last shelf needs no gutter below it. Without frames this is 0, and the texture is still
    // made one pixel high.
    const int sheetH = y + rowH;
    Image tex(sheetW, std::max(sheetH, 1));
    for (size_t i = 0; i < frames.size(); ++i)
        tex.paste(*frames[i].image, placed[i].x, placed[i].y);
    {
        const std::string file = fullPath(texturePath);
        ensureParent(file);
        writePicture(tex.surface(), file);
        add({texturePath, "image", tex.width(), tex.height(), 0, "sheet texture of " + plistPath, ""});
    }

    std::ostringstream p;
    p << plistHeader() << "<dict>\n  <key>frames</key>\n  <dict>\n";
    for (size_t i = 0; i < frames.size(); ++i) {
        // Frames are packed untrimmed and unrotated, hence the zero offset and a source size equal
        // to the frame size. placed runs parallel to frames, so the same index serves both.
        const int w = frames[i].image->width(), h = frames[i].image->height();
        p << "    <key>" << xmlEscape(frames[i].name) << "</key>\n    <dict>\n"
          << "      <key>frame</key><string>{{" << placed[i].x << "," << placed[i].y << "},{" << w << "," << h
          << "}}</string>\n"
          << "      <key>offset</key><string>{0,0}</string>\n"
          << "      <key>rotated</key><false/>\n"
          << "      <key>sourceColorRect</key><string>{{0,0},{" << w << "," << h << "}}</string>\n"
          << "      <key>sourceSize</key><string>{" << w << "," << h << "}</string>\n"
          << "    </dict>\n";
        // A frame is recorded under its bare name, with the plist as detail to tell apart equal
        // names in different sheets.
        add({frames[i].name, "frame", w, h, 0, plistPath, ""});
    }
    p << "  </dict>\n  <key>metadata</key>\n  <dict>\n"
      << "    <key>format</key><integer>2</integer>\n"
      << "    <key>realTextureFileName</key><string>" << xmlEscape(relativeTo(plistPath, texturePath)) << "</string>\n"
      << "    <key>size</key><string>{" << sheetW << "," << sheetH << "}</string>\n"
      << "    <key>textureFileName</key><string>" << xmlEscape(relativeTo(plistPath, texturePath)) << "</string>\n"
      << "  </dict>\n</dict>\n</plist>\n";
    writeFile(fullPath(plistPath), p.str());
    add({plistPath, "sheet", sheetW, sheetH, 0, std::to_string(frames.size()) + " frames", ""});
}

void Output::particle(const std::string& plistPath, const std::vector<std::pair<std::string, std::string>>& keys,
                      const std::string& texturePath, const Image& texture) {
    // Writes the texture and gives it an "image" entry of its own, besides the "particle" entry
    // added at the end.
    png(texturePath, texture);
    std::ostringstream p;
    p << plistHeader() << "<dict>\n";
    for (const auto& [k, v] : keys) {
        p << "  <key>" << xmlEscape(k) << "</key>";
        // The characters decide the type: "12" becomes an integer, "-0.5" and "1e-3" become reals,
        // and an empty value or one with other characters becomes a string.
        const bool integer = !v.empty() && v.find_first_not_of("-0123456789") == std::string::npos;
        const bool real = !integer && !v.empty() && v.find_first_not_of("-0123456789.e") == std::string::npos;
        if (integer)
            p << "<integer>" << v << "</integer>\n";
        else if (real)
            p << "<real>" << v << "</real>\n";
        else
            p << "<string>" << xmlEscape(v) << "</string>\n";
    }
    p << "  <key>textureFileName</key><string>" << xmlEscape(relativeTo(plistPath, texturePath)) << "</string>\n";
    p << "</dict>\n</plist>\n";
    writeFile(fullPath(plistPath), p.str());
    add({plistPath, "particle", texture.width(), texture.height(), 0, texturePath, ""});
}

void Output::sound(const std::string& assetPath, const std::vector<float>& samples, int rate) {
    const std::string file = fullPath(assetPath);
    std::vector<short> pcm(samples.size());
    // Clamping comes before the cast because a float outside the range of short has no defined
    // conversion. 1.0 gives 32767, -1.0 gives -32767 and 0.5 gives 16383.
    for (size_t i = 0; i < samples.size(); ++i)
        pcm[i] = static_cast<short>(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f);
    std::string bytes;
    // The length test keeps the subtraction from wrapping on short names. Any other ending takes
    // the WAV branch.
    const bool mp3 = assetPath.size() > 4 && assetPath.substr(assetPath.size() - 4) == ".mp3";
    if (mp3) {
        lame_global_flags* gf = lame_init();
        lame_set_in_samplerate(gf, rate);
        lame_set_out_samplerate(gf, rate);
        lame_set_num_channels(gf, 1);
        lame_set_mode(gf, MONO);
        lame_set_VBR(gf, vbr_off);
        // Every sound is one channel: 96 kbit/s for one channel is what 192 is for two, past
        // what these mixes need, and a third smaller to download in the browser.
        lame_set_brate(gf, 96);
        lame_set_quality(gf, 2);
        lame_set_write_id3tag_automatic(gf, 0);
        // The Info tag carries the encoder delay and padding, so gapless decoders (mpg123,
        // which SDL_mixer uses) trim them and the music loops join without a gap.
        lame_set_bWriteVbrTag(gf, 1);
        if (lame_init_params(gf) < 0) throw std::runtime_error("LAME init failed for " + assetPath);
        // Sized for LAME's worst case for one encode call, plus room for the flush, which writes
        // behind the n bytes already there.
        std::vector<unsigned char> buf(static_cast<size_t>(1.25 * pcm.size() + 7200 + 8192));
        int n = lame_encode_buffer(gf, pcm.data(), pcm.data(), static_cast<int>(pcm.size()), buf.data(),
                                   static_cast<int>(buf.size()));
        if (n < 0) throw std::runtime_error("LAME encode failed for " + assetPath);
        int m = lame_encode_flush(gf, buf.data() + n, static_cast<int>(buf.size()) - n);
        bytes.assign(reinterpret_cast<char*>(buf.data()), static_cast<size_t>(n) + static_cast<size_t>(std::max(m, 0)));
        // The stream starts with a frame reserved for the tag; fill it in now the totals are known.
        std::vector<unsigned char> tag(2880);
        const size_t tagSize = lame_get_lametag_frame(gf, tag.data(), tag.size());
        // The tag overwrites the reserved bytes instead of being inserted, so the stream keeps its
        // length. It has to be fetched before lame_close frees the encoder.
        if (tagSize > 0 && tagSize <= bytes.size()) std::copy_n(tag.data(), tagSize, bytes.begin());
        lame_close(gf);
    } else {
        // Both helpers append the low byte first, as RIFF requires, whatever the byte order of the
        // machine.
        auto u32 = [&](uint32_t v) {
            for (int i = 0; i < 4; ++i)
                bytes.push_back(static_cast<char>((v >> (8 * i)) & 255));
        };
        auto u16 = [&](uint16_t v) {
            bytes.push_back(static_cast<char>(v & 255));
            bytes.push_back(static_cast<char>(v >> 8));
        };
        const uint32_t dataBytes = static_cast<uint32_t>(pcm.size() * 2);
        bytes += "RIFF";
        // The RIFF size leaves out its own 8-byte header: 4 for "WAVE", 24 for the format chunk
        // and 8 for the data header make 36. 100 samples give 200 data bytes and a size of 236.
        u32(36 + dataBytes);
        bytes += "WAVEfmt ";
        u32(16);
        u16(1);
        u16(1);
        // One channel of 16-bit samples takes 2 bytes per sample, so 44100 Hz means 88200 bytes
        // per second.
        u32(static_cast<uint32_t>(rate));
        u32(static_cast<uint32_t>(rate * 2));
        u16(2);
        u16(16);
        bytes += "data";
        u32(dataBytes);
        // Samples are copied as they lie in memory, which matches the format on a little-endian
        // machine.
        bytes.append(reinterpret_cast<const char*>(pcm.data()), dataBytes);
    }
    writeFile(file, bytes);
    // The length comes from the input samples, not from the encoded stream: 22050 samples at 44100
    // Hz are 0.5 seconds.
    add({assetPath, "sound", 0, 0, static_cast<double>(samples.size()) / rate, mp3 ? "mp3" : "wav", ""});
}

void Output::copyFile(const std::string& sourceFile, const std::string& assetPath, const std::string& kind) {
    const std::string file = fullPath(assetPath);
    ensureParent(file);
    // Overwriting lets a repeated run replace its earlier copy; a failed copy throws before the
    // entry is added.
    fs::copy_file(sourceFile, file, fs::copy_options::overwrite_existing);
    add({assetPath, kind, 0, 0, 0, sourceFile, ""});
}

// Returns a copy made under the lock, so the caller can walk it while other threads go on adding.
std::vector<ManifestEntry> Output::entries() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return entries_;
}

void Output::writeManifest() const {
    std::lock_guard<std::mutex> lock(mutex_);
    // Entries arrive in whatever order the threads ran, so a copy is sorted by kind, then path,
    // then detail to give the same manifest every run. The lock is held until the file is written,
    // so nothing called from here may call add.
    std::vector<ManifestEntry> sorted = entries_;
    std::sort(sorted.begin(), sorted.end(), [](const ManifestEntry& a, const ManifestEntry& b) {
        return std::tie(a.kind, a.path, a.detail) < std::tie(b.kind, b.path, b.detail);
    });
    nlohmann::ordered_json j = nlohmann::ordered_json::array();
    for (const auto& e : sorted) {
        nlohmann::ordered_json o;
        o["path"] = e.path;
        o["kind"] = e.kind;
        // Zero means the value does not apply, so sounds get no width or height and pictures no
        // seconds.
        if (e.width || e.height) {
            o["width"] = e.width;
            o["height"] = e.height;
        }
        // Rounds to milliseconds: 1.23456 becomes 1.235.
        if (e.seconds > 0) o["seconds"] = std::round(e.seconds * 1000) / 1000;
        if (!e.detail.empty()) o["detail"] = e.detail;
        if (!e.family.empty()) o["family"] = e.family;
        j.push_back(o);
    }
    writeFile(fullPath("manifest.json"), j.dump(1) + "\n");
}

FamilyRegistration::FamilyRegistration(const char* name, FamilyFn fn) {
    families().push_back({name, fn});
}

// The list is built on the first call, so registrations made by static objects find it ready
// whichever source file is initialised first. It has no lock, so registration must be over before
// threads read it.
std::vector<Family>& families() {
    static std::vector<Family> list;
    return list;
}

}  // namespace artgen
