// The two skin setters of skeletons: the lobby hero's weapon skin by item code
// and grade, and the mixed-skin setter that always leaves the empty "MixSkin".
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "enemies/QVSkeinSkin.h"
#include "enemies/SC_SkeinSetSkin.h"
#include "engine/GameObject.h"
#include "engine/RandomSource.h"
#include "engine/anim/SkeletonAnimation.h"
#include "support/SceneFixture.h"

namespace {

// Thirteen skins: "bare", which is also the default, and a plain and an "_fx" skin for each of six
// weapons. The single-digit counter is what lets a fixed "0" form names such as "weapon_03_fx".
std::shared_ptr<engine::SkeletonData> HeroData() {
    auto data = std::make_shared<engine::SkeletonData>();
    data->clips["idle"] = engine::AnimationClip{"idle", 1.0f, true, {}};
    data->skins = {"bare"};
    for (int i = 1; i <= 6; ++i) {
        data->skins.push_back("weapon_0" + std::to_string(i));
        data->skins.push_back("weapon_0" + std::to_string(i) + "_fx");
    }
    data->defaultSkin = "bare";
    return data;
}

class SkeinSkinTest : public testing_support::SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        hero = scene().CreateGameObject("Hero");
        anim = hero->AddComponent<engine::SkeletonAnimation>();
        anim->setData(HeroData());
    }
    engine::GameObject* hero = nullptr;
    engine::SkeletonAnimation* anim = nullptr;
};

TEST_F(SkeinSkinTest, TheWeaponSkinFollowsTheCodeAndGradeAndShowsInTheSameFrame) {
    auto* setter = scene().CreateGameObject("Lobby")->AddComponent<SC_SkeinSetSkin>();
    setter->skeletonAnim_MainCharacter = anim;
    setter->baseWeapon_00 = "bare";
    // No skin has this name. The cases with code -1, grade 3 and code 6, grade 5 still expect
    // "bare", so the effect name of the fallback must not be used at any grade.
    setter->baseWeapon_00_EFFECT = "never";
    std::string* names[] = {
        &setter->baseWeapon_01,        &setter->baseWeapon_01_EFFECT, &setter->baseWeapon_02,
        &setter->baseWeapon_02_EFFECT, &setter->baseWeapon_03,        &setter->baseWeapon_03_EFFECT,
        &setter->baseWeapon_04,        &setter->baseWeapon_04_EFFECT, &setter->baseWeapon_05,
        &setter->baseWeapon_05_EFFECT, &setter->baseWeapon_06,        &setter->baseWeapon_06_EFFECT};
    // Plain and effect names alternate in the array, so i / 2 + 1 is the weapon and an odd i its
    // effect: 6 gives "weapon_04", 7 gives "weapon_04_fx".
    for (int i = 0; i < 12; ++i) *names[i] = "weapon_0" + std::to_string(i / 2 + 1) + (i % 2 ? "_fx" : "");

    struct Case {
        int code, grade;
        const char* skin;
    };
    // Codes 0 to 5 pick weapons 1 to 6, and a grade of 3 or more picks the effect skin; grades
    // below that, negative ones included, take the plain one. A code outside the range falls back
    // to "bare" whatever the grade.
    const Case cases[] = {
        {0, 1, "weapon_01"}, {0, 3, "weapon_01_fx"}, {3, 2, "weapon_04"},    {3, 3, "weapon_04_fx"},
        {5, 2, "weapon_06"}, {5, 9, "weapon_06_fx"}, {6, 5, "bare"},         {-1, 0, "bare"},
        {-1, 3, "bare"},     {1, -4, "weapon_02"},   {4, 3, "weapon_05_fx"},
    };
    for (const Case& c : cases) {
        // Both counters run on over the whole loop, so they are read before each call and compared
        // as a difference of exactly one.
        const int poses = anim->skeleton().setupPoseCount(), applied = anim->appliedCount();
        setter->SkeinMainCharacterSetSkin(c.code, c.grade);
        EXPECT_EQ(anim->skeleton().skinName(), c.skin) << c.code << ", " << c.grade;
        EXPECT_EQ(setter->skeleton_MainCharacter, &anim->skeleton());
        // Shown without waiting for the next frame's update.
        EXPECT_EQ(anim->skeleton().setupPoseCount(), poses + 1);
        EXPECT_EQ(anim->appliedCount(), applied + 1);
    }
    setter->SkeinMainCharacterNoneSkin();
    EXPECT_EQ(anim->skeleton().skinName(), "bare");
}

TEST_F(SkeinSkinTest, SetSkinKeepsThePartsAndLeavesTheEmptyMixSkin) {
    auto* skin = hero->AddComponent<QVSkeinSkin>();
    // Seven different values, so two parameters stored in each other's field would show up below.
    skin->SetSkin(1, 2, 3, 4, 5, 6, true, 7);
    // HeroData() lists no such skin, so the setter has to supply it itself.
    EXPECT_EQ(anim->skeleton().skinName(), QVSkeinSkin::MIX_SKIN);
    EXPECT_EQ(anim->skeleton().setupPoseCount(), 1);
    EXPECT_EQ(anim->appliedCount(), 1);
    EXPECT_EQ(skin->iType_Character_Hair, 1);
    EXPECT_EQ(skin->iType_Character_Hair_Acc, 2);
    EXPECT_EQ(skin->iType_Character_Face, 3);
    EXPECT_EQ(skin->iType_Character_Face_Acc, 4);
    EXPECT_EQ(skin->iType_Character_Body, 5);
    EXPECT_EQ(skin->iType_Character_Weapon, 6);
    EXPECT_TRUE(skin->iWeapon_Big);
    EXPECT_EQ(skin->iWeapon_Grade, 7);

    // Without skeleton data nothing changes.
    auto* bare = scene().CreateGameObject("Statue");
    // setData() is left out on purpose here: the component exists, but SetSkin() has nothing to
    // work on and must neither name a skin nor apply a pose.
    auto* statueAnim = bare->AddComponent<engine::SkeletonAnimation>();
    bare->AddComponent<QVSkeinSkin>()->SetSkin(0, 0, 0, 0, 0, 0, false, 1);
    EXPECT_EQ(statueAnim->skeleton().skinName(), "");
    EXPECT_EQ(statueAnim->appliedCount(), 0);
}

TEST_F(SkeinSkinTest, TheStatueDrawsTwoNumbersAndLeavesItsSkinAlone) {
    auto scripted = std::make_unique<engine::ScriptedRandomSource>();
    // The raw pointer is taken before the move below hands the source over; it is how the test can
    // still ask about the draws.
    engine::ScriptedRandomSource* source = scripted.get();
    scripted->pushInt(5);
    scripted->pushInt(2);
    engine::SetGeneralRandom(std::move(scripted));
    auto* skin = hero->AddComponent<QVSkeinSkin>();
    // The skin is linked before the first frame runs, so the controller already has it when it
    // draws.
    hero->AddComponent<QVSkeinStatueController>()->qvSkeinSkin = skin;
    frames(1);
    // An empty queue together with no exhausted draw means exactly two numbers were taken: fewer
    // would leave one queued, more would count as exhausted.
    EXPECT_EQ(source->queuedInts(), 0u);
    EXPECT_EQ(source->exhaustedDraws(), 0);
    EXPECT_EQ(anim->skeleton().skinName(), "bare");
    // Takes the scripted source out again so that later tests do not draw from it. `source` must
    // not be read after this.
    engine::SetGeneralRandom(nullptr);
}

}  // namespace
