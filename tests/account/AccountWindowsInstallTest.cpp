// Once the account windows are installed the lobby asks the account manager
// which accounts are bound, with its own rules (Apple counts only where Apple
// sign-in is offered).
#include "account/AccountWindowsInstall.h"

#include <gtest/gtest.h>

#include <memory>

#include "account/SignInServices.h"
#include "lobby/LobbyAccountSeams.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "support/engine/WorldTest.h"

namespace {

using Corvane::LobbyAccountHooks;
using CorvaneKit::Account::AppleSignIn;
using CorvaneKit::Account::SignInServices;
using CorvaneKit::Storage::StorageCommon;
using CorvaneKit::Storage::StorageManager;

// Checks that the hooks filled in by InstallAccountWindows answer from the account ids in
// StorageCommon. The fixture registers the storages and installs the hooks; the test then changes
// an id or the offered Apple service and asks again, so the hooks have to read the current state
// at each call. This service reports Apple sign-in as supported, whatever machine runs the test.
struct OfferedApple : AppleSignIn {
  bool IsCurrentPlatformSupported() override { return true; }
};

class AccountWindowsInstallTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // Common() looks StorageCommon up in this manager, so it has to be registered before a test
    // touches an id.
    StorageManager::Instance()->Init(
        {std::make_shared<StorageCommon>(), std::make_shared<CorvaneKit::Storage::StorageCook>()});
    Corvane::InstallAccountWindows();
  }
  void TearDown() override {
    // The service is held statically and would otherwise still be offered in the next test.
    SignInServices::SetApple(nullptr);
    WorldTest::TearDown();
  }
  static StorageCommon& Common() { return StorageManager::Instance()->GetStorage<StorageCommon>(); }
};

TEST_F(AccountWindowsInstallTest, TheLobbyAsksTheAccountManagerWhichAccountsAreBound) {
  ASSERT_TRUE(LobbyAccountHooks::Instance().hasBindFacebook && LobbyAccountHooks::Instance().hasBindApple);
  EXPECT_FALSE(LobbyAccountHooks::HasBindFacebook());
  Common().FacebookId = "fb-1";
  EXPECT_TRUE(LobbyAccountHooks::HasBindFacebook());

  Common().AppleAccountId = "apple-1";
  EXPECT_FALSE(LobbyAccountHooks::HasBindApple()) << "Apple sign-in is not offered here";
  SignInServices::SetApple(std::make_shared<OfferedApple>());
  EXPECT_TRUE(LobbyAccountHooks::HasBindApple());
  // With the service still offered, an empty id is enough to make the account unbound.
  Common().AppleAccountId = "";
  EXPECT_FALSE(LobbyAccountHooks::HasBindApple());
}

}  // namespace
