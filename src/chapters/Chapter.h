#pragma once

#include <span>
#include <string>

#include "chapters/ChapterStatus.h"

// One chapter row. The stage paths are a view of one of the compiled-in path
// lists of DB_Chapter (two rows share one list), never a copy, and the lists
// live for the whole program, so a copied row stays valid.
struct Chapter {
    ChapterStatus chapterStatus;
    std::span<const std::string> chapterStagePath;  // entry 0 is the start room (stage 00)
    int totlaStageCnt;                              // number of the last stage
    // Tuning values carried as data: only the remote settings read them.
    float stageEnemyPowerUp;
    float goodBlessingRate;
    float goodSkillRate;
    float blackMerchantChance;
    int difficultyStageReduce;
    int chpaterEndStage;

    Chapter(ChapterStatus _chapterStatus, std::span<const std::string> _chapterStagePath, int _totlaStageCnt,
            float _stageEnemyPowerUp, float _goodBlessingRate, float _goodSkillRate,
            float _blackMerchantChance, int _difficultyStageReduce, int _chpaterEndStage)
        : chapterStatus(_chapterStatus),
          chapterStagePath(_chapterStagePath),
          totlaStageCnt(_totlaStageCnt),
          stageEnemyPowerUp(_stageEnemyPowerUp),
          goodBlessingRate(_goodBlessingRate),
          goodSkillRate(_goodSkillRate),
          blackMerchantChance(_blackMerchantChance),
          difficultyStageReduce(_difficultyStageReduce),
          chpaterEndStage(_chpaterEndStage) {}
};
