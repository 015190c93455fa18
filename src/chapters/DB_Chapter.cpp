#include "chapters/DB_Chapter.h"

#include "engine/Singleton.h"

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

int64_t DB_Chapter::GetChapterStageClearExp(int clearStage) {
    (void)clearStage;
    return 0;
}
