// Chains obstacle patterns: whenever the last pattern has scrolled out of the spawn zone (the
// trigger collider on this object), it picks the next template by the level's difficulty weights
// and the location, copies it as a child and puts it on a random line.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/resources/ObjectTemplate.h"
#include "game/base/Singleton.h"
#include "game/base/LocationType.h"

class PatternsSpawner : public Singleton<PatternsSpawner> {
 public:
  using PatternList = std::vector<std::shared_ptr<engine::ObjectTemplate>>;
  static constexpr int kDifficulties = 4;
  // Draws per pattern: the first 20 may be rejected, the 21st is used whatever it is.
  static constexpr int kMaxDraws = 21;

  class DifficultyFrequency {
   public:
    int _difficulty = 0;  // informational: the position in the level decides
    float _spawnFrequency = 0;

    int Difficulty() const { return _difficulty; }
    float SpawnFrequency() const { return _spawnFrequency; }
  };

  // The difficulty weights of one level.
  class Level {
   public:
    DifficultyFrequency _difficulty0{0, 0};
    DifficultyFrequency _difficulty1{1, 0};
    DifficultyFrequency _difficulty2{2, 0};
    DifficultyFrequency _difficulty3{3, 0};

    std::array<DifficultyFrequency, kDifficulties> DifficultyFrequencies() const {
      return {_difficulty0, _difficulty1, _difficulty2, _difficulty3};
    }
  };

  // --- Scene data ---
  int _maxShawarmasPerLevel = 1;
  std::vector<Level> _levels;  // index = level number; the last one serves all higher levels
  bool _isTestMode = false;
  PatternList _testPatterns;
  float _y_LineHeight = 1.7f;
  float _y_StartPos = -3.6f;

  // Rebuilds the candidate lists of every difficulty for a location and level.
  void ResetAllNeededPatterns(LocationType currentLocation, int level);
  void StartSpawning();
  // Patterns on the road stay and scroll away; none follows them.
  void StopSpawning() { _canSpawn = false; }
  // Clears the road of obstacles, pedestrians, barrel triggers and bonuses (a bonus cleared so
  // counts as no lost money); the pattern roots stay.
  void DestroyAllLevelObjects();
  // Makes one pattern now; nullptr when there is none to make.
  engine::GameObject* SpawnPattern();

  void OnTriggerExit2D(engine::Collider2D& other) override;

  // --- Read by tests and the trace ---
  bool CanSpawn() const { return _canSpawn; }
  const PatternList& PatternsOfDifficulty(int difficulty) const;
  const std::string& LastPatternName() const { return _lastPattern_GO_name; }

 private:
  PatternList& ListOfDifficulty(int difficulty);
  int DrawDifficulty() const;
  // The list to draw from: a drawn difficulty with no patterns falls back to the nearest one that
  // has some. Empty only when there is nothing at all.
  const PatternList& ChooseList();
  bool _isShawarmaRestricted() const;
  void RemoveCreatedPatterns();

  PatternList _0_difficulty_Patterns;
  PatternList _1_difficulty_Patterns;
  PatternList _2_difficulty_Patterns;
  PatternList _3_difficulty_Patterns;
  std::string _lastPattern_GO_name;
  LocationType _location = LocationType::Center;
  int _currentLevelIndex = 0;
  int _shawarmasPerLevelCounter = 0;
  bool _canSpawn = true;
};
