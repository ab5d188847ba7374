/*
 * Turns input into a chase. Each frame OnUpdate feeds touches and keys into Vertical, Jump and
 * HoldSpeedUp, lets Progress drift, ticks the bonus commands and adds up distance. Writing
 * Progress, Vertical or LostMoney is enough to cause the effect, because the listeners added in
 * OnStart move the pivot or end the run. Bonus commands enter through CollectBonus and leave
 * through UndoCombo, which their OnUndo calls. After StopRun the phase is Over, and OnUpdate,
 * Crash, CollectBonus and HoldSpeedUp do nothing more until StartRun or WaitForStart sets another
 * phase.
 */
#include "game/run/hero/VornController.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/meta/Type.h"
#include "engine/platform/Prefs.h"
#include "game/base/GameResources.h"
#include "game/base/MainCamera.h"
#include "game/base/RunState.h"
#include "game/base/KeyBindings.h"
#include "game/base/Settings.h"
#include "game/progression/PlayerRecord.h"
#include "game/run/track/BonusCombination.h"
#include "game/run/track/BonusEffects.h"
#include "game/run/track/Command.h"
#include "game/base/AnalyticsData.h"
#include "game/base/AudioManager.h"
#include "game/base/UI.h"

namespace {

// Touches closer than this to the hero's screen height do not move him.
constexpr float kTouchDeadBandPixels = 20;
// The side zones: below 35 % and above 65 % of the screen width; the middle does nothing.
constexpr float kNearZoneFraction = 0.35f;
constexpr float kFarZoneFraction = 0.65f;
// Per frame, whatever the frame time.
constexpr float kStandInMiddleStepUnits = 0.025f;
constexpr float kSlowDownProgressShare = 1.0f / 300;

float GameTime() {
  return static_cast<float>(engine::Time::time());
}

// Counts attempts: the callers send it after Jump even when Jump refused because of the delay or a
// running trick.
void SendJumpEvent() {
  AnalyticsData::Instance()->SendDesignEvent(AnalyticsData::JUMP_TIME_EVENT_ID, GameTime());
}

// Returns `to` itself on the last step, so that the exact comparison in MoveToMiddle can end its
// loop.
engine::Vec3 MoveTowards(engine::Vec3 from, engine::Vec3 to, float maxStep) {
  const engine::Vec3 delta = to - from;
  const float length = std::sqrt(delta.x * delta.x + delta.y * delta.y + delta.z * delta.z);
  if (length <= maxStep || length == 0) return to;
  return from + delta * (maxStep / length);
}

engine::Vec3 LerpPosition(engine::Vec3 a, engine::Vec3 b, float t) {
  return {engine::Lerp(a.x, b.x, t), engine::Lerp(a.y, b.y, t), engine::Lerp(a.z, b.z, t)};
}

}  // namespace

void VornController::OnCreate() {
  _instance = this;
}

void VornController::OnStart() {
  Progress.AddListener({this, &VornController::ProgressChanged});
  Vertical.AddListener({this, &VornController::VerticalChanged});
  LostMoney.AddListener({this, &VornController::LostMoneyChanged});
}

float VornController::GameSpeed() const {
  return GameResources::GetSettings().GameSpeedAtLoop(CurrentLoop.State());
}

void VornController::OnUpdate() {
  // Commands that ended last frame may still have been running their own Undo then.
  _endedCombos.clear();
  // Stands after the clear, so that commands ended in the last frame of a run are still released.
  if (_runPhase == RunPhase::Over) return;

  // A zero factor stops input, progress drift and bonus ticking together, so a waiting hero
  // neither loses progress nor uses up a bonus.
  if (SpeedMultiplyer > 0 && IsInputWorking) {
    ReadTouches();
    ReadKeys();
    UpdateProgress();
    // A Tick may end its own or other commands, which erases them from the list. Going backwards,
    // an erased entry does not shift those still to visit, and the second check covers several
    // going at once: if all three vanish at i = 2, then 1 and 0 are skipped.
    for (size_t i = currentCombos.size(); i-- > 0;) {
      if (i < currentCombos.size()) currentCombos[i]->Tick();
    }
  }
  if (CanDistanceProgressIncrease) AccumulateDistance();
}

