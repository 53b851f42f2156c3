// The device's quality rule and the resources manager: a low-power device
// switches a manager that is already alive to the small atlases.
#include <gtest/gtest.h>

#include "assets/ResourcesManager.h"
#include "engine/Application.h"
#include "sdk/QualityManager.h"
#include "support/engine/WorldTest.h"

using namespace CorvaneKit;

namespace {

class DeviceComponentsTest : public testsupport::WorldTest {};

TEST_F(DeviceComponentsTest, QualitySwitchesAResourcesManagerThatIsAlreadyAlive) {
  auto* resources = CorvaneKit::Asset::ResourcesManager::Instance();
  ASSERT_FALSE(resources->IsSdVariant());
  engine::Application::SetPlatform(engine::RuntimePlatform::Android);
  engine::SystemInfo::SetProcessorFrequency(1000);
  Quality::QualityManager::MatchQuality();
  EXPECT_TRUE(resources->IsSdVariant());
}

}  // namespace
