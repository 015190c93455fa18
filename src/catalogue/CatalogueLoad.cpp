/*
 * Loads the items, then the skills, and joins both results.
 */
#include "catalogue/CatalogueLoad.h"

#include "catalogue/ItemSystemUtility.h"
#include "catalogue/SkillSystemUtility.h"

namespace catalogue {

bool LoadCatalogue() {
    // Stored first, because && between the calls would skip the skills after a failed item load.
    const bool items = ItemSystem::ItemSystemUtility::LoadItemDatabase();
    const bool skills = SkillSystem::SkillSystemUtility::LoadSkillDatabase();
    return items && skills;
}

}  // namespace catalogue
