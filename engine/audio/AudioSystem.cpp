/*
 * Holds the registered sources and the mixer they share. Each step pushes changed settings first
 * and then advances the mixer, so the time being advanced already runs with them.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <stdexcept>

#include "engine/audio/AudioSource.h"
#include "engine/audio/HeadlessAudio.h"
#include "engine/audio/internal/AudioSourceAccess.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"

namespace engine {

AudioSystem::AudioSystem() : _backend(std::make_unique<HeadlessAudio>()) {}

AudioSystem& AudioSystem::Current() {
  return Application::Current().GetSystem<AudioSystem>();
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
  // Voice ids belong to the back end that issued them, so a swap is refused while any source still
  // holds one, even stopped.
  if (_voices > 0) throw std::logic_error("the audio back end must be set before any source plays");
  _backend = std::move(backend);
}

void AudioSystem::Register(AudioSource& source) {
  if (std::find(_sources.begin(), _sources.end(), &source) == _sources.end())
    _sources.push_back(&source);
}

void AudioSystem::Unregister(AudioSource& source) {
  std::erase(_sources, &source);
}

void AudioSystem::Step() {
  for (AudioSource* source : _sources) internal::AudioSourceAccess::SyncVoice(*source);
  _backend->Advance(Time::unscaledDeltaTime());
}

}  // namespace engine
