#include "account/LoginController.h"

#include <gtest/gtest.h>

#include <any>

#include "LoginSceneFixture.h"
#include "analytics/BIManager.h"
#include "analytics/RMBI.h"
#include "app/GameMainServices.h"
#include "app/SceneFsm.h"
#include "config/CommonUtilsLevels.h"
#include "config/LocalizationManager.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "lobby/support/PrivacyModel.h"
#include "platform/Offline.h"
#include "protocol/Protocol.h"
#include "sdk/Ciphers.h"
#include "storage/SaveCopy.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "ui/NoticeController.h"
#include "ui/UIManager.h"
#include "world/EnterGameParm.h"

namespace login_flow_test {

namespace {

using CorvaneKit::Storage::StorageCommon;
using CorvaneKit::Storage::StorageCook;
using CorvaneKit::Storage::StorageManager;

// Boots the real first scene without network to the login screen, then taps
// Play the way a finger does.
class LoginFlowTest : public logintest::LoginSceneFixture {
 protected:
  void TapPlay(LoginController* login) {
    ASSERT_NE(login->PlayButton(), nullptr);
    const engine::Rect r = engine::ScreenBounds(login->PlayButton()->gameObject()->rectTransform());
    engine::Input::InjectTap({r.x + r.width / 2, r.y + r.height / 2});
    Step(2);
  }
};

TEST_F(LoginFlowTest, ANewPlayerGetsTheStartingGrantsOnceAndPlayLeadsIntoTheFirstLevel) {
  LoginController* login = BootToLogin();
  ASSERT_NE(login, nullptr);
  StorageCook& cook = StorageManager::Instance()->GetStorage<StorageCook>();
  const int energy = cook.Energy();
  EXPECT_GT(energy, 0);
  TapPlay(login);
  ASSERT_TRUE(StepUntil([] { return Settled(SceneType::Game); }));
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "GameScene");
  // A later visit to the login screen grants nothing more.
  cook.Energy = 0;
  SceneFsm::mInstance->ChangeScene(SceneType::Loading, {SceneType::Login});
  ASSERT_TRUE(StepUntil([] { return Settled(SceneType::Login); }));
  Step(2);
  EXPECT_EQ(cook.Energy(), 0);
}

// The item changes of a created profile queued for the analytics server so
// far: item, amount, balance after, boost id.
struct ItemChange {
  int item;
  int64_t amount;
  uint64_t current;
  uint32_t boostId;
  bool operator==(const ItemChange&) const = default;
};
std::ostream& operator<<(std::ostream& out, const ItemChange& c) {
  return out << "item " << c.item << " " << c.amount << " to " << c.current << " boost " << c.boostId;
}

std::vector<ItemChange> CreateProfileItemChanges() {
  namespace P = CorvaneKit::Network::API::Protocol;
  CorvaneKit::BIManager::Instance().LocalBackupImmediately();
  std::vector<ItemChange> changes;
  auto bytes = CorvaneKit::Base64::Decode(engine::Preferences::GetString(CorvaneKit::BIManager::LOCAL_BI_LOG_KEY));
  P::CSendEvents queued;
  if (!bytes || !queued.ParseFromArray(bytes->data(), static_cast<int>(bytes->size()))) return changes;
  for (const P::BiEvent& e : queued.bi_events()) {
    P::BiEventRM9 message;
    if (e.payload_type() != "BiEventRM9" || !message.ParseFromString(e.payload()) || !message.has_item_change())
      continue;
    const auto& c = message.item_change();
    if (c.reason() == P::BiEventRM9::ITEM_CHANGE_REASON_CREATE_PROFILE)
      changes.push_back({c.item(), c.amount(), c.current(), c.boost_id()});
  }
  return changes;
}

// The game's analytics sender comes with the first scene, on the entry
// object. Game events raised while the save is not ready are held, not lost,
// and leave one a frame once it is, each with the game state of its frame.
TEST_F(LoginFlowTest, TheFirstSceneCarriesTheGameSenderWhichHoldsEventsUntilTheSaveIsReady) {
  namespace P = CorvaneKit::Network::API::Protocol;
  using BI = P::BiEventRM9;
  ASSERT_NE(BootToLogin(), nullptr);
  RMBI* sender = RMBI::Instance();
  ASSERT_NE(sender, nullptr) << "no analytics sender in the first scene";
  EXPECT_EQ(sender->gameObject()->Name(), "GameMain");

  // Max level of each queued event of the two types, in queue order.
  const auto queued = [] {
    CorvaneKit::BIManager::Instance().LocalBackupImmediately();
    std::vector<std::pair<int, uint32_t>> events;
    auto bytes = CorvaneKit::Base64::Decode(engine::Preferences::GetString(CorvaneKit::BIManager::LOCAL_BI_LOG_KEY));
    P::CSendEvents backup;
    if (!bytes || !backup.ParseFromArray(bytes->data(), static_cast<int>(bytes->size()))) return events;
    for (const P::BiEvent& e : backup.bi_events()) {
      BI message;
      if (e.payload_type() == "BiEventRM9" && message.ParseFromString(e.payload()) && message.has_game_event() &&
          (message.game_event().game_event_type() == BI::GAME_EVENT_SHOP_OPEN ||
           message.game_event().game_event_type() == BI::GAME_EVENT_SETTINGS_OPEN))
        events.emplace_back(message.game_event().game_event_type(), message.common().max_level());
    }
    return events;
  };
  StorageManager* storage = StorageManager::Instance();
  storage->Release();
  RMBI::SendGameEvent(BI::GAME_EVENT_SHOP_OPEN);
  RMBI::SendGameEvent(BI::GAME_EVENT_SETTINGS_OPEN);
  EXPECT_EQ(sender->HeldCount(), 2u);
  Step(2);
  EXPECT_TRUE(queued().empty()) << "sent before the save was ready";

  storage->Reload();
  storage->GetStorage<StorageCook>().MaxLevel = 1012;
  Step(1);
  EXPECT_EQ(queued(), (std::vector<std::pair<int, uint32_t>>{{BI::GAME_EVENT_SHOP_OPEN, 1012}}));
  storage->GetStorage<StorageCook>().MaxLevel = 1013;
  Step(1);
  EXPECT_EQ(queued(), (std::vector<std::pair<int, uint32_t>>{{BI::GAME_EVENT_SHOP_OPEN, 1012},
                                                            {BI::GAME_EVENT_SETTINGS_OPEN, 1013}}));
  EXPECT_EQ(sender->HeldCount(), 0u);
}

// The sample configuration grants 50 diamonds, 200 coins, 5 energy and the
// boosts 1, 2 and 3 once each and boost 6 three times (the others 0).
TEST_F(LoginFlowTest, TheStartingGrantsAreSentAsItemChangesOfACreatedProfileOnce) {
  namespace P = CorvaneKit::Network::API::Protocol;
  using BI = P::BiEventRM9;
  LoginController* login = BootToLogin();
  ASSERT_NE(login, nullptr);
  StorageCook& cook = StorageManager::Instance()->GetStorage<StorageCook>();
  EXPECT_EQ(cook.GetDiamondBalance(), 50);
  EXPECT_EQ(cook.GetCoinBalance(), 200);
  EXPECT_EQ(cook.Energy(), 5);
  EXPECT_EQ(cook.BoostsData["6"], 3);
  EXPECT_EQ(cook.BoostsDataPaid.Count() + cook.BoostsDataExchanged.Count(), 0) << "granted boosts are free";
  EXPECT_EQ(cook.CookingDiamondPaid->GetValue(), 0) << "granted diamonds are free";
  EXPECT_EQ(cook.AdRemoveInterstitialVersioon(), 1);
  EXPECT_TRUE(cook.CloseMainUIGuide());
  EXPECT_GT(cook.PushBundle->LastPushTime(), 0);
  const std::vector<ItemChange> expected = {
      {BI::ITEM_DIAMOND, 50, 50, 0}, {BI::ITEM_COIN, 200, 200, 0}, {BI::ITEM_ENERGY, 5, 5, 0},
      {BI::ITEM_BOOST, 1, 1, 1},     {BI::ITEM_BOOST, 1, 1, 2},     {BI::ITEM_BOOST, 1, 1, 3},
      {BI::ITEM_BOOST, 3, 3, 6},
  };
  EXPECT_EQ(CreateProfileItemChanges(), expected);

  // A later visit to the login screen grants and sends nothing more.
  SceneFsm::mInstance->ChangeScene(SceneType::Loading, {SceneType::Login});
  ASSERT_TRUE(StepUntil([] { return Settled(SceneType::Login); }));
  Step(2);
  EXPECT_EQ(CreateProfileItemChanges(), expected);
  EXPECT_EQ(cook.GetDiamondBalance(), 50);
}

TEST_F(LoginFlowTest, APlayerWhoPassedTheFirstLevelGoesToTheLobby) {
  LoginController* login = BootToLogin();
  ASSERT_NE(login, nullptr);
  StorageManager::Instance()->GetStorage<StorageCook>().MaxLevel = 1013;
  CommonUtils::LevelPassed(LoginController::kFirstLevelId);
  TapPlay(login);
  ASSERT_TRUE(StepUntil([] { return Settled(SceneType::World); }));
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "WorldScene");
}

