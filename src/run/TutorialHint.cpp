/*
 * Waits SHOWN_SECONDS in a coroutine, then deactivates the hint's object.
 */
#include "run/TutorialHint.h"

#include "engine/GameObject.h"

engine::Task tutorial_hint::HideAfterShown(engine::GameObject& hint) {
    co_await engine::WaitForSeconds(SHOWN_SECONDS);
    hint.SetActive(false);
}
