/*
 * Passes a run's end to the callbacks installed by SetEndOwner; the function-local statics are
 * built on first use, even during static initialization.
 */
#include "game/base/RunState.h"

RunState::EndOwner& RunState::Owner() {
  static EndOwner owner;
  return owner;
}

void RunState::SetEndOwner(EndOwner owner) { Owner() = std::move(owner); }

bool RunState::HasEnded() { return Owner().hasEnded && Owner().hasEnded(); }

void RunState::End(bool withFall) {
  if (Owner().end) Owner().end(withFall);
}

engine::Delegate<>& RunState::Ended() {
  static engine::Delegate<> ended;
  return ended;
}
