/*
 * Checks events whose calls come from data: a target and a method name, with an optional fixed
 * argument. The tests read such calls into a Button or Slider through ReadFields, with
 * NamedObjects turning target names into objects, then fire the event and look at what
 * UiEventProbe recorded. They also cover the load errors for bad calls, what a copied object
 * keeps, and an event whose target or listeners go away.
 */
#include "engine/ui/UIEvent.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/meta/Type.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "tests/engine/ui/UiScene.h"

namespace engine {
namespace {

using nlohmann::json;
using testing::UiScene;

// Counts plain calls and keeps the arguments of the others in order, so a test can tell which call
// ran and with what value.
class UiEventProbe : public Component {
 public:
  int hits = 0;
  std::vector<float> values;
  void Hit() { ++hits; }
  void Take(float value) { values.push_back(value); }
};

// Calls from data find a method by its registered name, so a method left out here could not be
// named in the JSON below.
VORN_TYPE(UiEventProbe) {
  t.Base<Component>();
  t.Method("Hit", &UiEventProbe::Hit);
  t.Method("Take", &UiEventProbe::Take);
}

// Resolves references by the names given to it, as a scene loader resolves ids.
struct NamedObjects : meta::LoadContext {
  // The pointers are not owned, so the named objects must live for as long as they can be looked
  // up.
  std::map<std::string, Object*> byName;
  Object* ResolveReference(const json& value, const std::type_info&) override {
    // A null reference is no error here. The complaint about a missing target has to come from
    // reading the call itself, as the bad-call cases expect.
    if (value.is_null()) return nullptr;
    auto it = byName.find(value.get<std::string>());
    if (it == byName.end()) throw meta::LoadError("no object " + value.dump());
    return it->second;
  }
  std::shared_ptr<void> LoadAsset(const json&, const std::type_info&) override {
    throw meta::LoadError("no assets here");
  }
};

template <typename T>
void ReadFields(T& component, const json& fields, meta::LoadContext& context) {
  // The type record comes from the static type T, so pass the component as its own class and not
  // as a Component reference.
  meta::ReadRecord(*meta::TypeOf<T>(), &component, fields, context);
}

struct EventScene {
  UiScene scene;
  // The probe and the button under test share this object, so the object can stand in for the
  // probe as a target, and a copy of it brings both along.
  GameObject& object = scene.ImageAt("Widget", {0, 0}, {200, 80}).gameObject();
  UiEventProbe& probe = object.AddComponent<UiEventProbe>();
  NamedObjects context;
  EventScene() { context.byName["probe"] = &probe; }
};

TEST(UIEventTest, PersistentCallFromDataCallsTheRegisteredMethod) {
  EventScene s;
  Button& button = s.object.AddComponent<Button>();
  ReadFields(button, json::parse(R"({"onClick": [{"target": "probe", "method": "Hit"}]})"),
             s.context);
  s.scene.app.RunFrame();
  s.scene.Click({640, 360});
  EXPECT_EQ(s.probe.hits, 1);
}

TEST(UIEventTest, AnObjectAsTargetStandsForItsComponentWithTheMethod) {
  EventScene s;
  s.context.byName["widget"] = &s.object;
  Button& button = s.object.AddComponent<Button>();
  ReadFields(button, json::parse(R"({"onClick": [{"target": "widget", "method": "Hit"}]})"),
             s.context);
  s.scene.app.RunFrame();
  s.scene.Click({640, 360});
  EXPECT_EQ(s.probe.hits, 1);
  // A method that cannot be found fails while the data is read, not later at the click.
  EXPECT_THROW(
      ReadFields(button, json::parse(R"({"onClick": [{"target": "widget", "method": "Nope"}]})"),
                 s.context),
      meta::LoadError);
}

TEST(UIEventTest, AnObjectWithoutSuchAComponentMethodIsShownOrHiddenByIt) {
  EventScene s;
  // The panel has no component with a SetActive method, so the call falls to the object itself,
  // with false as its argument.
  GameObject& panel = CreateObject("Panel");
  s.context.byName["panel"] = &panel;
  Button& button = s.object.AddComponent<Button>();
  ReadFields(button, json::parse(R"({"onClick": [
      {"target": "panel", "method": "SetActive", "argument": false}]})"),
             s.context);
  s.scene.app.RunFrame();
  s.scene.Click({640, 360});
  EXPECT_FALSE(panel.activeSelf());
}

