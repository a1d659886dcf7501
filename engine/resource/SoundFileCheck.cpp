/*
 * Reads a sound file whole into memory and compares the length its own headers promise with the
 * bytes present. The first twelve bytes choose the path: a RIFF/WAVE file is judged by its
 * header's size field, anything else is walked as MP3 frames. Both paths yield either a "cut
 * short" message or nothing. Data that matches neither format falls through the MP3 walk at once
 * and yields nothing.
 */
#include "engine/resource/SoundFileCheck.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

namespace engine {

namespace {

using Bytes = std::vector<unsigned char>;

// Does no bounds check: the caller must make sure that four bytes exist at `at`.
std::uint32_t bigEndian(const Bytes& b, size_t at) {
    return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) |
           b[at + 3];
}

std::uint32_t littleEndian(const Bytes& b, size_t at) {
    return (std::uint32_t{b[at + 3]} << 24) | (std::uint32_t{b[at + 2]} << 16) | (std::uint32_t{b[at + 1]} << 8) |
           b[at];
}

std::string cutShort(size_t has, size_t needs) {
    return "cut short (" + std::to_string(has) + " of " + std::to_string(needs) + " bytes)";
}

// The RIFF header says how long the whole file is.
std::optional<std::string> waveDamage(const Bytes& b) {
    // The size field leaves out the eight bytes before its content: a field of 36 means a file of
    // 44 bytes. Extra bytes after that are accepted.
    const size_t declared = size_t{littleEndian(b, 4)} + 8;
    if (b.size() < declared) return cutShort(b.size(), declared);
    return std::nullopt;
}

// One MPEG audio layer III frame header: its length in bytes, or 0 when it is not one.
size_t frameLength(const Bytes& b, size_t at) {
    if (at + 4 > b.size() || b[at] != 0xFF || (b[at + 1] & 0xE0) != 0xE0) return 0;
    const int version = (b[at + 1] >> 3) & 3;  // 3: MPEG 1, 2: MPEG 2, 0: MPEG 2.5
    const int layer = (b[at + 1] >> 1) & 3;    // 1: layer III
    const int bitrateIndex = b[at + 2] >> 4, rateIndex = (b[at + 2] >> 2) & 3, padding = (b[at + 2] >> 1) & 1;
    // Besides rejecting non-frames, this keeps both indexes inside the tables below: rate index 3
    // would read past kMpeg1Rates.
    if (version == 1 || layer != 1 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3) return 0;
    static constexpr int kMpeg1Kbps[] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
    static constexpr int kMpeg2Kbps[] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
    static constexpr int kMpeg1Rates[] = {44100, 48000, 32000};
    const bool mpeg1 = version == 3;
    const int kbps = mpeg1 ? kMpeg1Kbps[bitrateIndex] : kMpeg2Kbps[bitrateIndex];
    const int rate = kMpeg1Rates[rateIndex] / (mpeg1 ? 1 : version == 2 ? 2 : 4);
    // Integer division drops the fraction: MPEG 1 at 128 kbps and 44100 Hz gives 417 bytes, or 418
    // with padding.
    const int length = (mpeg1 ? 144000 : 72000) * kbps / rate + padding;  // at most 4,609 bytes
    return static_cast<size_t>(length);
}

// Walks the frames: the last one must end within the file. A LAME or Xing header in the
// first frame also says how long the whole stream is.
std::optional<std::string> mp3Damage(const Bytes& b) {
    size_t at = 0;
    if (b.size() >= 10 && b[0] == 'I' && b[1] == 'D' && b[2] == '3') {
        // The ID3 tag size holds seven bits per byte and excludes the ten-byte header: 0, 0, 2, 1
        // means 257, so audio starts at 267.
        at = 10 +
             ((size_t{b[6]} & 0x7F) << 21 | (size_t{b[7]} & 0x7F) << 14 | (size_t{b[8]} & 0x7F) << 7 | (b[9] & 0x7F));
        if ((b[5] & 0x10) != 0) at += 10;  // a footer
        if (at > b.size()) return cutShort(b.size(), at);
    }
    const size_t start = at;
    if (frameLength(b, at) != 0) {
        const bool mpeg1 = ((b[at + 1] >> 3) & 3) == 3, mono = (b[at + 3] >> 6) == 3;
        // The tag follows the four header bytes and the side information, whose size depends on
        // version and channels: 36 bytes in for MPEG 1 stereo.
        const size_t tag = at + 4 + (mpeg1 ? (mono ? 17 : 32) : (mono ? 9 : 17));
        if (tag + 16 <= b.size() && (std::equal(b.begin() + tag, b.begin() + tag + 4, "Xing") ||
                                     std::equal(b.begin() + tag, b.begin() + tag + 4, "Info"))) {
            const std::uint32_t flags = bigEndian(b, tag + 4);
            // The byte count comes after the frame count, which takes four bytes only when flag 1
            // is set.
            const size_t bytesAt = tag + 8 + ((flags & 1) != 0 ? 4 : 0);
            if ((flags & 2) != 0 && bytesAt + 4 <= b.size()) {
                const size_t declared = start + bigEndian(b, bytesAt);
                if (b.size() < declared) return cutShort(b.size(), declared);
            }
        }
    }
    // Stops at the first position without a frame header, so a trailing tag or the exact end of
    // the file is no damage.
    while (const size_t length = frameLength(b, at)) {
        if (at + length > b.size()) return cutShort(b.size(), at + length);
        at += length;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> soundFileDamage(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened is not reported as damaged.
    if (!in) return std::nullopt;
    const Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() >= 12 && std::equal(bytes.begin(), bytes.begin() + 4, "RIFF") &&
        std::equal(bytes.begin() + 8, bytes.begin() + 12, "WAVE")) {
        return waveDamage(bytes);
    }
    return mp3Damage(bytes);
}

}  // namespace engine
