#pragma once
// The part of a lists asset that is the same for items and skills: the ID
// registry, the named subtypes and the type groups.
#include <cstdint>
#include <vector>

namespace catalogue {

template <typename Type, typename Subtype, typename Group>
struct DefinitionIndex {
    std::vector<int32_t> usedIDs;
    std::vector<Type> typesOfUsedIDs;  // parallel to usedIDs
    std::vector<Subtype> subtypes;
    std::vector<Group> typeGroups;
};

}  // namespace catalogue
