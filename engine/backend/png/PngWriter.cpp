/*
 * Encodes rows of pixels as an 8-bit PNG into an already open FILE. writePng checks the input,
 * owns the libpng structures and does the final flush, while encode sets the header and sends the
 * rows through writeBytes. An error in libpng or in writing stores its message in WriteContext and
 * jumps back into encode, so writePng can free the structures on success and failure alike.
 */
#include "engine/backend/png/PngWriter.h"

#include <png.h>

namespace engine {

namespace {

// Plain data only: libpng reports errors by longjmp, which must not skip a destructor.
struct WriteContext {
    std::FILE* file = nullptr;
    char message[160] = {0};
};

void onError(png_structp png, png_const_charp message) {
    auto* context = static_cast<WriteContext*>(png_get_error_ptr(png));
    if (context->message[0] == '\0') std::snprintf(context->message, sizeof context->message, "%s", message);
    png_longjmp(png, 1);
}

// Warnings are dropped; without a handler libpng would print them to stderr.
void onWarning(png_structp, png_const_charp) {}

void writeBytes(png_structp png, png_bytep data, size_t length) {
    auto* context = static_cast<WriteContext*>(png_get_io_ptr(png));
    if (std::fwrite(data, 1, length, context->file) != length) png_error(png, "the disk refused the bytes");
}

void flushBytes(png_structp png) {
    auto* context = static_cast<WriteContext*>(png_get_io_ptr(png));
    std::fflush(context->file);
}

bool encode(png_structp png, png_infop info, WriteContext& context, int width, int height, const uint8_t* pixels,
            size_t pitch, PngPixels layout, PngFilters filters) {
    // onError's jump arrives here with a nonzero result, so this must come before the other libpng
    // calls.
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, &context, writeBytes, flushBytes);
    const bool alpha = layout == PngPixels::Rgba || layout == PngPixels::Bgra;
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (filters == PngFilters::None) png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_write_info(png, info);
    // Set after the header is written and before the first row. For Bgrx the bytes 10, 20, 30, x
    // go out as 30, 20, 10: the filler setting makes libpng drop the fourth byte, matching the RGB
    // header.
    if (layout == PngPixels::Bgra || layout == PngPixels::Bgrx) png_set_bgr(png);
    if (layout == PngPixels::Bgrx) png_set_filler(png, 0, PNG_FILLER_AFTER);
    for (int y = 0; y < height; ++y)
        png_write_row(png, pixels + static_cast<size_t>(y) * pitch);
    png_write_end(png, nullptr);
    return true;
}

}  // namespace

bool writePng(std::FILE* file, int width, int height, const uint8_t* pixels, size_t pitch, PngPixels layout,
              std::string& error, PngFilters filters) {
    if (width <= 0 || height <= 0 || !pixels) {
        error = "no pixels to write";
        return false;
    }
    WriteContext context;
    context.file = file;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &context, onError, onWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool ok = false;
    if (!info) {
        error = "out of memory";
    } else {
        ok = encode(png, info, context, width, height, pixels, pitch, layout, filters);
        if (!ok) error = context.message;
    }
    png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
    // fwrite may only have filled the stdio buffer, so a full disk can first show up here.
    if (ok && std::fflush(file) != 0) {
        error = "the disk refused the bytes";
        ok = false;
    }
    return ok;
}

}  // namespace engine
