#include "engine/sdl/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>

#include "engine/audio/AudioClip.h"
#include "engine/audio/HeadlessAudio.h"
#include "engine/core/Log.h"
#include "engine/meta/Registry.h"
#include "engine/resources/ResourcePath.h"

namespace engine {
namespace {

// Channels are added in blocks so that the mixer is not resized for every voice.
constexpr int kChannelBlock = 16;
// A stored length further off than this means the asset is stale and is worth a warning.
constexpr double kLengthToleranceSeconds = 0.01;
// Clips this long (music) are decoded while they play: a whole decode of each at start would
// cost tens of milliseconds and megabytes.
constexpr float kStreamFromSeconds = 10;

// What a streaming channel plays: silence, looped, for the stream to write over. Whole frames
// of any 16-bit device format.
Uint8 silence[4096] = {};
Mix_Chunk silenceChunk{0, silence, sizeof(silence), MIX_MAX_VOLUME};

struct StreamFill {
  VorbisStream* stream;
  bool loop;
};

void FillFromStream(int /*channel*/, void* buffer, int bytes, void* fill) {
  auto* from = static_cast<StreamFill*>(fill);
  from->stream->Fill(static_cast<unsigned char*>(buffer), bytes, from->loop);
}

void FreeFill(int /*channel*/, void* fill) {
  delete static_cast<StreamFill*>(fill);
}

std::runtime_error MixerFailure(const std::string& what) {
  return std::runtime_error(what + ": " + Mix_GetError());
}

// Balance rather than constant power: the centre keeps both sides at full level.
Uint8 SideLevel(float towardsOtherSide) {
  return static_cast<Uint8>(std::lround(255 * std::clamp(1 - towardsOtherSide, 0.0f, 1.0f)));
}

}  // namespace

SdlAudio::SdlAudio(SdlAudioOptions options)
    : _contentDir(std::move(options.contentDir)), _frameClock(options.offscreen) {
  // SDL reads the driver when the subsystem starts.
  if (options.offscreen) setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    throw std::runtime_error(std::string("no sound device: ") + SDL_GetError());
  if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
    Log::Warningf("Audio: no Ogg Vorbis decoder, .ogg clips are not heard: {}", Mix_GetError());
  // No changes allowed: SDL converts for the device, and clips made at the mixer's rate decode to
  // exactly their samples.
  if (Mix_OpenAudioDevice(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024, nullptr, 0) != 0) {
    const std::runtime_error failure = MixerFailure("no sound device");
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    throw failure;
  }
  Uint16 format = 0;
  int channels = 0;
  Mix_QuerySpec(&_frequency, &format, &channels);
  _bytesPerFrame = SDL_AUDIO_BITSIZE(format) / 8 * channels;
  _channelCount = Mix_AllocateChannels(0);
  for (int channel = _channelCount - 1; channel >= 0; --channel) _freeChannels.push_back(channel);
  Log::Infof("SDL mixer: {} Hz, {} channels, driver {}", _frequency, channels,
             SDL_GetCurrentAudioDriver());
}

SdlAudio::~SdlAudio() {
  Mix_HaltChannel(-1);
  for (auto& [path, chunk] : _chunks)
    if (chunk) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<AudioBackend> SdlAudio::OpenOrHeadless(const SdlAudioOptions& options) {
  try {
    return std::make_unique<SdlAudio>(options);
  } catch (const std::runtime_error& error) {
    Log::Warningf("Audio: {}; the game runs without sound", error.what());
    return std::make_unique<HeadlessAudio>();
  }
}

double SdlAudio::Now() const {
  if (_frameClock) return _frameSeconds;
  return static_cast<double>(SDL_GetPerformanceCounter()) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

double SdlAudio::Elapsed(const Voice& voice) const {
  const double until = voice.state == VoiceState::Paused ? voice.pausedAt : Now();
  return std::max(0.0, until - voice.startedAt - voice.pausedSeconds);
}

bool SdlAudio::HasEnded(const Voice& voice) const {
  return voice.state == VoiceState::Playing && !voice.looping && Elapsed(voice) >= voice.length;
}

Mix_Chunk* SdlAudio::Chunk(const std::string& resourcePath) {
  if (auto it = _chunks.find(resourcePath); it != _chunks.end()) return it->second;
  Mix_Chunk* chunk = nullptr;
  try {
    resources::ValidateResourcePath(resourcePath);
    const std::filesystem::path file = _contentDir / resourcePath;
    if (!std::filesystem::is_regular_file(file))
      Log::Warningf("Audio: {} not found", resourcePath);
    else if (!(chunk = Mix_LoadWAV(file.c_str())))
      Log::Warningf("Audio: {} could not be loaded: {}", resourcePath, Mix_GetError());
  } catch (const meta::LoadError& error) {
    Log::Warningf("Audio: {}", error.what());
  }
  _chunks.emplace(resourcePath, chunk);
  return chunk;
}

std::unique_ptr<VorbisStream> SdlAudio::Stream(const AudioClip& clip) {
  // A path that leaves the content folder is not looked at; the whole-file load reports it.
  try {
    resources::ValidateResourcePath(clip.ResourcePath());
  } catch (const meta::LoadError&) {
    return nullptr;
  }
  const std::filesystem::path file = _contentDir / clip.ResourcePath();
  if (file.extension() != ".ogg" || !std::filesystem::is_regular_file(file)) return nullptr;
  std::string failure;
  std::unique_ptr<VorbisStream> stream =
      VorbisStream::Open(file, _frequency, _bytesPerFrame / 2, &failure);
  if (!stream)
    Log::Infof("Audio: {} is decoded whole, not streamed: {}", clip.ResourcePath(), failure);
  return stream;
}

void SdlAudio::PlayStream(Voice& voice) {
  const int channel = voice.channel;
  Mix_SetPanning(channel, 255, 255);  // takes the panning off, to be put back after the fill
  if (Mix_PlayChannel(channel, &silenceChunk, -1) < 0) {
    Log::Warningf("Audio: channel {} could not play: {}", channel, Mix_GetError());
    return;
  }
  auto fill = std::make_unique<StreamFill>(StreamFill{voice.stream.get(), voice.looping});
  if (Mix_RegisterEffect(channel, FillFromStream, FreeFill, fill.get()) != 0)
    fill.release();  // the mixer frees it when the effect goes
  else
    Log::Warningf("Audio: channel {} could not stream: {}", channel, Mix_GetError());
  const float pan = std::clamp(voice.settings.pan, -1.0f, 1.0f);
  Mix_SetPanning(channel, SideLevel(pan), SideLevel(-pan));
}

int SdlAudio::TakeChannel() {
  if (_freeChannels.empty()) {
    const int added = Mix_AllocateChannels(_channelCount + kChannelBlock) - _channelCount;
    for (int i = added - 1; i >= 0; --i) _freeChannels.push_back(_channelCount + i);
    _channelCount += added;
  }
  const int channel = _freeChannels.back();
  _freeChannels.pop_back();
  return channel;
}

VoiceId SdlAudio::CreateVoice(AudioClip& clip) {
  Voice voice;
  if (clip.length >= kStreamFromSeconds) voice.stream = Stream(clip);
  if (!voice.stream) voice.chunk = Chunk(clip.ResourcePath());
  voice.channel = TakeChannel();
  std::optional<double> decoded;
  if (voice.stream)
    decoded = voice.stream->lengthSeconds();
  else if (voice.chunk && _frequency > 0 && _bytesPerFrame > 0)
    decoded = static_cast<double>(voice.chunk->alen / _bytesPerFrame) / _frequency;
  if (decoded) {
    if (clip.length > 0 && std::abs(clip.length - *decoded) > kLengthToleranceSeconds)
      Log::Warningf("Audio: {} lasts {:.3f} s, its asset says {:.3f} s", clip.ResourcePath(),
                    *decoded, clip.length);
    clip.length = static_cast<float>(*decoded);
  }
  voice.length = clip.length;
  const VoiceId id = _nextId++;
  _voices.emplace(id, std::move(voice));
  return id;
}

void SdlAudio::DestroyVoice(VoiceId id) {
  auto it = _voices.find(id);
  if (it == _voices.end()) return;
  const int channel = it->second.channel;
  Mix_HaltChannel(channel);
  // The next voice on this channel starts centred and at full volume.
  Mix_SetPanning(channel, 255, 255);
  Mix_Volume(channel, MIX_MAX_VOLUME);
  _freeChannels.push_back(channel);
  _voices.erase(it);
}

SdlAudio::Voice* SdlAudio::Get(VoiceId id) {
  auto it = _voices.find(id);
  if (it != _voices.end()) return &it->second;
  Log::Warningf("Audio: no voice {}", id);
  return nullptr;
}

const SdlAudio::Voice* SdlAudio::Find(VoiceId id) const {
  auto it = _voices.find(id);
  return it == _voices.end() ? nullptr : &it->second;
}

void SdlAudio::Play(VoiceId id) {
  Voice* voice = Get(id);
  if (!voice) return;
  voice->state = VoiceState::Playing;
  voice->looping = voice->settings.loop;
  voice->startedAt = Now();
  voice->pausedSeconds = 0;
  Mix_HaltChannel(voice->channel);  // also clears a pause of the previous play
  if (voice->stream) {
    voice->stream->Rewind();
    PlayStream(*voice);
    return;
  }
  if (!voice->chunk) return;
  if (Mix_PlayChannel(voice->channel, voice->chunk, voice->looping ? -1 : 0) < 0)
    Log::Warningf("Audio: channel {} could not play: {}", voice->channel, Mix_GetError());
}

void SdlAudio::Stop(VoiceId id) {
  if (Voice* voice = Get(id)) {
    voice->state = VoiceState::Stopped;
    Mix_HaltChannel(voice->channel);
  }
}

void SdlAudio::Pause(VoiceId id) {
  Voice* voice = Get(id);
  if (!voice || voice->state != VoiceState::Playing || HasEnded(*voice)) return;
  voice->state = VoiceState::Paused;
  voice->pausedAt = Now();
  Mix_Pause(voice->channel);
}

void SdlAudio::Resume(VoiceId id) {
  Voice* voice = Get(id);
  if (!voice || voice->state != VoiceState::Paused) return;
  voice->pausedSeconds += Now() - voice->pausedAt;
  voice->state = VoiceState::Playing;
  Mix_Resume(voice->channel);
}

void SdlAudio::Configure(VoiceId id, const VoiceSettings& settings) {
  Voice* voice = Get(id);
  if (!voice) return;
  voice->settings = settings;
  Mix_Volume(voice->channel, static_cast<int>(std::lround(std::clamp(settings.volume, 0.0f, 1.0f) *
                                                          MIX_MAX_VOLUME)));
  const float pan = std::clamp(settings.pan, -1.0f, 1.0f);
  Mix_SetPanning(voice->channel, SideLevel(pan), SideLevel(-pan));
  if (settings.pitch != 1 && !_pitchWarned) {
    Log::Warningf("Audio: pitch {} is not supported by the SDL mixer; clips play at pitch 1",
                  settings.pitch);
    _pitchWarned = true;
  }
}

VoiceState SdlAudio::State(VoiceId id) const {
  const Voice* voice = Find(id);
  if (!voice || HasEnded(*voice)) return VoiceState::Stopped;
  return voice->state;
}

double SdlAudio::Position(VoiceId id) const {
  const Voice* voice = Find(id);
  if (!voice || voice->state == VoiceState::Stopped || HasEnded(*voice)) return 0;
  const double elapsed = Elapsed(*voice);
  return voice->looping && voice->length > 0 ? std::fmod(elapsed, voice->length) : elapsed;
}

void SdlAudio::Advance(double realSeconds) {
  _frameSeconds += realSeconds;
  // The mixer has already let chunk channels go; only the bookkeeping is left.
  for (auto& [id, voice] : _voices) {
    if (!HasEnded(voice)) continue;
    voice.state = VoiceState::Stopped;
    if (voice.stream) Mix_HaltChannel(voice.channel);  // it would loop silence on
  }
}

}  // namespace engine
