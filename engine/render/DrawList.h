// The drawing data of one frame, built in the core so that headless runs see it and back ends only
// draw it: world-space items (through the main camera) and screen-space items (UI canvases, in
// pixels with the origin bottom left). Order: sorting layer, then sorting order, then creation.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Sprite;

enum class TextAlignment { Left, Center, Right };

struct DrawItem {
  enum class Kind { Sprite, Text };
  Kind kind = Kind::Sprite;
  int sortingLayer = 0;
  int sortingOrder = 0;
  unsigned long long creationIndex = 0;

  // Where: the centre of the drawn rectangle, its size and rotation (degrees), in world units for
  // world items and in pixels for screen items.
  Vec2 center;
  Vec2 size;
  float rotation = 0;
  bool flipX = false;
  bool flipY = false;
  Color color;

  std::shared_ptr<const Sprite> sprite;  // Kind::Sprite; nullptr draws a plain rectangle
  std::string text;                      // Kind::Text, UTF-8
  float fontSize = 24;                   // em size, in world units or pixels as the item
  // A text is centred vertically on `center`. With a width in `size` it is aligned inside that
  // box; with width 0 `center` is its anchor: its start (Left), middle or end (Right).
  TextAlignment alignment = TextAlignment::Center;
  std::string font;  // Kind::Text: a font lookup name; empty: the back end's default

  // A clip rectangle in the item's space (sprite masks, scroll views); none when width is 0.
  // Whoever builds an item that a mask hides entirely leaves the item out instead.
  Rect clip;

  bool operator==(const DrawItem&) const = default;
};

struct DrawList {
  std::vector<DrawItem> world;
  std::vector<DrawItem> screen;
  Color background{0.1f, 0.1f, 0.12f, 1};
  // The main camera's view in world units; the back end maps it onto the screen.
  Rect view{-8.9f, -5, 17.8f, 10};
  // Seconds between two drawings of a world that moves behind screen items that stay (a menu's
  // idle picture): a window may show such a frame late by up to this; 0 draws every frame.
  float idleWorldSeconds = 0;

  bool operator==(const DrawList&) const = default;

  void Clear() {
    world.clear();
    screen.clear();
  }
};

}  // namespace engine
