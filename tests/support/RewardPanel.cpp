/*
 * Wires a reward screen to a panel made in code. The screen sits on the root and its widgets under
 * the parent, all dormant, so the fields are set before anything wakes. The scene owns the
 * objects; the fixture only keeps pointers to them.
 */
#include "tests/support/RewardPanel.h"

#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"

namespace testing_support {

namespace {

// Adds the rect without checking, so it expects a fresh object that has none yet.
template <typename T>
T& AddUi(engine::GameObject& object) {
  object.AddComponent<engine::RectTransform>();
  return object.AddComponent<T>();
}

}  // namespace

RewardPanel::RewardPanel(engine::GameObject& root, engine::GameObject& parent)
    : _rewards(&root.AddComponent<RewardScreen>()) {
  engine::Scene& scene = root.scene();
  engine::GameObject& panel = scene.CreateDormant("RewardPanel", &parent.transform());
  _rewards->_chests = {{"Кепка", 100}, {"Футболка", 300}, {"Толстовка", 600}};
  _slider = &AddUi<engine::Slider>(scene.CreateDormant("Slider", &panel.transform()));
  _counter = &AddUi<engine::Text>(scene.CreateDormant("Counter", &panel.transform()));
  // A bare object without a button component: the screen is given the object itself.
  _rewardButton = &scene.CreateDormant("GetReward", &panel.transform());
  _rewards->_bestScoreSlider = _slider;
  _rewards->_chestsOpenedText = _counter;
  _rewards->_sliderScoreText =
      &AddUi<engine::Text>(scene.CreateDormant("Score", &panel.transform()));
  _rewards->_bestScoreText = &AddUi<engine::Text>(scene.CreateDormant("Best", &panel.transform()));
  _rewards->_nextRewardDescription =
      &AddUi<engine::Text>(scene.CreateDormant("Prize", &panel.transform()));
  _rewards->_getRewardButton = _rewardButton;
}

}  // namespace testing_support
