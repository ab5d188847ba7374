/*
 * Simulates playback by arithmetic: a map holds one record per voice id, and the control calls
 * change only that record. Time passes in Advance alone, which moves the playing voices and stops
 * or wraps those that reach their end. Control calls go through Get, which logs an unknown id,
 * while the queries use Find and answer Stopped or 0 in silence.
 */
#include "engine/audio/HeadlessAudio.h"

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace engine {

VoiceId HeadlessAudio::CreateVoice(AudioClip& clip) {
  const VoiceId id = _nextId++;
  _voices[id] = {clip.file, clip.length, VoiceState::Stopped, 0, {}};
  return id;
}

void HeadlessAudio::DestroyVoice(VoiceId voice) {
  _voices.erase(voice);
}

HeadlessAudio::Voice* HeadlessAudio::Get(VoiceId voice) {
  auto it = _voices.find(voice);
  if (it != _voices.end()) return &it->second;
  Log::Warningf("Audio: no voice {}", voice);
  return nullptr;
}

const HeadlessAudio::Voice* HeadlessAudio::Find(VoiceId voice) const {
  auto it = _voices.find(voice);
  return it == _voices.end() ? nullptr : &it->second;
}

void HeadlessAudio::Play(VoiceId voice) {
  // Play restarts from 0 even when the voice is playing or paused; only file, length and settings
  // carry over.
  if (Voice* v = Get(voice)) *v = {v->file, v->length, VoiceState::Playing, 0, v->settings};
}

void HeadlessAudio::Stop(VoiceId voice) {
  if (Voice* v = Get(voice)) {
    v->state = VoiceState::Stopped;
    v->position = 0;
  }
}

void HeadlessAudio::Pause(VoiceId voice) {
  if (Voice* v = Get(voice); v && v->state == VoiceState::Playing) v->state = VoiceState::Paused;
}

void HeadlessAudio::Resume(VoiceId voice) {
  if (Voice* v = Get(voice); v && v->state == VoiceState::Paused) v->state = VoiceState::Playing;
}

void HeadlessAudio::Configure(VoiceId voice, const VoiceSettings& settings) {
  if (Voice* v = Get(voice)) v->settings = settings;
}

VoiceState HeadlessAudio::State(VoiceId voice) const {
  const Voice* v = Find(voice);
  return v ? v->state : VoiceState::Stopped;
}

double HeadlessAudio::Position(VoiceId voice) const {
  const Voice* v = Find(voice);
  return v ? v->position : 0;
}

void HeadlessAudio::Advance(double realSeconds) {
  for (auto& [id, v] : _voices) {
    if (v.state != VoiceState::Playing) continue;
    // A negative pitch counts as 0, so the playhead stands still rather than running backwards.
    v.position += realSeconds * std::max(v.settings.pitch, 0.0f);
    if (v.position < v.length) continue;
    if (v.settings.loop && v.length > 0) {
      // The overshoot is kept: at 2.4 s in a 2 s clip the loop goes on from 0.4 s. A zero length
      // never gets here, as fmod by 0 gives NaN.
      v.position = std::fmod(v.position, v.length);
    } else {
      v.state = VoiceState::Stopped;
      v.position = 0;
    }
  }
}

}  // namespace engine