void VornController::ReadTouches() {
  if (engine::Input::touchCount() == 0) return;
  const bool jumpsRight = GetControlOrientation() != "Left";
  const float screenWidth = engine::Application::Current().backend().ScreenSize().x;
  // On a screen 1000 pixels wide the edges lie at 350 and 650; a touch exactly on an edge belongs
  // to the middle.
  const float nearEdge = kNearZoneFraction * screenWidth;
  const float farEdge = kFarZoneFraction * screenWidth;
  for (int i = 0; i < engine::Input::touchCount(); ++i) {
    const engine::Touch touch = engine::Input::GetTouch(i);
    if (UI::IsPointerOverUIElement(touch)) continue;
    const float x = touch.position.x;
    const bool inNearZone = x < nearEdge;
    const bool inFarZone = x > farEdge;
    // Moving repeats for as long as the finger stays down, while a jump needs a new touch, so a
    // finger resting in the jump zone jumps once.
    if (jumpsRight ? inNearZone : inFarZone) MoveToTouch(touch);
    if ((jumpsRight ? inFarZone : inNearZone) && touch.phase == engine::TouchPhase::Began) {
      Jump();
      SendJumpEvent();
    }
  }
}

void VornController::ReadKeys() {
  // The coefficient is the share of the vertical range covered per second: at 2 the hero crosses
  // the whole road in half a second.
  const float step = engine::Time::deltaTime() * GameResources::GetSettings().VerticalMovementCoef;
  if (KeyBindings::Held(KeyAction::Up))
    Vertical.SetState(std::clamp(Vertical.State() + step, 0.0f, 1.0f));
  if (KeyBindings::Held(KeyAction::Down))
    Vertical.SetState(std::clamp(Vertical.State() - step, 0.0f, 1.0f));
  // The moves above shrink to nothing when no scaled time passes; a jump has no time factor, so it
  // must ask for the pause itself.
  if (KeyBindings::Pressed(KeyAction::Jump) && !RunState::paused) {
    Jump();
    SendJumpEvent();
  }
  // Only a change of the key is passed on. Passing the state every frame would let an untouched
  // Shift cancel the on-screen button. The change is remembered even when HoldSpeedUp ignores it,
  // so a Shift pressed during a speed bonus takes effect only when pressed again.
  const bool shiftHeld = KeyBindings::Held(KeyAction::SpeedUp);
  if (shiftHeld != _speedUpKeyHeld) {
    _speedUpKeyHeld = shiftHeld;
    HoldSpeedUp(shiftHeld);
  }
}

void VornController::UpdateProgress() {
  const Settings& settings = GameResources::GetSettings();
  // With RunSpeed 0.05 and DistancingSpeed 0.02, progress gains 0.03 a second while speeding up
  // and loses 0.02 otherwise, so it falls from 0.5 to 0 in 25 seconds, which ends the run.
  const float rate = (SpeedUp.State() ? settings.RunSpeed : 0) - settings.DistancingSpeed;
  Progress.SetState(std::clamp(Progress.State() + rate * engine::Time::deltaTime(), 0.0f, 1.0f));
}

void VornController::AccumulateDistance() {
  const float d = SpeedMultiplyer * engine::Time::deltaTime() *
                  static_cast<float>(GameResources::GetSettings().distanceMultiplyer);
  CurrentLoopDistanceProgress.SetState(CurrentLoopDistanceProgress.State() + d);
  DistanceProgress.SetState(DistanceProgress.State() + d);
  _distanceScoreAccumulator += d;
  // The remainder is carried over: 0.7 plus 0.5 pays one point and keeps 0.2. One point a frame is
  // the most, so a larger step is paid off over the following frames.
  if (_distanceScoreAccumulator >= 1) {
    PlayerRecord::Current()->stats.AddScore(1);
    _distanceScoreAccumulator -= 1;
  }
}

