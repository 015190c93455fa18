/*
 * Drawing helpers that keep no state of their own and work on the sprites and objects passed in.
 * Raise puts a panel on the holder, and PendingPanel finds it there again later, so the panel
 * itself is the mark that a highlight is up. NearestPanel can supply the list panel whose depth
 * Raise builds on.
 */
#include "lobby/ItemCell.h"

#include "catalogue/DB_Item.h"
#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"

namespace item_cell {

void FitLongerSide(engine::UISprite& picture, int size) {
    // The lock comes off first, so one left by an earlier fit cannot tie the two sides together
    // while the native size is restored.
    picture.setKeepAspectRatio(engine::AspectRatioSource::Free);
    picture.MakePixelPerfect();
    // With size 150, a native 300 x 200 picture is locked on its width and becomes 150 x 100; a
    // 200 x 300 one is locked on its height and becomes 100 x 150.
    if (picture.width > picture.height) {
        picture.setKeepAspectRatio(engine::AspectRatioSource::BasedOnWidth);
        picture.setWidth(size);
    } else {
        picture.setKeepAspectRatio(engine::AspectRatioSource::BasedOnHeight);
        picture.setHeight(size);
    }
}

void SetGradeFrames(int32_t grade, engine::UISprite* background, engine::UISprite* foreground) {
    const auto& frames = DB_Item::getItemGradeColor();
    if (grade < 0 || static_cast<size_t>(grade) >= frames.size()) return;
    const DB_Item_Grade_Color& frame = frames[static_cast<size_t>(grade)];
    if (background) {
        background->atlas = frame.targetAtlas;
        background->spriteName = frame.target_BG_SpriteName;
    }
    if (foreground) {
        foreground->atlas = frame.targetAtlas;
        foreground->spriteName = frame.target_FG_SpriteName;
    }
}

engine::UIPanel* NearestPanel(const engine::GameObject& cell) {
    return cell.GetComponentInParent<engine::UIPanel>();
}

engine::UIPanel* PendingPanel(const engine::GameObject* holder) {
    return holder ? holder->GetComponent<engine::UIPanel>() : nullptr;
}

void Raise(engine::GameObject* effect, engine::GameObject* holder, engine::Ref<engine::UIPanel>& panel,
           const engine::UIPanel* listPanel, const std::string* sortingLayer) {
    // A list panel at depth 10 puts the particles at 11 and the holder's panel at 12.
    const int depth = listPanel ? listPanel->depth : 0;
    if (effect) {
        effect->SetActive(true);
        for (engine::Renderer* particle : effect->GetComponentsInChildren<engine::Renderer>(true)) {
            particle->sortingOrder = depth + 1;
            if (sortingLayer) particle->sortingLayerName = *sortingLayer;
        }
    }
    if (!holder) return;
    // A second call reuses the panel, so the holder never gathers several; a reused panel keeps
    // the sorting layer it had.
    if (engine::UIPanel* held = PendingPanel(holder)) {
        panel = held;
    } else {
        panel = holder->AddComponent<engine::UIPanel>();
        if (sortingLayer) panel->sortingLayerName = *sortingLayer;
    }
    panel->useSortingOrder = true;
    panel->depth = depth + 2;
    panel->sortingOrder = depth + 2;
}

}  // namespace item_cell
