/*
 * Writes a chapter and stage goal into two labels, either of which may be absent.
 */
#include "run/SC_ChapterStageQuest.h"

#include "core/TD.h"
#include "engine/data/ComponentClass.h"
#include "engine/ui/UILabel.h"

static const auto kChapterStageQuestData =
    engine::data::ComponentClass<SC_ChapterStageQuest>("SC_ChapterStageQuest")
        .field("Label_Goal_Chapter", &SC_ChapterStageQuest::Label_Goal_Chapter)
        .field("Label_Goal_Stage", &SC_ChapterStageQuest::Label_Goal_Stage);

void SC_ChapterStageQuest::Init(int32_t goalChapter, int32_t goalStage) {
    // The number follows TD's CHAPTER text directly, so any space between them has to be part of
    // that text.
    sb = TD::Ins().CHAPTER + std::to_string(goalChapter);
    if (Label_Goal_Chapter) Label_Goal_Chapter->text = sb;
    if (Label_Goal_Stage) Label_Goal_Stage->text = std::to_string(goalStage);
}
