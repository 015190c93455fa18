/*
 * Plays named lists of atlas sprites on the object's sprite renderer. SetAnimation picks a clip,
 * resets the counters and shows the first page; from then on LateUpdate looks the clip up by name,
 * adds game time and turns the pages through showPage. AddAnimation reaches the same path after a
 * delay, by way of a coroutine. A name missing from the albums is rejected before any state
 * changes, so the running clip goes on.
 */
#include "enemies/AtlasAction.h"

#include <algorithm>

#include "core/GControl.h"
#include "enemies/AtlasSpriteLookup.h"
#include "engine/GameObject.h"
#include "engine/data/ComponentClass.h"
#include "engine/render/Atlas.h"
#include "engine/render/SpriteRenderer.h"

namespace {

const auto kAlbumData = engine::data::RecordType<Album>("Album").field("pages", &Album::pages);

const auto kAtlasActionData = engine::data::ComponentClass<AtlasAction>("AtlasAction")
                                  .field("spriteAtlas", &AtlasAction::spriteAtlas)
                                  .field("albums", &AtlasAction::albums);

}  // namespace

engine::SpriteRenderer* AtlasAction::spriteRenderer() {
    // The search runs once and a failed one is remembered too, so a renderer added later is not
    // picked up; callers must handle null.
    if (!hasSpriteRenderer) {
        hasSpriteRenderer = true;
        _spriteRenderer = gameObject().GetComponent<engine::SpriteRenderer>();
    }
    return _spriteRenderer.get();
}

void AtlasAction::showPage(const std::string& page) {
    if (engine::SpriteRenderer* r = spriteRenderer()) ShowAtlasSprite(*r, spriteAtlas, page);
}

void AtlasAction::SetRendererColor(engine::Color color) {
    if (engine::SpriteRenderer* r = spriteRenderer()) r->color = color;
}

engine::Color AtlasAction::GetRendererColor() {
    engine::SpriteRenderer* r = spriteRenderer();
    return r ? r->color : engine::Color{};
}

void AtlasAction::SetShaderColor(engine::Color color, float opacity) {
    ApplyShaderColor(spriteRenderer(), color, opacity);
}

void AtlasAction::SetAnimation(const std::string& animation, bool loop) {
    auto album = albums.find(animation);
    if (album == albums.end()) return;
    beforeAnimation = animation;
    this->loop = loop;
    complete = false;
    frameIndex = 0;
    trackTimer = 0;
    frameTimer = 0;
    // An empty album still becomes the current clip, but LateUpdate never steps it, so complete
    // stays false.
    if (album->second.pages.empty()) return;
    const std::string& first = album->second.pages.front();
    // The renderer is touched only when the first page is not already showing.
    if (engine::SpriteRenderer* r = spriteRenderer(); r && !ShowsAtlasSprite(*r, spriteAtlas, first))
        showPage(first);
}

void AtlasAction::SetAnimation(const std::string& animation, bool loop, float speed) {
    if (albums.find(animation) == albums.end()) return;
    SetAnimation(animation, loop);
    frameDuration = speed;
}

void AtlasAction::AddAnimation(const std::string& animation, bool loop, float speed, float delay) {
    if (albums.find(animation) == albums.end()) return;
    StartCoroutine(RunNextAction(animation, loop, speed, delay));
}

// Takes the name by value because the caller's string may be gone when the delay ends. No handle
// is kept, so a later SetAnimation does not cancel the queued clip.
engine::Task AtlasAction::RunNextAction(std::string animation, bool loop, float speed, float delay) {
    co_await engine::WaitForSeconds(delay);
    SetAnimation(animation, loop, speed);
}

void AtlasAction::LateUpdate() {
    auto album = beforeAnimation ? albums.find(*beforeAnimation) : albums.end();
    if (album == albums.end()) {
        if (frameTimer != 0) {
            frameTimer = 0;
            trackTimer = 0;
        }
        return;
    }
    const float dt = GControl::deltaTime();
    frameTimer += dt;
    trackTimer += dt;
    const int pages = album->second.Length();
    // With 4 pages and a frameDuration of 1 the share is 0.25 s: at 0.1 s per frame the step comes
    // on the third frame, and the whole pass takes 1.2 s.
    if (pages > 0 && frameTimer > frameDuration / static_cast<float>(pages)) {
        if (frameIndex < pages) showPage(album->second.pages[static_cast<size_t>(frameIndex)]);
        frameIndex += 1;
        if (frameIndex >= pages) {
            complete = true;
            // With 3 pages the third step brings the index to 3; it goes back to 0 for a loop,
            // otherwise to 2, so later steps redraw the last page.
            frameIndex = loop ? 0 : pages - 1;
        }
        frameTimer = 0;
    }
}

void AtlasAction::OnValidate() {
    if (spriteAtlas.empty()) {
        albums.clear();
        return;
    }
    const engine::Atlas& atlas = engine::atlases().get(spriteAtlas);
    sprites.clear();
    for (const engine::AtlasSprite& s : atlas.sprites) {
        std::string name = s.name;
        for (size_t at = name.find("(Clone)"); at != std::string::npos; at = name.find("(Clone)"))
            name.erase(at, 7);
        sprites.push_back(std::move(name));
    }
    auto known = [&](const std::string& page) {
        return page.empty() || std::find(sprites.begin(), sprites.end(), page) != sprites.end();
    };
    for (auto& [name, album] : albums)
        std::erase_if(album.pages, [&](const std::string& p) { return !known(p); });
}
