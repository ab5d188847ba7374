// Small value types of the 2D world: vectors, colours and rectangles.
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

// Equality compares the floats exactly, so results of different calculations may differ by
// rounding.
struct Vec2 {
  float x = 0, y = 0;

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float k) const { return {x * k, y * k}; }
  constexpr Vec2 operator/(float k) const { return {x / k, y / k}; }
  constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
  constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
  constexpr bool operator==(const Vec2&) const = default;
  float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;

  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // Converts implicitly, so a Vec2 can be passed where a Vec3 is wanted, with z 0; the way back,
  // xy(), must be asked for and drops z.
  constexpr Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
  constexpr Vec2 xy() const { return {x, y}; }
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(float k) const { return {x * k, y * k, z * k}; }
  constexpr Vec3& operator+=(Vec3 o) { return *this = *this + o; }
  constexpr Vec3& operator-=(Vec3 o) { return *this = *this - o; }
  constexpr bool operator==(const Vec3&) const = default;
};

// A default colour is opaque white, so leaving it unset tints nothing when it is used as a
// multiplier.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  constexpr bool operator==(const Color&) const = default;
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

// Axis-aligned rectangle: position is the lower-left corner.
struct Rect {
  // Width and height are expected to be zero or more: with a negative one, Contains is false for
  // every point.
  float x = 0, y = 0, width = 0, height = 0;

  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
  // All four edges count as inside, so a point on the border shared by two neighbours is in both,
  // and a zero-sized rectangle contains its own corner.
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax(); }
  constexpr bool Overlaps(const Rect& o) const {
    // Touching is enough: x 0 to 10 and x 10 to 15 overlap when their y ranges meet.
    return x <= o.xMax() && o.x <= xMax() && y <= o.yMax() && o.y <= yMax();
  }
  constexpr bool operator==(const Rect&) const = default;
};

// t is not limited: from 0 to 10 at 1.5 gives 15. Pass t through Clamp01 first to stay between the
// ends.
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline Color Lerp(Color a, Color b, float t) {
  // Alpha is blended apart from the colour, so White to Clear at 0.5 gives grey at half alpha, not
  // half-transparent white.
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

// Multiply degrees by this for the sine and cosine functions: 90 becomes about 1.5708.
constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;

}  // namespace engine
