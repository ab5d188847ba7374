/*
 * Builds four weighted template lists, one per difficulty, and keeps a chain of patterns going
 * from them. ResetAllNeededPatterns has to fill the lists before anything is spawned outside test
 * mode. StartSpawning makes the first pattern; after that, each live pattern that leaves the
 * trigger zone causes the next one, while _canSpawn is true. A spawn draws a difficulty, falls
 * back to a list that has entries, then redraws templates to avoid repeats and restricted
 * shawarmas.
 */
#include "game/run/track/PatternsSpawner.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/meta/Type.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/resources/Resources.h"
#include "game/run/hero/VornController.h"
#include "game/run/track/BarrelEmitterTrigger.h"
#include "game/run/track/Bonus.h"
#include "game/run/track/GameObstacle.h"
#include "game/run/track/Pattern.h"
#include "game/run/track/Pedestrian.h"

namespace {

// Every pattern template of one folder, each `Frequency` times, in the loader's order.
void AppendWeighted(const std::string& folder, PatternsSpawner::PatternList& list) {
  for (auto& templ : engine::resources::LoadAll<engine::ObjectTemplate>(folder)) {
    const Pattern* pattern = templ->root().GetComponent<Pattern>();
    if (!pattern) {
      engine::Log::Warningf("[PatternsSpawner] {} has no Pattern on its root; it is left out.",
                            templ->path());
      continue;
    }
    // The repeated entries are the weighting: a template with frequency 3 is drawn three times as
    // often as one with 1. Zero or less adds nothing.
    for (int copy = 0; copy < pattern->Frequency(); ++copy) list.push_back(templ);
  }
}

// Destroys the whole object that carries the component, not just the component.
template <typename T>
void DestroyObjectsOf() {
  for (T* component : engine::FindObjectsOfType<T>()) engine::Destroy(component->gameObject());
}

const Pattern* PatternOf(const engine::ObjectTemplate* templ) {
  return templ ? templ->root().GetComponent<Pattern>() : nullptr;
}

}  // namespace

// Run at the start and on each level change. Patterns already on the road lose their Pattern
// first, so their leaving the zone chains nothing. The shawarma count starts again from 0 for the
// new level.
void PatternsSpawner::ResetAllNeededPatterns(LocationType currentLocation, int level) {
  RemoveCreatedPatterns();
  _shawarmasPerLevelCounter = 0;
  _location = currentLocation;
  // With five levels, level 7 gives index 4. With no levels the inner value is -1 at most and the
  // outer max lifts it to 0; DrawDifficulty then returns before using the index.
  _currentLevelIndex = std::max(0, std::min(level, static_cast<int>(_levels.size()) - 1));
  if (_levels.empty())
    engine::Log::Warning("[PatternsSpawner] No levels are set; every pattern is of difficulty 0.");
  for (int d = 0; d < kDifficulties; ++d) {
    PatternList& list = ListOfDifficulty(d);
    list.clear();
    const std::string digit = std::to_string(d);
    // Common and location templates share one list, so their frequencies compete directly.
    AppendWeighted("Prefabs/Patterns/Common/" + digit, list);
    AppendWeighted("Prefabs/Patterns/" + std::string(ToString(currentLocation)) + "/" + digit,
                   list);
    if (list.empty())
      engine::Log::Warningf(
          "[PatternsSpawner] No patterns of difficulty {} for {}; its draws use the nearest "
          "difficulty that has some.",
          d, ToString(currentLocation));
  }
}

// Leftover patterns are removed first, as each of them would otherwise start a chain of its own
// beside the new one.
void PatternsSpawner::StartSpawning() {
  RemoveCreatedPatterns();
  _canSpawn = true;
  SpawnPattern();
}

