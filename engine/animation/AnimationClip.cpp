/*
 * Registers the clip's enumerations and records by name, loads clips through that registration,
 * and converts playback time to clip time. FromJson fills a new clip from the registered fields
 * and then checks its length, which ClipTime later uses to wrap or hold.
 */
#include "engine/animation/AnimationClip.h"

#include <cmath>

#include "engine/meta/Type.h"
#include "engine/render/Sprite.h"

namespace engine {

// These strings are what clip data uses, so renaming one breaks clips that contain it; the
// enumerators themselves can be renamed.
VORN_ENUM(ClipProperty, {{"position.x", ClipProperty::PositionX},
                         {"position.y", ClipProperty::PositionY},
                         {"position.z", ClipProperty::PositionZ},
                         {"rotation", ClipProperty::Rotation},
                         {"scale.x", ClipProperty::ScaleX},
                         {"scale.y", ClipProperty::ScaleY},
                         {"color.r", ClipProperty::ColorR},
                         {"color.g", ClipProperty::ColorG},
                         {"color.b", ClipProperty::ColorB},
                         {"color.a", ClipProperty::ColorA}});
VORN_ENUM(ClipSwitch,
          {{"active", ClipSwitch::Active}, {"rendererEnabled", ClipSwitch::RendererEnabled}});

VORN_TYPE(FloatKey) {
  t.Field("time", &FloatKey::time);
  t.Field("value", &FloatKey::value);
}
VORN_TYPE(ColorKey) {
  t.Field("time", &ColorKey::time);
  t.Field("color", &ColorKey::color);
}
VORN_TYPE(SpriteKey) {
  t.Field("time", &SpriteKey::time);
  t.Field("sprite", &SpriteKey::sprite);
}
VORN_TYPE(SwitchKey) {
  t.Field("time", &SwitchKey::time);
  t.Field("value", &SwitchKey::value);
}
VORN_TYPE(FloatCurve) {
  t.Field("path", &FloatCurve::path);
  t.Field("property", &FloatCurve::property);
  t.Field("keys", &FloatCurve::keys);
}
VORN_TYPE(ColorCurve) {
  t.Field("path", &ColorCurve::path);
  t.Field("keys", &ColorCurve::keys);
}
VORN_TYPE(SpriteCurve) {
  t.Field("path", &SpriteCurve::path);
  t.Field("keys", &SpriteCurve::keys);
}
VORN_TYPE(SwitchCurve) {
  t.Field("path", &SwitchCurve::path);
  t.Field("property", &SwitchCurve::property);
  t.Field("keys", &SwitchCurve::keys);
}
VORN_TYPE(ClipEvent) {
  t.Field("time", &ClipEvent::time);
  t.Field("method", &ClipEvent::method);
  t.Field("argument", &ClipEvent::argument);
}
// A new member of the class needs a line here as well, or loading leaves it at its default.
VORN_TYPE(AnimationClip) {
  t.Field("name", &AnimationClip::name);
  t.Field("length", &AnimationClip::length);
  t.Field("loop", &AnimationClip::loop);
  t.Field("curves", &AnimationClip::curves);
  t.Field("colorCurves", &AnimationClip::colorCurves);
  t.Field("spriteCurves", &AnimationClip::spriteCurves);
  t.Field("switchCurves", &AnimationClip::switchCurves);
  t.Field("events", &AnimationClip::events);
}

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const nlohmann::json& fields,
                                                       meta::LoadContext& context) {
  auto clip = std::make_shared<AnimationClip>();
  meta::ReadRecord(*meta::TypeOf<AnimationClip>(), clip.get(), fields, context);
  // The negated comparison also rejects NaN, which a plain test for a negative length would let
  // through.
  if (!(clip->length >= 0)) throw meta::LoadError("field 'length': expected 0 or more seconds");
  return clip;
}

// At length 2, a position of 5 gives 1 for a loop and 2 otherwise. A loop at exactly 4 gives 0,
// the start rather than the end. Length 0 returns early because fmod by zero yields NaN.
float AnimationClip::ClipTime(double playSeconds) const {
  if (length <= 0) return 0;
  if (!loop) return static_cast<float>(std::min<double>(playSeconds, length));
  return static_cast<float>(std::fmod(playSeconds, static_cast<double>(length)));
}

}  // namespace engine
