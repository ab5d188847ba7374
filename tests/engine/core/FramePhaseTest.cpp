// The systems of a frame run in the order of their phases, whichever was used first.
#include "engine/core/System.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Application.h"

namespace engine {
namespace {

// Outlives a single test, so the test clears it before it starts a frame.
std::vector<FramePhase> gStepped;

// Each phase makes a separate type, so GetSystem treats every Probe as a different system. Step
// appends the phase, which leaves gStepped as the order of stepping.
template <FramePhase kPhase>
class Probe : public System {
 public:
  FramePhase Phase() const override { return kPhase; }
  void Step() override { gStepped.push_back(kPhase); }
};

TEST(FramePhaseTest, SystemsStepInPhaseOrderNotInTheOrderOfFirstUse) {
  gStepped.clear();
  Application app;
  // CacheUpkeep is asked for first and Physics fourth, so stepping in order of first use would
  // fail the comparison.
  app.GetSystem<Probe<FramePhase::CacheUpkeep>>();
  app.GetSystem<Probe<FramePhase::Audio>>();
  app.GetSystem<Probe<FramePhase::UIEvents>>();
  app.GetSystem<Probe<FramePhase::Physics>>();
  app.GetSystem<Probe<FramePhase::Layout>>();
  app.RunFrame();
  EXPECT_EQ(gStepped, (std::vector<FramePhase>{FramePhase::Physics, FramePhase::UIEvents,
                                               FramePhase::Layout, FramePhase::Audio,
                                               FramePhase::CacheUpkeep}));
}

}  // namespace
}  // namespace engine
