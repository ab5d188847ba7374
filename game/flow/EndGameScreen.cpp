#include "game/flow/EndGameScreen.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/meta/Type.h"
#include "engine/platform/Prefs.h"
#include "game/base/GameResources.h"
#include "game/base/RunState.h"
#include "game/flow/GlobalGameManager.h"
#include "game/base/Settings.h"
#include "game/run/hero/VornController.h"
#include "game/leaderboard/LeaderboardApi.h"
#include "game/leaderboard/LeaderboardClient.h"
#include "game/progression/PlayerRecord.h"
#include "game/screens/rewards/BestResultView.h"
#include "game/screens/rewards/OverallScoreView.h"
#include "game/screens/rewards/RewardScreen.h"
#include "game/run/track/EnemyController.h"
#include "game/run/track/GameObstacle.h"
#include "game/base/AnalyticsData.h"
#include "game/base/AudioManager.h"
#include "game/flow/IntroScreen.h"
#include "game/flow/PausePanel.h"
#include "game/base/ScreenSwitcher.h"

namespace {

constexpr const char* kRunThemes[] = {"MainTheme", "FightMinigameTheme", "BeforeMinigameEnd"};

// The hero, the track and the fight end runs through RunState; this screen carries the end out.
const bool kOwnsRunEnd = [] {
  RunState::SetEndOwner({[] {
                           const auto* screen = engine::FindObjectOfType<EndGameScreen>();
                           return screen && screen->hasGameFinished();
                         },
                         [](bool withFall) {
                           EndGameScreen* screen = EndGameScreen::Instance();
                           if (withFall)
                             screen->GameOverThroughAnimation(false);
                           else
                             screen->GameOver(false);
                         }});
  return true;
}();

}  // namespace

void EndGameScreen::OnStart() {
  _minigame = engine::FindObjectOfType<Minigame>(true);
  if (Minigame* fight = _minigame.Get())
    _minigameToken = fight->OnMinigameFinished.Add([this](bool win) { MinigameFinished(win); });
}

void EndGameScreen::OnDestroy() {
  if (Minigame* fight = _minigame.Get()) fight->OnMinigameFinished.Remove(_minigameToken);
}

void EndGameScreen::GameOver(bool /*isVictory*/) {
  // Crashes in the frame that ends the run can each report it; the run ends, and sends, once.
  if (_hasGameFinished || _isVanEscaping) return;
  StopTheRun();
  if (ReasonOfTheEnd() == RunEndReason::VanGotAway) {
    _isVanEscaping = true;
    StartRoutine(ShowVanEscape());
    return;
  }
  EndRun();
}

void EndGameScreen::StopTheRun() {
  if (VornController* hero = VornController::Instance()) hero->StopRun();
}

// The run is over already; the van driving off is only a picture before the result screen.
engine::Routine EndGameScreen::ShowVanEscape() {
  _endReason = RunEndReason::VanGotAway;
  if (EnemyController* van = EnemyController::Instance())
    if (auto* animator = van->gameObject().GetComponentInChildren<engine::Animator>())
      animator->SetTrigger("GameOver");
  AudioManager::Instance()->Play("VanGotAway");
  co_await engine::WaitSeconds{kVanEscapeSeconds};
  EndRun();
}

void EndGameScreen::EndRun() {
  _hasGameFinished = true;
  if (!_isVanEscaping) _endReason = ReasonOfTheEnd();
  for (const engine::Ref<engine::Text>& label : _endReasonTexts)
    if (engine::Text* text = label.Get()) text->text = RunEndReasonText(_endReason);
  // The result is owed to the server before anything else of the run's end is written, so a
  // kill at any later write still finds it stored.
  SendResult();
  BookRun();
  // The result screen's views read the record once at start, before this run was in it.
  for (BestResultView* view : engine::FindObjectsOfType<BestResultView>(true)) view->Refresh();
  for (OverallScoreView* view : engine::FindObjectsOfType<OverallScoreView>(true)) view->Refresh();
  RewardScreen::Instance()->UpdateRewardScreen();
  ScreenSwitcher::Instance()->ShowResult();
  engine::Time::SetTimeScale(0);
  IntroScreen::IsMenu = true;
  // One theme at a time: a run that ends without the fall (or in a fight) still has its own on.
  for (const char* theme : kRunThemes) AudioManager::Instance()->Stop(theme);
  AudioManager::Instance()->Play("MenuTheme");
  // The other ends have a sound of their own already: the fall, the van, the fight's defeat.
  if (_endReason == RunEndReason::TooManyCoinsMissed) AudioManager::Instance()->Play("MoneyLost");
  RunState::Ended().Invoke();
  // The developer scenes run without the manager.
  if (GlobalGameManager* manager = GlobalGameManager::Instance()) manager->EndRun();
}

