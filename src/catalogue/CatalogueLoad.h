#pragma once
// Loads the item and the skill definitions, both even when the first fails,
// so that one run reports every error (each logged with file, path and
// field). True only when both loaded; the game does not start otherwise.
namespace catalogue {

bool LoadCatalogue();

}  // namespace catalogue
