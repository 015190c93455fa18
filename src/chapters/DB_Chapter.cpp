#include "chapters/DB_Chapter.h"

#include <string>

#include "core/DB_PlayerGameData.h"
#include "engine/DiagnosticLog.h"
#include "engine/Singleton.h"

namespace {

// The profile's selected chapter. Its accessor only returns this cache (the
// start-up and the setter fill it), so the field is read directly.
int StoredSelectedChapter() {
    return DB_PlayerGameData::Ins().selectedChapter;
}

}  // namespace

DB_Chapter::DB_Chapter() : starStagePath(StagePaths()) {}

DB_Chapter& DB_Chapter::Ins() {
    return engine::FindOrCreateSingleton<DB_Chapter>("DBChapter");
}

// The tables are complete as soon as the object exists, before anyone can
// start a run.
void DB_Chapter::Awake() {
    Chapter_Init();
}

void DB_Chapter::Chapter_Init() {
    if (isInit) return;
    BuildRows();
    BuildDropLists();
    isInit = true;
}

int DB_Chapter::SelectedChapterIndex() {
    return RowIndexOf(StoredSelectedChapter());
}

const Chapter& DB_Chapter::SelectedChapter() {
    Chapter_Init();
    return CHAPTER[SelectedChapterIndex()];
}

const std::vector<DropItem>& DB_Chapter::SelectedDropList() {
    Chapter_Init();
    return CHAPTER_DROP_ITEM_LIST[SelectedChapterIndex()];
}

int DB_Chapter::RowIndexOf(int storedChapter) {
    if (storedChapter >= 0 && static_cast<std::size_t>(storedChapter) < CHAPTER.size()) return storedChapter;
    if (!loggedBadChapter_) {
        loggedBadChapter_ = true;
        engine::DiagnosticLog::error(engine::DiagnosticLog::line(
            "DB_Chapter", "SelectedChapter",
            "stored chapter " + std::to_string(storedChapter) + " has no row, chapter 0 is used"));
    }
    return 0;
}

int64_t DB_Chapter::GetChapterStageClearExp(int clearStage) {
    int64_t perStage = 12000;  // chapter 10 and above, or negative
    switch (StoredSelectedChapter()) {
        case 0:
            perStage = 5;
            break;
        case 1:
            perStage = 17;
            break;
        case 2:
            perStage = 33;
            break;
        case 3:
            perStage = 83;
            break;
        case 4:
            perStage = 167;
            break;
        case 5:
            perStage = 333;
            break;
        case 6:
            perStage = 833;
            break;
        case 7:
            perStage = 1667;
            break;
        case 8:
            perStage = 3333;
            break;
        case 9:
            perStage = 6667;
            break;
        default:
            break;
    }
    return perStage * static_cast<int64_t>(clearStage);
}
