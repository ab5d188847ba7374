// An animation clip asset: a length, a loop flag, keyed curves on the transform, sprite renderer
// and active flag of the animated object or a child (by path), and timed events that call a
// method by name. Plain registered fields, so clips load like any other asset.
#pragma once

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/meta/Registry.h"
#include "engine/meta/TypeInfo.h"

namespace engine {

class Sprite;

// What a number curve drives. Colour channels belong to the target's SpriteRenderer.
enum class ClipProperty {
  PositionX,
  PositionY,
  PositionZ,
  Rotation,
  ScaleX,
  ScaleY,
  ColorR,
  ColorG,
  ColorB,
  ColorA
};
// What an on/off curve drives: the target object's active flag, or its SpriteRenderer's enabled.
enum class ClipSwitch { Active, RendererEnabled };

struct FloatKey {
  float time = 0;  // seconds from the clip's start
  float value = 0;
};
struct ColorKey {
  float time = 0;
  Color color;
};
struct SpriteKey {
  float time = 0;
  std::shared_ptr<const Sprite> sprite;
};
struct SwitchKey {
  float time = 0;
  bool value = false;
};

// Keys are in ascending time order; numbers and colours interpolate linearly, sprites and
// switches hold each key's value until the next key. Outside the keys the end values hold.
// `path` names a child by a slash-separated path of names; empty is the animated object itself.
struct FloatCurve {
  std::string path;
  ClipProperty property = ClipProperty::PositionX;
  std::vector<FloatKey> keys;
};
struct ColorCurve {
  std::string path;
  std::vector<ColorKey> keys;
};
struct SpriteCurve {
  std::string path;
  std::vector<SpriteKey> keys;
};
struct SwitchCurve {
  std::string path;
  ClipSwitch property = ClipSwitch::Active;
  std::vector<SwitchKey> keys;
};

// Calls `method` on the components of the animated object that register it; `argument` (if not
// null) is passed to a method that takes one.
struct ClipEvent {
  float time = 0;
  std::string method;
  nlohmann::json argument;
};

class AnimationClip {
 public:
  std::string name;  // for messages; the file's own name is a good choice
  float length = 1;  // seconds
  bool loop = false;
  std::vector<FloatCurve> curves;
  std::vector<ColorCurve> colorCurves;
  std::vector<SpriteCurve> spriteCurves;
  std::vector<SwitchCurve> switchCurves;
  std::vector<ClipEvent> events;

  // Reads the fields of a clip (the "fields" object of its asset file). Throws meta::LoadError.
  static std::shared_ptr<AnimationClip> FromJson(const nlohmann::json& fields,
                                                 meta::LoadContext& context);
  // Clip time of a playback position (seconds since the state began): wraps for loops, holds
  // the end otherwise.
  float ClipTime(double playSeconds) const;
};

}  // namespace engine
