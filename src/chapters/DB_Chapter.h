#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "chapters/Chapter.h"
#include "chapters/ChapterStatus.h"
#include "chapters/DropItem.h"
#include "characters/Stat.h"
#include "engine/Component.h"

// The chapter tables: rows, stage template paths, drop lists, stage counts and
// trap stats. One instance lives on the scene object "DBChapter" and builds its
// rows when the object is created; the static tables exist from start-up.
class DB_Chapter : public engine::Component {
  public:
    // Chapter index = value.
    enum class CHAPTER_ORDER : int32_t {
        CHAPTER_01 = 0,
        CHAPTER_02,
        CHAPTER_03,
        CHAPTER_04,
        CHAPTER_05,
        CHAPTER_06,
        CHAPTER_07,
        CHAPTER_08,
        CHAPTER_09,
        CHAPTER_10,
        CHAPTER_11,
        CHAPTER_12,
        CHAPTER_13,
        CHAPTER_14,
        CHAPTER_15,
    };

    // Asset folders of the chapters.
    static constexpr std::string_view CHAPTER_01 = "Bramblekeep/Prefabs/InGame/Chapter/Chapter001/";
    static constexpr std::string_view CHAPTER_02 = "Bramblekeep/Prefabs/InGame/Chapter/Chapter002/";
    static constexpr std::string_view CHAPTER_03 = "Bramblekeep/Prefabs/InGame/Chapter/Chapter003/";
    static constexpr std::string_view CHAPTER_04 = "Bramblekeep/Prefabs/InGame/Chapter/Chapter004/";
    static constexpr std::string_view CHAPTER_05 = "Bramblekeep/Prefabs/InGame/Chapter/Chapter005/";
    static constexpr std::string_view CHAPTER_06 = "Bramblekeep/Prefabs/InGame/Chapter/Chapter006/";
    static constexpr std::string_view CHAPTER_07 = "Bramblekeep/Prefabs/InGame/Chapter/Chapter007/";
    static constexpr std::string_view CHAPTER_08 = "Bramblekeep/Prefabs/InGame/Chapter/Chapter008/";
    static constexpr std::string_view CHAPTER_09 = "Bramblekeep/Prefabs/InGame/Chapter/Chapter009/";
    static constexpr std::string_view CHAPTER_10 = "Bramblekeep/Prefabs/InGame/Chapter/Chapter010/";

    // NPC templates; nothing loads them.
    static constexpr std::string_view DEVIL = "Bramblekeep/Prefabs/InGame/NPC/Devil";
    static constexpr std::string_view DARK_MERCHANT = "Bramblekeep/Prefabs/InGame/NPC/Dark_Merchant";

    // Drop codes: the target of an entry, then its item kind.
    static constexpr int DROP_TARGET_MONSTER = 1;
    static constexpr int DROP_TARGET_BOSS = 2;
    static constexpr int DROP_ITEM_EXP = 100;
    static constexpr int DROP_ITEM_EQUIPMENT_ITEM = 101;
    static constexpr int DROP_ITEM_SCROLL = 102;
    static constexpr int DROP_ITEM_GOLD = 103;
    static constexpr int DROP_ITEM_RECOVERY_KIT = 104;
    static constexpr int DROP_ITEM_GEM_PIECE = 105;
    static constexpr int DROP_ITEM_RANDOM_SCROLL_PIECE = 106;
    static constexpr int DROP_ITEM_SILVER_KEY_PIECE = 107;
    static constexpr int DROP_ITEM_GOLD_KEY_PIECE = 108;

    static constexpr int STAGE_PATH_LIST_COUNT = 14;
    static constexpr int CHAPTER_ROW_COUNT = 13;
    static constexpr int DROP_LIST_COUNT = 15;
    static constexpr int STAGE_MAX_COUNT_LENGTH = 28;
    static constexpr int TRAP_STAT_COUNT = 10;

    using StagePathLists = std::array<std::vector<std::string>, STAGE_PATH_LIST_COUNT>;

    // Nothing reads it.
    std::vector<std::vector<std::string>> startHardcoreStagePath;
    // The compiled-in stage template paths; the rows refer into them.
    const StagePathLists& starStagePath;
    std::vector<std::vector<DropItem>> CHAPTER_DROP_ITEM_LIST;
    bool isInit = false;
    std::vector<Chapter> CHAPTER;

    // Stages per chapter index; a global stage number adds those of the
    // chapters before.
    static inline std::array<int, STAGE_MAX_COUNT_LENGTH> StageMaxCount = {
        10, 10, 10, 30, 10, 10, 10, 30, 6,  6,  6,  18, 30, 30, 18,  //
        30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30,          // 15 to 27
    };

    // Trap stats per chapter index; they never change.
    static const std::array<Stat, TRAP_STAT_COUNT> TRAP_STAT_CHAPTER;

    DB_Chapter();

    // The instance on "DBChapter", made (and built) on first use.
    static DB_Chapter& Ins();

    void Awake() override;

    // Builds the rows and the drop lists, then sets isInit; a second call
    // does nothing, so the rows are never appended twice.
    void Chapter_Init();

    // Experience of clearStage cleared stages in the selected chapter.
    static int64_t GetChapterStageClearExp(int clearStage);

    // The compiled-in path lists, built once for the program's life.
    static const StagePathLists& StagePaths();

    // The selected chapter as a row index. The profile's value is stored data
    // that a cloud restore can replace, so a chapter without a row reads as
    // chapter 0 (and is logged once); the row and drop list follow it.
    int SelectedChapterIndex();
    const Chapter& SelectedChapter();
    const std::vector<DropItem>& SelectedDropList();

    // The trap record of a chapter: chapters past the table use its last
    // record, a negative index the first. Traps share the record, never copy it.
    static const Stat& TrapStat(int chapterIndex);

  private:
    static constexpr std::string_view ANGEL = "Bramblekeep/Prefabs/InGame/NPC/Angel";

    int RowIndexOf(int storedChapter);
    void BuildRows();
    void BuildDropLists();

    bool loggedBadChapter_ = false;
};
