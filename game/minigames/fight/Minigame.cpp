/*
 * Runs a timed tap fight against one randomly picked robber. A polling routine, or a trigger
 * collider in the web version, opens the cutscene whose end calls StartMiniGame. StartCutscene and
 * then StopCutscene must follow, because OnUpdate holds the clock and ignores taps until both have
 * set their flags. Taps pass from ScanHits to HitHandler, which lowers stayHp; its listener
 * HpChanged declares victory at zero, while a clock below zero means defeat. Both ends meet in
 * StartEndSequence, and after a delay OnMinigameFinished reaches MinigameFinished, which closes
 * the view and, after a win, arms the next fight.
 */
#include "game/minigames/fight/Minigame.h"

#include <fmt/format.h>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/meta/Registry.h"
#include "engine/meta/Type.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Haptics.h"
#include "engine/resources/LoadChecks.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/base/GameResources.h"
#include "game/base/RunState.h"
#include "game/progression/PlayerRecord.h"
#include "game/run/hero/MoneyParticles.h"
#include "game/base/Settings.h"
#include "game/run/hero/VornController.h"
#include "game/minigames/cutscenes/Cutscene.h"
#include "game/run/track/Bonus.h"
#include "game/run/track/Level.h"
#include "game/run/track/PatternsSpawner.h"
#include "game/base/AudioManager.h"
#include "game/base/Popup.h"
#include "game/base/ScreenSwitcher.h"

namespace {

// Seconds of game time between the end of a fight and its result.
constexpr float kEndSequenceSeconds = 2;
// The countdown's warning starts with this many seconds left.
constexpr float kWarningSeconds = 3;

engine::Vec2 ScreenSize() {
  return engine::Application::Current().backend().ScreenSize();
}

bool IsWebVersion() {
  return GameResources::GetSettings().IsWebVersion;
}

// Like the other small helpers here, it skips an unset or dead reference, so a scene without one
// of the labels, sliders or objects still runs the fight.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

void SetText(const engine::Ref<engine::Text>& label, std::string text) {
  if (engine::Text* l = label.Get()) l->text = std::move(text);
}

void SetSlider(const engine::Ref<engine::Slider>& slider, float value) {
  if (engine::Slider* s = slider.Get()) s->SetValue(value);
}

float SliderValue(const engine::Ref<engine::Slider>& slider) {
  const engine::Slider* s = slider.Get();
  return s ? s->value : 0.0f;
}

std::string ScoreText() {
  return std::to_string(PlayerRecord::Current()->stats.CurrentScore());
}

// A fight needs someone to fight and something for him to say.
const bool kContentChecked = engine::resources::AddLoadCheck<Minigame>([](Minigame& fight) {
  // StartMiniGame draws an index from this list, so an empty one leaves nobody to select.
  if (fight._robbers.empty()) throw engine::meta::LoadError("field '_robbers': needs a robber");
  if (fight._beginningPhrases.empty())
    throw engine::meta::LoadError("field '_beginningPhrases': needs a phrase");
});

}  // namespace

void Minigame::OnCreate() {
  halfScreen = ScreenSize().x * 0.5f;
}

void Minigame::OnStart() {
  _animator = GetComponent<engine::Animator>();
  // HpChanged takes zero or less as a victory, so the flag, which is built with 0, gets a starting
  // value before the listener is attached. Rounding to nearest turns 99.6 into 100, where a bare
  // cast would give 99. StartMiniGame later replaces the value with the robber's own health.
  stayHp.SetState(static_cast<int>(std::nearbyint(GameResources::GetSettings().BanditHp)));
  stayHp.AddListener({this, &Minigame::HpChanged}, true, 0);
  if (!IsWebVersion()) StartRoutine(ActivateMinigame());
  // The class listens to its own event, so its clean-up takes its turn among the other listeners:
  // those added earlier still see IsMinigame true, those added later see it false.
  _finishedToken = OnMinigameFinished.Add([this](bool win) { MinigameFinished(win); });
  clickBorder = ComputeClickBorder();
}

