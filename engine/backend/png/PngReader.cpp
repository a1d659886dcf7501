/*
 * Turns a PNG file into 32-bit pixels written to memory the caller provides. readPng opens the
 * file, checks the signature and owns the libpng structures, while decode registers the
 * conversions, asks the callback for memory once the size is known, and reads the rows. A failure
 * inside libpng goes through onError, which leaves its text in the shared ReadContext and jumps
 * back into decode, so all cleanup stays in readPng. readPngPixels runs the same path with a
 * vector as the target.
 */
#include "engine/backend/png/PngReader.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace engine {

namespace {

// The largest side taken; larger files are refused before anything is allocated.
constexpr png_uint_32 kMaxSide = 16384;

// What libpng's callbacks share with the decoding function. Plain data only: libpng
// reports errors by longjmp, which must not skip a destructor.
struct ReadContext {
    std::FILE* file = nullptr;
    char message[400] = {0};
    char warning[160] = {0};  // the first, which often says why an error followed
};

void onError(png_structp png, png_const_charp message) {
    auto* context = static_cast<ReadContext*>(png_get_error_ptr(png));
    if (context->message[0] == '\0') {
        if (context->warning[0] != '\0')
            std::snprintf(context->message, sizeof context->message, "%s (%s)", message, context->warning);
        else
            std::snprintf(context->message, sizeof context->message, "%s", message);
    }
    // An error handler must not return to libpng; this jump resumes at the setjmp in decode, which
    // then returns false.
    png_longjmp(png, 1);
}

void onWarning(png_structp png, png_const_charp message) {
    auto* context = static_cast<ReadContext*>(png_get_error_ptr(png));
    if (context->warning[0] == '\0') std::snprintf(context->warning, sizeof context->warning, "%s", message);
}

void readBytes(png_structp png, png_bytep data, size_t length) {
    auto* context = static_cast<ReadContext*>(png_get_io_ptr(png));
    // png_error does not return, so libpng never goes on with a partly filled buffer.
    if (std::fread(data, 1, length, context->file) != length) png_error(png, "the file ends early");
}

// The pixel layout of SDL's ARGB8888: B, G, R, A in memory on a little-endian machine,
// A, R, G, B on a big-endian one.
void setArgbWords(png_structp png, bool hasAlpha) {
    // The value 1 is stored as bytes 1, 0 on a little-endian machine and 0, 1 on a big-endian one,
    // so a zero first byte means big-endian.
    const bool bigEndian = [] {
        const uint16_t probe = 1;
        uint8_t first = 0;
        std::memcpy(&first, &probe, 1);
        return first == 0;
    }();
    if (bigEndian) {
        if (hasAlpha)
            png_set_swap_alpha(png);
        else
            png_set_filler(png, 0xff, PNG_FILLER_BEFORE);
    } else {
        // R, G, B becomes B, G, R, and a file without alpha gets 0xff as its fourth byte, which
        // reads as an opaque word.
        png_set_bgr(png);
        if (!hasAlpha) png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    }
}

bool rowOpaque(const uint8_t* row, int width) {
    for (int x = 0; x < width; ++x) {
        uint32_t word = 0;
        std::memcpy(&word, row + static_cast<size_t>(x) * 4, 4);
        // Read as a native word, alpha is the top byte on either byte order: 0xff102030 passes,
        // 0x80102030 ends the scan.
        if ((word >> 24) != 0xff) return false;
    }
    return true;
}

// The decoding between setjmp and the end: only plain locals live here.
bool decode(png_structp png, png_infop info, ReadContext& context, const PngRowsFor& rowsFor, bool& opaque,
            std::string& error) {
    // Returns zero when first called and nonzero when onError jumps here. It has to precede the
    // libpng calls below, since each may report an error through that jump.
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, &context, readBytes);
    // readPng has already consumed the eight signature bytes, so libpng must start at the first
    // chunk.
    png_set_sig_bytes(png, 8);
    // Must be set before png_read_info, which checks the header against these limits: a width of
    // 16385 is an error.
    png_set_user_limits(png, kMaxSide, kMaxSide);
    png_read_info(png, info);