void VornController::MoveToTouch(const engine::Touch& touch) {
  engine::Camera* camera = MainCamera::Get();
  if (!camera) return;
  const float heroY = camera->WorldToScreenPoint(transform().position()).y;
  if (std::abs(touch.position.y - heroY) <= kTouchDeadBandPixels) return;
  const float step = engine::Time::deltaTime() * GameResources::GetSettings().VerticalMovementCoef;
  const float direction = touch.position.y > heroY ? 1.0f : -1.0f;
  Vertical.SetState(std::clamp(Vertical.State() + direction * step, 0.0f, 1.0f));
}

void VornController::Jump() {
  const float now = GameTime();
  if (now - lastJumpTime < jumpDelay) return;
  // Set before the trick check, so a press during a trick also restarts the delay. A press refused
  // by the delay does not: with 0.4, presses at 10.0, 10.3 and 10.5 give a pass, a refusal and a
  // pass.
  lastJumpTime = now;
  if (isTrick || isFlashing) return;
  if (IActionObject* target = activeObject()) {
    target->Activate();
  } else if (engine::Animator* animator = SubAnimator()) {
    animator->SetTrigger("FakeJump");
  }
  // The integer range leaves out its upper bound, so this plays Jump1 or Jump2.
  AudioManager::Instance()->Play("Jump" + std::to_string(engine::Random::Range(1, 3)));
}

void VornController::DoTrick(int id) {
  if (engine::Animator* animator = SubAnimator())
    animator->SetTrigger("Trick" + std::to_string(id));
}

// The reference can only watch a component, hence the cast. Null, or an object that is no
// component, clears the aim.
void VornController::SetAim(IActionObject* ao) {
  _activeObject = dynamic_cast<engine::Component*>(ao);
}

// Casts back on each call; once the obstacle is destroyed the result is null and Jump falls back
// to the fake jump.
IActionObject* VornController::activeObject() const {
  return dynamic_cast<IActionObject*>(_activeObject.Get());
}

void VornController::StandInMiddle() {
  StartRoutine(MoveToMiddle());
}

// Moves the pivot directly and sets Vertical only on arrival, so until then Vertical keeps its old
// value. A distance of 2 units takes 80 frames.
engine::Routine VornController::MoveToMiddle() {
  if (!VerticalPivot || !P3 || !P4) co_return;
  const engine::Vec3 target =
      LerpPosition(P4->transform().localPosition(), P3->transform().localPosition(), 0.5f);
  engine::Transform& pivot = VerticalPivot->transform();
  while (pivot.localPosition() != target) {
    pivot.SetLocalPosition(MoveTowards(pivot.localPosition(), target, kStandInMiddleStepUnits));
    co_await engine::NextFrame();
  }
  Vertical.SetState(0.5f);
}

void VornController::WaitForStart() {
  _runPhase = RunPhase::BeforeStart;
  SpeedMultiplyer = 0;
}

void VornController::StartRun() {
  _runPhase = RunPhase::Running;
  SpeedMultiplyer = 1;
}

// Changes the phase only. SpeedMultiplyer and IsInputWorking stay as they are, so the caller must
// set them if the hero is to stand still.
void VornController::HoldRun() {
  if (_runPhase == RunPhase::Running) _runPhase = RunPhase::Held;
}

void VornController::ResumeRun() {
  if (_runPhase == RunPhase::Held) _runPhase = RunPhase::Running;
}

// Bonuses still running are not undone here; OnUpdate merely stops ticking them.
void VornController::StopRun() {
  if (_runPhase == RunPhase::Over) return;
  _runPhase = RunPhase::Over;
  SpeedMultiplyer = 0;
  CanCrash = false;
  CanCollectShawarma = false;
  _activeObject = nullptr;
  // A slow-down or a walk to the middle would go on changing the run.
  StopAllRoutines();
}

