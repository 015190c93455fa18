#pragma once
// The ad-free offer popup: one purchase that replaces every rewarded video.
// So far it opens with its title, remembers that it was seen (the lobby's
// ad-free button drops its mark) and closes; the prices and the purchase are
// to come.
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class UILabel;
}

class PopUpADFree : public engine::Component {
  public:
    engine::Ref<engine::UILabel> Label_AD_Free_Title;

    // The title, the seen mark stored, the popup open and the lobby's mark hidden.
    void Show();
    // The close button.
    void Exit();
};
