#pragma once

#include "engine/Component.h"

// A scene holder of a chapter and a stage number; nothing reads or writes it.
class DataValue : public engine::Component {
  public:
    int iChapter_No = 1;
    int iStage_No = 17;
};
