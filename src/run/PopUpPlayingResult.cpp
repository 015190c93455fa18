#include "run/PopUpPlayingResult.h"

#include "engine/GameObject.h"
#include "engine/data/ComponentClass.h"

static const auto kResultData = engine::data::ComponentClass<PopUpPlayingResult>("PopUpPlayingResult");

void PopUpPlayingResult::ShowPopUp(const std::vector<AcheiveItem>& acheiveItemList, int32_t addExp,
                                   bool isAllClear) {
    gameObject().SetActive(true);
    shownLoot = &acheiveItemList;
    shownExp = addExp;
    shownAllClear = isAllClear;
    ++shownCount;
}
