// What the lobby reads of the account: the account feature's answers once it
// filled the hooks, else the save record's Facebook id, one warning each.
#include "lobby/LobbyAccountSeams.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Log.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "support/engine/WorldTest.h"

namespace {

using Corvane::LobbyAccountHooks;
using CorvaneKit::Storage::StorageCommon;
using CorvaneKit::Storage::StorageManager;

// Puts the static questions of LobbyAccountHooks first to a loaded save and then to lambdas stored
// in the hooks' singleton, while a capturing log handler collects what gets logged. SetUp installs
// that handler before a question can be asked, LoadSave supplies the storages, and Warnings counts
// the entries that belong to one hook. Hooks, log handler and storage manager are shared by the
// whole process, so TearDown puts the first two back before the next test.
class LobbyAccountSeamsTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    log = std::make_shared<testsupport::CapturingLogHandler>();
    engine::Debug::SetHandler(log);
  }
  void TearDown() override {
    // A fresh object drops the lambdas of the test, which capture its locals by reference and
    // would dangle after its body returns.
    LobbyAccountHooks::Instance() = LobbyAccountHooks{};
    engine::Debug::SetHandler(nullptr);
    WorldTest::TearDown();
  }
  static StorageCommon& LoadSave() {
    StorageManager::Instance()->Init(
        {std::make_shared<StorageCommon>(), std::make_shared<CorvaneKit::Storage::StorageCook>()});
    return StorageManager::Instance()->GetStorage<StorageCommon>();
  }
  int Warnings(const std::string& seam) const {
    int n = 0;
    // Each match adds 1, since the whole condition is a bool; rfind from position 0 can only match
    // at the start, which makes it a prefix test.
    for (const auto& [type, text] : log->entries)
      n += type == engine::LogType::Warning && text.rfind(seam + " is not connected", 0) == 0;
    return n;
  }
  std::shared_ptr<testsupport::CapturingLogHandler> log;
};

TEST_F(LobbyAccountSeamsTest, WithoutTheAccountFeatureTheSaveRecordTellsAndEachQuestionWarnsOnce) {
  // This first question already uses up the one warning, so the count of 1 at the end covers three
  // calls, one without a save and two with it.
  EXPECT_FALSE(LobbyAccountHooks::HasBindFacebook()) << "no save";
  StorageCommon& common = LoadSave();
  common.AppleAccountId = "apple-1";
  EXPECT_FALSE(LobbyAccountHooks::HasBindFacebook());
  common.FacebookId = "fb-1";
  EXPECT_TRUE(LobbyAccountHooks::HasBindFacebook());
  EXPECT_FALSE(LobbyAccountHooks::HasBindApple()) << "no Apple sign-in without the account feature";
  EXPECT_FALSE(LobbyAccountHooks::HasBindApple());
  EXPECT_EQ(Warnings("LobbyAccountHooks.hasBindFacebook"), 1);
  EXPECT_EQ(Warnings("LobbyAccountHooks.hasBindApple"), 1);
}

TEST_F(LobbyAccountSeamsTest, FilledHooksAnswerInsteadOfTheSaveRecord) {
  LoadSave().FacebookId = "fb-1";
  bool facebook = false, apple = true;
  LobbyAccountHooks::Instance().hasBindFacebook = [&] { return facebook; };
  LobbyAccountHooks::Instance().hasBindApple = [&] { return apple; };
  EXPECT_FALSE(LobbyAccountHooks::HasBindFacebook());
  EXPECT_TRUE(LobbyAccountHooks::HasBindApple());
  // The lambdas read these locals by reference, so the flipped answers show that a hook is asked
  // again on each call.
  facebook = true, apple = false;
  EXPECT_TRUE(LobbyAccountHooks::HasBindFacebook());
  EXPECT_FALSE(LobbyAccountHooks::HasBindApple());
  EXPECT_EQ(Warnings("LobbyAccountHooks.hasBindFacebook"), 0);
  EXPECT_EQ(Warnings("LobbyAccountHooks.hasBindApple"), 0);
}

}  // namespace