void Minigame::OnDestroy() {
  OnMinigameFinished.Remove(_finishedToken);
  // A scene left in the middle of a fight (home or replay from the pause) ends the fight with it.
  IsMinigame = false;
}

// The bar is anchored to the top edge: its lower edge lies its anchored y minus its height below
// the top of the screen, in canvas units that the canvas scales to pixels.
float Minigame::ComputeClickBorder() const {
  const float screenHeight = ScreenSize().y;
  const engine::GameObject* bar = hpBar.Get();
  const auto* rect = bar ? bar->GetComponent<engine::RectTransform>() : nullptr;
  // Without a bar to measure, the border is the top of the screen, so no tap on the screen is
  // refused.
  if (!rect) return screenHeight;
  const auto* canvas = bar->GetComponentInParent<engine::Canvas>();
  const float scale = canvas ? canvas->rootCanvas().ScaleFactor() : 1.0f;
  // Example: on a screen 1920 pixels high, a bar with anchored y -20, height 100 and canvas scale
  // 2 gives 1920 + (-20 - 100) * 2 = 1680. A tap at y 1700 is then on the bar and does not count.
  return screenHeight + (rect->anchoredPosition.y - rect->sizeDelta.y) * scale;
}

// A run can end in the very frame its loop's distance is reached (the van gets away, the last coin
// is missed, a deadly obstacle), or just before while the van drives off: the fight must not then
// start under the result screen, where its cutscene would stand still with no way out.
bool Minigame::ChaseInPlay() {
  const VornController* hero = VornController::Instance();
  return hero && hero->IsInPlay();
}

// Checks once per frame and ends after opening one cutscene, so each further fight needs a new
// routine, which MinigameFinished starts after a win. A distance that is reached while the chase
// is not in play does not end the wait; the test is simply repeated on the next frame.
engine::Routine Minigame::ActivateMinigame() {
  const auto runDistance = static_cast<float>(GameResources::GetSettings().RunDistance);
  while (true) {
    const VornController* hero = VornController::Instance();
    if (hero && hero->CurrentLoopDistanceProgress.State() >= runDistance && ChaseInPlay()) {
      StartFightCutscene();
      co_return;
    }
    co_await engine::NextFrame();
  }
}

engine::Collider2D* Minigame::OwnCollider() const {
  return GetComponent<engine::Collider2D>();
}

void Minigame::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!IsWebVersion() || !ChaseInPlay() ||
      !other.gameObject().GetComponentInParent<VornController>())
    return;
  // Switched off before the cutscene so that further contacts during the fight cannot open a
  // second one. MinigameFinished switches it on again after a win.
  if (engine::Collider2D* own = OwnCollider()) own->SetEnabled(false);
  StartFightCutscene();
}

// The fight opens when its cutscene ends, unless the scene has gone by then.
void Minigame::StartFightCutscene() {
  Cutscene::Instance()->StartFightCutscene([fight = engine::Ref<Minigame>(this)] {
    if (Minigame* live = fight.Get()) live->StartMiniGame();
  });
}

