// The worked examples of assets/README.md (tests/engine/data/examples/): a
// template with a collider and a component, a room, a popup. Given the files,
// when they are instantiated, then the engine parts and the game component
// receive what the files say.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/data/CheckData.h"
#include "engine/data/ComponentClass.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "support/SceneFixture.h"

using namespace engine;

namespace {

// Mixes the three kinds of value a file can give a component: a plain number, the path of another
// template, and a reference to another component.
struct ExampleBullet : Component {
    float fSpeed = 0;
    data::TemplateRef hitEffect;
    Ref<Rigidbody2D> body;
};
// The door is a required reference, while the spawn points are a list of references that keeps the
// order of the file.
struct ExampleRoom : Component {
    std::vector<Ref<GameObject>> spawnPoints;
    Ref<GameObject> exitDoor;
    data::TemplateRef spawnEffect;
};
// closed and chosen are not registered as fields, so only the handlers can change them, and a
// changed value proves that a click arrived. chosen starts at -1 so that even index 0 would show.
struct ExamplePopup : Component {
    Ref<UILabel> title;
    bool closed = false;
    int chosen = -1;
    void OnClickClose() { closed = true; }
    void OnClickChoose(int index) { chosen = index; }
};

// Constructing these constants registers the classes during static initialisation, before the
// fixture's library reads an example. The text names are what the example files must use.
const auto kExampleBullet = data::ComponentClass<ExampleBullet>("ExampleBullet")
                                .field("fSpeed", &ExampleBullet::fSpeed)
                                .required("hitEffect", &ExampleBullet::hitEffect)
                                .field("body", &ExampleBullet::body);
const auto kExampleRoom = data::ComponentClass<ExampleRoom>("ExampleRoom")
                              .field("spawnPoints", &ExampleRoom::spawnPoints)
                              .required("exitDoor", &ExampleRoom::exitDoor)
                              .field("spawnEffect", &ExampleRoom::spawnEffect);
// The two handlers cover both forms a file can bind: one without an argument and one that receives
// an int written in the file.
const auto kExamplePopup = data::ComponentClass<ExamplePopup>("ExamplePopup")
                               .field("title", &ExamplePopup::title)
                               .handler("OnClickClose", &ExamplePopup::OnClickClose)
                               .handler("OnClickChoose", &ExamplePopup::OnClickChoose);

class ExamplesTest : public testing_support::SceneTest {
  protected:
    // The tests instantiate through the scene, which finds templates only after the library is
    // installed as its resolver.
    void SetUp() override {
        SceneTest::SetUp();
        library.install(scene());
    }
    data::DataLibrary library{std::string(VELLMOOR_SOURCE_DIR) + "/tests/engine/data/examples"};
};

// Runs the check over the whole examples folder, so a file that none of the tests below
// instantiates is still covered. The collected errors are printed on failure and name the file at
// fault.
TEST_F(ExamplesTest, EveryExampleFilePassesTheCheck) {
    std::ostringstream report, errors;
    EXPECT_EQ(data::checkData(library, report, errors), 0) << errors.str();
}

TEST_F(ExamplesTest, ABulletTemplateWithAColliderAndAComponent) {
    GameObject* bullet = scene().Instantiate("Prefabs/Effect/Example_Bullet");
    ASSERT_NE(bullet, nullptr);
    EXPECT_EQ(bullet->tag(), "Bullet");
    auto* body = bullet->GetComponent<Rigidbody2D>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->bodyType, RigidbodyType2D::Kinematic);
    EXPECT_EQ(body->constraints, RigidbodyConstraints2D::FreezeRotation);
    auto* circle = bullet->GetComponent<CircleCollider2D>();
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->radius, 0.2f);
    EXPECT_EQ(circle->offset, Vec2(0.05f, 0));
    EXPECT_TRUE(circle->isTrigger);
    auto* sprite = bullet->GetComponent<SpriteRenderer>();
    EXPECT_EQ(sprite->atlas, "Example");
    EXPECT_EQ(sprite->spriteName, "bullet_round");
    EXPECT_EQ(sprite->sortingLayerName, "Effect");
    auto* logic = bullet->GetComponent<ExampleBullet>();
    EXPECT_EQ(logic->fSpeed, 8.5f);
    // The pointers must be equal: the reference is bound to the Rigidbody2D of this very instance.
    EXPECT_EQ(logic->body.get(), body);
    // The field holds only a template path, so instantiating it shows that the effect's file loads
    // too.
    EXPECT_NE(logic->hitEffect.Instantiate(), nullptr);
}

// The long name is simply the path below templates/ without .json. Find then takes paths relative
// to the room, such as Spawns/Right.
TEST_F(ExamplesTest, ARoomUnderItsStagePath) {
    GameObject* room =
        scene().Instantiate("Bramblekeep/Prefabs/InGame/Chapter/Chapter001/Chapter_01_Stage_11_A");
    ASSERT_NE(room, nullptr);
    GameObject* floor = room->Find("Floor");
    EXPECT_EQ(floor->tag(), "Map_Field_Floor");
    EXPECT_EQ(floor->GetComponent<BoxCollider2D>()->size, Vec2(24, 1));
    EXPECT_EQ(room->Find("Slope")->GetComponent<PolygonCollider2D>()->points.size(), 3u);
    auto* logic = room->GetComponent<ExampleRoom>();
    // An ASSERT and not an EXPECT, because the next line reads index 1 and a shorter list would be
    // read past its end.
    ASSERT_EQ(logic->spawnPoints.size(), 2u);
    EXPECT_EQ(logic->spawnPoints[1].get(), room->Find("Spawns/Right"));
    EXPECT_EQ(logic->exitDoor.get(), room->Find("Door"));
    // Only the stored path is compared here, and the effect is not instantiated.
    EXPECT_EQ(logic->spawnEffect.path(), "Prefabs/Effect/Example_Hit");
}

// The popup is inactive when its references and handlers are bound, so this also shows that
// binding does not depend on the object being active.
TEST_F(ExamplesTest, APopupWhoseButtonsCallItsHandlers) {
    GameObject* popup = scene().Instantiate("Prefabs/UI/Example_Popup");
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->activeSelf()) << "popups are written hidden and show themselves";
    auto* logic = popup->GetComponent<ExamplePopup>();
    // The title refers to a label two levels down, and the reference resolves to the component
    // itself, not to the object that carries it.
    EXPECT_EQ(logic->title.get(), popup->Find("Frame/Title")->GetComponent<UILabel>());
    auto* frame = popup->Find("Frame")->GetComponent<UISprite>();
    EXPECT_EQ(frame->type, UISprite::Type::Sliced);
    EXPECT_EQ(frame->width, 640);
    popup->SetActive(true);
    // The 2 comes from the argument that the file binds to the handler. The digit in the button's
    // name plays no part in the call.
    popup->Find("Frame/Button_Choose_2")->GetComponent<UIButton>()->Click();
    EXPECT_EQ(logic->chosen, 2);
    popup->Find("Frame/Button_Close")->GetComponent<UIButton>()->Click();
    EXPECT_TRUE(logic->closed);
}

}  // namespace
