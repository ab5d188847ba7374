/*
 * Builds the animator, bonuses and popups that bonus tests need, mostly in memory instead of from
 * asset files. The helpers work on the running game's singletons and active scene, so the hero and
 * the popup manager must exist before the functions that use them are called.
 */
#include "tests/support/BonusFixture.h"

#include <memory>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Application.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/WorldText.h"
#include "engine/resources/ObjectTemplate.h"
#include "engine/resources/Resources.h"
#include "game/base/PopupManager.h"

namespace testing_support {

engine::Animator& AddShawarmaAnimator(VornController& hero) {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = "ShawarmaRun";
  controller->parameters = {{"IsShawarmaRunning", engine::AnimatorParameterType::Bool},
                            {"IsBlinkingShawarmaRun", engine::AnimatorParameterType::Bool}};
  controller->states = {{"Run", nullptr, 1, {}}};
  auto& animator = hero.gameObject().AddComponent<engine::Animator>();
  animator.controller = controller;
  // The hero keeps a plain pointer to a component on his own object. The names above must match
  // the parameters that the hero code sets.
  hero.Subanimator = &animator;
  return animator;
}

BonusCollector& AddBonusCollector(VornController& hero, float collectDistance) {
  auto& collector = hero.gameObject().AddComponent<BonusCollector>();
  collector.collectDistance = collectDistance;
  collector.SetEnabled(false);
  return collector;
}

Bonus& SpawnBonus(std::string_view templatePath, engine::Vec2 bonusAt) {
  const auto original = engine::resources::Load<engine::ObjectTemplate>(templatePath);
  engine::GameObject& holder = engine::Instantiate(original->root());
  Bonus& bonus = *holder.GetComponentInChildren<Bonus>();
  // The bonus may sit away from the root of its template, so the root is moved by the difference.
  // With the bonus 1 to the right of the root and a target x of 5, the root goes to 4 and the
  // bonus lands on 5.
  const engine::Vec3 offset = bonus.transform().position() - holder.transform().position();
  holder.transform().SetPosition(engine::Vec3(bonusAt) - offset);
  return bonus;
}

engine::Vec2 HeroPosition() {
  return VornController::Instance()->transform().position().xy();
}

void UseTextPopups() {
  // A dormant tree never starts, so it serves as a template in place of a file.
  auto& scene = engine::Application::Current().scenes().active();
  engine::GameObject& root = scene.CreateDormant("TextPopup");
  // The label hangs below the root, so copying the root brings the text component along.
  scene.CreateDormant("Label", &root.transform()).AddComponent<engine::WorldText>();
  auto popup = std::make_shared<engine::ObjectTemplate>();
  popup->SetRoot(root, "Tests/TextPopup");
  PopupManager::Instance()->PopupTemplate = popup;
}

std::vector<std::string> PopupTexts() {
  std::vector<std::string> texts;
  // Finds only labels below the popup manager's object, so a popup has to be still there to be
  // listed.
  for (const engine::WorldText* label :
       PopupManager::Instance()->gameObject().GetComponentsInChildren<engine::WorldText>())
    texts.push_back(label->text);
  return texts;
}

}  // namespace testing_support
