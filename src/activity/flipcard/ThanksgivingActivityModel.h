#pragma once
// The flip-card event: one model behind every flip-card event type (18-21,
// 27, 28, 31-33, 37; the entry handed over last wins). Event customers pay
// tokens ("leaves") in levels; tokens buy album cards and flips of a board of
// four covered cards hiding two prizes; owning cards passes stages, and
// claiming the last stage ends the event for the player. The type's name
// picks the album (the first album of that key) and keys the event
// customers; the sub type picks the window folder "Thanksgiving" + sub type.
//
// Outside input is checked: a sub type outside [A-Za-z0-9_]* refuses the
// entry (logged, the model unchanged). The gem price of tokens is computed
// from the rate's decimal text, so 0.3 x 50 is 15. Every token change raises
// "REFRESH_TOKEN_BUNDLE" (delivered after the change), so every counter
// follows. A card prize when every card is owned grants nothing.
//
// The windows it opens are reached through FlipCardWindows (filled by the
// windows; unset: nothing opens, one warning). Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "activity/ActivityEntityBaseModel.h"
#include "activity/ActivityModelInterface.h"
#include "activity/flipcard/ThanksgivingActivityConfigManager.h"
#include "analytics/RMBI.h"

namespace CorvaneKit::Storage {
class StorageCookThanksGivingActivity;
}
namespace Corvane::Config {
class GalleryActivityConfig;
class RewardsConfig;
}  // namespace Corvane::Config

namespace Corvane {

class GalleryActivityModel;

// The windows the model opens; each unset member logs one warning when used.
struct FlipCardWindows {
  std::function<void(bool hidePlayButton)> openNotice;
  std::function<bool()> isMainOpen;
  std::function<void()> openMain;
  // The card purchase window on a card (`buy`: offered for tokens, else shown as won).
  std::function<void(int cardId, bool buy)> openPuzzleBuy;
  // The flip-card get-reward dialog: reward id -> amount, in order.
  std::function<void(const std::vector<std::pair<int, int>>& rewards)> openFlipReward;
  // The common get-reward window with one reward.
  std::function<void(int rewardId, int amount)> openCommonReward;
  // Not enough tokens / gems for a flip: the confirm windows with their ways out.
  std::function<void()> openOutOfTokens;
  std::function<void()> openOutOfDiamonds;
  // The gem store on its purchase page (a gem-priced flip charged by BuyRandomCard, gems short).
  std::function<void()> openGemStore;
  // Closes every stacked window (the last stage's card window follows).
  std::function<void()> closeAllWindows;
  static FlipCardWindows& Instance();
};

class ThanksgivingActivityModel : public ActivityEntityBaseModel<ThanksgivingActivityModel>,
                                  public ActivityModelInterface {
 public:
  static constexpr int kTokenRewardId = 4001;
  static constexpr const char* kFolder = "Thanksgiving";
  // The event types this model serves.
  static const std::vector<EActivityType>& Types();

  void InitFromServerData(const std::string& activityId, const std::string& activityType, uint64_t startTime,
                          uint64_t endTime, uint64_t rewardEndTime, bool manualEnd, const std::string& configJson,
                          const std::string& activitySubType) override;
  bool IsActivityOpened() override;
  bool IsActivityInReward() override;
  bool IsActivityAvailable();
  bool AllStagesClaimed();

  // ---- ActivityModelInterface ----
  bool IsGalleryUnlocked() override;
  void Prepare2PlayLevel(LevelCollection& lc, bool isActivityOpened) override;
  void SaveResult(LevelCollection& lc) override;

  ThanksgivingActivityConfigManager& Config() const { return ThanksgivingActivityConfigManager::instance(); }
  std::shared_ptr<ActivityConfig> EventConfig() const { return Config().GetActivityConfig(); }
  // The name of the current type ("OPS_EVENT_TYPE_THANKS_GIVING", ...).
  std::string TypeName() const;

  // ---- save record and tokens ----
  // The record of ActivityId, created with FreeLeaf tokens; null before a save is loaded.
  std::shared_ptr<CorvaneKit::Storage::StorageCookThanksGivingActivity> GetStorage();
  int LeavesNumber();
  void ChangeLeaves(int score, const RMBI::ItemChangeReasonArgs& args, bool disEvent);
  // Gems for `leaves` tokens: the exchange rate times leaves, rounded up.
  int GetDiamond(int leaves) const;
  std::shared_ptr<Config::RewardsConfig> GetTokenRewardConfig() const;

  // ---- album ----
  std::shared_ptr<GalleryActivityModel> GetGalleryActivityModel() const;
  int MyCardsCount() const;
  int CardsTotalCount() const;

  // ---- stages and purchase ----
  bool IsStageClaimed(int stageId);
  bool CanStageBeClaimed(int stageId);
  bool ClaimStage(int stageId);
  void AfterClaimStage(int stageId);
  std::shared_ptr<ActivityCardConfig> GetCardCanBuy();
  std::shared_ptr<ActivityStage> StageOf(int stageId) const;
  // The first stage, in table order, that can be claimed; null when none.
  std::shared_ptr<ActivityStage> FirstClaimableStage();
  // Buys the card for its price in tokens; false when it is not for sale,
  // owned, or the balance is short.
  bool BuyCard(int cardId);
  // Buys the card with every token held (at most the price) plus the gems
  // of the shortfall; nothing is spent when the gems are short or their
  // spend fails.
  enum class LackBuy { Bought, NoGems, NotForSale };
  LackBuy BuyCardWithDiamonds(int cardId);
  std::shared_ptr<ActivityCardConfig> CardRow(int cardId) const;

  // ---- flip board ----
  void ShuffleCardResults();
  std::vector<std::shared_ptr<ActivityPrizePool>> GeneralRandomCardResults();
  std::shared_ptr<ActivityPrizePool> RandomSelectRewardFromPool(int poolType);
  void SendRefreshCardsEvent();
  std::shared_ptr<ActivityConsume> GetConsumeNextOpenCard();
  bool TryCostConsumeByOpenCard(const std::shared_ptr<ActivityConsume>& consumeConfig);
  std::map<int, int> BuyRandomCard(int index, bool cost);
  bool IsCanGetRewardNextFlip();
  bool IsFlippedAllRewards();
  bool IsAllRandomCardsBought();
  bool CanFlipCard();
  std::vector<int> GetRandomCardResults();
  std::map<int, int> GetRewardsPool() const;
  // The pool's distinct reward ids in the order they first appear.
  std::vector<int> RewardsPoolKinds() const;
  void RefreshForGuide();

  // ---- lobby and texts ----
  std::string GetResFolder() const { return std::string(kFolder) + SubActivityType; }
  void OpenMainUi(const std::string& args);
  bool CheckActivityNoticePop();
  bool CheckRecycleReward() { return false; }
  static std::string ReplaceGalleryActivityString(const std::string& str, const std::string& locale);

  std::vector<std::string> AvatarNames;
  std::shared_ptr<const Config::GalleryActivityConfig> GalleryActivityConfig;

  // The device clock of the notice (ms since 1970); tests pin it.
  static void SetDeviceClock(std::function<int64_t()> clock);

 private:
  std::shared_ptr<ActivityPrizePool> PrizeRow(int id) const;
  std::shared_ptr<ActivityConsume> ConsumeRow(int id) const;
  void SendFlip(const std::optional<int>& prizeRewardId, int priceRewardId, int price) const;
  bool PayBack(const ActivityConsume& price, int priceKind, int prizeRewardId);

  bool _poped = false;
};

}  // namespace Corvane
