/*
 * Checks how a singleton component is found or made on access: created when absent, reused when
 * present, and created again after its object is destroyed. Each test has its own application, and
 * a small sample component stands in for a real manager.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/meta/Type.h"
#include "game/base/Singleton.h"

namespace {

class SampleManager : public Singleton<SampleManager> {};

}  // namespace

// The registration sits at global scope, which is why the unnamed namespace is closed before it
// and opened again after.
VORN_TYPE(SampleManager) { t.Base<engine::Component>(); }

namespace {

TEST(Singleton, CreatesOneInstanceOnFirstAccess) {
  engine::Application app;
  engine::LogCapture log;
  SampleManager* first = SampleManager::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->gameObject().name, "(singleton) SampleManager");
  EXPECT_EQ(SampleManager::Instance(), first);
  // Instance was called twice by now, so a count of one shows that the second call created
  // nothing.
  EXPECT_EQ(log.Count("Create controller!"), 1);
  EXPECT_EQ(engine::FindObjectsOfType<SampleManager>().size(), 1u);
}

TEST(Singleton, UsesTheFirstOfSeveralAndSaysSo) {
  engine::Application app;
  engine::LogCapture log;
  auto& a = engine::CreateObject("a").AddComponent<SampleManager>();
  engine::CreateObject("b").AddComponent<SampleManager>();
  EXPECT_EQ(SampleManager::Instance(), &a);
  EXPECT_TRUE(log.Contains(
      "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
      "Reopening the scene might fix it."));
}

TEST(Singleton, ADestroyedInstanceCountsAsAbsent) {
  engine::Application app;
  SampleManager* first = SampleManager::Instance();
  engine::Destroy(first->gameObject());
  app.RunFrame();
  SampleManager* second = SampleManager::Instance();
  ASSERT_NE(second, nullptr);
  // The new object could occupy the old address, so the check is against an empty reference and
  // not against first.
  EXPECT_NE(engine::Ref<SampleManager>(second), engine::Ref<SampleManager>());
}

}  // namespace