// A save that cannot be read at start is played from its last good copy (or
// starts anew without one); the login screen tells the player which, once,
// and grants nothing again.
class DamagedSaveLoginTest : public LoginFlowTest {
 protected:
  void ExpectToldAtLogin(bool keepCopy, const char* toldKey, int energyAfter) {
    // An earlier run: the first-start grant paid and saved (with its copy), a level won.
    StorageManager* storage = StorageManager::Instance();
    storage->Init({std::make_shared<StorageCommon>(), std::make_shared<StorageCook>()});
    ASSERT_TRUE(storage->RunOnce([storage] { storage->GetStorage<StorageCook>().Energy = 7; }));
    storage->GetStorage<StorageCook>().MaxLevel = 1012;
    ASSERT_TRUE(storage->SaveToLocal());
    if (!keepCopy) CorvaneKit::Storage::SaveCopy::Remove(StorageManager::LastGoodCopyFile());
    engine::Preferences::SetString(StorageManager::storageKey, "no longer a save");
    ASSERT_TRUE(engine::Preferences::Save());
    engine::DestroyImmediate(storage->gameObject());

    LoginController* login = BootToLogin();
    ASSERT_NE(login, nullptr);
    auto* notice = Corvane::UIManager::Instance()->GetUIWindow<NoticeController>();
    ASSERT_NE(notice, nullptr) << "no notice on the login screen";
    ASSERT_TRUE(notice->view.DescText && notice->view.OKButton);
    EXPECT_EQ(notice->view.DescText->text(), Corvane::LocalizationManager::Instance().GetLocalizedString(toldKey));
    EXPECT_EQ(StorageManager::Instance()->GetStorage<StorageCook>().Energy(), energyAfter)
        << "the grant is not paid again";
    // One answer only: the OK button alone, in the middle of the button row.
    Step(2);
    ASSERT_TRUE(notice->view.CancelButton);
    EXPECT_FALSE(notice->view.CancelButton->gameObject()->ActiveSelf());
    engine::Transform* row = notice->view.OKButton->transform()->Parent();
    ASSERT_NE(row, nullptr);
    EXPECT_NEAR(notice->view.OKButton->transform()->Position().x, row->Position().x, 0.5f);

    // Read and closed; a later visit to the login screen does not tell it again.
    notice->view.OKButton->onClick.Invoke();
    ASSERT_TRUE(StepUntil([] { return Corvane::UIManager::Instance()->GetUIWindow<NoticeController>() == nullptr; }));
    SceneFsm::mInstance->ChangeScene(SceneType::Loading, {SceneType::Login});
    ASSERT_TRUE(StepUntil([] { return Settled(SceneType::Login); }));
    Step(12);
    EXPECT_EQ(Corvane::UIManager::Instance()->GetUIWindow<NoticeController>(), nullptr);
  }
};

TEST_F(DamagedSaveLoginTest, ASaveRestoredFromItsCopyIsToldAndKeepsItsGrant) {
  ExpectToldAtLogin(true, LoginController::kSaveRestoredTextKey, 7);
}

TEST_F(DamagedSaveLoginTest, ANewSaveInPlaceOfADamagedOneIsTold) {
  ExpectToldAtLogin(false, LoginController::kSaveRestartedTextKey, 0);
}

}  // namespace

}  // namespace login_flow_test
