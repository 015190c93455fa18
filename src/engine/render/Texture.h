#pragma once
// Textures a material samples: images named by resource path, and render
// textures a camera draws into. A render texture has its size and formats
// from its making; Create() allocates it (a size of 0 or less cannot be), and
// the backend keeps the pixels. Every texture has an id of its own for the
// whole run, by which backends know it.
#include <cstdint>
#include <string>

namespace engine {

enum class FilterMode { Point, Bilinear };

class Texture {
  public:
    Texture();
    virtual ~Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    uint64_t id() const { return id_; }
    int width = 0, height = 0;
    FilterMode filterMode = FilterMode::Bilinear;

  private:
    uint64_t id_;
};

// An image asset by resource path (placeholder art has none on disk).
class Texture2D : public Texture {
  public:
    explicit Texture2D(std::string resourcePath) : resourcePath(std::move(resourcePath)) {}
    std::string resourcePath;
};

enum class RenderTextureFormat { ARGB32 };

class RenderTexture : public Texture {
  public:
    RenderTexture(int width, int height, int depthBits,
                  RenderTextureFormat format = RenderTextureFormat::ARGB32);
    int depth = 0;  // bits of the depth buffer
    RenderTextureFormat format;

    bool Create();
    bool IsCreated() const { return created_; }

  private:
    bool created_ = false;
};

}  // namespace engine
