/*
 * Copies one parsed line into run-time form, giving each answer its own shared Answer and keeping
 * their order.
 */
#include "game/minigames/dialog/Phrase.h"

namespace DialogMinigame {

Phrase::Phrase(const phrase& read) : NpcText(read.npcSpeech) {
  Answers.reserve(read.answers.size());
  for (const answer& each : read.answers) Answers.push_back(std::make_shared<Answer>(each));
}

}  // namespace DialogMinigame
