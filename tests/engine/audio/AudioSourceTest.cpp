/*
 * Plays audio sources on the headless mixer and checks their playheads, their volume and the
 * voices they hold. Make builds a source with a clip of a given length, Frames moves time on, and
 * Heard reads what the mixer holds for a source. Changed fields are checked at the mixer after a
 * frame or a new Play, while isPlaying and time are read from the source itself.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/HeadlessAudio.h"
#include "engine/audio/internal/AudioSourceAccess.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {

constexpr float kFrame = 1.0f / 60;

struct Sources : testing::Test {
  engine::Application app;

  // The master volume is static and would carry over into the next test. Restoring it in the
  // destructor also covers a test that ends early.
  ~Sources() override { engine::AudioListener::volume = 1; }

  engine::AudioSource& Make(const std::string& name, float clipLength, bool loop = false) {
    auto& source = engine::CreateObject(name).AddComponent<engine::AudioSource>();
    source.clip = std::make_shared<engine::AudioClip>(engine::AudioClip{name + ".ogg", clipLength});
    source.loop = loop;
    return source;
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) app.RunFrame();
  }
  const engine::HeadlessAudio::Voice& Heard(const engine::AudioSource& source) {
    auto& mixer = dynamic_cast<engine::HeadlessAudio&>(engine::AudioSystem::Current().backend());
    // The result of Find is dereferenced directly, so call this only for a source that has a
    // voice, which means after Play.
    return *mixer.Find(engine::internal::AudioSourceAccess::Voice(source));
  }
};

TEST_F(Sources, AClipThatEndsStopsItsSource) {
  engine::AudioSource& jump = Make("Jump1", 0.5f);
  jump.Play();
  Frames(29);
  EXPECT_TRUE(jump.isPlaying());
  EXPECT_NEAR(jump.time(), 29 * kFrame, 1e-4);
  // The 30th frame reaches the clip's 0.5 s, and the source then stops with its time back at 0.
  Frames(1);
  EXPECT_FALSE(jump.isPlaying());
  EXPECT_EQ(jump.time(), 0);
}

TEST_F(Sources, ALoopingSourceWraps) {
  engine::AudioSource& theme = Make("MainTheme", 0.5f, true);
  theme.Play();
  Frames(40);
  EXPECT_TRUE(theme.isPlaying());
  // 40 frames are 0.667 s, so after one wrap of 0.5 s the playhead stands at about 0.167 s.
  EXPECT_NEAR(theme.time(), 40 * kFrame - 0.5f, 1e-4);
}

TEST_F(Sources, ThePlayheadRunsInRealTimeAtThePitch) {
  engine::AudioSource& theme = Make("MainTheme", 10);
  theme.pitch = 2;
  theme.Play();
  engine::Time::SetTimeScale(0);
  Frames(30);
  // 30 frames are 0.5 s of real time, which pitch 2 turns into 1 s of the clip.
  EXPECT_NEAR(theme.time(), 1.0f, 1e-4) << "a paused game does not pause sound";
}

TEST_F(Sources, MasterVolumeZeroSilencesWithoutStopping) {
  engine::AudioSource& theme = Make("MainTheme", 10, true);
  engine::AudioSource& noise = Make("ShawarmaRunElectricNoise", 10, true);
  noise.volume = 0.4f;
  theme.Play();
  noise.Play();
  Frames(10);
  engine::AudioListener::volume = 0;
  Frames(20);
  for (const engine::AudioSource* source : {&theme, &noise}) {
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(Heard(*source).settings.volume, 0);
    EXPECT_NEAR(source->time(), 30 * kFrame, 1e-4) << "muted sources keep playing";
  }
  // Muting left the volume of the sources alone, so they come back at 1 and 0.4 without being set
  // again.
  engine::AudioListener::volume = 1;
  Frames(1);
  EXPECT_EQ(Heard(theme).settings.volume, 1);
  EXPECT_FLOAT_EQ(Heard(noise).settings.volume, 0.4f);
  EXPECT_NEAR(noise.time(), 31 * kFrame, 1e-4);
}

TEST_F(Sources, PauseHoldsThePlayheadAndPlayRestarts) {
  engine::AudioSource& theme = Make("FightMinigameTheme", 10);
  theme.Play();
  Frames(6);
  theme.Pause();
  Frames(6);
  EXPECT_FALSE(theme.isPlaying());
  EXPECT_NEAR(theme.time(), 6 * kFrame, 1e-4);
  theme.UnPause();
  Frames(6);
  // The six paused frames do not count: 6 before the pause and 6 after it make 12.
  EXPECT_NEAR(theme.time(), 12 * kFrame, 1e-4);
  theme.Play();
  // Play rewinds at once, with no frame in between.
  EXPECT_EQ(theme.time(), 0);
}

TEST_F(Sources, FieldChangesReachTheVoice) {
  engine::AudioSource& car = Make("Car", 10);
  car.Play();
  car.volume = 3;
  car.panStereo = -0.5f;
  car.clip = std::make_shared<engine::AudioClip>(engine::AudioClip{"Horn.ogg", 1});
  Frames(1);
  EXPECT_EQ(Heard(car).settings, (engine::VoiceSettings{1, -0.5f, 1, false})) << "volume clamped";
  EXPECT_EQ(Heard(car).file, "Car.ogg") << "a new clip waits for the next Play";
  car.Play();
  EXPECT_EQ(Heard(car).file, "Horn.ogg");
}

TEST_F(Sources, PlayOnAwakeStartsWhenEnabledAndDisablingStops) {
  engine::GameObject& object = engine::CreateObject("speaker");
  // The object is inactive while the source is added, so the clip is in place by the time the
  // source is enabled. Nothing here asks for play on awake, so it has to be on by default.
  object.SetActive(false);
  auto& source = object.AddComponent<engine::AudioSource>();
  source.clip = std::make_shared<engine::AudioClip>(engine::AudioClip{"Victory.ogg", 5});
  object.SetActive(true);
  EXPECT_TRUE(source.isPlaying());
  object.SetActive(false);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(Sources, PlayThatCannotHappenSaysWhy) {
  // Built without Make, so it has no clip.
  engine::AudioSource& silent = engine::CreateObject("silent").AddComponent<engine::AudioSource>();
  engine::AudioSource& disabled = Make("Defeat", 1);
  disabled.SetEnabled(false);
  engine::LogCapture log;
  silent.Play();
  disabled.Play();
  EXPECT_TRUE(log.Contains("AudioSource on \"silent\" has no clip to play"));
  EXPECT_TRUE(log.Contains("AudioSource on \"Defeat\" cannot play while disabled"));
  EXPECT_FALSE(silent.isPlaying() || disabled.isPlaying());
}

TEST_F(Sources, DestroyingASourceReleasesItsVoice) {
  engine::AudioSource& jump = Make("Jump2", 1);
  jump.Play();
  auto& mixer = dynamic_cast<engine::HeadlessAudio&>(engine::AudioSystem::Current().backend());
  EXPECT_EQ(mixer.voiceCount(), 1u);
  engine::Destroy(jump.gameObject());
  Frames(1);
  EXPECT_EQ(mixer.voiceCount(), 0u);
  // Replaces the mixer after its last voice is gone. The mixer reference above belongs to the old
  // backend, so it must not be used after this call.
  EXPECT_NO_THROW(
      engine::AudioSystem::Current().SetBackend(std::make_unique<engine::HeadlessAudio>()));
}

}  // namespace
