#include "run/UIManagerPlay.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/data/ComponentClass.h"
#include "run/PopUpPlayingResult.h"
#include "run/PopUpResurrection.h"

static const auto kUIManagerPlayData = engine::data::ComponentClass<UIManagerPlay>("UIManagerPlay")
                                           .field("popUPPlayingResult", &UIManagerPlay::popUPPlayingResult)
                                           .field("popUpResurrection", &UIManagerPlay::popUpResurrection)
                                           .field("ObjDropPanel", &UIManagerPlay::ObjDropPanel);

UIManagerPlay* UIManagerPlay::Ins() {
    // By name anywhere in the scene, among the active objects only.
    engine::GameObject* host = engine::Scene::current().Find(OBJECT_NAME);
    return host ? host->GetComponent<UIManagerPlay>() : nullptr;
}
