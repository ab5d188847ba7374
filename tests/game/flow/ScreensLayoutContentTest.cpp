// Every screen the content holds, laid out at desktop and small window sizes from 4:3 to 21:9 (and
// a square window, the narrowest a player can drag it to) and measured with
// the real font: each group of the game scene's screens, the result screen filled by the end of a
// long run, and the hub scene. A text that outgrows its rectangle, or two controls that overlap,
// fail the test with the object's path.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/platform/Prefs.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/resources/ObjectTemplate.h"
#include "engine/resources/ResourcePath.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SceneFiles.h"
#include "engine/sdl/SdlFonts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Raycast.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasure.h"
#include "game/flow/GlobalGameManager.h"
#include "game/flow/EndGameScreen.h"
#include "tests/support/GameManagerFixture.h"
#include "game/screens/menus/BeginningLogos.h"
#include "game/flow/IntroScreen.h"
#include "game/screens/menus/KeyBindingsPanel.h"

namespace {

// A rectangle may be this many pixels short of its text: the font's rounding, not a cut letter.
constexpr float kTolerancePixels = 0.5f;
// A score of the most digits a long run reaches, so that the result screen's numbers are wide.
constexpr int kLongRunScore = 99999;

const engine::Vec2 kScreenSizes[] = {{1280, 720}, {800, 450},   {1024, 768},
                                     {1680, 720}, {2560, 1080}, {700, 700}};

std::string PathOf(const engine::GameObject& object) {
  std::string path = object.name;
  for (const engine::Transform* up = object.transform().parent(); up; up = up->parent())
    path = up->gameObject().name + "/" + path;
  return path;
}

std::string SizeName(engine::Vec2 size) {
  return std::to_string(static_cast<int>(size.x)) + "x" + std::to_string(static_cast<int>(size.y));
}

// Everything below `root` that is shown now, `root` included.
template <typename T>
std::vector<T*> ShownBelow(engine::GameObject& root) {
  std::vector<T*> found;
  if (!root.activeInHierarchy()) return found;
  for (T* component : root.GetComponentsInChildren<T>())
    if (component->gameObject().activeInHierarchy()) found.push_back(component);
  return found;
}

// Texts measured as the window draws them: at their pixel size, against their rectangle on screen.
void ExpectTextsFit(engine::GameObject& root, engine::Vec2 screen, const std::string& where) {
  for (engine::Text* label : ShownBelow<engine::Text>(root)) {
    if (label->text.empty() || !label->enabled()) continue;
    const auto* rect = label->gameObject().GetComponent<engine::RectTransform>();
    if (!rect) continue;
    const float pixelSize =
        std::round(label->fontSize * std::abs(label->transform().lossyScale().y));
    const engine::Vec2 text = engine::MeasureText(label->text, pixelSize, label->font);
    const engine::Rect box = rect->screenRect();
    EXPECT_LE(text.x, box.width + kTolerancePixels)
        << where << ": " << PathOf(label->gameObject()) << " \"" << label->text << "\" is "
        << text.x << " px wide in a " << box.width << " px rectangle";
    EXPECT_LE(text.y, box.height + kTolerancePixels)
        << where << ": " << PathOf(label->gameObject()) << " \"" << label->text << "\" is "
        << text.y << " px tall in a " << box.height << " px rectangle";
    EXPECT_TRUE(box.x >= -kTolerancePixels && box.y >= -kTolerancePixels &&
                box.xMax() <= screen.x + kTolerancePixels &&
                box.yMax() <= screen.y + kTolerancePixels)
        << where << ": " << PathOf(label->gameObject()) << " \"" << label->text
        << "\" is cut by the screen's edge";
  }
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  const float width = std::min(a.xMax(), b.xMax()) - std::max(a.x, b.x);
  const float height = std::min(a.yMax(), b.yMax()) - std::max(a.y, b.y);
  return width > kTolerancePixels && height > kTolerancePixels;
}

bool IsSelfOrBelow(const engine::GameObject& object, const engine::GameObject& root) {
  for (const engine::Transform* up = &object.transform(); up; up = up->parent())
    if (&up->gameObject() == &root) return true;
  return false;
}

// A pointer at the control's centre lands on it, not on a panel opened over it.
bool Reachable(const engine::Selectable& control, const engine::RectTransform& rect) {
  const std::vector<engine::Graphic*> hits = engine::RaycastUI(rect.screenRect().center());
  return !hits.empty() && IsSelfOrBelow(hits.front()->gameObject(), control.gameObject());
}

// Controls a finger could hit: touching edges are fine, a shared area is not. Controls under a
// panel opened over them (a question asked first) cannot be hit while it is open. Returns how many
// controls a pointer can reach.
size_t ExpectControlsApart(engine::GameObject& root, const std::string& where) {
  std::vector<engine::Selectable*> controls;
  for (engine::Selectable* control : ShownBelow<engine::Selectable>(root)) {
    const auto* rect = control->gameObject().GetComponent<engine::RectTransform>();
    if (control->IsInteractable() && rect && Reachable(*control, *rect))
      controls.push_back(control);
  }
  for (size_t i = 0; i < controls.size(); ++i) {
    const auto* a = controls[i]->gameObject().GetComponent<engine::RectTransform>();
    for (size_t j = i + 1; j < controls.size(); ++j) {
      const auto* b = controls[j]->gameObject().GetComponent<engine::RectTransform>();
      if (&controls[i]->gameObject() != &controls[j]->gameObject()) {
        EXPECT_FALSE(Overlap(a->screenRect(), b->screenRect()))
            << where << ": " << PathOf(controls[i]->gameObject()) << " overlaps "
            << PathOf(controls[j]->gameObject());
      }
    }
  }
  return controls.size();
}

// The panels a screen is made of (its children that draw a box around children of their own)
// keep apart, so that two do not read as one.
void ExpectPanelsApart(engine::GameObject& root, const std::string& where) {
  std::vector<engine::GameObject*> panels;
  for (engine::Transform* child : root.transform().children()) {
    engine::GameObject& panel = child->gameObject();
    if (panel.activeInHierarchy() && panel.GetComponent<engine::Graphic>() &&
        panel.GetComponent<engine::RectTransform>() && !child->children().empty())
      panels.push_back(&panel);
  }
  for (size_t i = 0; i < panels.size(); ++i)
    for (size_t j = i + 1; j < panels.size(); ++j)
      EXPECT_FALSE(Overlap(panels[i]->GetComponent<engine::RectTransform>()->screenRect(),
                           panels[j]->GetComponent<engine::RectTransform>()->screenRect()))
          << where << ": the panels " << PathOf(*panels[i]) << " and " << PathOf(*panels[j])
          << " run into each other";
}

size_t ExpectLaidOutWell(engine::GameObject& root, engine::Vec2 screen) {
  const std::string where = SizeName(screen);
  ExpectTextsFit(root, screen, where);
  ExpectPanelsApart(root, where);
  return ExpectControlsApart(root, where);
}

// World texts drawn on a rounded box of their parent: measured at a large size (the real font is
// not made for fractions of a pixel) and scaled back to world units.
int CountBalloonsThatFit(engine::GameObject& root) {
  constexpr float kMeasureScale = 100;
  int balloons = 0;
  for (engine::WorldText* label : root.GetComponentsInChildren<engine::WorldText>(true)) {
    const engine::Transform* parent = label->transform().parent();
    const auto* box =
        parent ? parent->gameObject().GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!box || !box->sprite || label->text.empty()) continue;
    ++balloons;
    const engine::Vec2 text = engine::MeasureText(label->text, label->fontSize * kMeasureScale);
    const float inner = box->sprite->size.x - 2 * box->sprite->cornerRadius;
    EXPECT_LE(text.x / kMeasureScale, inner)
        << PathOf(label->gameObject()) << " \"" << label->text << "\" is " << text.x / kMeasureScale
        << " wide, its balloon " << inner << " inside the corners";
  }
  return balloons;
}

class ScreensLayoutContentTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::Prefs::Reset();
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    _surface = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA8888);
    _renderer = SDL_CreateSoftwareRenderer(_surface);
    ASSERT_NE(_renderer, nullptr) << SDL_GetError();
    // The measure of the window's own fonts: the default and those the texts name.
    _fonts = std::make_unique<engine::SdlFonts>(_renderer, engine::resources::ContentDirectory(),
                                                "DejaVuSans");
    _game = std::make_unique<testing_support::GameManagerFixture>(_data);
    engine::resources::InstallSceneSource(_game->app(), engine::resources::ContentDirectory());
    for (int frame = 0; frame < 10 && !engine::FindObject("Screens"); ++frame) RunFrame();
    EXPECT_TRUE(_game->RunWhileShown("Logos")) << "the menu's buttons wait for the logos";
    ASSERT_NE(engine::FindObject("Screens"), nullptr);
  }
  void TearDown() override {
    _game.reset();
    _fonts.reset();
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_surface) SDL_FreeSurface(_surface);
    TTF_Quit();
    IntroScreen::IsMenu = true;
    BeginningLogos::_isLogosAnimationFinished = false;
    engine::Prefs::Reset();
  }

  void RunFrame() { _game->app().RunFrame(); }
  void Resize(engine::Vec2 size) {
    dynamic_cast<engine::HeadlessBackend&>(_game->app().backend()).SetScreenSize(size);
    RunFrame();  // the layout pass places every rectangle for the new size
  }
  // The groups of the screens template: its children that are canvases of their own.
  static std::vector<engine::GameObject*> Groups() {
    std::vector<engine::GameObject*> groups;
    for (engine::Transform* child : engine::FindObject("Screens")->transform().children())
      if (child->gameObject().GetComponent<engine::Canvas>())
        groups.push_back(&child->gameObject());
    return groups;
  }
  // Shows `shown` alone among the groups, as the screen switch does.
  static void ShowAlone(engine::GameObject& shown) {
    for (engine::GameObject* group : Groups()) group->SetActive(group == &shown);
  }

  testing_support::TempDataDirectory _data;
  std::unique_ptr<testing_support::GameManagerFixture> _game;

 private:
  SDL_Surface* _surface = nullptr;
  SDL_Renderer* _renderer = nullptr;
  std::unique_ptr<engine::SdlFonts> _fonts;
};

