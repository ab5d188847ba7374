/*
 * Checks the editing life of an InputField: a click gives it focus, typed characters and keys
 * change its text at the caret, and enter or a click elsewhere ends the edit. Each test builds a
 * FieldScene, whose listeners record the text at every change and at the end of an edit. The field
 * holds the plain text, while the shown and placeholder Text components are brought up to date by
 * a frame.
 */
#include "engine/ui/InputField.h"

#include <gtest/gtest.h>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiScene.h"

namespace engine {
namespace {

using testing::UiScene;

constexpr Vec2 kOnField{640, 360};
constexpr Vec2 kElsewhere{50, 50};

struct FieldScene {
  // Before the scene: its teardown ends the edit, which still reports here.
  std::vector<std::string> changes, ends;
  UiScene scene;
  Image& box = scene.ImageAt("Email", {0, 0}, {300, 40});
  Text& shown =
      scene.Rect("Text", {0, 0}, {300, 40}, &box.transform()).gameObject().AddComponent<Text>();
  Text& hint = scene.Rect("Placeholder", {0, 0}, {300, 40}, &box.transform())
                   .gameObject()
                   .AddComponent<Text>();
  InputField& field = box.gameObject().AddComponent<InputField>();

  FieldScene() {
    // Both texts cover the box; with raycasts off, the click lands on the box that carries the
    // InputField.
    shown.raycastTarget = hint.raycastTarget = false;
    hint.text = "Почта";
    field.textComponent = &shown;
    field.placeholder = &hint;
    field.onValueChanged.AddListener([this](std::string t) { changes.push_back(t); });
    field.onEndEdit.AddListener([this](std::string t) { ends.push_back(t); });
    scene.app.RunFrame();
  }
};

TEST(InputFieldTest, TypingNeedsFocusAndStopsAtTheCharacterLimit) {
  FieldScene s;
  s.field.characterLimit = 5;
  s.scene.Type("ignored");
  EXPECT_EQ(s.field.text, "");
  s.scene.Click(kOnField);
  EXPECT_TRUE(s.field.isFocused());
  s.scene.Type("Вор");
  // Three letters are in and the limit is 5, so two of these five are kept. Each Type call that
  // changes the text is reported once, with the whole text.
  s.scene.Type("нчейз");
  EXPECT_EQ(s.field.text, "Ворнч");  // five letters, ten bytes
  EXPECT_EQ(s.changes, (std::vector<std::string>{"Вор", "Ворнч"}));
}

TEST(InputFieldTest, EditingKeysWorkAtTheCaret) {
  FieldScene s;
  s.scene.Click(kOnField);
  s.scene.Type("abcd");
  s.scene.Key("backspace");
  s.scene.Key("left");
  s.scene.Key("left");
  // Backspace leaves "abc" with the caret at 3, and two steps left put it at 1. The letter goes in
  // there, giving "aЖbc" with the caret at 2, and delete then removes the b after it.
  s.scene.Type("Ж");
  s.scene.Key("delete");
  s.scene.Key("home");
  s.scene.Key("backspace");  // nothing before the caret
  EXPECT_EQ(s.field.text, "aЖc");
  EXPECT_EQ(s.field.caretPosition(), 0u);
  s.scene.Key("end");
  s.scene.app.RunFrame();
  // The caret is drawn as a bar in the shown text and never enters field.text.
  EXPECT_EQ(s.shown.text, "aЖc|");
}

TEST(InputFieldTest, EnterOrClickingElsewhereEndsTheEdit) {
  for (bool byEnter : {true, false}) {
    SCOPED_TRACE(byEnter);
    FieldScene s;
    s.scene.Click(kOnField);
    s.scene.Type("me@vorn.ru");
    if (byEnter) {
      s.scene.Key("return");
    } else {
      s.scene.Click(kElsewhere);
    }
    EXPECT_FALSE(s.field.isFocused());
    // Exactly one entry: either way of leaving reports the end of the edit once.
    EXPECT_EQ(s.ends, (std::vector<std::string>{"me@vorn.ru"}));
    s.scene.Type("x");
    EXPECT_EQ(s.field.text, "me@vorn.ru");
  }
}

// Unwanted characters are dropped one at a time while the rest go in: the second @ and a dot
// straight after a dot are lost, but what follows them is kept.
TEST(InputFieldTest, EmailContentTypeFiltersTypedCharacters) {
  struct Case {
    const char* typed;
    const char* kept;
  } cases[] = {
      {"Ivan.Petrov+1@mail.ru", "Ivan.Petrov+1@mail.ru"},
      {"a b", "ab"},
      {"a@b@c", "a@bc"},
      {"a..b", "a.b"},
      {"почта@x", "@x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    FieldScene s;
    s.field.contentType = InputContentType::EmailAddress;
    s.scene.Click(kOnField);
    s.scene.Type(c.typed);
    EXPECT_EQ(s.field.text, c.kept);
  }
}

TEST(InputFieldTest, PlaceholderShowsWhileEmptyAndSetTextKeepsTheLimit) {
  FieldScene s;
  EXPECT_TRUE(s.hint.enabled());
  s.field.characterLimit = 3;
  // SetText needs no focus, yet it is cut to the limit just as typing is.
  s.field.SetText("abcdef");
  s.scene.app.RunFrame();
  EXPECT_EQ(s.field.text, "abc");
  EXPECT_EQ(s.shown.text, "abc");
  EXPECT_FALSE(s.hint.enabled());
}

TEST(InputFieldTest, NotInteractableFieldTakesNoFocus) {
  FieldScene s;
  s.field.interactable = false;
  s.scene.Click(kOnField);
  s.scene.Type("a");
  EXPECT_FALSE(s.field.isFocused());
  EXPECT_EQ(s.field.text, "");
}

}  // namespace
}  // namespace engine
