#pragma once
// A PNG read back for checks on a screenshot: pixels as 0xRRGGBB.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace testing_support {

class PngImage {
  public:
    explicit PngImage(const std::string& path) {
        if (SDL_Surface* raw = IMG_Load(path.c_str())) {
            surface_ = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(raw);
        }
    }
    ~PngImage() {
        if (surface_) SDL_FreeSurface(surface_);
    }
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;

    bool loaded() const { return surface_ != nullptr; }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    // x from the left, y from the top.
    uint32_t at(int x, int y) const {
        const auto* row = static_cast<const uint8_t*>(surface_->pixels) + std::ptrdiff_t{y} * surface_->pitch;
        return reinterpret_cast<const uint32_t*>(row)[x] & 0xffffff;
    }
    static int brightness(uint32_t p) { return std::max({(p >> 16) & 0xff, (p >> 8) & 0xff, p & 0xff}); }
    // 0xRRGGBB of a colour given by channels from 0 to 1.
    static uint32_t rgb(float r, float g, float b) {
        const auto byte = [](float v) {
            return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
        };
        return byte(r) << 16 | byte(g) << 8 | byte(b);
    }
    // Contrast ratio of two colours 0xRRGGBB by their relative luminance: 1
    // (the same) to 21 (black on white); text reads well from about 4.5.
    static double contrast(uint32_t a, uint32_t b) {
        const auto luminance = [](uint32_t p) {
            const auto channel = [](uint32_t v) {
                const double c = static_cast<double>(v & 0xff) / 255.0;
                return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
            };
            return 0.2126 * channel(p >> 16) + 0.7152 * channel(p >> 8) + 0.0722 * channel(p);
        };
        const double la = luminance(a), lb = luminance(b);
        return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
    }

    // Share of bright pixels (glyphs on a dark ground) in a rectangle, clipped to the picture.
    double brightShare(int x0, int y0, int x1, int y1, int threshold = 160) const {
        int bright = 0, total = 0;
        for (int y = std::max(0, y0); y < std::min(height(), y1); ++y)
            for (int x = std::max(0, x0); x < std::min(width(), x1); ++x, ++total)
                if (brightness(at(x, y)) > threshold) ++bright;
        return total ? static_cast<double>(bright) / total : 0.0;
    }

    // Share of pixels within `tolerance` of the colour 0xRRGGBB in every channel
    // (glyphs of that colour on any ground), in a rectangle clipped to the picture.
    double colourShare(int x0, int y0, int x1, int y1, uint32_t rgb, int tolerance = 40) const {
        const auto close = [&](uint32_t p, int shift) {
            return std::abs(static_cast<int>((p >> shift) & 0xff) - static_cast<int>((rgb >> shift) & 0xff)) <
                   tolerance;
        };
        int near = 0, total = 0;
        for (int y = std::max(0, y0); y < std::min(height(), y1); ++y)
            for (int x = std::max(0, x0); x < std::min(width(), x1); ++x, ++total) {
                const uint32_t p = at(x, y);
                if (close(p, 16) && close(p, 8) && close(p, 0)) ++near;
            }
        return total ? static_cast<double>(near) / total : 0.0;
    }

  private:
    SDL_Surface* surface_ = nullptr;
};

}  // namespace testing_support