// Resets the state of the previous fight and shows the view, but does not start the clock or
// accept taps. It has to run before StartCutscene, since it clears _isCutscene and would otherwise
// undo that call and leave OnUpdate returning early.
void Minigame::StartMiniGame() {
  const int level = Level::Instance()->CurrentLevel();
  const int robberCount = static_cast<int>(_robbers.size());
  if (robberCount == 0) {
    engine::Log::Error("Minigame: no robbers to fight");
    return;
  }
  const int index = engine::Random::Range(0, robberCount);
  engine::Log::Infof("STARTMINIGAME, roll 0 - {}, result = {}", robberCount, index);
  selectedRobber = _robbers[static_cast<size_t>(index)];
  // Leaves only the chosen robber active, including when the last fight used a different one.
  for (const engine::Ref<RobberController>& robber : _robbers)
    if (RobberController* r = robber.Get()) r->gameObject().SetActive(r == selectedRobber.Get());
  RobberController& robber = *selectedRobber;
  // Keeps the full health as the divisor for the HP bar. It must come from the same level as the
  // value given to stayHp below, or the bar would not start full.
  maxHp = robber.GetHealthOnLevel(level);
  robber.ResetAnimations();
  IsMinigame = true;
  AudioManager& audio = *AudioManager::Instance();
  audio.Stop("MainTheme");
  audio.Play("FightMinigameTheme");
  ScreenSwitcher::Instance()->ShowMinigame();
  VornController& hero = *VornController::Instance();
  // The distance starts again from zero here, so the routine restarted after a win waits for a
  // whole new loop instead of firing at once on the old distance.
  hero.CurrentLoopDistanceProgress.SetState(0);
  SetText(_scoreTM, ScoreText());
  if (!IsWebVersion()) PatternsSpawner::Instance()->DestroyAllLevelObjects();
  if (!_beginningPhrases.empty()) {
    const int phrase = engine::Random::Range(0, static_cast<int>(_beginningPhrases.size()));
    SetText(_calloutTM, _beginningPhrases[static_cast<size_t>(phrase)]);
  }
  hero.UndoAllCombos();
  hero.SpeedMultiplyer = 0;
  Show(View, true);
  stayHp.SetState(robber.GetHealthOnLevel(level));
  stayTime = static_cast<float>(robber.GetTimeOnLevel(level));
  // Fills the countdown label before the intro plays. It also takes one frame's time off stayTime,
  // which then stands still until StopCutscene has run.
  UpdateTimer();
  _hasCutsceneFinished = _isCutscene = _isVictory = _isEnd = false;
  SetSlider(_fadingDamageSlider, 1);
  Show(timer, true);
  if (engine::Animator* countdown = _fightDurationCountDownAnimator.Get())
    countdown->SetTrigger("idle");
  SetSlider(_robberHPSlider, 1);
  // Only the chain length is reset. lastHitPos survives, so the first tap of a fight counts as
  // alternating if it falls on the other half from the last tap of the previous fight.
  hitChain = 0;
  OnMinigameAppearance.Invoke();
}

void Minigame::StartCutscene() {
  engine::Log::Info("START CUTSCENE");
  if (engine::Animator* animator = _animator.Get()) animator->SetTrigger("IntroCutscene");
  _isCutscene = true;
}

// Opens the fighting phase: from the next pass of OnUpdate, hits are scanned and the clock runs.
void Minigame::StopCutscene() {
  Show(hpBar, true);
  Show(mochiLabel, true);
  // The window may have been resized since the last fight: measure the halves and the border
  // again before the taps count.
  halfScreen = ScreenSize().x * 0.5f;
  clickBorder = ComputeClickBorder();
  _hasCutsceneFinished = true;
}

