// Small stored types for the serializer's tests: a hero with an attribute, a level member and a
// polymorphic weapon, collections, maps, date-times, template instances, properties, marked
// methods and types that hold themselves.
#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/save/SaveProcessor.h"

namespace serial_fixtures {

enum class Mood { Calm = 0, Angry = 2 };

class Weapon {
 public:
  virtual ~Weapon() = default;
  virtual int Reach() const = 0;
};
class Sword : public Weapon {
 public:
  int Reach() const override { return 1; }
};
class Bow : public Weapon {
 public:
  int Reach() const override { return 10; }
  int arrows = 0;
};

struct Hero {
  int level = 0;
  std::string title;
  std::shared_ptr<Weapon> weapon;
};

// Every basic kind, as levels.
struct Basics {
  bool flag = false;
  char letter = 'a';
  signed char tiny = 0;
  unsigned short small = 0;
  long long big = 0;
  unsigned long long huge = 0;
  float ratio = 0;
  double precise = 0;
  std::string text;
  Mood mood = Mood::Calm;
};

struct Point {
  int x = 0;
  int y = 0;
};

// A member whose content goes straight into the parent, and a one-member record as attribute.
struct Counter {
  int value = 0;
};
struct Flat {
  Point at;
  Counter count;
  std::string note;
};

struct Unit {
  int hp = 0;
};
struct Soldier : Unit {
  int rank = 0;
};

struct Armory {
  std::vector<int> numbers;
  std::vector<std::shared_ptr<Weapon>> weapons;
  std::vector<Point> points;
};

class Gauge {
 public:
  int Level() const { return _level; }
  void SetLevel(int level) { _level = level; }
  int sets = 0;

 private:
  int _level = 0;
};

// Counts its marked methods' calls: the public one is seen from both levels of Loud.
class Quiet {
 public:
  virtual ~Quiet() = default;
  void Shout(com::veltorn::common::save::SaveProcessor&) { ++shouts; }
  void Whisper(com::veltorn::common::save::SaveProcessor&) { ++whispers; }
  void Loaded(com::veltorn::common::save::SaveProcessor&) { ++loads; }
  int shouts = 0, whispers = 0, loads = 0;
  int volume = 1;
};
class Loud : public Quiet {};

struct Needy {
  int must = 0;
  Point where;
};

struct Savables {
  int kept = 0;
  int skipped = 0;
};

// Two members that both omit their name and allow derived weapons: the stored form would mix
// them, so the wrapper refuses the type.
struct Clash {
  std::shared_ptr<Weapon> left;
  std::shared_ptr<Weapon> right;
};

struct Node {
  int value = 0;
  std::shared_ptr<Node> next;
};

struct Tree {
  std::string name;
  std::vector<std::shared_ptr<Tree>> kids;
};

// A polymorphic recursive type: a group's parts and its spare may be groups again.
class Part {
 public:
  virtual ~Part() = default;
  int weight = 0;
};
class Leaf : public Part {};
class Group : public Part {
 public:
  std::vector<std::shared_ptr<Part>> parts;
  std::shared_ptr<Part> spare;
};

struct Ledger {
  std::map<std::string, int> scores;
  std::unordered_map<int, std::shared_ptr<Weapon>> racks;
  std::map<Mood, std::vector<std::string>> notes;
  std::chrono::sys_seconds when{};
  std::chrono::time_point<std::chrono::system_clock, std::chrono::microseconds> exact{};
  std::chrono::sys_days day{};
  Mood mood = Mood::Calm;
};

template <typename T>
struct Wrap {
  T value{};
};
template <typename A, typename B>
struct Pair {
  A first{};
  B second{};
};
struct Wrapped {
  Wrap<int> wrap;
  std::shared_ptr<Pair<std::string, int>> pair;
};

// A member the serializer cannot store, and a map of them.
struct Unstorable {
  std::set<int> tags;
};
struct UnstorableInMap {
  std::map<std::string, std::set<int>> tagsByName;
};

// Types whose members omit their outer name and lead back to the type: the loader would create
// one inside the other without end.
struct EndlessNode {
  int value = 0;
  std::shared_ptr<EndlessNode> more;
};
struct EndlessOuter;
struct EndlessInner {
  std::shared_ptr<EndlessOuter> outer;
};
struct EndlessOuter {
  EndlessInner inner;
};

struct Tagged {
  int id = 0;
  int score = 0;
  int Id() const { return id; }
};
struct Board {
  std::vector<Tagged> rows;
  std::vector<std::shared_ptr<Tagged>> shared;
};

}  // namespace serial_fixtures
