/*
 * Stores the choice of left or right hand as a preference and shows the mark that belongs to it.
 * Both setters go through Choose, which writes the choice, refreshes the marks and, if
 * _closeOnChoice is set, closes the menu. At start the same setting hides the menu when a hand is
 * already stored.
 */
#include "game/base/HandControlOrientationDeterminer.h"

#include <string>

#include "engine/meta/Type.h"
#include "engine/platform/Prefs.h"

bool HandControlOrientationDeterminer::HandStored() {
  const std::string hand = engine::Prefs::GetString(kKey);
  // Anything but these two exact words counts as no answer yet, so the menu stays open.
  return hand == "Left" || hand == "Right";
}

void HandControlOrientationDeterminer::OnStart() {
  if (_closeOnChoice && HandStored()) CloseHandControlOrientationMenu();
  ShowChosen();
}

void HandControlOrientationDeterminer::SetLeftHand() {
  Choose("Left");
}

void HandControlOrientationDeterminer::SetRightHand() {
  Choose("Right");
}

void HandControlOrientationDeterminer::Choose(const char* hand) {
  // Written first, because ShowChosen reads the hand back from the preference.
  engine::Prefs::SetString(kKey, hand);
  ShowChosen();
  if (_closeOnChoice) CloseHandControlOrientationMenu();
}

void HandControlOrientationDeterminer::ShowChosen() const {
  const std::string hand = engine::Prefs::GetString(kKey);
  // With no hand stored both are false, so neither mark is shown.
  const bool shown[] = {hand == "Left", hand == "Right"};
  for (size_t i = 0; i < _chosenMarks.size() && i < 2; ++i)
    if (engine::GameObject* mark = _chosenMarks[i].Get()) mark->SetActive(shown[i]);
}

void HandControlOrientationDeterminer::CloseHandControlOrientationMenu() {
  gameObject().SetActive(false);
}

VORN_TYPE(HandControlOrientationDeterminer) {
  t.Base<engine::Component>();
  t.Field("_closeOnChoice", &HandControlOrientationDeterminer::_closeOnChoice);
  t.Field("_chosenMarks", &HandControlOrientationDeterminer::_chosenMarks);
  t.Method("SetLeftHand", &HandControlOrientationDeterminer::SetLeftHand);
  t.Method("SetRightHand", &HandControlOrientationDeterminer::SetRightHand);
  t.Method("CloseHandControlOrientationMenu",
           &HandControlOrientationDeterminer::CloseHandControlOrientationMenu);
}