    const int colourType = png_get_color_type(png, info);
    const bool hasTransparency = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    const bool hasAlpha = (colourType & PNG_COLOR_MASK_ALPHA) != 0 || hasTransparency;
    // These calls only register conversions; png_read_update_info then applies them to the row
    // layout that libpng reports. Together they bring every colour type to 8-bit channels, four
    // per pixel.
    png_set_strip_16(png);
    png_set_packing(png);
    if (colourType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colourType == PNG_COLOR_TYPE_GRAY && png_get_bit_depth(png, info) < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (hasTransparency) png_set_tRNS_to_alpha(png);
    if ((colourType & PNG_COLOR_MASK_COLOR) == 0) png_set_gray_to_rgb(png);
    setArgbWords(png, hasAlpha);
    // Gives 7 for an Adam7 interlaced file and 1 otherwise; each pass has to go over all rows.
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);

    const PngSize size{static_cast<int>(png_get_image_width(png, info)),
                       static_cast<int>(png_get_image_height(png, info))};
    // Guards the caller's memory, as png_read_row writes this many bytes per row: a picture 100
    // pixels wide must give exactly 400.
    if (png_get_rowbytes(png, info) != static_cast<size_t>(size.width) * 4)
        png_error(png, "unexpected row layout after conversion");
    // The caller's allocation may fail; its reason is reported as it stands.
    const PngRows rows = rowsFor(size, error);
    // No libpng error was raised here, so context.message stays empty and readPng falls back to
    // the callback's reason.
    if (!rows.pixels) return false;

    opaque = !hasAlpha;
    bool stillOpaque = hasAlpha;  // scanned as the last pass writes each row
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < size.height; ++y) {
            uint8_t* row = rows.pixels + static_cast<size_t>(y) * rows.pitch;
            png_read_row(png, row, nullptr);
            // In an interlaced file a row is complete only after the last pass, so earlier passes
            // are not scanned.
            if (pass == passes - 1 && stillOpaque) stillOpaque = rowOpaque(row, size.width);
        }
    }
    if (hasAlpha) opaque = stillOpaque;
    return true;
}

}  // namespace

bool readPng(const std::string& path, const PngRowsFor& rowsFor, bool& opaque, std::string& error) {
    ReadContext context;
    context.file = std::fopen(path.c_str(), "rbe");
    if (!context.file) {
        error = std::string("cannot open: ") + std::strerror(errno);
        return false;
    }
    png_byte signature[8] = {0};
    const size_t got = std::fread(signature, 1, sizeof signature, context.file);
    // A file shorter than eight bytes, even an empty one, gets the same answer as one with the
    // wrong signature.
    if (got != sizeof signature || png_sig_cmp(signature, 0, sizeof signature) != 0) {
        std::fclose(context.file);
        error = "not a PNG file";
        return false;
    }
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &context, onError, onWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool ok = false;
    // A null info covers both failures, as it is not created when the read structure is missing.
    if (!info) {
        error = "out of memory";
    } else {
        std::string reason;
        ok = decode(png, info, context, rowsFor, opaque, reason);
        if (!ok) error = context.message[0] != '\0' ? std::string(context.message) : reason;
    }
    png_destroy_read_struct(png ? &png : nullptr, info ? &info : nullptr, nullptr);
    std::fclose(context.file);
    return ok;
}

std::vector<uint32_t> readPngPixels(const std::string& path, PngSize& size, bool& opaque, std::string& error) {
    std::vector<uint32_t> pixels;
    const auto rowsFor = [&](const PngSize& found, std::string&) -> PngRows {
        // The vector is sized once, before the first row is written, so the pointer handed out
        // stays valid throughout. A 4 x 2 picture gets 8 words and a pitch of 16 bytes.
        size = found;
        pixels.resize(static_cast<size_t>(found.width) * static_cast<size_t>(found.height));
        return {reinterpret_cast<uint8_t*>(pixels.data()), static_cast<size_t>(found.width) * 4};
    };
    // A failure may come after some rows were decoded; clearing keeps a partial picture from being
    // returned.
    if (!readPng(path, rowsFor, opaque, error)) pixels.clear();
    return pixels;
}

}  // namespace engine