void PatternsSpawner::DestroyAllLevelObjects() {
  DestroyObjectsOf<GameObstacle>();
  DestroyObjectsOf<Pedestrian>();
  DestroyObjectsOf<BarrelEmitterTrigger>();
  for (Bonus* bonus : engine::FindObjectsOfType<Bonus>()) {
    // Has to be set before the object is destroyed, so that the removal is not counted as lost
    // money.
    bonus->harmless = true;
    engine::Destroy(bonus->gameObject());
  }
}

// Picks a template, copies it under this object and moves the copy into place. A nullptr result
// also ends the chain, since only a pattern leaving the zone asks for the next.
engine::GameObject* PatternsSpawner::SpawnPattern() {
  const PatternList& list = ChooseList();
  if (list.empty()) {
    engine::Log::Errorf("[PatternsSpawner] No patterns to spawn in {}; the chain stops.",
                        ToString(_location));
    return nullptr;
  }
  const engine::ObjectTemplate* chosen = nullptr;
  // If every draw is rejected, `chosen` still holds the last one. A list with a single template
  // therefore repeats it after 21 draws instead of looping forever.
  for (int draw = 1; draw <= kMaxDraws; ++draw) {
    chosen =
        list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))].get();
    const Pattern* pattern = PatternOf(chosen);
    const bool rejected = !pattern || chosen->root().name == _lastPattern_GO_name ||
                          (pattern->IsShawarma() && _isShawarmaRestricted());
    if (!rejected) break;
  }
  // The last draw may itself be empty or lack a Pattern, so this is checked again before the
  // template is used.
  if (!PatternOf(chosen)) {
    engine::Log::Error("[PatternsSpawner] A test pattern is empty or has no Pattern on its root.");
    return nullptr;
  }
  // Takes the template's name, because the next spawn compares it with template names, not with
  // copies.
  _lastPattern_GO_name = chosen->root().name;

  engine::GameObject& copy = engine::Instantiate(chosen->root(), &transform());
  const Pattern& pattern = *copy.GetComponent<Pattern>();
  if (pattern.IsShawarma()) ++_shawarmasPerLevelCounter;
  const int lines = std::clamp(pattern.LinesCovered(), 1, 3);
  const int placement = engine::Random::Range(0, 4 - lines);
  float halfWidth = 0;
  if (const auto* box = copy.GetComponent<engine::BoxCollider2D>())
    halfWidth = box->bounds().width / 2;
  else
    engine::Log::Warningf("[PatternsSpawner] Pattern '{}' has no box collider.", copy.name);
  // Half the width to the right puts the left edge of a box centred on its root at the spawner.
  // With the default heights, placement 0 shifts y by -3.6 and placement 2 by -3.6 + 3.4 = -0.2.
  copy.transform().Translate({halfWidth, _y_StartPos + _y_LineHeight * placement, 0});
  return &copy;
}

// Only a collider on the pattern's own root object counts; the obstacles inside it chain nothing.
void PatternsSpawner::OnTriggerExit2D(engine::Collider2D& other) {
  const Pattern* pattern = other.gameObject().GetComponent<Pattern>();
  // A removed pattern is disabled at once, though the component goes at the end of the frame.
  if (pattern && pattern->enabled() && _canSpawn) SpawnPattern();
}

const PatternsSpawner::PatternList& PatternsSpawner::PatternsOfDifficulty(int difficulty) const {
  // The cast only reuses the switch below; the list is handed out as const and nothing is changed.
  return const_cast<PatternsSpawner*>(this)->ListOfDifficulty(difficulty);
}

PatternsSpawner::PatternList& PatternsSpawner::ListOfDifficulty(int difficulty) {
  switch (difficulty) {
    case 0:
      return _0_difficulty_Patterns;
    case 1:
      return _1_difficulty_Patterns;
    case 2:
      return _2_difficulty_Patterns;
    default:
      return _3_difficulty_Patterns;
  }
}