void VornController::SetSpeedMultiplyer(float v) {
  if (_runPhase != RunPhase::Over) SpeedMultiplyer = v;
}

void VornController::Crash(float f) {
  Crash(f, transform().position());
}

void VornController::Crash(float f, engine::Vec3 hitAt) {
  if (_runPhase == RunPhase::Over) return;
  if (_clashPopup) {
    // The template's own position lifts the burst from the road to the body.
    const engine::Vec3 feet = transform().position();
    // Halfway between hero and obstacle across the screen, at the hero's own height: 2 and 5 give
    // 3.5.
    const engine::Vec3 contact{(feet.x + hitAt.x) / 2, feet.y, feet.z};
    engine::Instantiate(_clashPopup->root(),
                        contact + _clashPopup->root().transform().localPosition());
  }
  AudioManager::Instance()->Play("Crash");
  // Burst and sound come even when the hero cannot crash; the penalties below do not.
  if (!CanCrash) return;
  _activeObject = nullptr;
  // A copy, because Undo leads to UndoCombo, which erases from currentCombos during the loop.
  const std::vector<std::shared_ptr<Command>> running = currentCombos;
  for (const std::shared_ptr<Command>& cmd : running)
    if (cmd->UndoOnCrash) cmd->Undo();
  StartRoutine(SlowDown(f));
  // Not clamped: 0.1 minus a penalty of 0.25 gives -0.15, which ProgressChanged also takes as the
  // end. It comes last so that, if the end leads to StopRun, the slow-down is already started and
  // is stopped too.
  Progress.SetState(Progress.State() - GameResources::GetSettings().CrashPenalty);
}

// Raises Speed from 0 back to 1 in a straight line: with `v` 2, it is 0.25 after half a second. A
// `v` of zero or less skips the loop and leaves Speed at 1.
engine::Routine VornController::SlowDown(float v) {
  float t = 0;
  bool firstStep = true;
  while (t < v) {
    // A paused frame (no scaled time) neither drains the progress nor moves the recovery on,
    // so the van cannot get away while the game is paused or over.
    const float dt = engine::Time::deltaTime();
    // The first step runs even without scaled time, so the hero stops at once.
    if (firstStep || dt > 0) {
      Progress.SetState(Progress.State() - Progress.State() * kSlowDownProgressShare);
      Speed.SetState(t / v);
    }
    firstStep = false;
    t += dt;
    co_await engine::NextFrame();
  }
  Speed.SetState(1);
}

void VornController::CollectBonus(BonusCommand bType, std::shared_ptr<const engine::Sprite> img) {
  if (_runPhase == RunPhase::Over) return;
  AnalyticsData::Instance()->SendDesignEvent(AnalyticsData::SWAWARMA_PICKUP_ID, GameTime());
  // A second pickup of a running type refills its time instead of stacking: an effect of 10
  // seconds with 3 left goes back to 10.
  for (const std::shared_ptr<Command>& running : currentCombos) {
    if (running->asset && running->asset->Command == bType) {
      running->TimeStay.SetState(running->Duration);
      return;
    }
  }
  std::shared_ptr<Command> cmd = BonusEffects::GetCommand(bType);
  if (!cmd) return;
  if (bType != BonusCommand::Money) {
    // The shawarma upgrade lengthens every power-up effect.
    cmd->Duration +=
        static_cast<float>(PlayerRecord::Current()->stats.ExtraShavaLength());
    cmd->TimeStay.SetState(cmd->Duration);
  }
  cmd->Img = std::move(img);
  // The handler is stored in the command itself, so a shared pointer here would keep the command
  // alive forever.
  std::weak_ptr<Command> weak = cmd;
  cmd->OnUndo.Add([this, weak] {
    if (std::shared_ptr<Command> ended = weak.lock()) UndoCombo(*ended);
  });
  // The command joins the list only after Process and OnActivate, so SpeededUp does not count it
  // during either.
  cmd->Process();
  OnActivate.Invoke(*cmd);
  currentCombos.push_back(std::move(cmd));
}

