/*
 * Loads each cell template into a throwaway scene and turns a failure into a line of text.
 * CellProblem tries one template for one cell class; CheckItemCellTemplates runs it for both
 * before printing, so a broken first template does not hide a broken second.
 */
#include "lobby/ItemCellTemplates.h"

#include <ostream>
#include <string>
#include <string_view>

#include "core/QVConfig.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/data/DataError.h"
#include "engine/data/DataLibrary.h"
#include "lobby/SC_Equipment.h"
#include "lobby/SC_EtcItem.h"

namespace {

// "" when the template loads and its root carries the cell class, else the problem.
template <class Cell>
std::string CellProblem(engine::data::DataLibrary& library, std::string_view path, std::string_view cell) {
    const std::string file = library.templateFileName(path);
    if (!library.fileExists(file)) return file + ": /: the cell template is missing";
    try {
        // The scratch scene belongs to the try block, so it ends with the block on success, on an
        // early return and when a DataError is thrown.
        engine::Scene scratch;
        bool carries = false;
        for (engine::GameObject* top : library.build(*library.templateTree(path), scratch, nullptr, false)) {
            carries = top->GetComponent<Cell>() != nullptr;
            scratch.DestroyImmediate(top);
        }
        // A build that yields no root object leaves carries false and is reported just like a root
        // without the cell class.
        if (!carries) return file + ": /root: the cell template's root has no " + std::string(cell);
    } catch (const engine::data::DataError& e) {
        // The error's own text becomes the problem; other exception types pass on to the caller.
        return e.what();
    }
    return {};
}

}  // namespace

bool CheckItemCellTemplates(engine::data::DataLibrary& library, std::ostream& errors) {
    const std::string problems[] = {
        CellProblem<SC_Equipment>(library, QVConfig::URL_INVENTORY_ITEM_SLOT, "SC_Equipment"),
        CellProblem<SC_EtcItem>(library, QVConfig::URL_ETC_ITEM_SLOT, "SC_EtcItem"),
    };
    bool ok = true;
    for (const std::string& problem : problems) {
        if (problem.empty()) continue;
        errors << "error: " << problem << "\n";
        ok = false;
    }
    return ok;
}
