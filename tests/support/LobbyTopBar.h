#pragma once
// A lobby manager with the top bar's widgets and nothing else, for tests of code
// that refreshes the top bar without the lobby's layout.
//
//   UIManagerMain& lobby = testing_support::MakeLobbyWithTopBar(scene());
//   profile().setCoin(5);
//   EXPECT_EQ(testing_support::Text(lobby.Label_Main_User_Coin), "[B]5");
#include <string>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "lobby/UIManagerMain.h"

namespace testing_support {

inline UIManagerMain& MakeLobbyWithTopBar(engine::Scene& scene) {
    engine::GameObject* host = scene.CreateGameObject("UIManager (Main)");
    auto& lobby = *host->AddComponent<UIManagerMain>();
    auto label = [&](const char* name) {
        return scene.CreateGameObject(name, host)->AddComponent<engine::UILabel>();
    };
    lobby.Label_Main_User_Level = label("Label_Main_User_Level");
    lobby.Label_Main_User_ActionPoint = label("Label_Main_User_ActionPoint");
    lobby.Label_Main_User_ActionPoint_Timer = label("Label_Main_User_ActionPoint_Timer");
    lobby.Label_Main_User_ActionPoint_Timer->gameObject().SetActive(false);
    lobby.Label_Main_User_Coin = label("Label_Main_User_Coin");
    lobby.Label_Main_User_Gem = label("Label_Main_User_Gem");
    lobby.Slider_User_Exp_Gage =
        scene.CreateGameObject("Slider_User_Exp_Gage", host)->AddComponent<engine::UIProgressBar>();
    return lobby;
}

// A label's text as written, markup included; empty when there is no label.
inline std::string Text(const engine::Ref<engine::UILabel>& label) {
    return label ? label->text : std::string();
}

}  // namespace testing_support
