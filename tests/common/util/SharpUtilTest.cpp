/*
 * Checks member and method lookup on two small registered types, a base and a derived one. The
 * registrations decide what the lookups can find and with which access, whatever the C++
 * declarations say. Flags passed to the lookups select static or instance and public or non-public
 * entries.
 */
#include "common/util/SharpUtil.h"

#include <gtest/gtest.h>

#include "common/util/ReflectionUtils.h"
#include "engine/meta/Type.h"

using com::veltorn::common::util::BindingFlags;
using com::veltorn::common::util::ReflectionUtils;
using com::veltorn::common::util::SharpUtil;

namespace {

class Greeter {
 public:
  virtual ~Greeter() = default;
  std::string Greet(const std::string& who, int times) const {
    std::string out;
    for (int i = 0; i < times; ++i) out += "hi " + who + ";";
    return out;
  }
  void Hidden() {}
  static int Make(int x) { return x * 2; }
  int mood = 0;
  int secret = 0;  // not registered
};
class LoudGreeter : public Greeter {
 public:
  int volume = 0;
  int Volume() const { return volume; }
  void SetVolume(int v) { volume = v; }
};

}  // namespace

VORN_TYPE(Greeter) {
  t.Field("mood", &Greeter::mood);
  t.Invocable("Greet", &Greeter::Greet);
  // Registered as private although the C++ method is public, which gives the tests something that
  // a non-public lookup lists and InvokeMethod refuses.
  t.Invocable("Hidden", &Greeter::Hidden, {engine::meta::Access::Private, {}});
  t.StaticInvocable("Make", &Greeter::Make);
}
VORN_TYPE(LoudGreeter) {
  // This link lets lookups on LoudGreeter reach mood and Greet.
  t.Base<Greeter>();
  t.Field("volume", &LoudGreeter::volume);
  t.Property("Volume", &LoudGreeter::Volume, &LoudGreeter::SetVolume);
}

namespace {

std::vector<std::string> MethodNames(const engine::meta::TypeInfo& type, BindingFlags flags) {
  std::vector<std::string> names;
  for (const auto& ref : SharpUtil::GetMethods(type, flags)) names.push_back(ref.method->name);
  return names;
}

TEST(SharpUtil, GetMethodsListsEachLevelWithWhatItSees) {
  const auto& loud = *engine::meta::TypeOf<LoudGreeter>();
  // Greet appears twice because the derived level sees the inherited public method and the base
  // level lists it again. Hidden is private and so shows up just at the level that declares it.
  EXPECT_EQ(MethodNames(loud, BindingFlags::Instance | BindingFlags::Public | BindingFlags::NonPublic),
            (std::vector<std::string>{"Greet", "Greet", "Hidden"}));
  // The static method is not repeated at the derived level.
  EXPECT_EQ(MethodNames(loud, BindingFlags::Static | BindingFlags::Public),
            (std::vector<std::string>{"Make"}));
}

TEST(SharpUtil, GetMembersListsTheTypeThenItsBases) {
  std::vector<std::string> names;
  for (const auto& member : SharpUtil::GetMembers(*engine::meta::TypeOf<LoudGreeter>(),
                                                  BindingFlags::Instance | BindingFlags::Public))
    names.push_back(member.name());
  EXPECT_EQ(names, (std::vector<std::string>{"volume", "Volume", "mood"}));
}

TEST(SharpUtil, NamesOfMembersAndItems) {
  EXPECT_EQ(SharpUtil::GetMemberName(&LoudGreeter::volume), "volume");
  EXPECT_EQ(SharpUtil::GetMemberName(&Greeter::mood), "mood");
  EXPECT_THROW(SharpUtil::GetMemberName(&Greeter::secret), std::invalid_argument);
  EXPECT_EQ(SharpUtil::GetName(Greeter{}), "mood");
}

TEST(ReflectionUtils, InvokeMethodFindsThePublicMethodTakingTheArguments) {
  LoudGreeter greeter;
  const engine::meta::Value value{&greeter, nullptr, &engine::meta::Describe<LoudGreeter>()};
  // Greet is declared on the base but found through the derived type. The result comes back as
  // std::any, so the cast has to name the exact type.
  EXPECT_EQ(std::any_cast<std::string>(
                ReflectionUtils::InvokeMethod(value, "Greet", {std::string("Ann"), 2})),
            "hi Ann;hi Ann;");
  // One argument where Greet takes two finds no match.
  EXPECT_THROW(ReflectionUtils::InvokeMethod(value, "Greet", {std::string("Ann")}),
               std::invalid_argument);
  EXPECT_THROW(ReflectionUtils::InvokeMethod(value, "Hidden", {}), std::invalid_argument);
}

}  // namespace