TEST_F(ScreensLayoutContentTest, EveryGroupOfTheGameScreensFits) {
  const std::vector<engine::GameObject*> groups = Groups();
  ASSERT_GE(groups.size(), 5u);
  for (engine::Vec2 size : kScreenSizes)
    for (engine::GameObject* group : groups) {
      ShowAlone(*group);
      Resize(size);
      const size_t reachable = ExpectLaidOutWell(*group, size);
      if (group->name == "Menu") EXPECT_GT(reachable, 0u) << "the menu's play button";
    }
}

TEST_F(ScreensLayoutContentTest, TheResultScreenOfALongRunFits) {
  _game->stats().SetCurrentScore(kLongRunScore);
  EndGameScreen::Instance()->GameOver(false);
  for (engine::Vec2 size : kScreenSizes)
    for (engine::GameObject* group : Groups())
      if (group->activeSelf()) {
        Resize(size);
        ExpectLaidOutWell(*group, size);
      }
}

// The keys' status line holds its longest messages: the wait for the longest action's key, and
// the longest key name refused for the action that has it.
TEST_F(ScreensLayoutContentTest, TheKeysStatusLineFitsItsLongestMessages) {
  for (engine::GameObject* group : Groups())
    if (group->name == "Settings") ShowAlone(*group);
  auto* panel = engine::FindObjectOfType<KeyBindingsPanel>();
  ASSERT_NE(panel, nullptr);
  engine::GameObject& settings = *engine::FindObject("Settings");
  for (engine::Vec2 size : kScreenSizes) {
    panel->Listen(static_cast<int>(KeyAction::SpeedUp));
    Resize(size);
    ExpectLaidOutWell(settings, size);
    panel->Listen(static_cast<int>(KeyAction::Up));
    RunFrame();
    _game->app().inputTracker().KeyDown("left shift");
    RunFrame();
    _game->app().inputTracker().KeyUp("left shift");
    ASSERT_TRUE(KeyBindingsPanel::IsListening) << "left shift is the speed-up's";
    Resize(size);
    ExpectLaidOutWell(settings, size);
    _game->app().inputTracker().KeyDown("escape");
    RunFrame();
    _game->app().inputTracker().KeyUp("escape");
  }
}

TEST_F(ScreensLayoutContentTest, TheHubFits) {
  engine::LoadScene(GlobalGameManager::kHubScene);
  for (int frame = 0; frame < 10 && !engine::FindObject("HubCanvas"); ++frame) RunFrame();
  engine::GameObject* hub = engine::FindObject("HubCanvas");
  ASSERT_NE(hub, nullptr);
  for (engine::Vec2 size : kScreenSizes) {
    Resize(size);
    EXPECT_GT(ExpectLaidOutWell(*hub, size), 0u) << "the hub offers a choice";
  }
}

// The van's taunt sits inside its speech balloon, clear of the rounded corners.
TEST_F(ScreensLayoutContentTest, TheVansTauntFitsItsBalloon) {
  engine::GameObject& van = engine::Instantiate(
      engine::resources::Load<engine::ObjectTemplate>("Prefabs/Game/Van")->root());
  const int balloons = CountBalloonsThatFit(van);
  EXPECT_GT(balloons, 0) << "the van has a balloon with a text";
}

}  // namespace
