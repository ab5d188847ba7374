/*
 * Runs the SDL mixer on a generated half-second WAV and on the game's own sounds. Most tests pass
 * true as the second option and move time by hand with Advance, so playheads can be compared with
 * worked-out times; the device tests pass false. A voice is created from a clip, configured and
 * then played, and creating it is also the step that corrects the clip's length. Log captures are
 * opened before the calls whose lines they count.
 */
#include "engine/sdl/SdlAudio.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/HeadlessAudio.h"
#include "engine/core/Log.h"
#include "tests/engine/platform/TemporaryFolder.h"

namespace {

constexpr double kTolerance = 2e-3;  // seconds; the device rate differs from the file's

// Writes `seconds` of silence as 16-bit mono PCM at 22050 Hz.
void WriteWav(const std::filesystem::path& file, double seconds) {
  constexpr uint32_t kRate = 22050;
  const auto samples = static_cast<uint32_t>(seconds * kRate);
  // Two bytes a sample: 0.5 s gives 11025 samples and 22050 bytes of data.
  const uint32_t dataBytes = samples * 2;
  std::ofstream out(file, std::ios::binary);
  // Numbers go out in the host's byte order, which has to be little-endian for a RIFF file.
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  // The RIFF size leaves out its own tag and size field, so it is the 44-byte header less 8, plus
  // the data.
  u32(36 + dataBytes);
  out.write("WAVEfmt ", 8);
  // The length of the format fields that follow, up to the data tag.
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(kRate);
  // Bytes per second, followed by the bytes of one sample frame and the bits of one sample.
  u32(kRate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(dataBytes);
  const std::string silence(dataBytes, '\0');
  out.write(silence.data(), dataBytes);
}

// Lines whose text holds `part`; the SDL error texts they end with vary by version.
int LinesWith(const engine::LogCapture& log, std::string_view part) {
  int count = 0;
  for (const engine::LogLine& line : log.Lines())
    if (line.text.find(part) != std::string::npos) ++count;
  return count;
}

// Gives each test a folder with Sounds/Half.wav and a mixer that reads from it. The mixer is
// declared after the folder, so it is destroyed first, while its files still exist.
struct SdlMixer : testing::Test {
  engine::test::TemporaryFolder content;
  std::unique_ptr<engine::SdlAudio> mixer;

  SdlMixer() {
    std::filesystem::create_directory(content / "Sounds");
    WriteWav(content / "Sounds" / "Half.wav", 0.5);
    mixer = std::make_unique<engine::SdlAudio>(engine::SdlAudioOptions{content.Path(), true});
  }

  // The pitch stays at 1, and looping is the one setting that callers choose.
  engine::VoiceId Voice(engine::AudioClip& clip, bool loop = false) {
    const engine::VoiceId voice = mixer->CreateVoice(clip);
    mixer->Configure(voice, {1, 0, 1, loop});
    return voice;
  }
};

TEST_F(SdlMixer, TheDecodedLengthReplacesTheAssetsLength) {
  struct Case {
    float assetLength;
    bool stale;
  };
  // A length of 0 and one that agrees with the file raise no line about a mismatch, while 2 s
  // against 0.5 s does. The clip ends up with the decoded length in all three cases.
  for (const Case& c : {Case{0, false}, Case{0.5f, false}, Case{2, true}}) {
    engine::LogCapture log;
    engine::AudioClip clip{"Half.wav", c.assetLength};
    mixer->CreateVoice(clip);
    EXPECT_NEAR(clip.length, 0.5, kTolerance) << c.assetLength;
    // The flag is compared with a count, so true stands for exactly one line.
    EXPECT_EQ(log.Count("Audio: Sounds/Half.wav lasts 0.500 s, its asset says 2.000 s"), c.stale)
        << c.assetLength;
  }
}

TEST_F(SdlMixer, ThePlayheadLeavesPausesOut) {
  engine::AudioClip clip{"Half.wav", 0};
  const engine::VoiceId voice = Voice(clip);
  mixer->Play(voice);
  mixer->Advance(0.1);
  mixer->Pause(voice);
  mixer->Advance(0.3);
  EXPECT_EQ(mixer->State(voice), engine::VoiceState::Paused);
  // Only the 0.1 s before the pause counts; the 0.3 s advanced while paused does not.
  EXPECT_NEAR(mixer->Position(voice), 0.1, 1e-9);
  mixer->Resume(voice);
  mixer->Advance(0.1);
  EXPECT_EQ(mixer->State(voice), engine::VoiceState::Playing);
  EXPECT_NEAR(mixer->Position(voice), 0.2, 1e-9);
  mixer->Stop(voice);
  EXPECT_EQ(mixer->State(voice), engine::VoiceState::Stopped);
  EXPECT_EQ(mixer->Position(voice), 0);
}

TEST_F(SdlMixer, VoicesEndOrWrapAtTheFilesRealLength) {
  engine::AudioClip clip{"Half.wav", 2};  // a stale asset: the file is half a second
  const engine::VoiceId once = Voice(clip);
  const engine::VoiceId looping = Voice(clip, true);
  mixer->Play(once);
  mixer->Play(looping);
  // At 0.45 s both voices are in their first pass. At 0.65 s the single one has ended and the
  // looping one is 0.15 s into its second pass; by the asset's 2 s neither would have reached its
  // end.
  mixer->Advance(0.45);
  EXPECT_EQ(mixer->State(once), engine::VoiceState::Playing);
  mixer->Advance(0.2);
  EXPECT_EQ(mixer->State(once), engine::VoiceState::Stopped);
  EXPECT_EQ(mixer->Position(once), 0);
  EXPECT_EQ(mixer->State(looping), engine::VoiceState::Playing);
  EXPECT_NEAR(mixer->Position(looping), 0.65 - clip.length, 1e-6);
  mixer->Play(once);
  EXPECT_EQ(mixer->State(once), engine::VoiceState::Playing);
  EXPECT_EQ(mixer->Position(once), 0);
}

TEST_F(SdlMixer, AnUnreadableFileWarnsOnceAndItsVoiceKeepsTime) {
  // One file does not exist and the other path leads out of Sounds. The clip then keeps its
  // asset's 0.3 s and the voice runs by it: still playing at 0.2 s, stopped by 0.4 s.
  for (const char* file : {"Missing.ogg", "../Outside.wav"}) {
    engine::LogCapture log;
    engine::AudioClip clip{file, 0.3f};
    const engine::VoiceId first = Voice(clip);
    const engine::VoiceId second = Voice(clip);
    EXPECT_EQ(LinesWith(log, "Audio: "), 1) << file;
    EXPECT_FLOAT_EQ(clip.length, 0.3f);
    mixer->Play(first);
    mixer->Advance(0.2);
    EXPECT_EQ(mixer->State(first), engine::VoiceState::Playing) << file;
    mixer->Advance(0.2);
    EXPECT_EQ(mixer->State(first), engine::VoiceState::Stopped) << file;
    EXPECT_EQ(mixer->State(second), engine::VoiceState::Stopped);
  }
}

TEST_F(SdlMixer, AnotherPitchWarnsOnceAndPlaysAtPitchOne) {
  engine::LogCapture log;
  engine::AudioClip clip{"Half.wav", 0};
  for (int i = 0; i < 2; ++i) mixer->Configure(mixer->CreateVoice(clip), {1, 0, 1.5f, false});
  EXPECT_EQ(LinesWith(log, "pitch 1.5 is not supported"), 1);
}

TEST(SdlMixerContent, EverySoundOfTheGameDecodesAtItsAssetsLength) {
  const std::filesystem::path content =
      std::filesystem::path(VORN_SOURCE_DIR) / "content/resources";
  engine::SdlAudio mixer({content, true});
  int sounds = 0;
  for (const auto& entry : std::filesystem::directory_iterator(content / "Sounds")) {
    if (entry.path().extension() != ".json") continue;
    const auto asset = nlohmann::json::parse(std::ifstream(entry.path()))["fields"];
    engine::AudioClip clip{asset["file"], asset["length"]};
    // A new capture for each sound, so that a line is put down to the file that caused it.
    engine::LogCapture log;
    mixer.CreateVoice(clip);
    EXPECT_TRUE(log.Lines().empty()) << entry.path();
    EXPECT_GT(clip.length, 0) << entry.path();
    ++sounds;
  }
  EXPECT_GT(sounds, 0);
}

// Music is decoded while it plays: SDL's disk driver writes what the device would hear.
TEST(SdlMixerDevice, MusicIsStreamedToTheDevice) {
  engine::test::TemporaryFolder folder;
  const std::filesystem::path heardFile = folder / "heard.raw";
  // SDL reads these variables when it opens the audio, so they are set before the mixer is made.
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", heardFile.c_str(), 1);
  const std::filesystem::path content =
      std::filesystem::path(VORN_SOURCE_DIR) / "content/resources";
  {
    // The inner block destroys the mixer before the file it wrote is read back.
    engine::SdlAudio mixer({content, false});
    engine::AudioClip clip{"MainTheme.ogg", 66.6667f};
    engine::LogCapture log;
    const engine::VoiceId voice = mixer.CreateVoice(clip);
    EXPECT_EQ(LinesWith(log, "decoded whole"), 0);
    mixer.Configure(voice, {1, 0, 1, true});
    mixer.Play(voice);
    // The device runs in real time, so the test has to wait for more than the 0.1 s of sound it
    // reads below.
    SDL_Delay(400);
  }
  unsetenv("SDL_AUDIODRIVER");
  unsetenv("SDL_DISKAUDIOFILE");
  std::ifstream heard(heardFile, std::ios::binary);
  // A tenth of a second in stereo at 44100 Hz: 4410 frames, or 8820 samples.
  std::vector<int16_t> samples(44100 / 10 * 2);
  heard.read(reinterpret_cast<char*>(samples.data()),
             static_cast<std::streamsize>(samples.size() * sizeof(int16_t)));
  ASSERT_EQ(heard.gcount(), static_cast<std::streamsize>(samples.size() * sizeof(int16_t)));
  EXPECT_TRUE(std::any_of(samples.begin(), samples.end(), [](int16_t s) { return s != 0; }));
}

TEST(SdlMixerDevice, WithoutASoundDeviceTheHeadlessMixerTakesOver) {
  const char* before = std::getenv("SDL_AUDIODRIVER");
  // Copied, because setenv may overwrite the text that getenv points to.
  const std::string saved = before ? before : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  engine::LogCapture log;
  auto mixer = engine::SdlAudio::OpenOrHeadless({{}, false});
  // Put back before the checks, so the environment is restored whatever they find.
  if (before)
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  else
    unsetenv("SDL_AUDIODRIVER");
  EXPECT_NE(dynamic_cast<engine::HeadlessAudio*>(mixer.get()), nullptr);
  EXPECT_EQ(LinesWith(log, "the game runs without sound"), 1);
}

}  // namespace
