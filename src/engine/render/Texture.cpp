/*
 * Numbers textures from 1 with an atomic counter and marks a render texture created only when both
 * sides are positive.
 */
#include "engine/render/Texture.h"

#include <atomic>

namespace engine {

Texture::Texture() {
    static std::atomic<uint64_t> next{1};
    id_ = next++;
}

RenderTexture::RenderTexture(int w, int h, int depthBits, RenderTextureFormat f)
    : depth(depthBits), format(f) {
    width = w;
    height = h;
}

bool RenderTexture::Create() {
    created_ = width > 0 && height > 0;
    return created_;
}

}  // namespace engine
