/*
 * Plays clips through audio sources on a device that makes no sound but records what was played,
 * at which volume and by which source. The fixture registers two clips of known length, and the
 * tests move time forward by seconds or frames to see when a source falls silent.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "ViewFixture.h"

using namespace engine;

namespace {

class Audio : public ViewTest {
  protected:
    NullAudioDevice* dev = nullptr;
    void SetUp() override {
        ViewTest::SetUp();
        dev = &useNullAudio();
        dev->addClip("Sound/UI/click", 0.5f);
        dev->addClip("Bgm/loop", 10);
    }
};

TEST_F(Audio, SourcePickedFromAPoolRecordsTheClipItPlayed) {
    GameObject* host = scene().CreateGameObject("Sounds");
    std::vector<AudioSource*> pool;
    for (int i = 0; i < 10; ++i) {
        auto* s = host->AddComponent<AudioSource>();
        // Nothing may start by itself, because the test counts exactly one recorded play.
        s->playOnAwake = false;
        pool.push_back(s);
    }
    auto clip = audio().loadClip("Sound/UI/click");
    ASSERT_TRUE(clip);
    pool[3]->volume = 0.8f;
    pool[3]->PlayOneShot(clip, 0.5f);

    ASSERT_EQ(dev->played().size(), 1u);
    const auto& p = dev->played()[0];
    EXPECT_EQ(p.clip, "Sound/UI/click");
    EXPECT_EQ(p.source, pool[3]->sourceId());
    // The source's volume and the one given to the call multiply: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(p.volume, 0.4f);
    EXPECT_TRUE(p.oneShot);
    EXPECT_TRUE(pool[3]->isPlaying());
    EXPECT_FALSE(pool[4]->isPlaying());

    seconds(0.6);  // the clip is half a second long
    EXPECT_FALSE(pool[3]->isPlaying());
}

TEST_F(Audio, ClipsAreLoadedOnceAndAMissingOneIsNull) {
    EXPECT_EQ(audio().loadClip("Sound/UI/click"), audio().loadClip("Sound/UI/click"));
    EXPECT_EQ(audio().loadClip("Sound/none/such"), nullptr);
    // A path that climbs out of the asset folder gives null, just like a missing clip.
    EXPECT_EQ(audio().loadClip("../../etc/passwd"), nullptr);
}

TEST_F(Audio, LoopingSourcePlaysUntilStoppedAndFollowsItsVolume) {
    auto* s = scene().CreateGameObject("Music")->AddComponent<AudioSource>();
    s->clip = audio().loadClip("Bgm/loop");
    s->loop = true;
    s->volume = 0;
    s->Play();
    s->PlayOneShot(audio().loadClip("Sound/UI/click"));  // mixes, stops nothing
    // Twenty seconds are twice the length of the loop, so a source that did not repeat would have
    // ended.
    seconds(20);
    EXPECT_TRUE(s->isPlaying());
    s->volume = 0.3f;
    // The playing voice takes over a changed volume during a frame, not at the assignment.
    frames(1);
    EXPECT_FLOAT_EQ(dev->volumeOf(s->playingVoice()), 0.3f);
    // The loop and the click make two records; starting the loop over adds none.
    EXPECT_EQ(dev->played().size(), 2u);
    s->Stop();
    EXPECT_FALSE(s->isPlaying());

    s->Play();
    s->gameObject().SetActive(false);  // a source that is switched off goes quiet
    EXPECT_FALSE(s->isPlaying());
}

}  // namespace
