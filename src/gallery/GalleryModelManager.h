#pragma once
// The player's card collection: which cards are owned (and still new), the
// counts per star, the fragments a duplicate turns into and that buy a missing
// card, the guide card packs, the pack counter of the multi-pack guarantee and
// the album stage rewards. Every grant of a card goes through SaveCard. The
// state lives in the save record `StorageCook.Gallery`; `Init` rebuilds
// everything derived from it on every loading run and after the server
// replaced the save. Main thread only.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/CardConfig.h"
#include "config/gallery/GalleryConfigRecords.h"
#include "config/gallery/GalleryMapping.h"
#include "config/gallery/GalleryTypes.h"
#include "engine/Singleton.h"

namespace CorvaneKit::Storage {
class StorageGallery;
}

namespace Corvane {

}  // namespace Corvane
namespace CorvaneKit::Asset {
class DownloadingListener;
}  // namespace CorvaneKit::Asset
namespace Corvane {

// How a card is obtained.
enum class GalleryCardObtainPosition : int { Debris = 0, Achievement = 1, LotteryFree = 2, Lottery = 3, Spin = 4 };

// One drawn card.
struct GalleryLotteryModel {
  std::shared_ptr<Config::CardConfig> CardConfig;
  bool HaveBeenOwned = false;
  int Debris = 0;  // what SaveCard returned: 0 for a new card, else the fragments given
};

// The state of one album stage.
struct GalleryRewardModel {
  enum class RewardState : int { CannotClaim = 0, CanClaim = 1, Claimed = 2 };
};

// The owned cards' configs, indexed by album.
class GalleryCardModel {
 public:
  void Init();
  void OnAddCard4Restaurant(int cardId);
  std::optional<std::vector<std::shared_ptr<Config::CardConfig>>> GetCardConfigs(
      Config::Gallery::GalleryType galleryType, int mapRoom, Config::Gallery::GalleryCardType kind) const;
  std::vector<std::shared_ptr<Config::CardConfig>> GetPuzzleConfigList(int galleryPuzzleType) const;

 private:
  Config::GalleryMapping<Config::CardConfig> _cardConfigMapping;
};

class GalleryModelManager : public Manager<GalleryModelManager> {
 public:
  using GalleryType = Config::Gallery::GalleryType;
  using GalleryCardType = Config::Gallery::GalleryCardType;
  using CardPtr = std::shared_ptr<Config::CardConfig>;
  using OnCloseCallback = std::function<void()>;

  // ---- cards (saved) ----
  void Init();
  bool IsMyCard(int cardId) const;
  int GetMyCardsCount(int star) const;  // stars 1 to 5; 0 otherwise
  // -1 for an unknown card, 0 for a new card, else the fragments a duplicate gave.
  int SaveCard(int cardId, GalleryCardObtainPosition p, const Config::CardBagConfig* cardBagConfig, bool disEvent);
  void AddDebrisRedeemCard(const Config::CardConfig& config, bool disEvent);
  // False (taking nothing) when the balance is short.
  bool CostDebrisRedeemCard(const Config::CardConfig& config);
  bool IsCanExchangeCard(const Config::CardConfig& config) const;
  // Buys a missing card with fragments: refused (false) when it cannot be bought now.
  bool ExchangeCardByDebris(int cardId);
  bool IsHaveCanExchangedCardInMapRoom(int mapRoom, GalleryType gType, GalleryCardType gCardType) const;
  bool IsHaveCanExchangeInPuzzle(int galleryPuzzleType) const;
  int GetRemindExchangedGalleryRewardConfigId(GalleryType galleryType) const;
  bool ShouldShowNewFlag(int cardId) const;
  void SaveHasShownNewFlag(int cardId);
  bool HasAnyNewCard() const;
  bool HasAnyNewCard(GalleryType galleryType) const;
  bool HasAnyNewCardInWorld(GalleryType galleryType, int worldId, GalleryCardType cardType) const;
  bool HasNewCardInGeneralAchievement() const;
  // Any event-album card still new.
  bool HasAnyNewActivityCard() const;
  int CurrentCards(GalleryType galleryType, int mapRoom, GalleryCardType galleryCardType) const;
  int CurrentPuzzleCards(int galleryPuzzleType) const;
  bool IsPuzzleCompletedAnimationPlayed(int galleryPuzzleType) const;
  void SavePuzzleCompletedAnimation(int galleryPuzzleType);
  bool ShouldShowIcon() const;
  void SendGameEventAlbumCardShop() const;

