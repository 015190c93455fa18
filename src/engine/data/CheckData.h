#pragma once
// `vellmoor --check-data`: loads every data file under the asset root the way
// the game would, and reports each error with its file, JSON path and field.
//   templates/**.json  parsed, checked and built once (inactive, so no game
//                      code runs) into a scratch scene
//   ui/**.json         files with "roots" likewise; every other file there
//                      must be reached by an include; the game needs ui/Scene.json
//   atlas/**.json, anim/*.frames.json, anim/*.skeleton.json
//                      loaded with their own loaders
// Other folders (text/) are checked by their own loaders and only listed.
#include <iosfwd>

#include "engine/data/DataLibrary.h"

namespace engine::data {

// The number of errors (0: every file loads). Errors go to `errors`, the
// summary to `report`. With `requireGameScene`, a missing ui/Scene.json is an error.
int checkData(DataLibrary& library, std::ostream& report, std::ostream& errors,
              bool requireGameScene = false);
// The game's data (library()) to stdout and stderr, the game's scene entry
// required; the exit status: 0 or 1.
int checkGameData();

}  // namespace engine::data
