// The timing and colours the controller hands to the dialog's view. Times are seconds of game
// time; every member is zero until the controller fills it.
#pragma once

#include "engine/core/Math.h"

namespace DialogMinigame {

struct DialogMinigameConfig {
  engine::Color textColor = engine::Color::Clear();
  engine::Color calloutColor = engine::Color::Clear();
  engine::Color timerColor = engine::Color::Clear();  // kept by the answers; nothing draws it
  float npcSpeechTime = 0;                            // the robber's line fully shown
  float npcSpeechFadeTime = 0;                        // its fade in or out, in two halves
  float playerAnswerTime = 0;                         // the time limit for an answer
  float playerAnswerFadeTime = 0;                     // the answers' fade in or out, in two halves
  float playerAnswerSpeechTime = 0;                   // the chosen answer shown as the hero's reply
  float playerAnswerSpeechFadeTime = 0;               // carried along; no step uses it
};

// The same colour, fully transparent: where the view's fades start and end.
constexpr engine::Color Transparent(engine::Color color) {
  color.a = 0;
  return color;
}

}  // namespace DialogMinigame