  int biGalleryType = -1;
  int biGalleryPuzzleType = -1;
  int biGalleryMapRoom = -1;
  // The analytics item-change reason of each way of obtaining a card
  // (`BiEventRM9::ItemChangeReason` values: redeem 24, achievement 26, free
  // pack 27, bought pack 25, spin 25).
  const std::map<GalleryCardObtainPosition, int> _biDictionary{{GalleryCardObtainPosition::Debris, 24},
                                                               {GalleryCardObtainPosition::Achievement, 26},
                                                               {GalleryCardObtainPosition::LotteryFree, 27},
                                                               {GalleryCardObtainPosition::Lottery, 25},
                                                               {GalleryCardObtainPosition::Spin, 25}};

  // ---- card packs ----
  std::vector<GalleryLotteryModel> CreateGalleryLotteryModels(const std::vector<CardPtr>& ans,
                                                              GalleryCardObtainPosition p,
                                                              const Config::CardBagConfig* cfg);
  // The next guide pack's cards (recorded); none when no guide pack is left.
  std::optional<std::vector<GalleryLotteryModel>> CreateGuideGalleryLotteryModels();
  std::shared_ptr<Config::CardBagConfig> GetGuideCardBagConfig() const;
  std::shared_ptr<Config::CardBagConfig> GetCardBagConfig() const { return GetGuideCardBagConfig(); }
  std::vector<std::shared_ptr<Config::CardBagConfig>> GetGuideCardBagConfigList() const;
  void SaveGuideLotteryPackage(int packageId);
  bool IsCardBagFreeEnd() const;
  int NewbieLotteryCount() const;
  int LotteryCount() const;
  void SetLotteryCount(int value);

  // ---- stage rewards ----
  int GetRewardState(int rewardId) const;
  int GetRewardStageNum(const Config::RewardConfig& rewardConfig) const;
  bool HasAvailableReward(const Config::RewardConfig& cfg, int currentCardsCount) const;
  bool IsHaveCanClaimReward(GalleryType galleryType, int mapRoom, GalleryCardType galleryCardType) const;
  bool HasAnyAvailablePuzzleReward() const;
  GalleryRewardModel::RewardState GetRewardStateWithStage(const Config::RewardConfig& config, int state,
                                                          int collectCount) const;
  // Pays the first reachable stage of any album and shows it; true only when
  // it was paid (an open award or card window holds the payment back).
  bool CheckCanAcceptReward();
  // False when nothing was paid (a blocking window is open, or no such stage).
  bool AcceptReward(const std::shared_ptr<Config::RewardConfig>& config, int stage, OnCloseCallback onClose);
  // The windows that hold a payment back while open.
  static const std::vector<std::string>& RewardBlockingWindows();

  // ---- downloads ----
  using FileDict = std::map<std::string, std::string>;
  // Fetches the missing files of the mini-game bundle keys; progress and the
  // result go to `listener`, which must outlive the download.
  void DownloadRes(std::shared_ptr<CorvaneKit::Asset::DownloadingListener> listener, const std::vector<std::string>& resFiles, const std::string& taskKey);
  static void MergeRes(const std::string& key, FileDict& needDownloadFiles);
  void PreloadGalleryGameCommonAtlas();

 private:
  CorvaneKit::Storage::StorageGallery* Save() const;
  void CountStar(int star);

  GalleryCardModel _galleryCardModel;
  std::array<int, 5> _myCardsCount{};
};

}  // namespace Corvane