void Minigame::OnUpdate() {
  const engine::GameObject* view = View.Get();
  // Before the intro and after the view is hidden there is nothing to update. Between
  // StartCutscene and StopCutscene only OnIntroCutscene is raised.
  if (!view || !view->activeInHierarchy() || !_isCutscene) return;
  OnIntroCutscene.Invoke();
  if (!_hasCutsceneFinished) return;
  // Hits are scanned before the clock is lowered, so a tap in the last frame still counts. If it
  // brings the HP to zero, _isEnd is already set and the defeat branch cannot follow, even when
  // the clock drops below zero in the same frame.
  if (stayTime >= 0 && stayHp.State() >= 1) {
    ScanHits();
    UpdateTimer();
    SetSlider(_robberHPSlider,
              maxHp > 0 ? static_cast<float>(stayHp.State()) / static_cast<float>(maxHp) : 0.0f);
    const float d = SliderValue(_fadingDamageSlider);
    const float h = SliderValue(_robberHPSlider);
    // Closes a share of the gap each frame, so the trailing bar slows down as it nears the HP bar.
    // With the bars at 1 and 0.5, a speed of 2 and a frame of 0.02 s, it moves 0.5 * 0.02 * 2 =
    // 0.02, to 0.98.
    SetSlider(_fadingDamageSlider, d - (d - h) * engine::Time::deltaTime() * _fadingDamageSpeed);
    OnFight.Invoke();
  } else if (stayTime < 0 && !_isEnd) {
    StartEndSequence(false);
    // The last UpdateTimer has already taken stayTime below zero, so the label is set to a plain
    // zero here.
    SetText(_fightDurationCountDownTM, "0:00");
    engine::Haptics::Play(engine::HapticType::Failure);
    if (!IsWebVersion())
      for (Bonus* bonus : engine::FindObjectsOfType<Bonus>()) {
        bonus->harmless = true;
        engine::Destroy(bonus->gameObject());
      }
  }
  AudioManager& audio = *AudioManager::Instance();
  const engine::AudioSource* warning = audio.SoundSource("BeforeMinigameEnd");
  // Starts the warning again whenever its sound has run out within the last seconds, with a new
  // blink each time. The time scale test keeps it from being started while game time stands still.
  if (stayTime > 0 && stayTime <= kWarningSeconds && !_isEnd && warning && !warning->isPlaying() &&
      engine::Time::timeScale() != 0) {
    audio.Play("BeforeMinigameEnd");
    if (engine::Animator* countdown = _fightDurationCountDownAnimator.Get())
      countdown->SetTrigger("blink");
  }
}

void Minigame::UpdateTimer() {
  stayTime -= engine::Time::deltaTime();
  // The cast drops the fraction, and the remainder gives the hundredths: 12.34 s becomes 12 and
  // 34, shown as "12:34".
  const int seconds = static_cast<int>(stayTime);
  const int hundredths = static_cast<int>((stayTime - static_cast<float>(seconds)) * 100);
  // Hundredths in two digits: 5.07 s reads "5:07", never "5:7", which looks like 5.7 s.
  SetText(_fightDurationCountDownTM, fmt::format("{}:{:02}", seconds, hundredths));
}

void Minigame::ScanHits() {
  // StartEndSequence sets _isEnd, so taps during the wait for the result neither score nor do
  // damage.
  if (_isEnd) return;
  // A controller's shoulder buttons hit the left and the right half.
  if (engine::Input::GetKeyDown("pad leftshoulder")) ChainHit({halfScreen * 0.5f, 0});
  // The made-up positions lie in the middle of each half: with halfScreen 500 they are x 250 and x
  // 750. Their y of 0 is the bottom edge, away from the bar at the top.
  if (engine::Input::GetKeyDown("pad rightshoulder")) ChainHit({halfScreen * 1.5f, 0});
  // Returning after a click keeps a touch that is also reported as a mouse press from hitting
  // twice in one frame.
  if (engine::Input::GetMouseButtonDown(0)) {
    ChainHit(engine::Input::mousePosition());
    return;
  }
  const std::vector<engine::Touch>& touches = engine::Input::State().touches;
  if (touches.size() == 1) {
    if (touches.front().phase == engine::TouchPhase::Began) ChainHit(touches.front().position);
    return;
  }
  // Several fingers at once: every new one hits, and only the first can carry the chain.
  for (const engine::Touch& touch : touches) {
    if (touch.phase != engine::TouchPhase::Began) continue;
    // Calls HitHandler directly, so these hits play no tap sound or robber animation and leave
    // lastHitPos as it was. The first one is scored with the chain built so far, the following
    // ones with a chain of 0.
    HitHandler(touch.position);
    hitChain = 0;
  }
}

