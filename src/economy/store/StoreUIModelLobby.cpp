#include "economy/store/StoreUIModel.h"

#include <functional>
#include <memory>
#include <vector>
#include <utility>

#include "engine/World.h"
#include "world/checks/LobbyFeatureChecks.h"

namespace Corvane {

namespace {

// The lobby's features as installed before, with the store's work added to
// the lobby's arrival: undelivered payments and the store test group.
class StoreLobbyFeatures final : public ILobbyFeatures {
 public:
  StoreLobbyFeatures(ILobbyFeatures& inner, std::function<void()> onStart)
      : inner_(inner), onStart_(std::move(onStart)) {}
  ILobbyFeatures* Inner() const { return &inner_; }

  void StartBackgroundWork() override {
    inner_.StartBackgroundWork();
    onStart_();
  }
  bool TryShowGalleryWorld2MainButtonGuide(engine::RectTransform* galleryButton, std::function<void()> press) override { return inner_.TryShowGalleryWorld2MainButtonGuide(galleryButton, std::move(press)); }
  bool ThanksgivingButtonGuideDue() override { return inner_.ThanksgivingButtonGuideDue(); }
  bool RogueLikeIsOpened() override { return inner_.RogueLikeIsOpened(); }
  void OpenRogueLikeNotice() override { inner_.OpenRogueLikeNotice(); }
  bool ActivityTokenStoreIsOpened() override { return inner_.ActivityTokenStoreIsOpened(); }
  bool ActivityTokenStoreOpenedToday() override { return inner_.ActivityTokenStoreOpenedToday(); }
  void OpenActivityTokenStore() override { inner_.OpenActivityTokenStore(); }
  bool ThanksgivingNoticePop() override { return inner_.ThanksgivingNoticePop(); }
  bool ThanksgivingIsOpened() override { return inner_.ThanksgivingIsOpened(); }
  bool Halloween2021AndBattlePassOpened() override { return inner_.Halloween2021AndBattlePassOpened(); }
  bool EndlessTreasurePopMainUI() override { return inner_.EndlessTreasurePopMainUI(); }
  bool ExpressCompeteIsOpened() override { return inner_.ExpressCompeteIsOpened(); }
  bool ExpressCompeteShouldPopNotice() override { return inner_.ExpressCompeteShouldPopNotice(); }
  void ExpressCompeteOpenNotice() override { inner_.ExpressCompeteOpenNotice(); }
  bool ExpressCompeteCanGetScoreReward() override { return inner_.ExpressCompeteCanGetScoreReward(); }
  bool ExpressCompeteRankRewardDue() override { return inner_.ExpressCompeteRankRewardDue(); }
  void ExpressCompeteOpenMain() override { inner_.ExpressCompeteOpenMain(); }
  bool PiggyBankIsFull() override { return inner_.PiggyBankIsFull(); }
  void PiggyBankSetAutoOpenFullWindow() override { inner_.PiggyBankSetAutoOpenFullWindow(); }
  bool PiggyBankAutoOpenState() override { return inner_.PiggyBankAutoOpenState(); }
  void OpenPiggyBankMain() override { inner_.OpenPiggyBankMain(); }
  bool PiggyBank2022IsFull() override { return inner_.PiggyBank2022IsFull(); }
  bool PiggyBank2022CanShowDiscountNotice() override { return inner_.PiggyBank2022CanShowDiscountNotice(); }
  void OpenPiggyBank2022GiveAway() override { inner_.OpenPiggyBank2022GiveAway(); }
  bool PiggyBank2022AutoOpenFullWindow() override { return inner_.PiggyBank2022AutoOpenFullWindow(); }
  void PiggyBank2022SetAutoOpenFullWindow() override { inner_.PiggyBank2022SetAutoOpenFullWindow(); }
  bool PiggyBank2022AutoOpenState() override { return inner_.PiggyBank2022AutoOpenState(); }
  void OpenPiggyBank2022Main() override { inner_.OpenPiggyBank2022Main(); }
  bool MagicBoxCanShowMain() override { return inner_.MagicBoxCanShowMain(); }
  void OpenMagicBoxSale() override { inner_.OpenMagicBoxSale(); }
  bool StarterPackCanOpen() override { return inner_.StarterPackCanOpen(); }
  std::vector<int> SaleBundleIds() override { return inner_.SaleBundleIds(); }
  bool SaleBundleCanAutoOpen(int bundleId) override { return inner_.SaleBundleCanAutoOpen(bundleId); }
  void OpenSaleOffer(int bundleId) override { inner_.OpenSaleOffer(bundleId); }
  bool TryPopPromotion() override { return inner_.TryPopPromotion(); }
  void RequestPromotionConfig() override { inner_.RequestPromotionConfig(); }
  bool ShouldPopFBLoginFirst() override { return inner_.ShouldPopFBLoginFirst(); }
  void PopFBLoginFirst() override { inner_.PopFBLoginFirst(); }
  bool ShouldPopUpFBLikeUs() override { return inner_.ShouldPopUpFBLikeUs(); }
  void OpenFBLike() override { inner_.OpenFBLike(); }
  bool ClaimAchievementRewards() override { return inner_.ClaimAchievementRewards(); }
  bool OpenSeeAdsBox() override { return inner_.OpenSeeAdsBox(); }
  bool MainSceneAdButtonMayShow() override { return inner_.MainSceneAdButtonMayShow(); }
  void OpenTVReward() override { inner_.OpenTVReward(); }

 private:
  ILobbyFeatures& inner_;
  std::function<void()> onStart_;
};

std::unique_ptr<StoreLobbyFeatures> installed;

}  // namespace

void StoreUIModel::InstallLobbyStart() {
  ILobbyFeatures& current = LobbyFeatureChecks::Features();
  if (installed && &current == installed.get()) return;
  auto next = std::make_unique<StoreLobbyFeatures>(current, [] {
    StoreUIModel::Instance()->DeliverUnfulfilledPayments();
    StoreUIModel::Instance()->TryGetNewStoreTest();
  });
  LobbyFeatureChecks::SetFeatures(next.get());
  // An older wrapper may still be wrapped by a later provider: kept alive.
  static std::vector<std::unique_ptr<StoreLobbyFeatures>> retired;
  if (installed) retired.push_back(std::move(installed));
  installed = std::move(next);
  static bool hooked = false;
  if (!hooked) {
    hooked = true;
    // A new world gives back the provider that was there before.
    engine::World::AddResetHook([] {
      if (installed && &LobbyFeatureChecks::Features() == installed.get()) LobbyFeatureChecks::SetFeatures(installed->Inner());
    });
  }
}

}  // namespace Corvane
