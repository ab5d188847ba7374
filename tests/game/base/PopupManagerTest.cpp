/*
 * Checks that PopupManager shows a text as a popup copied from a template, and that the popup
 * moves and then disappears by itself. The fixture builds the template in code and gives it to a
 * manager placed away from the origin. The tests call Emmit, then look for live popups among the
 * manager's children and run frames to let time pass.
 */
#include "game/base/PopupManager.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/WorldText.h"
#include "game/base/Popup.h"

namespace {

struct PopupManagerTest : testing::Test {
  engine::Application app;
  PopupManager* manager = nullptr;
  std::shared_ptr<engine::ObjectTemplate> popupTemplate =
      std::make_shared<engine::ObjectTemplate>();

  void SetUp() override {
    // A template is a dormant tree that is never woken.
    engine::GameObject& root = app.scenes().active().CreateDormant("ScorePopup");
    root.AddComponent<Popup>().Speed = 2;
    app.scenes()
        .active()
        .CreateDormant("Label", &root.transform())
        .AddComponent<engine::WorldText>();
    popupTemplate->SetRoot(root, "Prefabs/Popups/Score");
    engine::GameObject& holder = engine::CreateObject("Popups");
    // Off the origin on purpose: if a popup's world position were taken as local, one asked for at
    // (-2, 0.5) would appear at (1, 1.5).
    holder.transform().SetPosition({3, 1, 0});
    manager = &holder.AddComponent<PopupManager>();
    manager->PopupTemplate = popupTemplate;
  }
  // The shown popups, not the template.
  std::vector<Popup*> popups() {
    // Popups already marked for destruction are skipped, as they can still be listed among the
    // children.
    std::vector<Popup*> shown;
    for (engine::Transform* child : manager->transform().children())
      if (auto* popup = child->gameObject().GetComponent<Popup>();
          popup && !child->gameObject().IsBeingDestroyed())
        shown.push_back(popup);
    return shown;
  }
};

TEST_F(PopupManagerTest, APopupShowsItsTextAtTheWorldPositionUnderTheManager) {
  manager->Emmit({-2, 0.5f, 0}, "+50");
  ASSERT_EQ(popups().size(), 1u);
  engine::GameObject& popup = popups()[0]->gameObject();
  EXPECT_EQ(popup.transform().parent(), &manager->transform());
  EXPECT_FLOAT_EQ(popup.transform().position().x, -2);
  EXPECT_FLOAT_EQ(popup.transform().position().y, 0.5f);
  EXPECT_EQ(popup.GetComponentInChildren<engine::WorldText>()->text, "+50");
}

TEST_F(PopupManagerTest, APopupFloatsAlongItsUpAxisAndIsGoneAfterFiveSeconds) {
  manager->Emmit({0, 0, 0}, "+1");
  engine::GameObject& popup = popups()[0]->gameObject();
  // Turned after it is shown, so the movement has to follow the popup's own axis and not the
  // world's: 60 frames, one second, at speed 2 carry it from 0 to -2 on x and leave y alone.
  popup.transform().SetRotation(90);  // up now points to the left
  for (int frame = 0; frame < 60; ++frame) app.RunFrame();
  EXPECT_NEAR(popup.transform().position().x, -2, 0.05f);
  EXPECT_NEAR(popup.transform().position().y, 0, 1e-4f);
  // Together with the first 60 this makes 305 frames, five more than the 300 that fill five
  // seconds, so the check does not hang on the exact last frame.
  for (int frame = 0; frame < 4 * 60 + 5; ++frame) app.RunFrame();
  EXPECT_TRUE(popups().empty());
}

TEST_F(PopupManagerTest, WithoutATemplateNothingIsShownAndTheGapIsLogged) {
  // The manager has to cope with a template that was not set: it logs the text it could not show
  // and creates no popup.
  manager->PopupTemplate = nullptr;
  engine::LogCapture log;
  manager->Emmit({0, 0, 0}, "+5");
  EXPECT_TRUE(popups().empty());
  EXPECT_TRUE(log.Contains("PopupManager: no popup template to show \"+5\""));
}

}  // namespace