TEST(UIEventTest, MethodWithAnArgumentGetsTheFixedValueOrTheEventsOwn) {
  EventScene s;
  Slider& slider = s.object.AddComponent<Slider>();
  ReadFields(slider, json::parse(R"({"maxValue": 10, "onValueChanged": [
      {"target": "probe", "method": "Take"},
      {"target": "probe", "method": "Take", "argument": 7.5}]})"),
             s.context);
  // The first call has no argument and gets the event's own 4, while the second always gets its
  // fixed 7.5. The maximum of 10 keeps the 4 from being clamped.
  slider.SetValue(4);
  EXPECT_EQ(s.probe.values, (std::vector<float>{4, 7.5f}));
}

TEST(UIEventTest, BadCallIsALoadErrorNamingIt) {
  struct Case {
    const char* call;
    const char* message;
  } cases[] = {
      {R"({"target": "probe", "method": "Jump"})", "no method 'Jump' on UiEventProbe"},
      {R"({"target": "probe", "method": "Hit", "argument": 1})",
       "method 'Hit' of UiEventProbe takes no argument"},
      {R"({"target": null, "method": "Hit"})", "needs a target"},
      {R"({"method": "Hit"})", "needs a target and a method"},
      {R"({"target": "probe", "method": "Hit", "delay": 1})", "unknown key 'delay'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    // A new scene for each case keeps a failed read from leaving anything behind for the next.
    EventScene s;
    Button& button = s.object.AddComponent<Button>();
    const json fields = {{"onClick", json::array({json::parse(c.call)})}};
    try {
      ReadFields(button, fields, s.context);
      ADD_FAILURE() << "no error";
    } catch (const meta::LoadError& e) {
      // The message must name both the field and the cause, so that a mistake can be found in a
      // large scene file.
      EXPECT_NE(std::string(e.what()).find("field 'onClick'"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

TEST(UIEventTest, CopyKeepsPersistentCallsOnTheCopiedTargetAndDropsListeners) {
  EventScene s;
  Button& button = s.object.AddComponent<Button>();
  ReadFields(button, json::parse(R"({"onClick": [{"target": "probe", "method": "Hit"}]})"),
             s.context);
  int listened = 0;
  button.onClick.AddListener([&] { ++listened; });

  Button& copy = Instantiate(button);
  // Instantiate copies the whole object, probe included. The call must now reach the copy's probe
  // and leave the original at 0 hits, while the listener added in code is not carried over.
  copy.Press();
  EXPECT_EQ(copy.GetComponent<UiEventProbe>()->hits, 1);
  EXPECT_EQ(s.probe.hits, 0);
  EXPECT_EQ(listened, 0);
}

TEST(UIEventTest, DestroyedTargetIsSkippedAndListenersMayRemoveThemselves) {
  EventScene s;
  UIEvent<> event;
  event.persistentCalls.push_back({&s.probe, "Hit", nullptr});
  int calls = 0;
  // The id is declared before the listener because the lambda needs it to remove itself, and
  // captures it by reference to see the value assigned afterwards.
  ListenerId once = 0;
  once = event.AddListener([&] {
    ++calls;
    event.RemoveListener(once);
  });
  Destroy(s.probe);
  // The frame lets the destruction finish before the event fires. From here on s.probe must not be
  // used.
  s.scene.app.RunFrame();
  event.Invoke();
  // The listener removed itself during the first Invoke, so this one must find nothing to call and
  // the count stays at 1.
  event.Invoke();
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace engine
