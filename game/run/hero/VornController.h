// The hero of the game scene and the centre of a run: reads input, moves up and down the road,
// jumps (a trick over the obstacle in front, or a fake jump), raises the chase progress and the
// distance, pays a score point per distance unit, and ticks the running bonus commands.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/flags/GenericFlag.h"
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Sprite.h"
#include "engine/resources/ObjectTemplate.h"
#include "game/base/IActionObject.h"
#include "game/base/BonusCommand.h"

class Command;

class VornController : public engine::Component {
 public:
  template <typename T>
  using GenericFlag = com::veltorn::common::flags::GenericFlag<T>;

  static VornController* Instance() { return _instance.Get(); }
  // The held speed-up's factor (button or Shift); not the shawarma speed.
  static constexpr float kHeldSpeedMultiplyer = 1.5f;
  // The jumping side: "Left" when the preference "HandControlOrientation" says so, otherwise
  // (unset or unknown) "Right". Everything
  // that shows or reads the controls asks here, so a missing value means one hand everywhere.
  static std::string GetControlOrientation();

  // Where the hero is in his run: waiting behind the menu, running, held by a cutscene or a
  // dialog (the fight's cutscene, the fight and the dialog after it), or over. A hero made
  // outside the game scene's menu runs from the start.
  enum class RunPhase { BeforeStart, Running, Held, Over };

  bool CanDistanceProgressIncrease = true;
  bool IsInputWorking = true;

  // --- Scene data ---
  engine::Ref<engine::Collider2D> _collider;
  engine::Ref<engine::Collider2D> _scoreCollider;
  engine::Ref<engine::GameObject> HorisontalPivot;
  engine::Ref<engine::GameObject> VerticalPivot;
  engine::Ref<engine::GameObject> P1, P2;
  engine::Ref<engine::GameObject> P3;  // upper end of the vertical range (Vertical 1)
  engine::Ref<engine::GameObject> P4;  // lower end (Vertical 0)
  engine::Ref<engine::GameObject> vornSprite;
  std::shared_ptr<engine::ObjectTemplate> _clashPopup;
  float jumpDelay = 0.4f;  // seconds between two jump attempts
  engine::Ref<engine::Animator> Subanimator;

  // --- Run state ---
  float lastJumpTime = 0;
  GenericFlag<int> LostMoney{"lostMoney", 0};
  GenericFlag<float> Speed{"speed", 1};
  GenericFlag<float> Progress{"progress", 0.5f};
  GenericFlag<float> Vertical{"vertical", 0.5f};
  GenericFlag<int> CurrentLoop{"loop", 0};
  // The settings' game speed at this loop.
  float GameSpeed() const;
  GenericFlag<bool> SpeedUp{"SpeedUp", false};
  GenericFlag<float> DistanceProgress{"DistanceProgress", 0};
  GenericFlag<float> CurrentLoopDistanceProgress{"DistanceProgress", 0};
  engine::Delegate<Command&> OnActivate;
  engine::Delegate<Command&> OnDeactivate;
  // The player took or let go of the speed-up (button or Shift) and it was not ignored.
  engine::Delegate<bool> OnSpeedUpHeld;
  std::vector<std::shared_ptr<Command>> currentCombos;  // in the order they started
  float MoneyMultiplyer = 1;
  float SpeedMultiplyer = 1;
  float _distanceScoreAccumulator = 0;
  bool CanCrash = true;
  bool CanCollectShawarma = true;
  bool isTrick = false;
  bool isFlashing = false;

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  RunPhase runPhase() const { return _runPhase; }
  // The menu shows: the hero stands and nothing of the chase acts until StartRun.
  void WaitForStart();
  void StartRun();
  // The run ended in this frame: from now on nothing of it changes (speed, progress, distance,
  // money, pickups, crashes); what is still moving on screen is only a picture.
  void StopRun();
  // A cutscene or a dialog takes the run over; ResumeRun gives it back (not to a run that is over).
  void HoldRun();
  void ResumeRun();
  // The chase acts (the van fires and drops barrels, obstacles hit, passed coins count): the run
  // goes on and neither a cutscene nor a dialog holds it.
  bool IsInPlay() const { return _runPhase == RunPhase::Running; }
  // An obstacle that touches him now crashes him (or ends the run when deadly).
  bool CanBeHurt() const { return CanCrash && IsInPlay(); }
  // Sets the road's speed factor; ignored once the run is over.
  void SetSpeedMultiplyer(float v);

  void Jump();
  void DoTrick(int id);
  void SetAim(IActionObject* ao);
  IActionObject* activeObject() const;
  void StandInMiddle();
  // `f` is the slow-down time in seconds; the burst shows at the hero's body height.
  void Crash(float f);
  // A crash into what stands at `hitAt` (world position): the burst shows where the two meet.
  void Crash(float f, engine::Vec3 hitAt);
  void CollectBonus(BonusCommand bType, std::shared_ptr<const engine::Sprite> img);
  void UndoCombo(Command& cmd);
  void UndoAllCombos();
  bool SpeededUp() const;
  // The player holds or lets go of the speed-up (on-screen button or Shift); ignored while a
  // speed bonus runs, which sets the speed itself. False when ignored.
  bool HoldSpeedUp(bool held);

  engine::Collider2D* Collider() const { return _collider.Get(); }
  engine::Collider2D* ScoreCollider() const { return _scoreCollider.Get(); }
  engine::Animator* SubAnimator() const { return Subanimator.Get(); }
  engine::GameObject* VornSprite() const { return vornSprite.Get(); }
  void SetVornSprite(engine::GameObject* sprite) { vornSprite = sprite; }

 private:
  void ReadTouches();
  void ReadKeys();
  void UpdateProgress();
  void AccumulateDistance();
  void MoveToTouch(const engine::Touch& touch);
  engine::Routine MoveToMiddle();
  // `v` is the slow-down time in seconds.
  engine::Routine SlowDown(float v);
  void ProgressChanged(float v);
  void VerticalChanged(float v);
  void LostMoneyChanged(int v);

  inline static engine::Ref<VornController> _instance;
  // Commands removed this frame, kept alive while their own Undo may still be running.
  std::vector<std::shared_ptr<Command>> _endedCombos;
  // The component behind activeObject, so that a destroyed obstacle reads as absent.
  engine::Ref<engine::Component> _activeObject;
  bool _speedUpKeyHeld = false;
  RunPhase _runPhase = RunPhase::Running;
};
