#pragma once
// The battle-pass popup: the season's reward rows on a free and a paid track.
// So far only the class the character screen holds it by; the popup itself is
// to come.
#include "engine/Component.h"

class PopupBattlePass : public engine::Component {};
