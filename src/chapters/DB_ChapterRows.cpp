// The stage template paths and the chapter rows.

#include <cstdio>

#include "chapters/DB_Chapter.h"

namespace {

// A path list: its folder, the folder's chapter number, and the stages that
// follow the start room (stage 00), which every list opens with.
struct PathListSpec {
    std::string_view folder;
    int chapterNo;
    int firstStage;
    int lastStage;
};

// clang-format off
constexpr std::array<PathListSpec, DB_Chapter::STAGE_PATH_LIST_COUNT> kPathLists = {{
    //  folder                  no  stages after 00
    {DB_Chapter::CHAPTER_01,    1,   1, 10},  //  0
    {DB_Chapter::CHAPTER_01,    1,  11, 20},  //  1
    {DB_Chapter::CHAPTER_01,    1,  21, 30},  //  2
    {DB_Chapter::CHAPTER_01,    1,   1, 30},  //  3
    {DB_Chapter::CHAPTER_02,    2,   1, 10},  //  4
    {DB_Chapter::CHAPTER_02,    2,  11, 20},  //  5
    {DB_Chapter::CHAPTER_02,    2,  21, 30},  //  6
    {DB_Chapter::CHAPTER_02,    2,   1, 30},  //  7
    {DB_Chapter::CHAPTER_03,    3,   1,  6},  //  8
    {DB_Chapter::CHAPTER_03,    3,   7, 12},  //  9
    {DB_Chapter::CHAPTER_03,    3,  13, 18},  // 10
    {DB_Chapter::CHAPTER_03,    3,   1, 18},  // 11
    {DB_Chapter::CHAPTER_04,    4,   1, 30},  // 12 (no row uses it)
    {DB_Chapter::CHAPTER_05,    5,   1, 30},  // 13 (no row uses it)
}};

// A chapter row as the table states it. The stage count and end stage come
// from StageMaxCount of the path list at build time.
struct RowSpec {
    ChapterStatus status;
    int pathList;
    float stageEnemyPowerUp;
    float goodBlessingRate;
    float goodSkillRate;
    float blackMerchantChance;
    int difficultyStageReduce;
    int endStageAfterLast;  // chpaterEndStage = stage count + this
};

constexpr ChapterStatus OPENABLE = ChapterStatus::OPENABLE;
constexpr ChapterStatus DEVELOPING = ChapterStatus::DEVELOPING;

constexpr std::array<RowSpec, DB_Chapter::CHAPTER_ROW_COUNT> kRows = {{
    // status     list  power  blessing skill  merchant reduce end+
    {OPENABLE,     0,   1.0f,  0.5f,    0.1f,  0.01f,   5,     1},  //  0
    {OPENABLE,     1,   1.0f,  0.5f,    0.1f,  0.01f,   5,     1},  //  1
    {OPENABLE,     2,   1.0f,  0.5f,    0.1f,  0.01f,   5,     1},  //  2
    {OPENABLE,     3,   1.0f,  0.5f,    0.1f,  0.01f,   5,     0},  //  3
    {OPENABLE,     4,   1.0f,  0.5f,    0.1f,  0.01f,   5,     0},  //  4
    {OPENABLE,     5,   1.0f,  0.5f,    0.1f,  0.01f,   5,     0},  //  5
    {OPENABLE,     6,   1.0f,  0.6f,    0.1f,  0.01f,   6,     0},  //  6
    {OPENABLE,     7,   1.0f,  0.7f,    0.1f,  0.01f,   7,     0},  //  7
    {OPENABLE,     8,   1.0f,  0.8f,    0.1f,  0.01f,   8,     0},  //  8
    {OPENABLE,     9,   1.0f,  0.9f,    0.1f,  0.01f,   9,     0},  //  9
    {OPENABLE,    10,   1.0f,  0.9f,    0.1f,  0.01f,   9,     0},  // 10
    {OPENABLE,    11,   1.0f,  0.9f,    0.1f,  0.01f,   9,     0},  // 11
    {DEVELOPING,  11,   1.0f,  0.9f,    0.1f,  0.01f,   9,     0},  // 12 shares row 11's list
}};
// clang-format on

std::string StagePath(std::string_view folder, int chapterNo, int stage) {
    char name[32];
    std::snprintf(name, sizeof name, "Chapter_%02d_Stage_%02d", chapterNo, stage);
    return std::string(folder) + name;
}

}  // namespace

const DB_Chapter::StagePathLists& DB_Chapter::StagePaths() {
    static const StagePathLists lists = [] {
        StagePathLists built;
        for (std::size_t i = 0; i < kPathLists.size(); ++i) {
            const PathListSpec& spec = kPathLists[i];
            built[i].push_back(StagePath(spec.folder, spec.chapterNo, 0));
            for (int stage = spec.firstStage; stage <= spec.lastStage; ++stage)
                built[i].push_back(StagePath(spec.folder, spec.chapterNo, stage));
        }
        return built;
    }();
    return lists;
}

void DB_Chapter::BuildRows() {
    for (const RowSpec& row : kRows) {
        const int stageCount = StageMaxCount[row.pathList];
        CHAPTER.emplace_back(row.status, starStagePath[row.pathList], stageCount, row.stageEnemyPowerUp,
                             row.goodBlessingRate, row.goodSkillRate, row.blackMerchantChance,
                             row.difficultyStageReduce, stageCount + row.endStageAfterLast);
    }
}
