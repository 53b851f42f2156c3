/*
 * Runs a store test between a SetUp that builds a fresh world with recorders behind the service
 * interfaces and a TearDown that takes the windows down before unhooking them. A test sets public
 * fields of the recorders, opens a window or presses a button, steps some frames and then reads
 * what was recorded. Queries look at the fields when they are called, so a change counts from the
 * next ask on. The services hold plain pointers to the fixture's members, which therefore have to
 * outlive every window. SetUp may be called again inside a test to start from the beginning.
 */
#pragma once
// Fixture of the store window, cell and buy-energy tests: the level boot (save,
// analytics, the shipped configuration with its shop, bundle, boost and
// reward tables), the World scene, the store model with its window hooks, a
// recording stand-in for the offers the store asks (store sale, new-player
// offer, pushed bundle, video offer), and the level UI stand-ins (ads, guides).
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/SceneFsm.h"
#include "config/ConfigSources.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/LocalizedText.h"
#include "economy/LevelUiSeams.h"
#include "economy/currency/DiamondModel.h"
#include "economy/store/StoreUIModel.h"
#include "economy/store/window/StoreUINewController.h"
#include "economy/store/window/StoreWindowSeams.h"
#include "economy/store/window/StoreWindowSetup.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "net/APIManager.h"
#include "support/engine/WorldTest.h"
#include "support/game/LevelBoot.h"
#include "support/game/RecordingLevelUi.h"
#include "ui/NoticeController.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

namespace storeuitest {

using namespace Corvane;

// Answers questions from its fields and notes down orders, deciding nothing itself. The fields are
// independent of each other: an entry in sales doesn't make SaleIsOpen true, so a test fills each
// one that its case needs.
class RecordingOffers final : public IStoreOffers {
 public:
  bool gemSaleLive = false;
  std::optional<StoreSaleEntry> displayItem;
  std::map<int, StoreSaleEntry> sales;
  // Each set holds shop item ids, and being in the set means yes. The pairs go from running to
  // due: an id in freeOpen has the offer, and one in freeFree has its free pack ready as well.
  std::set<int> saleOpen, handsel, secondOpen, secondDiscount, freeOpen, freeFree, spinOpen, spinSpin;
  std::map<int, std::string> descriptions;
  bool newChef = false;
  std::set<int> newChefBought;
  int64_t newChefLeft = 0;
  bool pushBundle = false;
  int pushTriggers = 0, pushPops = 0, promotions = 0;
  std::vector<std::pair<int, int>> videoOffers;  // (store type, position)
  std::vector<std::pair<bool, std::string>> facebookLogins;
  std::vector<std::pair<int, bool>> newChefMarks;
  bool boostFlag = false;

