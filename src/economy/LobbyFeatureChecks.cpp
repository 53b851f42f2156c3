#include "economy/LobbyFeatureChecks.h"

#include <algorithm>
#include <map>

#include "engine/Seam.h"
#include "engine/World.h"

namespace Corvane {
namespace {

// A lobby without the later features: nothing is open, due or shown.
class NoFeatures final : public ILobbyFeatures {
 public:
  void StartBackgroundWork() override { Warn(); }
  bool TryShowGalleryWorld2MainButtonGuide(engine::RectTransform*, std::function<void()>) override { return No(); }
  bool ThanksgivingButtonGuideDue() override { return No(); }
  bool RogueLikeIsOpened() override { return No(); }
  void OpenRogueLikeNotice() override { Warn(); }
  bool ActivityTokenStoreIsOpened() override { return No(); }
  bool ActivityTokenStoreOpenedToday() override { return No(); }
  void OpenActivityTokenStore() override { Warn(); }
  bool ThanksgivingNoticePop() override { return No(); }
  bool ThanksgivingIsOpened() override { return No(); }
  bool Halloween2021AndBattlePassOpened() override { return No(); }
  bool EndlessTreasurePopMainUI() override { return No(); }
  bool ExpressCompeteIsOpened() override { return No(); }
  bool ExpressCompeteShouldPopNotice() override { return No(); }
  void ExpressCompeteOpenNotice() override { Warn(); }
  bool ExpressCompeteCanGetScoreReward() override { return No(); }
  bool ExpressCompeteRankRewardDue() override { return No(); }
  void ExpressCompeteOpenMain() override { Warn(); }
  bool PiggyBankIsFull() override { return No(); }
  void PiggyBankSetAutoOpenFullWindow() override { Warn(); }
  bool PiggyBankAutoOpenState() override { return No(); }
  void OpenPiggyBankMain() override { Warn(); }
  bool PiggyBank2022IsFull() override { return No(); }
  bool PiggyBank2022CanShowDiscountNotice() override { return No(); }
  void OpenPiggyBank2022GiveAway() override { Warn(); }
  bool PiggyBank2022AutoOpenFullWindow() override { return No(); }
  void PiggyBank2022SetAutoOpenFullWindow() override { Warn(); }
  bool PiggyBank2022AutoOpenState() override { return No(); }
  void OpenPiggyBank2022Main() override { Warn(); }
  bool MagicBoxCanShowMain() override { return No(); }
  void OpenMagicBoxSale() override { Warn(); }
  bool StarterPackCanOpen() override { return No(); }
  std::vector<int> SaleBundleIds() override {
    Warn();
    return {};
  }
  bool SaleBundleCanAutoOpen(int) override { return No(); }
  void OpenSaleOffer(int) override { Warn(); }
  bool TryPopPromotion() override { return No(); }
  void RequestPromotionConfig() override { Warn(); }
  bool ShouldPopFBLoginFirst() override { return No(); }
  void PopFBLoginFirst() override { Warn(); }
  bool ShouldPopUpFBLikeUs() override { return No(); }
  void OpenFBLike() override { Warn(); }
  bool ClaimAchievementRewards() override { return No(); }
  bool OpenSeeAdsBox() override { return No(); }
  bool MainSceneAdButtonMayShow() override { return No(); }
  void OpenTVReward() override { Warn(); }

 private:
  static void Warn() {
    engine::WarnSeamUnfilled("LobbyFeatureChecks::SetFeatures", "the lobby's events, offers and prompts never show");
  }
  static bool No() {
    Warn();
    return false;
  }
};

NoFeatures gNoFeatures;
ILobbyFeatures* gFeatures = nullptr;

std::map<std::string, LobbyFeatureChecks::Check, std::less<>>& Delegates() {
  static std::map<std::string, LobbyFeatureChecks::Check, std::less<>> checks;
  return checks;
}

}  // namespace

ILobbyFeatures& LobbyFeatureChecks::Features() { return gFeatures ? *gFeatures : gNoFeatures; }
void LobbyFeatureChecks::SetFeatures(ILobbyFeatures* features) { gFeatures = features; }

void LobbyFeatureChecks::PushLayer(std::unique_ptr<ForwardingLobbyFeatures> layer) {
  static std::vector<std::unique_ptr<ForwardingLobbyFeatures>> layers;
  ForwardingLobbyFeatures* top = layer.get();
  SetFeatures(top);
  layers.push_back(std::move(layer));
  engine::World::AddResetHook([top] {
    if (&Features() == top) SetFeatures(&top->Next());
  });
}

void LobbyFeatureChecks::Register(std::string name, Check check) { Delegates()[std::move(name)] = std::move(check); }

void LobbyFeatureChecks::Unregister(std::string_view name) {
  if (auto it = Delegates().find(name); it != Delegates().end()) Delegates().erase(it);
}

bool LobbyFeatureChecks::Run(std::string_view name) {
  auto& checks = Delegates();
  if (auto it = checks.find(name); it != checks.end() && it->second) return it->second();
  engine::WarnSeamUnfilled("LobbyFeatureChecks::Register(" + std::string(name) + ")", "the check shows nothing");
  return false;
}

const std::vector<std::string>& LobbyFeatureChecks::DelegatingNames() {
  static const std::vector<std::string> names{
      "CheckDailyTaskReward",
      "CheckLegendPiggyBank",
      "CheckPushBundle",
      "CheckThanksgivingLeavesRecycle",
      "CheckEaster2020",
      "CheckEaster2020Notice",
      "CheckCouponList",
      "CheckWinStreak",
      "CheckMysteryBox",
      "CheckComboMaster",
      "CheckStarterPack",
      "CheckNewChef",
      "CheckStoreGemDiscountGetCoupon",
      "TryOpenHandselMultiplesNoticeDialog",
      "TryOpenSecondDiscountNoticeDialog",
      "TryOpenBuyGetFreeNoticeDialog",
      "TryOpenBuyGetSpinNoticeDialog",
      "CheckMonthCardActivityBuy",
      "CheckMonthCardActivitySignIn",
      "CheckGalleryReward",
      "CheckLevelRushPopFailed",
      "CheckLevelRush",
      "CheckDessertRushFailed",
      "CheckDessertRushReward",
      "CheckHamburgerRushFailed",
      "CheckHamburgerRushReward",
      "CheckColorRushFailed",
      "CheckColorRushReward",
      "CheckFoodFestival",
      "CheckFiveOffers",
      "CheckLimitOffers",
      "CheckFive2022Offers",
      "CheckWeeklyDiamonds",
      "TryPopBuyRemoveAdsUI",
      "CheckCheckHalloween2021PopUI",
      "CheckLeaderBoard",
      "CheckCollectChallenge",
      // The lobby's own features.
      "CheckNewEvent",
      "CheckRateLikeBind",
      "CheckReturnBonus",
      "CheckDailyBonus",
  };
  return names;
}

}  // namespace Corvane
