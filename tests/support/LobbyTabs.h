#pragma once
// The lobby's bottom-bar tabs and the shop's tabs as the walks tap them: each
// button with the panel it shows.
#include <utility>

namespace testing_support {

// Buttons under Panel_MainScreen/Panel_Bot_UI, panels under Panel_MainScreen;
// the Dungeon tab last, so a walk over them ends where the lobby opens.
inline constexpr std::pair<const char*, const char*> kLobbyTabs[] = {
    {"TabButton_Shop", "Panel_Main_Shop"},
    {"TabButton_Character", "Panel_Main_Character"},
    {"TabButton_Skill", "Panel_Main_Skill"},
    {"TabButton_Setting", "Panel_Main_Setting"},
    {"TabButton_Dungeon", "UIManager (Main Chapter)/Panel_Main_Planet"}};

// Buttons under Panel_Main_Shop/shopTaps, panels under Panel_Main_Shop/shopPanels;
// the package tab, where the shop opens, last.
inline constexpr std::pair<const char*, const char*> kShopTabs[] = {{"Tap_Box", "Panel_Shop_Box"},
                                                                    {"Tap_Diamond", "Panel_Shop_Diamond"},
                                                                    {"Tap_Gold", "Panel_Shop_Gold"},
                                                                    {"Tap_ItemPiece", "Panel_Shop_ItemPiece"},
                                                                    {"Tap_Pakage", "Panel_Shop_Pakage"}};

}  // namespace testing_support
