/*
 * Resolves a clip's curves and events against one object, then samples the curves and calls the
 * event methods on demand. The constructor logs and drops whatever cannot be bound, so Apply and
 * Fire work only on entries that resolved. BindCurves admits only curves with at least one key and
 * keys in time order, which Locate, Sample and Held depend on. Targets are held as Ref and tested
 * at each use, because they can be destroyed after binding. Events are sorted by time, so the
 * index given to EventTime and Fire is a position in that order, not in the clip's list.
 */
#include "engine/animation/ClipBinding.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/meta/Registry.h"

namespace engine {

namespace {

// Keys with equal times pass, since only a key earlier than its predecessor breaks the order. Two
// keys at 0.5 s therefore make a jump in value.
template <typename Key>
bool InTimeOrder(const std::vector<Key>& keys) {
  return std::is_sorted(keys.begin(), keys.end(),
                        [](const Key& a, const Key& b) { return a.time < b.time; });
}

// The last key at or before `t` (the first key before all of them), and the fraction of the way
// to the next key.
template <typename Key>
std::pair<size_t, float> Locate(const std::vector<Key>& keys, float t) {
  // Finds the first key later than `t`, so the one before it is the last at or before `t`. With
  // keys at 0, 1 and 2 and t = 1.5, `after` is the key at 2, the index is 1 and the fraction 0.5.
  // Of several keys at the same time, the last one counts.
  auto after = std::upper_bound(keys.begin(), keys.end(), t,
                                [](float time, const Key& key) { return time < key.time; });
  if (after == keys.begin()) return {0, 0};
  const size_t i = static_cast<size_t>(after - keys.begin()) - 1;
  // Past the last key the fraction is 0, so the curve holds its final value.
  if (i + 1 >= keys.size()) return {i, 0};
  const float span = keys[i + 1].time - keys[i].time;
  return {i, span > 0 ? (t - keys[i].time) / span : 0};
}

float Sample(const std::vector<FloatKey>& keys, float t) {
  auto [i, f] = Locate(keys, t);
  // A fraction above 0 also proves that key i + 1 exists; without this test the last key would
  // read past the end.
  return f > 0 ? Lerp(keys[i].value, keys[i + 1].value, f) : keys[i].value;
}

Color Sample(const std::vector<ColorKey>& keys, float t) {
  auto [i, f] = Locate(keys, t);
  return f > 0 ? Lerp(keys[i].color, keys[i + 1].color, f) : keys[i].color;
}

// Stepped lookup that ignores the fraction: with keys at 0 and 1, t = 0.9 still gives the key at
// 0.
template <typename Key>
const Key& Held(const std::vector<Key>& keys, float t) {
  return keys[Locate(keys, t).first];
}

bool IsColorChannel(ClipProperty property) {
  return property == ClipProperty::ColorR || property == ClipProperty::ColorG ||
         property == ClipProperty::ColorB || property == ClipProperty::ColorA;
}

bool NeedsRenderer(const FloatCurve& curve) {
  return IsColorChannel(curve.property);
}
bool NeedsRenderer(const SwitchCurve& curve) {
  // The other switch, Active, works on the GameObject and needs no renderer.
  return curve.property == ClipSwitch::RendererEnabled;
}
// Colour and sprite curves.
template <typename Curve>
bool NeedsRenderer(const Curve&) {
  return true;
}

// Position and scale are written as whole vectors, so the current one is read first and a single
// component replaced; that lets separate X and Y curves add up. `renderer` may be null except for
// the colour channels, which dereference it unchecked.
void SetFloat(GameObject& object, SpriteRenderer* renderer, ClipProperty property, float v) {
  Transform& t = object.transform();
  Vec3 p = t.localPosition();
  Vec3 s = t.localScale();
  switch (property) {
    case ClipProperty::PositionX:
      p.x = v;
      return t.SetLocalPosition(p);
    case ClipProperty::PositionY:
      p.y = v;
      return t.SetLocalPosition(p);
    case ClipProperty::PositionZ:
      p.z = v;
      return t.SetLocalPosition(p);
    case ClipProperty::Rotation:
      return t.SetLocalRotation(v);
    case ClipProperty::ScaleX:
      s.x = v;
      return t.SetLocalScale(s);
    case ClipProperty::ScaleY:
      s.y = v;
      return t.SetLocalScale(s);
    case ClipProperty::ColorR:
      renderer->color.r = v;
      return;
    case ClipProperty::ColorG:
      renderer->color.g = v;
      return;
    case ClipProperty::ColorB:
      renderer->color.b = v;
      return;
    case ClipProperty::ColorA:
      renderer->color.a = v;
      return;
  }
}

}  // namespace

namespace {

std::string ClipName(const AnimationClip& clip) {
  return clip.name.empty() ? std::string("(unnamed)") : clip.name;
}

// Looks at the object's own components, not at those of its children. Several components may
// register the same method, and each is returned.
std::vector<Ref<Component>> Receivers(const GameObject& object, std::string_view method) {
  std::vector<Ref<Component>> found;
  for (const auto& component : object.components())
    if (const meta::TypeInfo* type = meta::TypeOf(*component); type && type->HasMethod(method))
      found.emplace_back(component.get());
  return found;
}

}  // namespace

bool ClipBinding::HasReceiver(const GameObject& object, std::string_view method) {
  return !Receivers(object, method).empty();
}

// `event` indexes the clip's own event list and must be in range.
std::string ClipBinding::MissingMethod(const AnimationClip& clip, size_t event,
                                       const GameObject& object) {
  return fmt::format("clip '{}': event {} at {} s calls '{}', which no component of '{}' registers",
                     ClipName(clip), event, clip.events[event].time, clip.events[event].method,
                     object.name);
}

ClipBinding::ClipBinding(std::shared_ptr<const AnimationClip> shared, GameObject& root,
                         const std::string& owner)
    : _clip(std::move(shared)), _root(root) {
  const AnimationClip& clip = *_clip;
  // Set before the BindCurves calls, whose messages start with it.
  _context = owner + ", clip '" + ClipName(clip) + "'";
  BindCurves(clip.curves, "curve", _floats);
  BindCurves(clip.colorCurves, "colour curve", _colors);
  BindCurves(clip.spriteCurves, "sprite curve", _sprites);
  BindCurves(clip.switchCurves, "switch curve", _switches);

  for (size_t i = 0; i < clip.events.size(); ++i) {
    BoundEvent bound{i, Receivers(root, clip.events[i].method)};
    // An event without receivers is left out, so eventCount() can be smaller than the clip's
    // number of events.
    if (bound.receivers.empty())
      Log::Error(owner + ", " + MissingMethod(clip, i, root));
    else
      _events.push_back(std::move(bound));
  }
  // Events at one time fire in data order.
  std::stable_sort(_events.begin(), _events.end(), [&](const BoundEvent& a, const BoundEvent& b) {
    // Compares through `source`, because positions in `_events` differ from those in the clip once
    // an event has been dropped or moved.
    return clip.events[a.source].time < clip.events[b.source].time;
  });
}

template <typename Curve>
void ClipBinding::BindCurves(const std::vector<Curve>& curves, const char* kind,
                             std::vector<Bound<Curve>>& out) {
  for (size_t i = 0; i < curves.size(); ++i) {
    const Curve& curve = curves[i];
    // An empty key list must be refused here: Sample and Held read the key at index 0 even when
    // there is none before `t`.
    if (curve.keys.empty() || !InTimeOrder(curve.keys)) {
      Log::Errorf("{}: {} {} ('{}') needs keys in ascending time order", _context, kind, i,
                  curve.path);
      continue;
    }
    // An empty path means the animated object itself.
    Transform* target =
        curve.path.empty() ? &_root.transform() : _root.transform().Find(curve.path);
    if (!target) {
      Log::Errorf("{}: {} {} animates '{}', which is not a child of '{}'", _context, kind, i,
                  curve.path, _root.name);
      continue;
    }
    // Points into the clip's own curve list. `_clip` keeps the clip alive, but its curve vectors
    // must not be resized while this binding exists.
    Bound<Curve> bound{&curve, &target->gameObject(), nullptr};
    if (NeedsRenderer(curve)) {
      bound.renderer = target->gameObject().GetComponent<SpriteRenderer>();
      if (!bound.renderer) {
        Log::Errorf("{}: {} {} needs a SpriteRenderer on '{}'", _context, kind, i,
                    target->gameObject().name);
        continue;
      }
    }
    out.push_back(bound);
  }
}

void ClipBinding::Apply(float t) const {
  // Whole colours first, so that a curve on one channel (a fade) can work over them.
  for (const auto& b : _colors)
    if (SpriteRenderer* renderer = b.renderer.Get()) renderer->color = Sample(b.curve->keys, t);
  // Colour channels are skipped once their renderer is gone, since SetFloat would dereference
  // null; transform properties go ahead without one.
  for (const auto& b : _floats)
    if (GameObject* object = b.object.Get())
      if (!IsColorChannel(b.curve->property) || b.renderer)
        SetFloat(*object, b.renderer.Get(), b.curve->property, Sample(b.curve->keys, t));
  for (const auto& b : _sprites)
    if (SpriteRenderer* renderer = b.renderer.Get())
      renderer->sprite = Held(b.curve->keys, t).sprite;
  // Switches hold the last key's value and are set anew on every call, so a change made by other
  // code lasts only until the next Apply.
  for (const auto& b : _switches) {
    const bool on = Held(b.curve->keys, t).value;
    if (b.curve->property == ClipSwitch::Active) {
      if (GameObject* object = b.object.Get()) object->SetActive(on);
    } else if (SpriteRenderer* renderer = b.renderer.Get()) {
      renderer->SetEnabled(on);
    }
  }
}

void ClipBinding::Fire(size_t index) const {
  const BoundEvent& bound = _events[index];
  const ClipEvent& event = _clip->events[bound.source];
  // Copied: a method may destroy components or change what the animator plays.
  const std::vector<Ref<Component>> receivers = bound.receivers;
  for (const Ref<Component>& ref : receivers) {
    Component* component = ref.Get();
    // Tested on each turn, as the method called on an earlier receiver may have destroyed this
    // one.
    if (!component || component->IsBeingDestroyed()) continue;
    const meta::TypeInfo* type = meta::TypeOf(*component);
    // The cast to void* yields the address of the most derived object, which can differ from the
    // Component pointer when a class has several bases.
    auto [method, object] = type->BindMethod(dynamic_cast<void*>(component), event.method);
    if (!method) continue;
    // Only a LoadError is caught, and the remaining receivers are still called; any other
    // exception leaves Fire.
    try {
      // A method that takes no argument is handed a null JSON value, whatever the event carries.
      method->invoke(object, method->takesArgument ? event.argument : nlohmann::json());
    } catch (const meta::LoadError& e) {
      Log::Errorf("{}: event {} at {} s cannot pass its argument to '{}': {}", _context,
                  bound.source, event.time, event.method, e.what());
    }
  }
}

}  // namespace engine
