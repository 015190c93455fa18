#pragma once

#include "chapters/DB_Chapter.h"

// The one way the remote settings change the chapter tables. Only the values
// the settings own can be written (stage paths, stage counts, end stages, the
// experience entries and the gold rates never change); every value is bounded
// first, and a refused value leaves the table exactly as it was.
class ChapterSettingsWriter {
  public:
    // The six remote values of a chapter row.
    struct RowValues {
        int chapterStatus;          // ChapterStatus as a number; only the defined values are taken
        float stageEnemyPowerUp;    // multiplier, taken when finite and not negative
        float goodBlessingRate;     // chance, clamped to [0, 1]
        float goodSkillRate;        // chance, clamped to [0, 1]
        float blackMerchantChance;  // chance, clamped to [0, 1]
        int difficultyStageReduce;
    };

    explicit ChapterSettingsWriter(DB_Chapter& tables) : tables_(tables) {}

    // Drop lists are addressed by their chapter row: a list without a row
    // takes no writes.
    // Each returns true when every value was taken (a clamped value counts as
    // taken) and false when the target does not exist or a value was refused.

    // A row that does not exist changes nothing; a status outside the defined
    // ones or a value that is not a number keeps that field's current value.
    bool SetRow(int rowIndex, const RowValues& values);
    // The chance of an entry whose rate the settings own (equipment, scroll,
    // recovery kit and the four pieces), clamped to [0, 1].
    bool SetDropRate(int listIndex, int position, float rate);
    // The largest amount of a boss entry whose maximum the settings own
    // (equipment, scroll, the four pieces); refused below the entry's minimum.
    bool SetDropMaxValue(int listIndex, int position, int maxValue);
    // Both gold amounts of a gold entry; negatives become 0, and a minimum
    // above the maximum refuses the pair.
    bool SetDropAmounts(int listIndex, int position, int minValue, int maxValue);

  private:
    DropItem* Entry(int listIndex, int position);

    DB_Chapter& tables_;
};
