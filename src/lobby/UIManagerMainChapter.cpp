#include "lobby/UIManagerMainChapter.h"

#include "engine/Singleton.h"
#include "engine/data/ComponentClass.h"

static const auto kUIManagerMainChapterData =
    engine::data::ComponentClass<UIManagerMainChapter>("UIManagerMainChapter");

UIManagerMainChapter* UIManagerMainChapter::Ins() {
    return engine::FindSingleton<UIManagerMainChapter>();
}

void UIManagerMainChapter::Init() {
    ++initCount;
}
