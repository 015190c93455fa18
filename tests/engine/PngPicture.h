/*
 * Loads a PNG into a surface of one fixed pixel format, so tests can read colours whatever format
 * the file had.
 */
#pragma once
// A PNG written by a screenshot run, read back as 0xRRGGBB pixels.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <string>

// Owns the surface, hence no copies. If loading fails, s stays null, so check it before calling
// at().
struct PngPicture {
    SDL_Surface* s = nullptr;
    explicit PngPicture(const std::string& path) {
        if (SDL_Surface* raw = IMG_Load(path.c_str())) {
            s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(raw);
        }
    }
    ~PngPicture() {
        if (s) SDL_FreeSurface(s);
    }
    PngPicture(const PngPicture&) = delete;
    PngPicture& operator=(const PngPicture&) = delete;

    // The pitch counts bytes and may include padding, so the row is found in bytes before the cast
    // to pixels. The mask drops alpha.
    Uint32 at(int x, int y) const {
        return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x] &
               0xffffff;
    }
    static int brightness(Uint32 p) { return std::max({(p >> 16) & 0xff, (p >> 8) & 0xff, p & 0xff}); }
};
