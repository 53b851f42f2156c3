// The device id kept in the save: the platform's id until the save is loaded,
// then the first one asked for, stored in the common record for good.
#include "sdk/DeviceHelper.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "storage/StorageCommon.h"
#include "storage/StorageManager.h"
#include "support/engine/WorldTest.h"

using namespace CorvaneKit;
using CorvaneKit::Storage::StorageCommon;
using CorvaneKit::Storage::StorageManager;

namespace {

class DeviceHelperTest : public testsupport::WorldTest {
 protected:
  static void LoadSave() { StorageManager::Instance()->Init({std::make_shared<StorageCommon>()}); }
  static StorageCommon& Common() { return StorageManager::Instance()->GetStorage<StorageCommon>(); }
  // A process restart: the preferences are read back from disk and the save
  // manager is made anew.
  static void Restart() {
    auto path = engine::Application::PersistentDataPath() / "preferences.sqlite";
    engine::Preferences::Close();
    engine::Preferences::Open(path);
    engine::DestroyImmediate(StorageManager::Instance()->gameObject());
  }
};

TEST_F(DeviceHelperTest, DeviceIdBeforeTheSaveIsLoadedIsThePlatformIdAndNotKept) {
  engine::SystemInfo::SetDeviceUniqueIdentifier("platform-A");
  EXPECT_EQ(DeviceHelper::GetDeviceId(), "platform-A");
  engine::SystemInfo::SetDeviceUniqueIdentifier("platform-B");
  EXPECT_EQ(DeviceHelper::GetDeviceId(), "platform-B");
  LoadSave();
  EXPECT_EQ(Common().DeviceId(), "");  // nothing was stored before the load
}

TEST_F(DeviceHelperTest, DeviceIdIsFixedByTheFirstCallAfterLoadAndSurvivesARestart) {
  engine::SystemInfo::SetDeviceUniqueIdentifier("platform-A");
  LoadSave();
  uint64_t before = StorageManager::Instance()->LocalVersion();
  EXPECT_EQ(DeviceHelper::GetDeviceId(), "platform-A");
  EXPECT_EQ(Common().DeviceId(), "platform-A");
  EXPECT_GT(StorageManager::Instance()->LocalVersion(), before) << "storing the id marks the save changed";

  engine::SystemInfo::SetDeviceUniqueIdentifier("platform-B");
  EXPECT_EQ(DeviceHelper::GetDeviceId(), "platform-A");

  ASSERT_TRUE(StorageManager::Instance()->SaveToLocal());
  Restart();
  LoadSave();
  EXPECT_EQ(DeviceHelper::GetDeviceId(), "platform-A");
}

}  // namespace
