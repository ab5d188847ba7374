/*
 * Builds a dialog scene in code for tests. The constructor first fills the static phrase table and
 * the audio manager, then makes the view, then the controller that points at it, and finally runs
 * one frame so that start steps see finished data. The two RunUntil helpers add up the same time
 * constants that the controller was given, so tests and dialog stay in step when a constant
 * changes. The destructor clears the static table again.
 */
#include "tests/support/DialogFixture.h"

#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/base/GameResources.h"
#include "game/base/Settings.h"
#include "game/base/Popup.h"

namespace testing_support {
namespace {

// Adds the rect only when it is absent: objects from UiObject already have one, while the root in
// BuildView comes from a plain CreateObject.
template <typename T>
T& AddUi(engine::GameObject& object) {
  if (!object.GetComponent<engine::RectTransform>()) object.AddComponent<engine::RectTransform>();
  return object.AddComponent<T>();
}

engine::GameObject& UiObject(const char* name, engine::Transform& parent) {
  engine::GameObject& object = engine::CreateObject(name, &parent);
  object.AddComponent<engine::RectTransform>();
  return object;
}

}  // namespace

// Both rewards are keys of the score table set in the constructor, so "a" is worth 300 and "b" 50.
std::string DialogFixture::OnePhrase() {
  return R"({"locationsPhrases": [{"location": 0, "phrases": [{"npcSpeech": "S", "answers": [
      {"text": "a", "reward": "big"}, {"text": "b", "reward": "small"}]}]}]})";
}

DialogFixture::DialogFixture(Options options) {
  GameResources::GetSettings().IsDialogMinigameActive = true;
  // The table is static, not a member of the controller, so it can be filled before a controller
  // exists.
  DialogMinigame::DialogMinigame::PhrasesCollection =
      DialogMinigame::DialogMinigame::BuildPhrasesCollection(
          DialogMinigame::locationsPhrasesCollection::Parse(options.phrasesJson, "test"));

  engine::GameObject& audio = engine::CreateObject("AudioManager");
  auto& manager = audio.AddComponent<AudioManager>();
  for (const char* name :
       {"DialogRobberMumble", "SuccessDialogFull", "SuccessDialogShort", "DialogMissedChoice"}) {
    auto clip = std::make_shared<engine::AudioClip>();
    // Five seconds outlasts the wait of either RunUntil helper (1.9 and 2.9 seconds), so a clip
    // does not simply run out during one of them.
    clip->length = 5;
    manager.sounds.push_back({name, clip, 1, 1, 0, false, {}});
  }
  // The manager was added to an active object while its list was still empty, so the filled list
  // is handed over explicitly.
  manager.InitializeSounds(manager.sounds);

  // Must come before the controller is set up, because BuildView sets the `_view` that becomes its
  // widget.
  BuildView(options.buttons);
  engine::GameObject& controller = engine::CreateObject("DialogMinigame");
  _minigame = &controller.AddComponent<DialogMinigame::DialogMinigame>();
  _minigame->widget = _view;
  _minigame->rewards = {{"big", 300}, {"small", 50}, {"zero", 0}};
  _minigame->textColor = {0, 0, 0, 1};
  _minigame->calloutColor = {1, 1, 0.9f, 1};
  // These times have to be in place before the first frame below, in which the start steps pass
  // them on.
  _minigame->npcSpeechTime = kSpeechSeconds;
  _minigame->npcSpeechFadeTime = kFadeSeconds;
  _minigame->playerAnswerTime = kAnswerSeconds;
  _minigame->playerAnswerFadeTime = kFadeSeconds;
  _minigame->playerAnswerSpeechTime = kReplySeconds;
  _minigame->maximumAnswers = options.maximumAnswers;
  _run.hero().SpeedMultiplyer = 0;  // the hero stands, so the run's score moves by dialog only
  _run.RunFrame();                  // start steps: the view gets its configuration
  // Drops what the set-up frame may have recorded, so a test sees only the haptics it causes.
  _run.haptics().Clear();
}

// The body runs before the members are destroyed, so the run's scene still exists when the table
// goes.
DialogFixture::~DialogFixture() {
  DialogMinigame::DialogMinigame::PhrasesCollection.reset();
}