// Handles a single tap: works out its half, updates the chain and passes the hit on. The robber's
// reaction is played before HitHandler, which may end the fight, so that the defeat animation
// comes after it and not before.
void Minigame::ChainHit(engine::Vec2 position) {
  if (position.y > clickBorder || RunState::paused) return;
  AudioManager::Instance()->PlayComplex("FightTap");
  // A tap exactly on the middle line belongs to the left half.
  const HitPos side = position.x > halfScreen ? HitPos::right : HitPos::left;
  if (RobberController* robber = selectedRobber.Get()) {
    if (side == HitPos::right)
      robber->PlayRightHit();
    else
      robber->PlayLeftHit();
  }
  // The chain must be updated before HitHandler reads it. Left, right, left from a fresh start
  // gives 1, 2, 3, because the first tap already differs from none; a second left in a row drops
  // it to 0.
  hitChain = side == lastHitPos ? 0 : hitChain + 1;
  lastHitPos = side;
  HitHandler(position);
}

void Minigame::HitHandler(engine::Vec2 position) {
  PlayerStats& stats = PlayerRecord::Current()->stats;
  // The fists upgrade makes one hit count as several: it does their damage and is worth their
  // chain steps, so a stronger hero wins with fewer taps and never earns less for it.
  const int strength = stats.FightMultiplyer();
  int score = 0;
  for (int step = 0; step < strength; ++step)
    score += baseScoreBonus + (hitChain * strength + step) * chainScoreBonus;
  SpawnPopups(position, score);
  // This can set off the victory through HpChanged. The score of the winning hit is still added in
  // time, because the result is reported only after the end delay.
  stayHp.SetState(stayHp.State() - GameResources::GetSettings().HitDamage * strength);
  stats.AddScore(score);
  SetText(_scoreTM, ScoreText());
  engine::Haptics::Play(engine::HapticType::Selection);
}

void Minigame::SpawnPopups(engine::Vec2 position, int score) {
  // Without a container the copies are created with no parent.
  engine::Transform* container = _popupContainer ? &_popupContainer->transform() : nullptr;
  // Placed after creation: a UI element's creation lays it out at its anchors, and the layout
  // then takes the move over. UI world units are screen pixels.
  const auto spawn = [&](const engine::ObjectTemplate& popup) -> engine::GameObject& {
    engine::GameObject& copy = engine::Instantiate(popup.root(), container);
    copy.transform().SetPosition({position.x, position.y, 0});
    return copy;
  };
  if (ScorePopup)
    if (auto* label = spawn(*ScorePopup).GetComponentInChildren<engine::Text>())
      label->text = std::to_string(score);
  if (_hitMarkPopup) spawn(*_hitMarkPopup);
}

void Minigame::HpChanged(int v) {
  // Several fingers can hit in one frame and push the HP down again after it has reached zero. The
  // _isEnd test lets only the first of these start the end sequence.
  if (v <= 0 && !_isEnd) StartEndSequence(true);
  SetText(HpText, std::to_string(v) + " HP");
}

// Fixes the result and sets _isEnd first, which closes the fight to further hits and to the other
// outcome. The view itself stays up for the robber's final animation until MinigameFinished hides
// it.
void Minigame::StartEndSequence(bool victory) {
  _isVictory = victory;
  _isEnd = true;
  AudioManager& audio = *AudioManager::Instance();
  audio.Stop("FightMinigameTheme");
  audio.Stop("BeforeMinigameEnd");
  Show(hpBar, false);
  Show(mochiLabel, false);
  Show(timer, false);
  audio.Play(victory ? "Victory" : "Defeat");
  if (RobberController* robber = selectedRobber.Get()) {
    if (victory)
      robber->PlayDefeat();
    else
      robber->PlaySurvive();
  }
  StartRoutine(StopEndAnimationAfterDelay());
}

engine::Routine Minigame::StopEndAnimationAfterDelay() {
  co_await engine::WaitSeconds{kEndSequenceSeconds};
  StopEndAnimation();
}

void Minigame::StopEndAnimation() {
  // Sends the result stored by StartEndSequence, so it is meaningful only after that has run.
  OnMinigameFinished.Invoke(_isVictory);
}

