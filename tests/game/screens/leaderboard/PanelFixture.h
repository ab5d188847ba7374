// The leaderboard list's row template as a content file, and screens built around it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/leaderboard/LeaderBoardEntry.h"
#include "game/screens/leaderboard/LeaderBoardScreen.h"
#include "tests/support/TempContent.h"

namespace leaderboard_test {

// Must equal evenColor in kRowTemplate, with alpha 1 where the template gives three numbers: Rows
// compares the background with this color exactly, so the two have to be changed together.
inline constexpr engine::Color kEven{1, 0, 0, 1};
inline constexpr engine::Color kOdd{0, 0, 1, 1};

// The string values in "fields" refer to ids in the same template: "background" is the Image on
// the root, "position" the child that holds the Text. The selection child starts inactive, so a
// row reads as selected only once something has switched it on.
inline constexpr const char* kRowTemplate = R"({ "type": "ObjectTemplate", "root": {
  "name": "Row", "id": "row",
  "components": [
    { "type": "Image", "id": "background" },
    { "type": "LeaderBoardEntry", "fields": {
        "positionText": "position", "emailText": "email", "scoreText": "score",
        "background": "background", "evenColor": [1, 0, 0], "oddColor": [0, 0, 1],
        "selection": "selection" } } ],
  "children": [
    { "name": "Position", "id": "position", "components": [ { "type": "Text" } ] },
    { "name": "Email", "id": "email", "components": [ { "type": "Text" } ] },
    { "name": "Score", "id": "score", "components": [ { "type": "Text" } ] },
    { "name": "Selection", "id": "selection", "active": false } ] } })";

// What one row shows.
struct ShownRow {
  std::string position;
  std::string email;
  std::string score;
  // True for exactly kEven; a background of some other color, not just kOdd, reads as false.
  bool even;
  bool selected;
};

// A LeaderBoardScreen with its two containers; the row template comes from `content`.
inline LeaderBoardScreen& CreateScreen(const testing_support::TempContent& content,
                                       const std::string& name) {
  // Written before the Load below, which names the same file without its ending. A second call for
  // the same content, as the authorization tests make, writes the same template again.
  content.Write("Prefabs/LeaderboardRow.json", kRowTemplate);
  engine::GameObject& object = engine::CreateObject(name);
  auto& screen = object.AddComponent<LeaderBoardScreen>();
  screen._entryTemplate = engine::resources::Load<engine::ObjectTemplate>("Prefabs/LeaderboardRow");
  // Both containers are children of the screen's object and so share its lifetime.
  screen._entriesContainer = &engine::CreateObject("Entries", &object.transform());
  screen._extraEntriesContainer = &engine::CreateObject("Extra", &object.transform());
  return screen;
}

// The rows under `container` that are not being destroyed, in order.
inline std::vector<ShownRow> Rows(const engine::Ref<engine::GameObject>& container) {
  std::vector<ShownRow> rows;
  for (engine::Transform* child : container->transform().children()) {
    if (child->gameObject().IsBeingDestroyed()) continue;
    // A child that is not being destroyed must have a LeaderBoardEntry, since the pointer is used
    // directly.
    const LeaderBoardEntry& entry = *child->gameObject().GetComponent<LeaderBoardEntry>();
    // These are the texts on display, so the email is the masked one.
    rows.push_back({entry.positionText->text, entry.emailText->text, entry.scoreText->text,
                    entry.background->color == kEven, entry.selection->activeSelf()});
  }
  return rows;
}

}  // namespace leaderboard_test
