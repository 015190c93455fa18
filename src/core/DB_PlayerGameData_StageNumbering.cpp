#include <algorithm>

#include "chapters/DB_Chapter.h"
#include "core/DB_PlayerGameData.h"
#include "core/SaturatingInt.h"
#include "lobby/UIManagerMainQuest.h"

namespace {

// Stages of one chapter; past the table the last entry serves.
int64_t StageCount(int32_t chapter) {
    const auto& counts = DB_Chapter::StageMaxCount;
    if (chapter < 0) return 0;
    return counts[static_cast<std::size_t>(std::min<int64_t>(chapter, counts.size() - 1))];
}

// The stages of all chapters before chapter, without a loop as long as a damaged
// stored chapter number.
int32_t Before(int32_t chapter) {
    const auto& counts = DB_Chapter::StageMaxCount;
    const int64_t inTable = std::clamp<int64_t>(chapter, 0, static_cast<int64_t>(counts.size()));
    int64_t stages = 0;
    for (int64_t i = 0; i < inTable; ++i) stages += counts[static_cast<std::size_t>(i)];
    if (chapter > inTable) stages += (chapter - inTable) * StageCount(chapter);
    return SaturatingInt32(stages);
}

}  // namespace

void DB_PlayerGameData::SetChapterClearStage(int32_t clearStage) {
    setChapterStageCleared(SaturatingSum(clearStage, Before(getOpenChapter())));
    if (UIManagerMainQuest* quest = UIManagerMainQuest::Ins()) quest->Init();
}

int32_t DB_PlayerGameData::GetNowChapterNowStage(int32_t nowStage) {
    return SaturatingSum(nowStage, Before(getSelectedChapter()));
}

int32_t DB_PlayerGameData::GetSelectChapterClearStage(int32_t selectedChapter) {
    const int32_t open = getOpenChapter();
    if (selectedChapter < open) return static_cast<int32_t>(StageCount(selectedChapter));
    return SaturatingDifference(getChapterStageCleared(), Before(open));
}
