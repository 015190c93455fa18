#pragma once
// The two cell templates every item list instantiates (the inventory, the
// reward screens). The game does not start without them, as without its
// catalogue, so no owned item is ever left without a cell.
#include <iosfwd>

namespace engine::data {
class DataLibrary;
}

// True when both templates exist, load and carry their cell class; otherwise
// each problem is written to `errors` as an "error: <file>: ..." line.
bool CheckItemCellTemplates(engine::data::DataLibrary& library, std::ostream& errors);
