// Pieces for tests of bonuses and their effects on top of the run fixture: the hero's
// sub-animator with the shawarma-run booleans, his bonus magnet, copies of the real bonus
// templates, and popups that are plain texts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Math.h"
#include "game/run/hero/VornController.h"
#include "game/run/track/Bonus.h"
#include "game/run/track/BonusCollector.h"

namespace testing_support {

// Set as the hero's sub-animator; both booleans start false.
engine::Animator& AddShawarmaAnimator(VornController& hero);
// On the hero's object, switched off as the scene leaves it before the first shawarma run.
BonusCollector& AddBonusCollector(VornController& hero, float collectDistance);
// A copy of a bonus template ("Prefabs/Bonuses/Money") whose bonus object stands at `bonusAt`;
// it starts, and touches what is there, in the next frame.
Bonus& SpawnBonus(std::string_view templatePath, engine::Vec2 bonusAt);
// Where the hero's body is: a bonus spawned here is picked up in the next frame.
engine::Vec2 HeroPosition();
// Gives the popup manager a template that is just a text label.
void UseTextPopups();
// The texts of the popups shown so far.
std::vector<std::string> PopupTexts();

}  // namespace testing_support
