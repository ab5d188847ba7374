/*
 * Drives an AudioManager with silent clips of known length through playing, muting, volume changes
 * and random picks. The fixture fills in the sound lists on a dormant object and wakes it, after
 * which every entry has an audio source the tests can inspect. The listener's volume and the
 * stored preferences are global, so they are reset both before and after each test.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/platform/Prefs.h"
#include "game/base/AudioManager.h"

namespace {

std::shared_ptr<engine::AudioClip> Clip(float seconds) {
  auto clip = std::make_shared<engine::AudioClip>();
  clip->length = seconds;
  return clip;
}

struct AudioManagerTest : testing::Test {
  engine::Application app;
  AudioManager* manager = nullptr;

  void SetUp() override {
    engine::AudioListener::volume = 1;
    engine::Prefs::Reset();
    // Created dormant so that the lists are complete when Wake runs; waking first would leave the
    // manager with no entries to set up.
    engine::GameObject& object = app.scenes().active().CreateDormant("Audio");
    auto& audio = object.AddComponent<AudioManager>();
    // Two entries share the name "Jump1" but differ in volume, which gives the lookup by name a
    // duplicate to decide on.
    audio.sounds = {{"MainTheme", Clip(60), 1, 1, 0, true, {}},
                    {"Jump1", Clip(0.5f), 1, 1, 0, false, {}},
                    {"Jump1", Clip(0.5f), 0.2f, 1, 0, false, {}}};
    audio.complexSounds = {{"FightTap", 1, 1, 0, {Clip(0.2f), Clip(0.2f), Clip(0.2f)}, {}}};
    object.Wake();
    manager = &audio;
  }
  void TearDown() override {
    engine::AudioListener::volume = 1;
    engine::Prefs::Reset();
  }
};

// Muting works through the listener's volume, so the theme keeps playing and its time still
// advances while nothing is heard.
TEST_F(AudioManagerTest, SwitchingSoundOffMutesWithoutStopping) {
  manager->Play("MainTheme");
  manager->SwitchAllAudio(false);
  app.RunFrame();
  EXPECT_TRUE(manager->SoundSource("MainTheme")->isPlaying());
  EXPECT_EQ(engine::AudioListener::volume, 0);
  manager->SwitchAllAudio(true);
  app.RunFrame();
  EXPECT_TRUE(manager->SoundSource("MainTheme")->isPlaying());
  EXPECT_GT(manager->SoundSource("MainTheme")->time(), 0);
}

TEST_F(AudioManagerTest, TheFirstSoundOfANameWins) {
  EXPECT_EQ(manager->SoundSource("Jump1"), manager->sounds[1].source.Get());
}

TEST_F(AudioManagerTest, AnUnknownNameWarnsAndPlaysNothing) {
  engine::LogCapture log;
  manager->Play("Nope");
  manager->PlayComplex("Nope");
  EXPECT_TRUE(log.Contains("Sound: Nope not found!"));
  EXPECT_TRUE(log.Contains("Complex sound: Nope not found!"));
}

TEST_F(AudioManagerTest, AComplexSoundPicksEachClipAboutEquallyOften) {
  // A fixed seed makes the picks, and so the counts, the same on every run.
  engine::Random::Seed(7);
  std::map<engine::AudioSource*, int> picks;
  for (int i = 0; i < 3000; ++i) {
    manager->PlayComplex("FightTap");
    for (auto& source : manager->complexSounds[0].source)
      if (source->isPlaying()) {
        ++picks[source.Get()];
        // Stopped at once, so that the next round counts only the clip it picked itself.
        source->Stop();
      }
  }
  ASSERT_EQ(picks.size(), 3u);
  // An even choice gives 1000 picks per clip with a standard deviation of about 26, so 120 leaves
  // ample room and still exposes a clip that is favoured or left out.
  for (auto [source, count] : picks) EXPECT_NEAR(count, 1000, 120);
}

TEST_F(AudioManagerTest, TheStoredSwitchAndVolumesApplyAtStartToMusicAndEffectsApart) {
  // Written after Wake but before the first frame, because the stored values are read in that
  // frame. The music flag below is set in time for the same reason.
  engine::Prefs::SetInt(AudioManager::kSoundOnKey, 0);
  engine::Prefs::SetFloat(AudioManager::kMusicVolumeKey, 0.5f);
  engine::Prefs::SetFloat(AudioManager::kEffectsVolumeKey, 0.25f);
  manager->sounds[0].music = true;
  app.RunFrame();  // the start step reads the store
  EXPECT_EQ(engine::AudioListener::volume, 0);
  EXPECT_FLOAT_EQ(manager->sounds[0].source->volume, 0.5f);
  EXPECT_FLOAT_EQ(manager->sounds[2].source->volume, 0.2f * 0.25f) << "its own volume, scaled";
  EXPECT_FLOAT_EQ(manager->complexSounds[0].source[0]->volume, 0.25f);

  manager->SwitchAllAudio(true);
  // Both values lie outside the range 0 to 1: 3 becomes 1 and -1 becomes 0, for the sources as
  // well as the stored music volume.
  manager->SetMusicVolume(3);
  manager->SetEffectsVolume(-1);
  EXPECT_EQ(engine::Prefs::GetInt(AudioManager::kSoundOnKey), 1);
  EXPECT_FLOAT_EQ(engine::Prefs::GetFloat(AudioManager::kMusicVolumeKey), 1) << "clamped";
  EXPECT_FLOAT_EQ(manager->sounds[0].source->volume, 1);
  EXPECT_FLOAT_EQ(manager->sounds[1].source->volume, 0);
}

}  // namespace
