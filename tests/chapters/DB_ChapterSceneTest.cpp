/*
 * Checks DB_Chapter as a scene component: Ins() finds the one on the object named DBChapter or
 * creates it there, with its tables built. The instance goes with its scene, so a reset gives the
 * next call a new one.
 */
#include <gtest/gtest.h>

#include "chapters/DB_Chapter.h"
#include "engine/GameObject.h"
#include "support/SceneFixture.h"

namespace {

using DB_ChapterScene = testing_support::SceneTest;

TEST_F(DB_ChapterScene, InsIsBuiltOnItsSceneObjectAndCached) {
    DB_Chapter& db = DB_Chapter::Ins();
    EXPECT_TRUE(db.isInit);
    EXPECT_EQ(db.CHAPTER.size(), 13u);
    EXPECT_EQ(db.CHAPTER_DROP_ITEM_LIST.size(), 15u);
    EXPECT_EQ(db.gameObject().name(), "DBChapter");
    EXPECT_EQ(&DB_Chapter::Ins(), &db);
}

TEST_F(DB_ChapterScene, InsFindsTheSceneObjectsComponent) {
    DB_Chapter* placed = scene().CreateGameObject("DBChapter")->AddComponent<DB_Chapter>();
    EXPECT_TRUE(placed->isInit) << "built when its object is created";
    EXPECT_EQ(&DB_Chapter::Ins(), placed);
}

TEST_F(DB_ChapterScene, ASceneResetLeavesNoInstanceBehind) {
    // The changed value marks the old instance. Reading 0.1 after the reset proves that a new one
    // was built; comparing addresses would not, since freed memory can be used again.
    DB_Chapter::Ins().CHAPTER[0].goodSkillRate = 0.9f;
    engine::Scene::reset();
    EXPECT_EQ(DB_Chapter::Ins().CHAPTER[0].goodSkillRate, 0.1f);
}

}  // namespace