  bool HasGemSaleLive() override { return gemSaleLive; }
  std::optional<StoreSaleEntry> GetDisplayItem() override { return displayItem; }
  // An id without an entry gives nullopt, which a caller can tell from an entry full of zeros.
  std::optional<StoreSaleEntry> GetGemSaleConfig(int id) override {
    auto it = sales.find(id);
    return it == sales.end() ? std::nullopt : std::optional<StoreSaleEntry>(it->second);
  }
  bool SaleIsOpen(int id) override { return saleOpen.contains(id); }
  bool IsHandselMultiplesOpen(int id) override { return handsel.contains(id); }
  bool IsSecondDiscountOpen(int id) override { return secondOpen.contains(id); }
  bool IsSecondDiscountDiscount(int id) override { return secondDiscount.contains(id); }
  bool IsBuyGetFreeOpen(int id) override { return freeOpen.contains(id); }
  bool IsBuyGetFreeFree(int id) override { return freeFree.contains(id); }
  bool IsBuyGetSpinOpen(int id) override { return spinOpen.contains(id); }
  bool IsBuyGetSpinSpin(int id) override { return spinSpin.contains(id); }
  std::string GetDescString(int id) override {
    auto it = descriptions.find(id);
    return it == descriptions.end() ? std::string() : it->second;
  }
  // Runs the callback before returning, as if the wheel had been spun and closed at once, so a
  // caller's follow-up happens within the same call. An empty callback is skipped.
  void OpenBuyGetSpinWheel(int, std::function<void()> done) override {
    if (done) done();
  }
  bool NewChefCheckIfCanOpen() override { return newChef; }
  bool NewChefGetBuyState(int id) override { return newChefBought.contains(id); }
  int64_t NewChefGetLeftTime() override { return newChefLeft; }
  // Records hiding as well as showing, one entry per call, so a test can count how often a cell
  // asked.
  void NewChefShowMark(engine::Transform*, int id, bool show) override { newChefMarks.emplace_back(id, show); }
  // Counts the ask whatever the answer is; pushPops tells separately whether the bundle was then
  // shown.
  bool TryTriggerPushBundleOnCloseShop() override {
    ++pushTriggers;
    return pushBundle;
  }
  void TryPopPushBundleUI() override { ++pushPops; }
  void TryPopPromotion() override { ++promotions; }
  void OpenRewardVideoOffer(int storeType, int position) override { videoOffers.emplace_back(storeType, position); }
  void OpenFacebookLogin(bool second, const std::string& entrance) override { facebookLogins.emplace_back(second, entrance); }
  void SetBoostStoreGuideFlag(bool on) override { boostFlag = on; }
  bool BoostStoreGuideFlag() override { return boostFlag; }
};

class StoreUiFixture : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // A test may start over with SetUp: the stand-ins start over too.
    offers = RecordingOffers{};
    // Assigning into the member keeps its address, so a pointer still registered from an earlier
    // SetUp remains valid.
    ads = testsupport::RecordingAds{};
    guides = testsupport::RecordingGuides{};
    testsupport::BootLevelServices(0);
    unlockedUpTo = 0;
    // The lambda reads unlockedUpTo at each ask, so a test can raise it at any time after SetUp.
    // At 0 every level from 1 up is locked; at 1013 level 1013 is unlocked and 1014 is not.
    Config::SetLevelUnlockedCheck([this](int level) { return level <= unlockedUpTo; });
    LevelUiServices::SetAds(&ads);
    LevelUiServices::SetGuides(&guides);
    StoreWindowServices::SetOffers(&offers);
    // This is global state that an offline test changes, so it is put back at every start.
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    StoreUIModel::Instance()->Init();
    StoreWindowSetup::Init();
    EnterScene(SceneType::World);
  }
  void TearDown() override {
    WorldTest::TearDown();  // the windows go first, while the stand-ins still answer
    // The services outlive the fixture object; a pointer left here would dangle in the next test.
    // The same goes for the unlock check, whose lambda holds this.
    StoreWindowServices::SetOffers(nullptr);
    LevelUiServices::SetAds(nullptr);
    LevelUiServices::SetGuides(nullptr);
    LevelUiServices::SetStore(nullptr);
    Config::SetLevelUnlockedCheck({});
  }

  // The scene state machine standing in the scene of `type` (its states do nothing).
  void EnterScene(SceneType type) {
    auto* go = engine::GameObject::Create("SceneFsm", nullptr, true);
    SceneFsm* fsm = go->AddComponent<SceneFsm>();
    fsm->InitState();
    fsm->ChangeScene(type, {type});
    Step(3);
  }

  // The store as the lobby's buttons open it.
  StoreUINewController* OpenStore(StoreUIModel::StoreType tab, BIIAPExtra::Placement placement =
                                                                    CorvaneKit::Network::API::Protocol::BiEventRM9::PLACEMENT_LOBBY_SHOP) {
    BIIAPExtra extra;
    extra.placement = placement;
    // Goes through the store model, so the model's own choice of window is tested too; a window of
    // another class comes back as null. No boost is asked for.
    UIWindow* window = StoreUIModel::Instance()->OpenStore(UIWindowType::Normal, tab, &extra,
                                                           StoreUIModel::Position::lobby, -1, BoostTypeEnum::E_None);
    Step();
    return dynamic_cast<StoreUINewController*>(window);
  }

  // Looks at the whole parent chain: an object that is active itself but sits under a hidden page
  // counts as not shown. Null counts as not shown too.
  static bool Shown(const engine::Component* c) { return c && c->gameObject()->ActiveInHierarchy(); }
  static bool Shown(const engine::GameObject* go) { return go && go->ActiveInHierarchy(); }
  template <class C>
  static bool Shown(const engine::Ref<C>& c) {
    return Shown(c.Get());
  }
  template <class T>
  static std::string TextOf(const engine::Ref<T>& t) {
    // The two markers keep a missing reference and a missing Text component apart from a text that
    // is really empty, so a test can expect "" and mean it.
    if (!t) return "<none>";
    auto* text = t->gameObject()->template GetComponent<engine::Text>();
    return text ? text->text() : "<no text>";
  }

  // The text of the open common notice, or nothing.
  static std::optional<std::string> NoticeText() {
    // A notice can still be registered after it was closed, hence the check of mIsOpen. An empty
    // string means an open notice without a text field.
    auto* notice = UIManager::Instance()->GetUIWindow<NoticeController>(NoticeController::kPath);
    if (!notice || !notice->mIsOpen) return std::nullopt;
    return notice->view.DescText ? notice->view.DescText->text() : std::string();
  }

  // Sets the balance to n whatever it was before; it doesn't add.
  static void SetDiamonds(int n) {
    DiamondModel::Instance()->SetDiamondNumber(n, GetWay::Free,
                                               RMBI::ItemChangeReasonArgs(RMBI::BiEventRM9::ITEM_CHANGE_REASON_IAP));
  }

  // Gives the loaded row itself and not a copy, so a Set on it changes what the store reads next.
  static std::shared_ptr<Config::ShopConfig> Shop(int id) { return GameConfigManager::Instance()->GetShopConfig(id); }

  int unlockedUpTo = 0;
  RecordingOffers offers;
  testsupport::RecordingAds ads;
  testsupport::RecordingGuides guides;
};

}  // namespace storeuitest
