#pragma once
// What the lobby pop-up checks ask of features that later parts of the game
// build: live events, offers, piggy banks, the gallery, the social prompts,
// the advert reward windows, the lobby's background requests. Two forms:
//
// - ILobbyFeatures: the questions and openings the checks with logic of
//   their own combine (a piggy bank is full, open its window, ...).
// - LobbyFeatureChecks::Register(name, fn): the delegating checks, one
//   operation each, that the owning feature installs under the check's name.
//
// Until filled, the default answers as a lobby without the feature (nothing
// open, nothing due, nothing shown) and logs one warning the first time it
// is asked. The lobby pop-up queue (world/checks) asks; it sits with the
// economy, the lowest part that fills it (the store, the remove-ads offer).
// Main thread only.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class Behaviour;
class GameObject;
class RectTransform;
}  // namespace engine

namespace Corvane {

class ILobbyFeatures {
 public:
  virtual ~ILobbyFeatures() = default;

  // ---- the lobby's background work on arrival ----
  // Each returns at once; the pop-up queue calls them in its own order, with
  // the returning-player bonus between the bundle pull and the store test.
  // The cross-promotion configuration request is RequestPromotionConfig.
  virtual void TryPullBundleRes() = 0;     // offer-bundle resource downloads
  virtual void TryGetNewStoreTest() = 0;   // store AB-test group (and undelivered payments)
  virtual void RequestMailList() = 0;

  // ---- guides ----
  // The gallery's world-2 button guide on `galleryButton`; `press` presses the
  // gallery icon. True when it will show.
  virtual bool TryShowGalleryWorld2MainButtonGuide(engine::RectTransform* galleryButton,
                                                   std::function<void()> press) = 0;
  virtual bool ThanksgivingButtonGuideDue() = 0;

  // ---- events ----
  virtual bool RogueLikeIsOpened() = 0;
  virtual void OpenRogueLikeNotice() = 0;
  virtual bool ActivityTokenStoreIsOpened() = 0;
  virtual bool ActivityTokenStoreOpenedToday() = 0;
  virtual void OpenActivityTokenStore() = 0;
  virtual bool ThanksgivingNoticePop() = 0;
  virtual bool ThanksgivingIsOpened() = 0;
  virtual bool Halloween2021AndBattlePassOpened() = 0;
  virtual bool EndlessTreasurePopMainUI() = 0;  // open and its window opened
  virtual bool ExpressCompeteIsOpened() = 0;
  virtual bool ExpressCompeteShouldPopNotice() = 0;
  virtual void ExpressCompeteOpenNotice() = 0;  // saves the pop time, opens the notice
  virtual bool ExpressCompeteCanGetScoreReward() = 0;
  virtual bool ExpressCompeteRankRewardDue() = 0;  // reward phase, rank reward not taken and takeable
  virtual void ExpressCompeteOpenMain() = 0;

  // ---- piggy banks and offers ----
  virtual bool PiggyBankIsFull() = 0;
  virtual void PiggyBankSetAutoOpenFullWindow() = 0;
  virtual bool PiggyBankAutoOpenState() = 0;
  virtual void OpenPiggyBankMain() = 0;
  virtual bool PiggyBank2022IsFull() = 0;
  virtual bool PiggyBank2022CanShowDiscountNotice() = 0;
  virtual void OpenPiggyBank2022GiveAway() = 0;
  virtual bool PiggyBank2022AutoOpenFullWindow() = 0;
  virtual void PiggyBank2022SetAutoOpenFullWindow() = 0;
  virtual bool PiggyBank2022AutoOpenState() = 0;
  virtual void OpenPiggyBank2022Main() = 0;  // opens it and sends its analytics
  virtual bool MagicBoxCanShowMain() = 0;
  virtual void OpenMagicBoxSale() = 0;  // opens it, marks it shown, sends its analytics
  virtual bool StarterPackCanOpen() = 0;
  virtual std::vector<int> SaleBundleIds() = 0;
  virtual bool SaleBundleCanAutoOpen(int bundleId) = 0;
  virtual void OpenSaleOffer(int bundleId) = 0;
  // Stamps the device clock as the last pop of every bundle that may open by itself now.
  virtual void SaveSaleBagLastPopTime() = 0;
  virtual bool TryPopPromotion() = 0;
  virtual void RequestPromotionConfig() = 0;

  // ---- social ----
  virtual bool ShouldPopFBLoginFirst() = 0;
  virtual void PopFBLoginFirst() = 0;
  virtual bool ShouldPopUpFBLikeUs() = 0;
  virtual void OpenFBLike() = 0;  // opens "Common/FBLike" and records today's pop

  // ---- achievements and the gallery ----
  // Claims the achievement rewards that can be claimed now and opens their
  // window; true when there were any.
  virtual bool ClaimAchievementRewards() = 0;

  // ---- adverts ----
  // The watch-an-advert reward box; true when it opened.
  virtual bool OpenSeeAdsBox() = 0;
  virtual bool MainSceneAdButtonMayShow() = 0;
  virtual void OpenTVReward() = 0;
};

// A feature's layer over the features installed before it: it answers what
// its feature serves and hands every other question down.
class ForwardingLobbyFeatures : public ILobbyFeatures {
 public:
  explicit ForwardingLobbyFeatures(ILobbyFeatures& next) : next_(next) {}
  ILobbyFeatures& Next() const { return next_; }

