/*
 * Gathers game time each frame and, once it exceeds a randomly drawn wait, activates the listed
 * objects that still exist and draws the next wait.
 */
#include "enemies/SA_Animation_Play.h"

#include "core/GControl.h"
#include "engine/GameObject.h"
#include "engine/RandomSource.h"
#include "engine/data/ComponentClass.h"

namespace {

const auto kPlayData = engine::data::ComponentClass<SA_Animation_Play>("SA_Animation_Play")
                           .field("objects", &SA_Animation_Play::objects)
                           .field("fRandomPlayMin", &SA_Animation_Play::fRandomPlayMin)
                           .field("fRandomPlayMax", &SA_Animation_Play::fRandomPlayMax);

}  // namespace

void SA_Animation_Play::Start() {
    waitTime_ = engine::GeneralRandom().nextFloat(fRandomPlayMin, fRandomPlayMax);
}

void SA_Animation_Play::Update() {
    waited_ += GControl::deltaTime();
    if (!(waited_ > waitTime_)) return;
    // The excess is dropped, not carried over: a wait of 2 s noticed at 2.3 s starts the next one
    // from 0.
    waited_ = 0;
    for (const engine::Ref<engine::GameObject>& o : objects)
        if (o) o->SetActive(true);
    waitTime_ = engine::GeneralRandom().nextFloat(fRandomPlayMin, fRandomPlayMax);
}
