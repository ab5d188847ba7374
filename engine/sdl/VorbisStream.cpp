/*
 * Decodes an Ogg Vorbis file bit by bit into 16-bit samples for a mixer's buffer. Open takes only
 * files that match the mixer, apart from mono for a stereo mixer, so nothing is resampled. Fill
 * asks Decode for samples, doubles mono ones and pads with silence. Once _ended is set, by the end
 * of the file or an error, Fill gives only silence until Rewind succeeds.
 */
#include "engine/sdl/VorbisStream.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <cstring>

namespace engine {

// The decoder's state points into itself, so it is opened in place and never moved.
struct VorbisStream::File {
  OggVorbis_File vorbis{};
  // ov_clear may be called only after a successful opening, so the destructor asks this first.
  bool open = false;
  ~File() {
    if (open) ov_clear(&vorbis);
  }
};

VorbisStream::VorbisStream(std::unique_ptr<File> file, double lengthSeconds, int channels,
                           bool monoToStereo)
    : _file(std::move(file)),
      _lengthSeconds(lengthSeconds),
      _monoToStereo(monoToStereo),
      _frameBytes(static_cast<int>(sizeof(int16_t)) * channels) {}

// Defined here because the unique_ptr needs the complete File to delete it.
VorbisStream::~VorbisStream() = default;

std::unique_ptr<VorbisStream> VorbisStream::Open(const std::filesystem::path& path, int frequency,
                                                 int channels, std::string* failure) {
  auto file = std::make_unique<File>();
  file->open = ov_fopen(path.c_str(), &file->vorbis) == 0;
  if (!file->open) {
    *failure = "not an Ogg Vorbis file";
    return nullptr;
  }
  const vorbis_info* info = ov_info(&file->vorbis, -1);
  const ogg_int64_t samples = ov_pcm_total(&file->vorbis, -1);
  // A total of zero or less means an empty file or one that cannot be sought in, and so not
  // rewound.
  if (!info || info->rate != frequency || samples <= 0 ||
      (info->channels != channels && !(info->channels == 1 && channels == 2))) {
    *failure = "not at the mixer's rate and channels";
    return nullptr;
  }
  // After the check above, differing channel counts can only mean mono into stereo.
  return std::unique_ptr<VorbisStream>(new VorbisStream(std::move(file),
                                                        static_cast<double>(samples) / frequency,
                                                        channels, info->channels != channels));
}

void VorbisStream::Rewind() {
  _ended = ov_pcm_seek(&_file->vorbis, 0) != 0;
}

int VorbisStream::Decode(unsigned char* buffer, int bytes, bool loop) {
  constexpr int kBigEndian = std::endian::native == std::endian::big ? 1 : 0;
  constexpr int kSampleBytes = 2, kSigned = 1;
  int decoded = 0;
  bool rewound = false;  // and nothing read since: a file that gives nothing is not looped on
  // ov_read may give less than asked for, so it is called until the buffer is full or the stream
  // ends.
  while (decoded < bytes && !_ended) {
    int section = 0;
    const long read = ov_read(&_file->vorbis, reinterpret_cast<char*>(buffer + decoded),
                              bytes - decoded, kBigEndian, kSampleBytes, kSigned, &section);
    if (read > 0) {
      decoded += static_cast<int>(read);
      rewound = false;
    } else if (read == OV_HOLE) {
      continue;  // a gap in the data; decoding goes on after it
    } else if (!loop || read < 0 || rewound) {
      _ended = true;
    } else {
      Rewind();
      // If the next read gives nothing again, the stream ends; without this an empty loop would
      // spin forever.
      rewound = true;
    }
  }
  return decoded;
}

void VorbisStream::Fill(unsigned char* buffer, int bytes, bool loop) {
  // Whole frames only: the decoder cannot give part of one.
  const int frames = bytes - bytes % _frameBytes;
  int filled = 0;
  if (!_monoToStereo) {
    filled = Decode(buffer, frames, loop);
  } else {
    // Each mono sample goes to both sides.
    while (filled < frames && !_ended) {
      // Mono needs half the bytes: 4096 stereo bytes left ask for 2048, which are 1024 samples and
      // fill 4096 again. A smaller _mono only means more rounds.
      const int want = std::min<int>((frames - filled) / 2, sizeof(_mono));
      const int got = Decode(reinterpret_cast<unsigned char*>(_mono), want, loop);
      auto* out = reinterpret_cast<int16_t*>(buffer + filled);
      for (int i = 0; i < got / 2; ++i) out[2 * i] = out[2 * i + 1] = _mono[i];
      filled += got * 2;
    }
  }
  // Zero is silence in signed samples. This covers the stream's end and any part frame: with
  // 4-byte frames, 1027 bytes get at most 1024 decoded and 3 zeroed.
  std::memset(buffer + filled, 0, static_cast<std::size_t>(bytes - filled));
}

}  // namespace engine
