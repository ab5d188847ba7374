// A back end that plays a script of timed input over another one: the offscreen screenshot
// feeds it so that a picture of any screen can be taken without a display.
#pragma once

#include <memory>
#include <vector>

#include "apps/vorn-chase/InputScript.h"
#include "engine/core/Backend.h"
#include "engine/headless/HeadlessBackend.h"

namespace vorn_app {

class ScriptedBackend : public engine::Backend {
 public:
  ScriptedBackend(std::unique_ptr<engine::Backend> inner, const std::vector<ScriptEvent>& script);

  double NextRealStep() override { return _inner->NextRealStep(); }
  void PollEvents(engine::Application& app, engine::InputTracker& input) override;
  engine::Vec2 ScreenSize() const override { return _inner->ScreenSize(); }
  void Render(engine::Application& app) override { _inner->Render(app); }

 private:
  std::unique_ptr<engine::Backend> _inner;
  engine::HeadlessBackend _schedule;  // only its timed events are used
};

}  // namespace vorn_app