void DialogFixture::BuildView(int buttons) {
  engine::GameObject& root = engine::CreateObject("Dialog");
  root.AddComponent<engine::Canvas>();
  _view = &AddUi<DialogMinigame::DialogMinigameWidget>(root);
  engine::GameObject& balloon = UiObject("NpcBalloon", root.transform());
  _view->npsPhraseContainer = &balloon.AddComponent<engine::Image>();
  // The text is a child of the balloon, so hiding the balloon hides the phrase with it.
  _view->npsPhraseText = &AddUi<engine::Text>(UiObject("Text", balloon.transform()));
  _view->timerBg = &UiObject("TimerBg", root.transform());
  _view->timerIndicator = &UiObject("TimerIndicator", root.transform());
  _view->npcPhraseAnchor = &UiObject("NpcPhraseAnchor", root.transform());
  // Hidden until a dialog shows them, as in the game's view.
  for (engine::GameObject* hidden :
       {&balloon, _view->timerBg.Get(), _view->timerIndicator.Get(), _view->npcPhraseAnchor.Get()})
    hidden->SetActive(false);
  engine::GameObject& anchor = UiObject("LastAnswerAnchor", root.transform());
  anchor.transform().SetPosition({0, 500, 0});
  _view->lastAnswerAnchor = &anchor;
  engine::GameObject& container = UiObject("Answers", root.transform());
  container.AddComponent<engine::VerticalLayoutGroup>();
  _view->answersContainer = &container;
  // The order of creation is the index that answer() and button() take. The number of buttons is
  // independent of `maximumAnswers`.
  for (int i = 0; i < buttons; ++i)
    _view->answersWidgets.push_back(&BuildAnswer(container.transform()));
  _view->scorePopUp = engine::resources::Load<engine::ObjectTemplate>("Prefabs/Popups/DialogScore");
}

// Background, button and layout element share one object; tail and text are children. Deactivating
// that object therefore hides the whole answer, while the container stays active.
DialogMinigame::DialogAnswerWidget& DialogFixture::BuildAnswer(engine::Transform& container) {
  engine::GameObject& object = UiObject("Answer", container);
  auto& widget = object.AddComponent<DialogMinigame::DialogAnswerWidget>();
  widget.answerBG = &object.AddComponent<engine::Image>();
  widget.btn = &object.AddComponent<engine::Button>();
  widget.layoutlement = &object.AddComponent<engine::LayoutElement>();
  widget.tail = &AddUi<engine::Image>(UiObject("Tail", object.transform()));
  widget.answerText = &AddUi<engine::Text>(UiObject("Text", object.transform()));
  object.SetActive(false);
  return widget;
}

// Looks at direct children of the view only and overwrites the text at each popup, so the last one
// in child order wins: with popups "A" then "B" the result is "B".
std::string DialogFixture::LastPopupText() const {
  std::string text;
  for (engine::Transform* child : _view->transform().children())
    if (auto* popup = child->gameObject().GetComponent<Popup>())
      text = popup->gameObject().GetComponentInChildren<engine::Text>(true)->text;
  return text;
}

void DialogFixture::RunUntilAnswersOffered() {
  // 0.4 + 1 + 0.4 seconds of fade, speech and fade, plus 0.1 so that the last step is past and not
  // just due: 1.9 in all.
  _run.RunSeconds(kFadeSeconds + kSpeechSeconds + kFadeSeconds + 0.1f);
}

void DialogFixture::RunUntilReplyGone() {
  // 0.4 + 1 + 1 + 0.4 + 0.1 = 2.9 seconds. The first 1 is a plain number, so it does not follow
  // kReplySeconds.
  _run.RunSeconds(kFadeSeconds + 1 + kReplySeconds + kFadeSeconds + 0.1f);
}

// The frame between the two calls lets the touch be seen as begun before it ends. The tap takes
// two frames of game time.
void DialogFixture::Tap() {
  const engine::Vec2 at = _run.Pixel(0.9f, 0.1f);
  _run.TouchBegan(0, at);
  _run.RunFrame();
  _run.TouchEnded(0, at);
  _run.RunFrame();
}

}  // namespace testing_support
