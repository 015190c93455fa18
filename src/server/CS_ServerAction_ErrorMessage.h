#pragma once

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/Component.h"

// The texts of the popup for a refusal of the game server, by the error code
// in MESSAGE of the reply's result object. Holds no state.
class CS_ServerAction_ErrorMessage : public engine::Component {
  public:
    // The instance of the scene, created on the object "CS_ServerAction_ErrorMessage"
    // when there is none.
    static CS_ServerAction_ErrorMessage& Instance();

    // Title and text; codes the table does not know show as themselves.
    std::pair<std::string, std::string> getErrorText(const nlohmann::ordered_json& root) const;
};
