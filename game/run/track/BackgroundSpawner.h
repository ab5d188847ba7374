// Keeps decorations coming: copies a random template, lets it scroll with the road, and makes
// the next one once the road has moved a random spacing further.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/resources/ObjectTemplate.h"

class BackgroundSpawner : public engine::Component {
 public:
  std::vector<std::shared_ptr<engine::ObjectTemplate>> Objects;
  float MinRate = 0;  // spacing between two objects, in road distance units
  float MaxRate = 0;
  float Speed = 0;  // the spawned objects' scroll factor

  void OnStart() override;

 private:
  engine::Routine SpawnForever();
  void SpawnOne();
  // Road distance the spawned objects scroll this frame.
  float RoadDistanceThisFrame() const;
};