// A win arms the next fight: the polling routine starts again, or the collider is enabled for the
// web version. After a defeat neither happens, and the hero's speed stays at the 0 set by
// StartMiniGame. Both outcomes clear IsMinigame and hide the view.
void Minigame::MinigameFinished(bool win) {
  if (win) {
    if (!IsWebVersion()) StartRoutine(ActivateMinigame());
    const engine::Vec3 at = transform().position();
    // Returns to the origin in x and y but keeps its own depth.
    transform().SetPosition({0, 0, at.z});
    if (engine::Collider2D* own = OwnCollider()) own->SetEnabled(true);
    for (Popup* popup : engine::FindObjectsOfType<Popup>(true))
      engine::Destroy(popup->gameObject());
    if (!IsWebVersion()) {
      VornController& hero = *VornController::Instance();
      if (engine::Animator* sub = hero.SubAnimator()) sub->SetTrigger("FallFromVan");
      hero.CanDistanceProgressIncrease = false;
      hero.DistanceProgress.SetState(0);
      // Undoes the stop made by StartMiniGame, so the run can move on.
      hero.SpeedMultiplyer = 1;
      MoneyParticles::Instance()->Switch(true);
      AudioManager::Instance()->Play("MainTheme");
      Level::Instance()->NextLevel();
    }
  }
  IsMinigame = false;
  Show(View, false);
}

VORN_ENUM(Minigame::HitPos, {{"none", Minigame::HitPos::none},
                             {"left", Minigame::HitPos::left},
                             {"right", Minigame::HitPos::right}});

// The strings are independent of the C++ names, so renaming a member does not rename its key.
// Registering StartCutscene, StopCutscene and StopEndAnimation lets them be called by name;
// StopEndAnimation also has a direct caller in the delay routine.
VORN_TYPE(Minigame) {
  t.Base<engine::Component>();
  t.Field("_fadingDamageSpeed", &Minigame::_fadingDamageSpeed);
  t.Field("hpBar", &Minigame::hpBar);
  t.Field("mochiLabel", &Minigame::mochiLabel);
  t.Field("timer", &Minigame::timer);
  t.Field("View", &Minigame::View);
  t.Field("ScorePopup", &Minigame::ScorePopup);
  t.Field("_hitMarkPopup", &Minigame::_hitMarkPopup);
  t.Field("_popupContainer", &Minigame::_popupContainer);
  t.Field("_robberHPSlider", &Minigame::_robberHPSlider);
  t.Field("_fadingDamageSlider", &Minigame::_fadingDamageSlider);
  t.Field("HpText", &Minigame::HpText);
  t.Field("_calloutTM", &Minigame::_calloutTM);
  t.Field("_fightDurationCountDownTM", &Minigame::_fightDurationCountDownTM);
  t.Field("_scoreTM", &Minigame::_scoreTM);
  t.Field("_fightDurationCountDownAnimator", &Minigame::_fightDurationCountDownAnimator);
  t.Field("_beginningPhrases", &Minigame::_beginningPhrases);
  t.Field("_robbers", &Minigame::_robbers);
  t.Field("baseScoreBonus", &Minigame::baseScoreBonus);
  t.Field("chainScoreBonus", &Minigame::chainScoreBonus);
  t.Field("OnMinigameAppearance", &Minigame::OnMinigameAppearance);
  t.Field("OnIntroCutscene", &Minigame::OnIntroCutscene);
  t.Field("OnFight", &Minigame::OnFight);
  t.Field("lastHitSoundTime", &Minigame::lastHitSoundTime);
  t.Field("hitSoundDelay", &Minigame::hitSoundDelay);
  t.Field("lastHitPos", &Minigame::lastHitPos);
  t.Method("StartMiniGame", &Minigame::StartMiniGame);
  t.Method("StartCutscene", &Minigame::StartCutscene);
  t.Method("StopCutscene", &Minigame::StopCutscene);
  t.Method("StopEndAnimation", &Minigame::StopEndAnimation);
  t.Method("StartHitAnimation", &Minigame::StartHitAnimation);
  t.Method("StopHitAnimation", &Minigame::StopHitAnimation);
  t.Method("ScanHits", &Minigame::ScanHits);
}
