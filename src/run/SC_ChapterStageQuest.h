#pragma once
// The chapter and stage goal labels: "Chapter" followed by the chapter
// number, and the stage number. Nothing shows them yet.
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class UILabel;
}

class SC_ChapterStageQuest : public engine::Component {
  public:
    engine::Ref<engine::UILabel> Label_Goal_Chapter;
    engine::Ref<engine::UILabel> Label_Goal_Stage;
    std::string sb;  // the chapter text being built

    void Init(int32_t goalChapter, int32_t goalStage);
};
