// The fight at the end of every loop: one robber, an HP bar and a countdown; alternating taps on
// the two halves of the screen hit harder. Reports the result through OnMinigameFinished.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/flags/GenericFlag.h"
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/resources/ObjectTemplate.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"
#include "game/minigames/fight/RobberController.h"

class Minigame : public engine::Component {
 public:
  // The half of the screen the previous chained tap used.
  enum class HitPos : int { none = 0, left = 1, right = 2 };

  // A fight is under way, from its start until its result has been handled. Written only here.
  inline static bool IsMinigame = false;

  // --- Scene data ---
  float _fadingDamageSpeed = 2;  // per second: how fast the trailing bar follows the HP bar
  engine::Ref<engine::GameObject> hpBar;  // its lower edge is also the tap border
  engine::Ref<engine::GameObject> mochiLabel;
  engine::Ref<engine::GameObject> timer;
  engine::Ref<engine::GameObject> View;
  std::shared_ptr<engine::ObjectTemplate> ScorePopup;
  std::shared_ptr<engine::ObjectTemplate> _hitMarkPopup;
  engine::Ref<engine::GameObject> _popupContainer;
  engine::Ref<engine::Slider> _robberHPSlider;
  engine::Ref<engine::Slider> _fadingDamageSlider;
  engine::Ref<engine::Text> HpText;
  engine::Ref<engine::Text> _calloutTM;
  engine::Ref<engine::Text> _fightDurationCountDownTM;
  engine::Ref<engine::Text> _scoreTM;
  engine::Ref<engine::Animator> _fightDurationCountDownAnimator;  // triggers "idle", "blink"
  std::vector<std::string> _beginningPhrases;
  std::vector<engine::Ref<RobberController>> _robbers;
  int baseScoreBonus = 10;
  int chainScoreBonus = 5;
  engine::UIEvent<> OnMinigameAppearance;  // once per fight start
  engine::UIEvent<> OnIntroCutscene;       // every frame from the intro on
  engine::UIEvent<> OnFight;               // every frame of fighting

  // --- Fight state ---
  engine::Ref<engine::Animator> _animator;  // trigger "IntroCutscene"
  float stayTime = 0;                       // seconds left
  bool _hasCutsceneFinished = false;
  bool _isCutscene = false;
  bool _isVictory = false;
  bool _isEnd = false;
  com::veltorn::common::flags::GenericFlag<int> stayHp{"Hp", 0};
  engine::Ref<RobberController> selectedRobber;
  int maxHp = 0;
  float clickBorder = 0;  // screen pixels: taps above it do not count
  // True for a victory. Listeners run in the order they were added.
  engine::Delegate<bool> OnMinigameFinished;
  // Scene data only: the tap sound plays on every counted tap.
  float lastHitSoundTime = 0;
  float hitSoundDelay = 0.55f;
  HitPos lastHitPos = HitPos::none;  // kept across fights
  int hitChain = 0;
  float halfScreen = 0;  // screen pixels

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  void StartMiniGame();
  void StartCutscene();
  void StopCutscene();
  void StopEndAnimation();
  // Targets for the view's animation events; nothing to do.
  void StartHitAnimation() {}
  void StopHitAnimation() {}
  void ScanHits();
  void HitHandler(engine::Vec2 position);

 private:
  static bool ChaseInPlay();
  void StartFightCutscene();
  engine::Routine ActivateMinigame();
  engine::Routine StopEndAnimationAfterDelay();
  void ChainHit(engine::Vec2 position);
  void UpdateTimer();
  void SpawnPopups(engine::Vec2 position, int score);
  void HpChanged(int v);
  void StartEndSequence(bool victory);
  void MinigameFinished(bool win);
  float ComputeClickBorder() const;
  engine::Collider2D* OwnCollider() const;

  engine::DelegateToken _finishedToken = 0;
};
