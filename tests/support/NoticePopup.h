#pragma once
// The notice popup with its four labels and nothing else, for tests of the
// server client that run without the scene's layout.
//
//   PopUpNotice& notice = testing_support::GiveNoticeLabels(*popupObject->AddComponent<PopUpNotice>());
//   EXPECT_EQ(testing_support::Text(notice.Label_Text), "Season two begins");  // support/LobbyTopBar.h
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/UILabel.h"
#include "lobby/PopUpNotice.h"

namespace testing_support {

inline PopUpNotice& GiveNoticeLabels(PopUpNotice& popup) {
    auto label = [&](const char* name) {
        return engine::Scene::current()
            .CreateGameObject(name, &popup.gameObject())
            ->AddComponent<engine::UILabel>();
    };
    popup.Label_Title = label("Label_Title");
    popup.Label_Text = label("Label_Text");
    popup.Label_Button_OK = label("Label_Button_OK");
    popup.Label_Button_Goto_Cafe = label("Label_Button_Goto_Cafe");
    return popup;
}

}  // namespace testing_support
