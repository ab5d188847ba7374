/*
 * Opens a short sound of the game and pulls 16-bit samples from it as the mixer would. Open gives
 * a stream, or null and a reason; Fill writes the buffer it is handed, and at the end of the file
 * either starts again or goes on with silence; Rewind returns to the start. One pass is compared
 * with another, so no reference samples are needed.
 */
#include "engine/sdl/VorbisStream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

const std::filesystem::path kSounds = VORN_SOURCE_DIR "/content/resources/Sounds";
constexpr int kRate = 44100;

std::unique_ptr<engine::VorbisStream> OpenCoin() {
  std::string failure;
  auto stream = engine::VorbisStream::Open(kSounds / "Coin.ogg", kRate, 2, &failure);
  EXPECT_NE(stream, nullptr) << failure;
  return stream;
}

// Stereo frames as the mixer would ask for them.
std::vector<int16_t> Take(engine::VorbisStream& stream, std::size_t frames, bool loop) {
  // Starts as 1 rather than 0, so samples that Fill left alone would not pass for silence.
  std::vector<int16_t> samples(frames * 2, 1);
  stream.Fill(reinterpret_cast<unsigned char*>(samples.data()),
              static_cast<int>(samples.size() * sizeof(int16_t)), loop);
  return samples;
}

TEST(VorbisStream, OpensOnlyVorbisFilesAtTheMixersRate) {
  struct Case {
    const char* file;
    int rate;
    int channels;
    const char* failure;
  };
  // The file opens for one channel or two, but its rate has to match. A missing file gives the
  // same reason as one that is not Vorbis.
  for (const Case& c : {Case{"Coin.ogg", kRate, 2, ""}, Case{"Coin.ogg", kRate, 1, ""},
                        Case{"Coin.ogg", 48000, 2, "not at the mixer's rate and channels"},
                        Case{"Coin.json", kRate, 2, "not an Ogg Vorbis file"},
                        Case{"Missing.ogg", kRate, 2, "not an Ogg Vorbis file"}}) {
    std::string failure;
    const auto stream = engine::VorbisStream::Open(kSounds / c.file, c.rate, c.channels, &failure);
    EXPECT_EQ(stream != nullptr, failure.empty()) << c.file;
    EXPECT_EQ(failure, c.failure) << c.file << " at " << c.rate;
  }
}

TEST(VorbisStream, AMonoFileIsHeardOnBothSidesAndLoopsSampleExactly) {
  auto stream = OpenCoin();
  ASSERT_NE(stream, nullptr);
  EXPECT_NEAR(stream->lengthSeconds(), 0.21, 0.01);
  // Back from seconds to whole frames, about 0.21 * 44100 = 9261. One frame off would shift the
  // comparison after the loop.
  const auto frames = static_cast<std::size_t>(std::llround(stream->lengthSeconds() * kRate));
  constexpr std::size_t kAfterLoop = 3000;
  const std::vector<int16_t> heard = Take(*stream, frames + kAfterLoop, true);
  bool sound = false;
  for (std::size_t frame = 0; frame < frames + kAfterLoop; ++frame) {
    ASSERT_EQ(heard[2 * frame], heard[2 * frame + 1]) << "frame " << frame;
    sound = sound || heard[2 * frame] != 0;
  }
  // A stream of nothing but zeros would pass the other comparisons.
  EXPECT_TRUE(sound);
  for (std::size_t frame = 0; frame < kAfterLoop; ++frame)
    ASSERT_EQ(heard[2 * (frames + frame)], heard[2 * frame]) << "frame " << frame;
}

TEST(VorbisStream, WithoutLoopTheEndIsSilenceUntilRewound) {
  auto stream = OpenCoin();
  ASSERT_NE(stream, nullptr);
  const auto frames = static_cast<std::size_t>(std::llround(stream->lengthSeconds() * kRate));
  const std::vector<int16_t> first = Take(*stream, frames + 500, false);
  // Two samples a frame, so this index is the first sample past the end of the file.
  for (std::size_t sample = 2 * frames; sample < first.size(); ++sample)
    ASSERT_EQ(first[sample], 0) << "sample " << sample;
  stream->Rewind();
  const std::vector<int16_t> again = Take(*stream, frames, false);
  EXPECT_TRUE(std::equal(again.begin(), again.end(), first.begin()));
}

// The decoder gives whole frames only; asking for part of one must not spin the mixer's thread.
TEST(VorbisStream, APartFrameAtTheEndOfTheBufferIsSilence) {
  auto stream = OpenCoin();
  ASSERT_NE(stream, nullptr);
  // A stereo frame takes 4 bytes, so these 402 bytes hold 100 frames and half of another.
  std::vector<unsigned char> buffer(4 * 100 + 2, 1);
  for (bool loop : {false, true}) {
    stream->Fill(buffer.data(), static_cast<int>(buffer.size()), loop);
    EXPECT_EQ(buffer[buffer.size() - 2], 0) << loop;
    EXPECT_EQ(buffer[buffer.size() - 1], 0) << loop;
  }
}

}  // namespace
