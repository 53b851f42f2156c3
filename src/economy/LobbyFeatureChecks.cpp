#include "economy/LobbyFeatureChecks.h"

#include <algorithm>
#include <map>
#include <string>

#include "engine/Seam.h"

namespace Corvane {
namespace {

// A lobby without the later features: nothing is open, due or shown.
class NoFeatures final : public ILobbyFeatures {
 public:
  void TryPullBundleRes() override { Warn(__func__); }
  void TryGetNewStoreTest() override { Warn(__func__); }
  void RequestMailList() override { Warn(__func__); }
  // The second argument is dropped without being run, so false also tells the caller that its
  // press action will not come.
  bool TryShowGalleryWorld2MainButtonGuide(engine::RectTransform*, std::function<void()>) override { return No(__func__); }
  bool ThanksgivingButtonGuideDue() override { return No(__func__); }
  bool RogueLikeIsOpened() override { return No(__func__); }
  void OpenRogueLikeNotice() override { Warn(__func__); }
  bool ActivityTokenStoreIsOpened() override { return No(__func__); }
  bool ActivityTokenStoreOpenedToday() override { return No(__func__); }
  void OpenActivityTokenStore() override { Warn(__func__); }
  bool ThanksgivingNoticePop() override { return No(__func__); }
  bool ThanksgivingIsOpened() override { return No(__func__); }
  bool Halloween2021AndBattlePassOpened() override { return No(__func__); }
  bool EndlessTreasurePopMainUI() override { return No(__func__); }
  bool ExpressCompeteIsOpened() override { return No(__func__); }
  bool ExpressCompeteShouldPopNotice() override { return No(__func__); }
  void ExpressCompeteOpenNotice() override { Warn(__func__); }
  bool ExpressCompeteCanGetScoreReward() override { return No(__func__); }
  bool ExpressCompeteRankRewardDue() override { return No(__func__); }
  void ExpressCompeteOpenMain() override { Warn(__func__); }
  bool PiggyBankIsFull() override { return No(__func__); }
  // Stores nothing: PiggyBankAutoOpenState still answers false after this call.
  void PiggyBankSetAutoOpenFullWindow() override { Warn(__func__); }
  bool PiggyBankAutoOpenState() override { return No(__func__); }
  void OpenPiggyBankMain() override { Warn(__func__); }
  bool PiggyBank2022IsFull() override { return No(__func__); }
  bool PiggyBank2022CanShowDiscountNotice() override { return No(__func__); }
  void OpenPiggyBank2022GiveAway() override { Warn(__func__); }
  bool PiggyBank2022AutoOpenFullWindow() override { return No(__func__); }
  void PiggyBank2022SetAutoOpenFullWindow() override { Warn(__func__); }
  bool PiggyBank2022AutoOpenState() override { return No(__func__); }
  void OpenPiggyBank2022Main() override { Warn(__func__); }
  bool MagicBoxCanShowMain() override { return No(__func__); }
  void OpenMagicBoxSale() override { Warn(__func__); }
  bool StarterPackCanOpen() override { return No(__func__); }
  // With an empty list, a caller that loops over the ids never gets to ask SaleBundleCanAutoOpen
  // or OpenSaleOffer.
  std::vector<int> SaleBundleIds() override {
    Warn(__func__);
    return {};
  }
  bool SaleBundleCanAutoOpen(int) override { return No(__func__); }
  void OpenSaleOffer(int) override { Warn(__func__); }
  void SaveSaleBagLastPopTime() override { Warn(__func__); }
  bool TryPopPromotion() override { return No(__func__); }
  void RequestPromotionConfig() override { Warn(__func__); }
  bool ShouldPopFBLoginFirst() override { return No(__func__); }
  void PopFBLoginFirst() override { Warn(__func__); }
  bool ShouldPopUpFBLikeUs() override { return No(__func__); }
  void OpenFBLike() override { Warn(__func__); }
  bool ClaimAchievementRewards() override { return No(__func__); }
  bool OpenSeeAdsBox() override { return No(__func__); }
  bool MainSceneAdButtonMayShow() override { return No(__func__); }
  void OpenTVReward() override { Warn(__func__); }

 private:
  // Names the member, so the log says which feature has not joined the lobby.
  static void Warn(const char* member) {
    // Callers pass their own __func__, because inside this helper it would read "Warn".
    // PiggyBankIsFull, for example, is reported as "LobbyFeatureChecks::SetFeatures
    // (PiggyBankIsFull)", which keeps the members apart in the log.
    engine::WarnSeamUnfilled(std::string("LobbyFeatureChecks::SetFeatures (") + member + ")",
                             "its lobby check finds nothing to show");
  }
  static bool No(const char* member) {
    Warn(member);
    return false;
  }
};

NoFeatures gNoFeatures;
// Not owned, so an installed object has to outlive its installation. Null selects gNoFeatures.
ILobbyFeatures* gFeatures = nullptr;

// The map is built on first use, so a Register call made while another file's statics are
// initialized still finds it ready. std::less<> lets find take a string_view without building a
// std::string first.
std::map<std::string, LobbyFeatureChecks::Check, std::less<>>& Delegates() {
  static std::map<std::string, LobbyFeatureChecks::Check, std::less<>> checks;
  return checks;
}

}  // namespace

ILobbyFeatures& LobbyFeatureChecks::Features() { return gFeatures ? *gFeatures : gNoFeatures; }
// Replaces the whole object and does not chain. To keep the earlier answers, a
// ForwardingLobbyFeatures has to be built over the current Features() before it is installed here;
// passing null bypasses all such layers at once.
void LobbyFeatureChecks::SetFeatures(ILobbyFeatures* features) { gFeatures = features; }

// A second registration under the same name replaces the first. The name is not compared with
// DelegatingNames(), so a misspelled one is stored but not found by a Run that uses the listed
// spelling.
void LobbyFeatureChecks::Register(std::string name, Check check) { Delegates()[std::move(name)] = std::move(check); }

void LobbyFeatureChecks::Unregister(std::string_view name) {
  // Erases through the iterator because std::map's erase by key does not accept a string_view
  // before C++23. An unknown name changes nothing.
  if (auto it = Delegates().find(name); it != Delegates().end()) Delegates().erase(it);
}

bool LobbyFeatureChecks::Run(std::string_view name) {
  auto& checks = Delegates();
  // An empty function counts as unregistered, since calling it would throw std::bad_function_call.
  // A registered check that returns false is passed on without a warning.
  if (auto it = checks.find(name); it != checks.end() && it->second) return it->second();
  engine::WarnSeamUnfilled("LobbyFeatureChecks::Register(" + std::string(name) + ")", "the check shows nothing");
  return false;
}

const std::vector<std::string>& LobbyFeatureChecks::DelegatingNames() {
  // Built once, so the returned reference stays valid between calls. Lookup is by exact,
  // case-sensitive spelling, so renaming an entry means changing its Register and Run callers too.
  static const std::vector<std::string> names{
      "CheckDailyTaskReward",
      "CheckLegendPiggyBank",
      "CheckPushBundle",
      "CheckThanksgivingLeavesRecycle",
      "CheckEaster2020",
      "CheckEaster2020Notice",
      "CheckHalloween2020",
      "CheckHalloween2020Notice",
      "CheckChristmas2020",
      "CheckXmasButtonGuide",
      "CheckXmasNotice",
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