  void TryPullBundleRes() override { next_.TryPullBundleRes(); }
  void TryGetNewStoreTest() override { next_.TryGetNewStoreTest(); }
  void RequestMailList() override { next_.RequestMailList(); }
  bool TryShowGalleryWorld2MainButtonGuide(engine::RectTransform* galleryButton,
                                           std::function<void()> press) override {
    return next_.TryShowGalleryWorld2MainButtonGuide(galleryButton, std::move(press));
  }
  bool ThanksgivingButtonGuideDue() override { return next_.ThanksgivingButtonGuideDue(); }
  bool RogueLikeIsOpened() override { return next_.RogueLikeIsOpened(); }
  void OpenRogueLikeNotice() override { next_.OpenRogueLikeNotice(); }
  bool ActivityTokenStoreIsOpened() override { return next_.ActivityTokenStoreIsOpened(); }
  bool ActivityTokenStoreOpenedToday() override { return next_.ActivityTokenStoreOpenedToday(); }
  void OpenActivityTokenStore() override { next_.OpenActivityTokenStore(); }
  bool ThanksgivingNoticePop() override { return next_.ThanksgivingNoticePop(); }
  bool ThanksgivingIsOpened() override { return next_.ThanksgivingIsOpened(); }
  bool Halloween2021AndBattlePassOpened() override { return next_.Halloween2021AndBattlePassOpened(); }
  bool EndlessTreasurePopMainUI() override { return next_.EndlessTreasurePopMainUI(); }
  bool ExpressCompeteIsOpened() override { return next_.ExpressCompeteIsOpened(); }
  bool ExpressCompeteShouldPopNotice() override { return next_.ExpressCompeteShouldPopNotice(); }
  void ExpressCompeteOpenNotice() override { next_.ExpressCompeteOpenNotice(); }
  bool ExpressCompeteCanGetScoreReward() override { return next_.ExpressCompeteCanGetScoreReward(); }
  bool ExpressCompeteRankRewardDue() override { return next_.ExpressCompeteRankRewardDue(); }
  void ExpressCompeteOpenMain() override { next_.ExpressCompeteOpenMain(); }
  bool PiggyBankIsFull() override { return next_.PiggyBankIsFull(); }
  void PiggyBankSetAutoOpenFullWindow() override { next_.PiggyBankSetAutoOpenFullWindow(); }
  bool PiggyBankAutoOpenState() override { return next_.PiggyBankAutoOpenState(); }
  void OpenPiggyBankMain() override { next_.OpenPiggyBankMain(); }
  bool PiggyBank2022IsFull() override { return next_.PiggyBank2022IsFull(); }
  bool PiggyBank2022CanShowDiscountNotice() override { return next_.PiggyBank2022CanShowDiscountNotice(); }
  void OpenPiggyBank2022GiveAway() override { next_.OpenPiggyBank2022GiveAway(); }
  bool PiggyBank2022AutoOpenFullWindow() override { return next_.PiggyBank2022AutoOpenFullWindow(); }
  void PiggyBank2022SetAutoOpenFullWindow() override { next_.PiggyBank2022SetAutoOpenFullWindow(); }
  bool PiggyBank2022AutoOpenState() override { return next_.PiggyBank2022AutoOpenState(); }
  void OpenPiggyBank2022Main() override { next_.OpenPiggyBank2022Main(); }
  bool MagicBoxCanShowMain() override { return next_.MagicBoxCanShowMain(); }
  void OpenMagicBoxSale() override { next_.OpenMagicBoxSale(); }
  bool StarterPackCanOpen() override { return next_.StarterPackCanOpen(); }
  std::vector<int> SaleBundleIds() override { return next_.SaleBundleIds(); }
  bool SaleBundleCanAutoOpen(int bundleId) override { return next_.SaleBundleCanAutoOpen(bundleId); }
  void OpenSaleOffer(int bundleId) override { next_.OpenSaleOffer(bundleId); }
  void SaveSaleBagLastPopTime() override { next_.SaveSaleBagLastPopTime(); }
  bool TryPopPromotion() override { return next_.TryPopPromotion(); }
  void RequestPromotionConfig() override { next_.RequestPromotionConfig(); }
  bool ShouldPopFBLoginFirst() override { return next_.ShouldPopFBLoginFirst(); }
  void PopFBLoginFirst() override { next_.PopFBLoginFirst(); }
  bool ShouldPopUpFBLikeUs() override { return next_.ShouldPopUpFBLikeUs(); }
  void OpenFBLike() override { next_.OpenFBLike(); }
  bool ClaimAchievementRewards() override { return next_.ClaimAchievementRewards(); }
  bool OpenSeeAdsBox() override { return next_.OpenSeeAdsBox(); }
  bool MainSceneAdButtonMayShow() override { return next_.MainSceneAdButtonMayShow(); }
  void OpenTVReward() override { next_.OpenTVReward(); }

 private:
  ILobbyFeatures& next_;
};

struct LobbyFeatureChecks {
  using Check = std::function<bool()>;
  static ILobbyFeatures& Features();
  // Not owned; null restores the default.
  static void SetFeatures(ILobbyFeatures* features);

  // The delegating checks of later features, by check name.
  static void Register(std::string name, Check check);
  static void Unregister(std::string_view name);
  // The registered check's answer; false (one warning per name) when none is.
  static bool Run(std::string_view name);
  // The names of the delegating checks that features may register.
  static const std::vector<std::string>& DelegatingNames();
};

}  // namespace Corvane
