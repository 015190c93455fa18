/*
 * Makes the fixture's enum, record and component types known to the data library under the names
 * that the JSON of the tests uses, and prints object trees as text. The registrations are
 * namespace-scope constants that nothing refers to by name: constructing them during static
 * initialisation is what registers the types, before a test loads a file. A field that is not
 * listed here is unknown to the loader even if the struct has it.
 */
#include "DataFixture.h"

#include <sstream>

#include "engine/data/ComponentClass.h"

namespace data_test {

using engine::data::ComponentClass;
using engine::data::EnumType;
using engine::data::RecordType;

// The order matters to the tests: the error for an unknown name lists the choices as written here,
// "one of Calm, Angry".
static const EnumType<Mood> kMoodNames("Mood", {{"Calm", Mood::Calm}, {"Angry", Mood::Angry}});

// Only iItemCode must be given. A reward of {"iAmount": 2} is refused for the lack of it, while
// the missing iCategory passes without complaint.
static const auto kRewardData = RecordType<Reward>("Reward")
                                    .field("iCategory", &Reward::iCategory)
                                    .required("iItemCode", &Reward::iItemCode)
                                    .field("iAmount", &Reward::iAmount);

// frame is one JSON field that fills two strings, the atlas and the sprite name. The flag values
// are separate bits, so A and C together make 5. awakeSawCount, awakeSawTarget and clicked are
// left out because Probe's own methods write them.
static const auto kProbeData = ComponentClass<Probe>("Probe")
                                   .field("iCount", &Probe::iCount)
                                   .field("fSpeed", &Probe::fSpeed)
                                   .field("dRate", &Probe::dRate)
                                   .field("isOn", &Probe::isOn)
                                   .field("sLabel", &Probe::sLabel)
                                   .field("mood", &Probe::mood)
                                   .field("v2", &Probe::v2)
                                   .field("v3", &Probe::v3)
                                   .field("color", &Probe::color)
                                   .field("reward", &Probe::reward)
                                   .field("rewards", &Probe::rewards)
                                   .field("numbers", &Probe::numbers)
                                   .field("effect", &Probe::effect)
                                   .field("target", &Probe::target)
                                   .field("peer", &Probe::peer)
                                   .field("onClick", &Probe::onClick)
                                   .field("icon", &Probe::icon)
                                   .sprite("frame", &Probe::frameAtlas, &Probe::frameSprite)
                                   .field("fLimit", &Probe::fLimit)
                                   .field("fNone", &Probe::fNone)
                                   .flags("bits", &Probe::bits, {{"A", 1u}, {"B", 2u}, {"C", 4u}})
                                   .handler("OnClick", &Probe::OnClick)
                                   .handler("OnClickArg", &Probe::OnClickArg);

// The type of odd has no registration, which is no error by itself: the complaint comes only when
// a file gives odd a value.
static const auto kNeedyData = ComponentClass<Needy>("Needy")
                                   .required("target", &Needy::target)
                                   .field("spawn", &Needy::spawn)
                                   .field("odd", &Needy::odd);

// Writes the object's own line, then calls itself for the children one level deeper, so the text
// follows the order of the tree.
std::string dump(const engine::GameObject& o, int depth) {
    std::ostringstream out;
    auto p = o.transform().localPosition();
    // Two spaces for each level. The depth must not be negative, as the cast would turn it into a
    // huge length.
    out << std::string(2 * static_cast<size_t>(depth), ' ') << o.name() << " tag=" << o.tag()
        << " layer=" << o.layer() << " active=" << o.activeSelf() << " pos=" << p.x << "," << p.y << ","
        << p.z;
    // An unbound target prints as "-". Of a Probe's fields only sLabel and target appear, so trees
    // that differ in another field give the same text.
    for (auto* probe : o.GetComponents<Probe>())
        out << " [Probe " << probe->sLabel << " target=" << (probe->target ? probe->target->name() : "-")
            << "]";
    out << "\n";
    for (auto& c : o.children()) out << dump(*c, depth + 1);
    return out.str();
}

}  // namespace data_test
