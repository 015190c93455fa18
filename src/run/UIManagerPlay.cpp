#include "run/UIManagerPlay.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"

UIManagerPlay* UIManagerPlay::Ins() {
    engine::GameObject* host = engine::Scene::current().FindByPath(OBJECT_NAME);
    return host && host->activeInHierarchy() ? host->GetComponent<UIManagerPlay>() : nullptr;
}