RunEndReason EndGameScreen::ReasonOfTheEnd() const {
  if (_isFightLost) return RunEndReason::FightLost;
  if (_isFalling) return RunEndReason::DeadlyObstacle;
  const VornController* hero = VornController::Instance();
  if (!hero) return RunEndReason::None;
  if (static_cast<float>(hero->LostMoney.State()) >= GameResources::GetSettings().MoneyLostPerLoop)
    return RunEndReason::TooManyCoinsMissed;
  if (hero->Progress.State() <= 0) return RunEndReason::VanGotAway;
  return RunEndReason::None;
}

void EndGameScreen::GameOverThroughAnimation(bool /*isVictory*/) {
  if (_hasGameFinished || _isVanEscaping || _isFalling) return;
  _isFalling = true;
  StopTheRun();
  if (VornController* hero = VornController::Instance()) {
    if (engine::Animator* animator = hero->SubAnimator()) animator->SetTrigger("VornFall");
  }
  if (auto* van =
          EnemyController::Instance()->gameObject().GetComponentInChildren<engine::Animator>())
    van->SetTrigger("GameOver");
  AudioManager::Instance()->Stop("MainTheme");
  AudioManager::Instance()->Play("Death");
}

void EndGameScreen::BookRun() {
  // Looked up rather than through the singleton's accessor, which would make an empty manager at
  // quit when the real one is already gone.
  auto* current = engine::FindObjectOfType<GlobalGameManager>();
  if (_isRunBooked || !current) return;
  _isRunBooked = true;
  current->record.BookRun(GameResources::GetSettings());
  // Written at once: a scene reload or a closed window follows.
  current->Save();
}

// Scene 0 holds the game manager: loading it again made a second manager beside the surviving one,
// which read the record back from the save file and lost what the run had not yet written. The
// replay restarts the game scene instead, booking the run first, as the pause panel's does.
void EndGameScreen::Replay() {
  if (PausePanel* pause = engine::FindObjectOfType<PausePanel>()) pause->Replay();
}

void EndGameScreen::MinigameFinished(bool win) {
  AnalyticsData& analytics = *AnalyticsData::Instance();
  if (!win) {
    _isFightLost = true;
    analytics.SendDesignEvent(
        AnalyticsData::COINS_COUNT_ID,
        static_cast<float>(PlayerRecord::Current()->stats.CurrentScore()));
    // Game time: the pauses and the frozen end screens of earlier runs are not play.
    analytics.SendDesignEvent(AnalyticsData::DEATH_TIME_ID,
                              static_cast<float>(engine::Time::time()));
    GameOver(false);
    return;
  }
  // "Rounds" carries the number of the loop just won (1 for the first fight of a run).
  const VornController* hero = VornController::Instance();
  engine::Prefs::SetInt(kRoundsKey, (hero ? hero->CurrentLoop.State() : 0) + 1);
  if (!GameResources::GetSettings().IsWebVersion)
    StartNextLoop();
  else if (!IntroScreen::IsMenu)
    GameOver(false);  // the web version ends the run after its first won fight
  analytics.SendDesignEvent(AnalyticsData::VICTORY_ROUND_ID,
                            static_cast<float>(engine::Prefs::GetInt(kRoundsKey)));
  engine::Prefs::SetInt(kRoundsKey, 0);
}

void EndGameScreen::StartNextLoop() {
  for (GameObstacle* obstacle : engine::FindObjectsOfType<GameObstacle>())
    engine::Destroy(obstacle->gameObject());
  if (VornController* hero = VornController::Instance()) {
    hero->SpeedMultiplyer = 1;
    hero->CurrentLoop.SetState(hero->CurrentLoop.State() + 1);
    hero->CurrentLoopDistanceProgress.SetState(0);
  }
}

// The run never waits for the server: the result is stored as owed before it is sent, and
// today's best is updated at once. A player who gave no address yet sends an empty one.
void EndGameScreen::SendResult() {
  engine::Log::Info("Trying to send data after game end");
  LeaderboardClient* client = LeaderboardClient::Current();
  const PlayerRecord* record = PlayerRecord::Current();
  if (!client || !record) return;  // the developer scenes keep no record
  LeaderboardSavedData& saved = client->savedData;
  const int score = record->stats.CurrentScore();
  const int todayBest = saved.GetTodayBestScore();
  if (todayBest >= score) {
    engine::Log::Infof("Todays best result is better then new result - {} >= {}", todayBest, score);
    return;
  }
  const std::string date = LeaderboardApi::FormatDate(LeaderboardApi::GetDate());
  client->SubmitResult(
      saved.savedEmail, score, date, [] { engine::Log::Info("Succesfully sent new results"); },
      [] { engine::Log::Warning("Could not send results"); });
  saved.UpdateData(score, date);
}

VORN_TYPE(EndGameScreen) {
  t.Base<engine::Component>();
  t.Field("_endReasonTexts", &EndGameScreen::_endReasonTexts);
  t.Method("GameOver", &EndGameScreen::GameOver);
  t.Method("GameOverThroughAnimation", &EndGameScreen::GameOverThroughAnimation);
  t.Method("MinigameFinished", &EndGameScreen::MinigameFinished);
  t.Method("Replay", &EndGameScreen::Replay);
  t.Method("BookRun", &EndGameScreen::BookRun);
}
