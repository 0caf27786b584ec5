/*
 * Turns PNG files into 8-bit RGB or RGBA rows, and RGBA rows into PNG files, by way of libpng.
 * Decoding checks the header, loads the file into memory and feeds libpng from there; the
 * callbacks share one ReadState, and an error jumps back into ReadRows, which cleans up. Writing
 * encodes in memory first and opens the target only afterwards, so a picture that cannot be
 * encoded leaves an existing file as it was.
 */
#include "platform/sdl/PngFile.h"

#include <fcntl.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csetjmp>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "platform/HostFile.h"
#include "platform/PngHeader.h"

namespace {
// What the library's callbacks reach. It lives outside the frame that calls setjmp, so that a
// jump back from the library skips no destructor.
struct ReadState {
    // Borrowed from the caller, and must stay alive until ReadRows returns.
    const std::string* bytes = nullptr;
    // Never beyond the end of bytes, as ReadBytes tests before it moves on.
    size_t at = 0;
    std::string error;
    std::vector<std::string> warnings;
    std::shared_ptr<uint8_t[]> pixels;
    // One pointer per row, each into pixels.
    std::unique_ptr<png_bytep[]> rows;
    int width = 0;
    int height = 0;
    int channels = 0;
    // Bytes from one row to the next.
    size_t pitch = 0;
};

// libpng requires that this handler does not return. The text is copied before the jump because
// the message may not outlast it.
void OnError(png_structp png, png_const_charp message) {
    auto* state = static_cast<ReadState*>(png_get_error_ptr(png));
    state->error = message && *message ? message : "the PNG library gave no reason";
    png_longjmp(png, 1);
}

void OnWarning(png_structp png, png_const_charp message) {
    auto* state = static_cast<ReadState*>(png_get_error_ptr(png));
    if (state->warnings.size() < PngFile::kMaxWarnings) state->warnings.emplace_back(message ? message : "");
}

void ReadBytes(png_structp png, png_bytep out, size_t count) {
    auto* state = static_cast<ReadState*>(png_get_io_ptr(png));
    // Compared by subtraction because at + count could wrap around. With 100 bytes, at 90, a
    // request for 12 finds 10 left and fails.
    if (state->bytes->size() - state->at < count) png_error(png, "the file ends early");
    std::memcpy(out, state->bytes->data() + state->at, count);
    state->at += count;
}

// The one frame between setjmp and the library; everything it makes is in state.
bool ReadRows(ReadState& state, int maxSide) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &state, OnError, OnWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        state.error = "out of memory";
        return false;
    }
    // Returns 0 when first reached; an error in a later libpng call comes back here with 1. It
    // therefore has to stand before those calls, and png and info must not change between here and
    // a jump.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        // Drops a picture that may be only partly filled.
        state.pixels.reset();
        return false;
    }
    // Set before the header is read, so that libpng itself turns down larger sides.
    png_set_user_limits(png, static_cast<png_uint_32>(maxSide), static_cast<png_uint_32>(maxSide));
    png_set_read_fn(png, &state, ReadBytes);
    png_read_info(png, info);
    const int depth = png_get_bit_depth(png, info);
    const int color = png_get_color_type(png, info);
    // These steps bring the file's formats to 3 or 4 channels. A palette gives 3, or 4 with a tRNS
    // chunk; plain grey goes from 1 to 3, and grey with alpha from 2 to 4.
    if (color == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (color == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (depth == 16) png_set_strip_16(png);
    if (color == PNG_COLOR_TYPE_GRAY || color == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    png_set_interlace_handling(png);
    // From here on the getters describe the converted rows rather than the file, so the size,
    // channels and pitch must be read after it.
    png_read_update_info(png, info);

    state.width = static_cast<int>(png_get_image_width(png, info));
    state.height = static_cast<int>(png_get_image_height(png, info));
    state.channels = png_get_channels(png, info);
    state.pitch = png_get_rowbytes(png, info);
    if ((state.channels != 3 && state.channels != 4) || png_get_bit_depth(png, info) != 8)
        png_error(png, "has a pixel format that does not become 8-bit RGB or RGBA");
    const size_t height = static_cast<size_t>(state.height);
    // A throwing new would leave this frame without freeing libpng's structures; a null result
    // goes through png_error and the common cleanup instead. For 100 x 50 RGBA the pitch is 400
    // and the block 20000 bytes.
    state.pixels.reset(new (std::nothrow) uint8_t[state.pitch * height]);
    state.rows.reset(new (std::nothrow) png_bytep[height]);
    if (!state.pixels || !state.rows) png_error(png, "out of memory for its pixels");
    for (size_t y = 0; y < height; ++y) state.rows[y] = state.pixels.get() + y * state.pitch;
    png_read_image(png, state.rows.get());
    // What follows the pixels (text, times) is not needed, so its damage is not looked for.
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

bool WriteFile(const std::string& filePath, const void* data, size_t size, std::string& error) {
    // Non-blocking: a FIFO put there since the path was checked fails instead of waiting.
    const int fd = ::open(filePath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    struct stat st {};
    // Found out while the file is open, because only a regular file may be removed after a
    // failure.
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    int err = 0;
    const auto* at = static_cast<const uint8_t*>(data);
    for (size_t done = 0; done < size && err == 0;) {
        // A write may take only part of the data, so the loop continues from done. An interrupted
        // call matches no branch and is simply repeated.
        const ssize_t n = ::write(fd, at + done, size - done);
        if (n > 0)
            done += static_cast<size_t>(n);
        else if (n < 0 && errno != EINTR)
            err = errno;
        else if (n == 0)
            err = EIO;
    }
    // A full disk or a lost network share may only say so here.
    if (::close(fd) != 0 && err == 0) err = errno;
    if (err == 0) return true;
    if (regular) ::unlink(filePath.c_str());
    // Uses the saved code, since close and unlink may have changed errno by now.
    error = std::strerror(err);
    return false;
}
}  // namespace

HostImage PngFile::Decode(const std::string& filePath, int maxSide) {
    HostImage image;
    if (const std::string why = PngHeader::Check(filePath, maxSide); !why.empty()) {
        image.error = "it " + why;
        return image;
    }
    const HostFile::Result file = HostFile::Read(filePath, PngHeader::kMaxFileBytes);
    if (!file.ok()) {
        image.error = "it " + file.error;
        return image;
    }
    ReadState state;
    state.bytes = &file.bytes;
    const bool ok = ReadRows(state, maxSide);
    image.warnings = std::move(state.warnings);
    if (!ok) {
        image.error = std::move(state.error);
        return image;
    }
    image.width = state.width;
    image.height = state.height;
    image.channels = state.channels;
    image.pitch = static_cast<int>(state.pitch);
    // Taken before the move below, after which state.pixels is empty.
    image.rows = state.pixels.get();
    image.owner = std::move(state.pixels);
    return image;
}

bool PngFile::Write(const std::string& filePath, const uint8_t* rgba, int width, int height, std::string& error) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> bytes;
    png_alloc_size_t size = 0;
    // Asked for the size first: the bound the library offers is the whole picture uncompressed.
    if (png_image_write_get_memory_size(image, size, 0, rgba, 0, nullptr)) {
        bytes.resize(size);
        // size goes in as the room available and comes back as the bytes written. A size of 0
        // stands for failure of either call.
        if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, rgba, 0, nullptr)) size = 0;
    }
    if (size == 0) {
        error = std::string("cannot be encoded: ") + image.message;
        png_image_free(&image);
        return false;
    }
    return WriteFile(filePath, bytes.data(), size, error);
}
