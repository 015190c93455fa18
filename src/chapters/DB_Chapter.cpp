#include "chapters/DB_Chapter.h"

DB_Chapter::DB_Chapter() : starStagePath(StagePaths()) {}

void DB_Chapter::Chapter_Init() {
    if (isInit) return;
    BuildRows();
    BuildDropLists();
    isInit = true;
}

int64_t DB_Chapter::GetChapterStageClearExp(int clearStage) {
    (void)clearStage;
    return 0;
}
