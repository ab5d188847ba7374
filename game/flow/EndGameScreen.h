// Ends a run: books its score into the player record, stops the game, refreshes the reward panel,
// sends the score to the leaderboard when it beats the day's best and shows the result screen.
#pragma once

#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "game/base/Singleton.h"
#include "game/minigames/fight/Minigame.h"
#include "game/base/RunEndReason.h"

class EndGameScreen : public Singleton<EndGameScreen> {
 public:
  // Seconds of the van driving off before the result screen: it is off the screen by then.
  static constexpr float kVanEscapeSeconds = 1.5f;
  // The number of the loop just won, reported with the victory event, then reset.
  static constexpr const char* kRoundsKey = "Rounds";

  // Labels of the result screens that tell why the run ended.
  std::vector<engine::Ref<engine::Text>> _endReasonTexts;

  // Listens to the scene's fight from its start until it is destroyed.
  void OnStart() override;
  void OnDestroy() override;
  // A run left by closing the game is booked like one left through the menu.
  void OnApplicationQuit() override { BookRun(); }

  // True once the run has ended; only a new scene starts it false again.
  bool hasGameFinished() const { return _hasGameFinished; }
  // None until the run has ended.
  RunEndReason endReason() const { return _endReason; }

  // `isVictory` is not used: every end of a run is a loss. A run the van escapes first shows the
  // van driving off, then ends.
  void GameOver(bool isVictory);
  // Starts the hero's fatal fall; the fall's end calls GameOver. `isVictory` is not used.
  void GameOverThroughAnimation(bool isVictory);
  // Adds the run's score to the stars and the best and overall results and writes the record.
  // Only the first call of a scene books: the run's end, Home, Replay and quitting all call it.
  void BookRun();
  // Books the run and restarts the game scene straight into a new run (the pause panel's replay).
  void Replay();
  // The fight's result: a win clears the road and starts the next loop, a loss ends the run.
  void MinigameFinished(bool win);

 private:
  void SendResult();
  void EndRun();
  // Freezes the hero's run in the frame it ends, whichever way it ends.
  void StopTheRun();
  engine::Routine ShowVanEscape();
  // Every way a run ends calls GameOver alike; what led there tells the reason apart.
  RunEndReason ReasonOfTheEnd() const;
  void StartNextLoop();

  bool _hasGameFinished = false;
  bool _isRunBooked = false;
  bool _isFalling = false;
  bool _isVanEscaping = false;
  bool _isFightLost = false;
  RunEndReason _endReason = RunEndReason::None;
  engine::Ref<Minigame> _minigame;
  engine::DelegateToken _minigameToken = 0;
};
