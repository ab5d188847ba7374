// Stands in for the result screen, which carries a run's end out: keeps what was asked of it and
// does what the test gives it to do (the screen stops the hero). The run reads as ended once the
// test sets `ended`.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "game/base/RunState.h"

namespace testing_support {

struct RecordedRunEnd {
  std::vector<bool> asked;  // withFall, per request
  bool ended = false;

  explicit RecordedRunEnd(std::function<void()> carryOut = {}) {
    RunState::SetEndOwner({[this] { return ended; }, [this, carryOut = std::move(carryOut)](bool withFall) {
                             asked.push_back(withFall);
                             if (carryOut) carryOut();
                           }});
  }
  ~RecordedRunEnd() { RunState::SetEndOwner({}); }
  RecordedRunEnd(const RecordedRunEnd&) = delete;
  RecordedRunEnd& operator=(const RecordedRunEnd&) = delete;
};

}  // namespace testing_support
