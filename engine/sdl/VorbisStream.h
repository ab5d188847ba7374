// An Ogg Vorbis file decoded a mixer buffer at a time, so that long music neither waits for a
// whole-file decode at start nor holds the decoded minutes in memory. It fills the mixer's own
// format (16-bit at the device rate, a mono file on both sides) and loops sample-exactly.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class VorbisStream {
 public:
  // Nullptr, with why in *failure, when the file is not Vorbis or not at the given rate and
  // channel count (the caller then decodes it whole, with conversion).
  static std::unique_ptr<VorbisStream> Open(const std::filesystem::path& file, int frequency,
                                            int channels, std::string* failure);
  ~VorbisStream();
  VorbisStream(const VorbisStream&) = delete;
  VorbisStream& operator=(const VorbisStream&) = delete;

  double lengthSeconds() const { return _lengthSeconds; }

  // Back to the first sample. Never while the mixer may be filling from this stream.
  void Rewind();
  // Fills bytes of 16-bit native-endian samples; from the start again at the end of the file
  // when looping, silence after it otherwise (and in a part frame at the end of the buffer).
  void Fill(unsigned char* buffer, int bytes, bool loop);

 private:
  struct File;
  VorbisStream(std::unique_ptr<File> file, double lengthSeconds, int channels, bool monoToStereo);
  // Up to bytes of the file's own samples; fewer only once it has ended.
  int Decode(unsigned char* buffer, int bytes, bool loop);

  std::unique_ptr<File> _file;
  double _lengthSeconds;
  bool _monoToStereo;
  int _frameBytes;  // one sample of every mixer channel
  bool _ended = false;
  int16_t _mono[2048];  // a mono file's samples on their way to both sides
};

}  // namespace engine