void VornController::UndoCombo(Command& cmd) {
  cmd.OnUndo.Clear();  // a second undo of this command reaches nobody
  // Listeners run before the removal and still find the command in currentCombos.
  OnDeactivate.Invoke(cmd);
  const auto found = std::find_if(currentCombos.begin(), currentCombos.end(),
                                  [&cmd](const auto& running) { return running.get() == &cmd; });
  if (found == currentCombos.end()) return;
  // The command may be inside its own Undo: keep it alive until the next frame.
  _endedCombos.push_back(*found);
  currentCombos.erase(found);
}

void VornController::UndoAllCombos() {
  const std::vector<std::shared_ptr<Command>> running = currentCombos;
  // An exception from one Undo is logged and ends the loop, so the commands after it keep running.
  try {
    for (const std::shared_ptr<Command>& cmd : running) cmd->Undo();
  } catch (const std::exception& e) {
    engine::Log::Errorf("Could not undo the bonus commands: {}", e.what());
  }
}

// True only for a running speed bonus, not for the held speed-up.
bool VornController::SpeededUp() const {
  const bool speeded = std::any_of(currentCombos.begin(), currentCombos.end(), [](const auto& cmd) {
    return cmd->asset && cmd->asset->Command == BonusCommand::Speed;
  });
  return speeded;
}

bool VornController::HoldSpeedUp(bool held) {
  if (SpeededUp() || _runPhase == RunPhase::Over) return false;
  SpeedUp.SetState(held);
  // Letting go sets 1, whatever factor was set before the hold.
  SpeedMultiplyer = held ? kHeldSpeedMultiplyer : 1;
  OnSpeedUpHeld.Invoke(held);
  return true;
}

void VornController::ProgressChanged(float v) {
  if (v <= 0) RunState::End(false);
}

// Maps 0 to P4 and 1 to P3: with P4 at height -2 and P3 at 2, a value of 0.75 puts the pivot at 1.
void VornController::VerticalChanged(float v) {
  if (!VerticalPivot || !P3 || !P4) return;
  VerticalPivot->transform().SetLocalPosition(
      LerpPosition(P4->transform().localPosition(), P3->transform().localPosition(), v));
}

void VornController::LostMoneyChanged(int v) {
  // Reaching the limit is enough: with a limit of 10 the tenth missed coin ends the run.
  if (GameResources::GetSettings().MoneyLostPerLoop <= static_cast<float>(v))
    RunState::End(false);
}

std::string VornController::GetControlOrientation() {
  return engine::Prefs::GetString("HandControlOrientation") == "Left" ? "Left" : "Right";
}

VORN_TYPE(VornController) {
  t.Base<engine::Component>();
  t.Field("_collider", &VornController::_collider);
  t.Field("_scoreCollider", &VornController::_scoreCollider);
  t.Field("HorisontalPivot", &VornController::HorisontalPivot);
  t.Field("VerticalPivot", &VornController::VerticalPivot);
  t.Field("P1", &VornController::P1);
  t.Field("P2", &VornController::P2);
  t.Field("P3", &VornController::P3);
  t.Field("P4", &VornController::P4);
  t.Field("vornSprite", &VornController::vornSprite);
  t.Field("_clashPopup", &VornController::_clashPopup);
  t.Field("jumpDelay", &VornController::jumpDelay);
  t.Field("Subanimator", &VornController::Subanimator);
  t.Method("Jump", &VornController::Jump);
  t.Method("DoTrick", &VornController::DoTrick);
  t.Method("StandInMiddle", &VornController::StandInMiddle);
  t.Method("UndoAllCombos", &VornController::UndoAllCombos);
}