// Weighted draw over running sums. Weights 1, 2, 1, 0 total 4; r = 2.5 is above 1 but not above 3,
// so the result is 1. If all weights are 0, r is 0 and the result is 0.
int PatternsSpawner::DrawDifficulty() const {
  if (_levels.empty()) return 0;
  const auto weights = _levels[static_cast<size_t>(_currentLevelIndex)].DifficultyFrequencies();
  float total = 0;
  for (const DifficultyFrequency& w : weights) total += w.SpawnFrequency();
  const float r = engine::Random::Range(0.0f, total);
  float reached = 0;
  for (int d = 0; d < kDifficulties - 1; ++d) {
    reached += weights[static_cast<size_t>(d)].SpawnFrequency();
    if (r <= reached) return d;
  }
  // The last difficulty takes whatever is left, so rounding in the sums cannot leave a draw
  // without a result.
  return kDifficulties - 1;
}

const PatternsSpawner::PatternList& PatternsSpawner::ChooseList() {
  if (_isTestMode) return _testPatterns;
  // A draw of 2 tries 2, 1, 3, then 0; if 2 and 1 are empty but 3 is not, 3 is used.
  const int drawn = DrawDifficulty();
  // Nearest first, the easier one before the harder one at the same distance.
  for (int distance = 0; distance < kDifficulties; ++distance)
    for (const int d : {drawn - distance, drawn + distance})
      if (d >= 0 && d < kDifficulties && !ListOfDifficulty(d).empty()) return ListOfDifficulty(d);
  // Reached only when all four lists are empty, which SpawnPattern reports.
  return _0_difficulty_Patterns;
}

bool PatternsSpawner::_isShawarmaRestricted() const {
  const VornController* hero = VornController::Instance();
  // With the default limit of 1, one spawned shawarma blocks further ones until the next reset.
  // While the hero flashes they are held back whatever the count.
  return _shawarmasPerLevelCounter >= _maxShawarmasPerLevel || (hero && hero->isFlashing);
}

// Destroys only the Pattern component, so the object and its obstacles stay on the road but no
// longer take part in the chain.
void PatternsSpawner::RemoveCreatedPatterns() {
  for (Pattern* pattern : engine::FindObjectsOfType<Pattern>(true)) {
    pattern->SetEnabled(false);
    engine::Destroy(*pattern);
  }
}

VORN_TYPE(PatternsSpawner::DifficultyFrequency) {
  t.Field("_difficulty", &PatternsSpawner::DifficultyFrequency::_difficulty);
  t.Field("_spawnFrequency", &PatternsSpawner::DifficultyFrequency::_spawnFrequency);
}

// Registered under its own name, apart from the run's Level component.
using PatternsSpawnerLevel = PatternsSpawner::Level;
VORN_TYPE(PatternsSpawnerLevel) {
  t.Field("_difficulty0", &PatternsSpawnerLevel::_difficulty0);
  t.Field("_difficulty1", &PatternsSpawnerLevel::_difficulty1);
  t.Field("_difficulty2", &PatternsSpawnerLevel::_difficulty2);
  t.Field("_difficulty3", &PatternsSpawnerLevel::_difficulty3);
}

VORN_TYPE(PatternsSpawner) {
  t.Base<engine::Component>();
  t.Field("_maxShawarmasPerLevel", &PatternsSpawner::_maxShawarmasPerLevel);
  t.Field("_levels", &PatternsSpawner::_levels);
  t.Field("_isTestMode", &PatternsSpawner::_isTestMode);
  t.Field("_testPatterns", &PatternsSpawner::_testPatterns);
  t.Field("_y_LineHeight", &PatternsSpawner::_y_LineHeight);
  t.Field("_y_StartPos", &PatternsSpawner::_y_StartPos);
  t.Method("StartSpawning", &PatternsSpawner::StartSpawning);
  t.Method("StopSpawning", &PatternsSpawner::StopSpawning);
  t.Method("DestroyAllLevelObjects", &PatternsSpawner::DestroyAllLevelObjects);
}
