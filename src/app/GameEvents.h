/*
 * Defines small data classes that carry news from the code raising an event to the listeners
 * registered for its name. Each class hands its name to BaseEvent and stores its constructor
 * arguments unchecked in public fields, so whoever raises the event answers for valid values. Many
 * classes share the same fields and differ in nothing but the name, which makes the name the sole
 * guide to the class a listener may cast to. Classes without fields are bare signals, and their
 * listeners must fetch the current state themselves. Strings, maps and lists are held by the
 * event, while the customer and map configuration pointers refer to objects owned elsewhere.
 */
#pragma once
// The typed events of the game event bus that the core defines. Each sets its
// fixed name as `type` and carries its payload in public fields; listeners
// register under the name and read the class that the name promises.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/BaseEvent.h"
#include "app/scenes/EActivityType.h"
#include "engine/Math.h"
#include "engine/Object.h"

// Payload types owned by other subsystems; they complete these declarations.
enum class GGEventTypeEnum : int32_t;  // tutorial triggers; 0 is None
namespace Corvane {
// Forward declarations suffice because the events hold just a pointer or a Ref to these classes;
// code that uses their members must include the full definitions.
class Customer;             // a customer of the running level
class LevelCellController;  // a level cell of the restaurant window
namespace Config::Gallery {
// The fixed underlying type lets an event store the enum by value without its enumerators. The
// full definition must use int32_t as well, or the two declarations conflict.
enum class GalleryDebrisType : int32_t;  // Blue 1, Red 2, Yellow 3, ThanksgivingMaple 1024, XmasSnow 1025, XmasBell 1026
}  // namespace Config::Gallery
namespace Config {
class WorldMapConfig;  // a restaurant (map) configuration record
}  // namespace Config
}  // namespace Corvane

enum class ECurrencyType : int32_t { DIAMOND = 0, WORLD1_COIN = 1, WORLD2_COIN = 2 };

// Events whose number display may animate: a counter animates to the new value
// over NumberAnimationDuration seconds when it is above 0.
class NumberAnimationEvent : public BaseEvent {
 public:
  // Takes the name from the derived class, so one base can serve events with different names.
  explicit NumberAnimationEvent(std::string name) : BaseEvent(std::move(name)) {}
  // The raiser assigns this after construction, as no constructor here takes a duration; left at
  // 0, the display changes at once.
  float NumberAnimationDuration = 0;
};

// ---- currencies, energy and items ----

class CoinChangedEvent : public BaseEvent {
 public:
  // Neither flag has a default, so every raiser must decide both. The arguments are two ints
  // followed by two bools, and the compiler does not notice when neighbours of the same type are
  // swapped.
  CoinChangedEvent(int currentNumber, int changedNumber, bool disEvent, bool dataRealChanged)
      : BaseEvent("COIN_CHANGED"), CurrentNumber(currentNumber), ChangedNumber(changedNumber), DisEvent(disEvent),
        DataRealChanged(dataRealChanged) {}
  int CurrentNumber;
  int ChangedNumber;
  bool DisEvent;
  bool DataRealChanged;
};

class DiamondChangeEvent : public NumberAnimationEvent {
 public:
  // Leaves NumberAnimationDuration at 0; a raiser that wants the counter to run sets it before
  // sending the event.
  DiamondChangeEvent(int currentNumber, int changedNumber)
      : NumberAnimationEvent("DIAMOND_CHANGED"), CurrentNumber(currentNumber), ChangedNumber(changedNumber) {}
  int CurrentNumber;
  int ChangedNumber;
};

class EnergyChangedEvent : public BaseEvent {
 public:
  // The flag comes first here, before the numbers. Since bool and int convert into each other, a
  // misplaced argument still compiles.
  EnergyChangedEvent(bool isEnergyUnlimited, int currentNumber, int changedNumber)
      : BaseEvent("ENERGY_CHANGED"), IsEnergyUnlimited(isEnergyUnlimited), CurrentNumber(currentNumber),
        ChangedNumber(changedNumber) {}
  bool IsEnergyUnlimited;
  int CurrentNumber;
  int ChangedNumber;
};

class EndlessActivityEnergyChangedEvent : public BaseEvent {
 public:
  // Has its own name, so a listener for ENERGY_CHANGED does not hear of this energy and must
  // register here as well.
  EndlessActivityEnergyChangedEvent(int currentNumber, int changedNumber)
      : BaseEvent("ENDLESS_ACTIVITY_ENERGY_CHANGED"), CurrentNumber(currentNumber), ChangedNumber(changedNumber) {}
  int CurrentNumber;
  int ChangedNumber;
};

class NoDieChallengeEnergyChangedEvent : public BaseEvent {
 public:
  // Same fields as the endless activity's event but an unrelated class, so a handler shared by
  // both has to look at `type` before it casts.
  NoDieChallengeEnergyChangedEvent(int currentNumber, int changedNumber)
      : BaseEvent("NO_DIE_CHALLENGE_ENERGY_CHANGED"), CurrentNumber(currentNumber), ChangedNumber(changedNumber) {}
  int CurrentNumber;
  int ChangedNumber;
};

class DebrisChangeEvent : public BaseEvent {
 public:
  DebrisChangeEvent(Corvane::Config::Gallery::GalleryDebrisType t, int curNum, int changedNum)
      : BaseEvent("DEBRIS_CHANGED"), GalleryDebrisType(t), CurrentNumber(curNum), ChangedNumber(changedNum) {}
  // The field has the same name as its type, so the type is written with its full namespace;
  // inside this class the short name means the field.
  Corvane::Config::Gallery::GalleryDebrisType GalleryDebrisType;
  int CurrentNumber;
  int ChangedNumber;
};

class AddKeyEvent : public BaseEvent {
 public:
  // Carries a single number and no resulting total, unlike the changed events above; a listener
  // that shows a total has to read it elsewhere.
  explicit AddKeyEvent(int keyNum) : BaseEvent("ADD_KEY"), KeyNum(keyNum) {}
  int KeyNum;
};

class AddLotteryCountEvent : public BaseEvent {
 public:
  explicit AddLotteryCountEvent(int addNum) : BaseEvent("ADD_LOTTERY"), AddNum(addNum) {}
  int AddNum;
};

class UseItemEvent : public BaseEvent {
 public:
  // In the initializer the outer itemType is the field and the inner one the parameter. It is a
  // plain int, so an enum class value must be cast by the raiser.
  explicit UseItemEvent(int itemType) : BaseEvent("USE_ITEM"), itemType(itemType) {}
  int itemType;
};

class UnlimitedBoostChanged : public BaseEvent {
 public:
  // Does not say which boost changed or how, so a listener has to refresh whatever it shows about
  // them.
  UnlimitedBoostChanged() : BaseEvent("UNLIMITED_BOOST_CHANGED") {}
};

class UpGradeCookerEvent : public BaseEvent {
 public:
  // The cost counts in the currency given beside it, so the two fields must be read together: 50
  // with DIAMOND is not 50 with WORLD1_COIN.
  UpGradeCookerEvent(ECurrencyType currencyType, int costCurrency)
      : BaseEvent("UPGRADECOOKER"), CurrencyType(currencyType), CostCurrency(costCurrency) {}
  ECurrencyType CurrencyType;
  int CostCurrency;
};

class UpGradeFoodEvent : public BaseEvent {
 public:
  // Mirrors UpGradeCookerEvent field for field; the event name alone tells food from cooker.
  UpGradeFoodEvent(ECurrencyType currencyType, int costCurrency)
      : BaseEvent("UPGRADEFOOD"), CurrencyType(currencyType), CostCurrency(costCurrency) {}
  ECurrencyType CurrencyType;
  int CostCurrency;
};

// ---- level results and the level tutorial ----

class LevelResultEvent : public BaseEvent {
 public:
  explicit LevelResultEvent(bool isSuccess) : BaseEvent("LEVEL_RESULT"), IsSuccess(isSuccess) {}
  bool IsSuccess;
};

class PassCheckPointEvent : public BaseEvent {
 public:
  // The level id comes first and the star value second; both are ints, so swapping them goes
  // unnoticed.
  PassCheckPointEvent(int levelId, int checkPointPassStar)
      : BaseEvent("PASS_CHECKPOINT"), LevelID(levelId), CheckPointPassStar(checkPointPassStar) {}
  int LevelID;
  int CheckPointPassStar;
};

class ServeCustomerEvent : public BaseEvent {
 public:
  // The count travels together with the success flag, so a listener that wants successful results
  // alone must test IsSucessful itself. The same holds for the events below that carry this flag.
  ServeCustomerEvent(int customerCount, bool isSucessful)
      : BaseEvent("SERVE_CUSTOMER"), CustomerCount(customerCount), IsSucessful(isSucessful) {}
  int CustomerCount;
  bool IsSucessful;
};

class DishSentEvent : public BaseEvent {
 public:
  // The map is taken by value and moved in: a caller that is done with its map can pass it with
  // std::move and avoid a copy, and later changes to the caller's map do not reach the event.
  DishSentEvent(std::map<std::string, int> foodCountMap, bool isSucessful)
      : BaseEvent("DISH_SENT"), FoodCountMap(std::move(foodCountMap)), IsSucessful(isSucessful) {}
  std::map<std::string, int> FoodCountMap;  // food name -> dishes sent
  bool IsSucessful;
};

class GetComboEvent : public BaseEvent {
 public:
  // Like the food counts, the event holds its own map, here with int keys, which iterate in
  // ascending order.
  GetComboEvent(std::map<int, int> comboCountMap, bool isSucessful)
      : BaseEvent("GET_COMBO"), ComboCountMap(std::move(comboCountMap)), IsSucessful(isSucessful) {}
  std::map<int, int> ComboCountMap;
  bool IsSucessful;
};

class LikeReceivedEvent : public BaseEvent {
 public:
  LikeReceivedEvent(int likeCount, bool isSucessful)
      : BaseEvent("LIKE_RECEIVED"), LikeCount(likeCount), IsSucessful(isSucessful) {}
  int LikeCount;
  bool IsSucessful;
};

class AddComboCoinEvent : public BaseEvent {
 public:
  AddComboCoinEvent(int coinValue, bool isSucessful)
      : BaseEvent("ADD_COMBOCOIN"), CoinValue(coinValue), IsSucessful(isSucessful) {}
  int CoinValue;
  bool IsSucessful;
};

class AddTipCoinEvent : public BaseEvent {
 public:
  // Same layout as AddComboCoinEvent without being related to it; the two sorts of coin stay apart
  // through their names, ADD_COMBOCOIN and ADD_TIPCOIN.
  AddTipCoinEvent(int coinValue, bool isSucessful)
      : BaseEvent("ADD_TIPCOIN"), CoinValue(coinValue), IsSucessful(isSucessful) {}
  int CoinValue;
  bool IsSucessful;
};

// A tutorial trigger; the raiser fills the extra fields its trigger concerns.
class GuideGameEvent : public BaseEvent {
 public:
  // Sets just the trigger and its parameter. The other fields keep their defaults until the raiser
  // assigns them, so a listener should read only those that belong to its trigger.
  GuideGameEvent(GGEventTypeEnum guideEventType, int paramId)
      : BaseEvent("GUIDE_GAME_EVENT"), GuideEventType(guideEventType), ParamId(paramId) {}
  GGEventTypeEnum GuideEventType;
  int ParamId;
  // A 0 here and in the three ids below is also what an unset field holds.
  int DropFoodId = 0;
  int DropAreaId = 0;
  int BurnFoodId = 0;
  int BurnAreaId = 0;
  // Null unless the raiser sets it, so test it before use, and do not keep the pointer after
  // handling the event, as it does not extend the customer's life.
  Corvane::Customer* LeaveCustomer = nullptr;  // not owned; the level keeps its customers
  // Empty by default, and calling an empty std::function throws std::bad_function_call, so a
  // listener must test it first.
  std::function<void()> EndAction;
};

// ---- world map, restaurants and windows ----

class LevelStarsEvent : public BaseEvent {
 public:
  explicit LevelStarsEvent(Corvane::Config::WorldMapConfig* worldMapConfig)
      : BaseEvent("LEVEL_STARS"), worldMapConfig(worldMapConfig) {}
  Corvane::Config::WorldMapConfig* worldMapConfig;  // not owned; a row of the configuration tables
};

class OpenLevelUIEvent : public BaseEvent {
 public:
  // The enum is nested and scoped: outside the class a value is written
  // OpenLevelUIEvent::Tab::Food, and it does not convert to int without a cast.
  enum class Tab : int32_t { Level = 0, Food = 1, Cooker = 2, Upgrade = 3 };
  OpenLevelUIEvent(Tab tab, int cellConfigId) : BaseEvent("OPEN_LEVEL_UI"), tab(tab), cellConfigId(cellConfigId) {}
  Tab tab;
  int cellConfigId;
};

class TouchLevelCellEvent : public BaseEvent {
 public:
  explicit TouchLevelCellEvent(engine::Ref<Corvane::LevelCellController> cell)
      : BaseEvent("TOUCH_LEVEL_CELL"), LevelCellController(std::move(cell)) {}
  // Test the reference at each use and not just on arrival, since the cell may be destroyed in
  // between. The field shares its class's name, hence the namespace before the type.
  engine::Ref<Corvane::LevelCellController> LevelCellController;  // reads null once the cell is destroyed
};

class UnlockNewRestaurantEvent : public BaseEvent {
 public:
  // The name is longer than the class name suggests, and listeners must register under the full
  // string.
  explicit UnlockNewRestaurantEvent(int mapId) : BaseEvent("UNLOCK_NEW_RESTAURANT_AFTER_WINDOW_CLOSED"), mapId(mapId) {}
  int mapId;
};

class UnlockNewRoundEvent : public BaseEvent {
 public:
  explicit UnlockNewRoundEvent(int levelId) : BaseEvent("UNLOCK_NEW_ROUND"), levelId(levelId) {}
  int levelId;
};

class RefreshUpgradeShopEvent : public BaseEvent {
 public:
  explicit RefreshUpgradeShopEvent(int itemId) : BaseEvent("REFRESH_UPGRADE_SHOP"), ItemId(itemId) {}
  int ItemId;
};

class ScreenOrientationChangedEvent : public BaseEvent {
 public:
  // Does not carry the new orientation; a listener has to query it when the event arrives.
  ScreenOrientationChangedEvent() : BaseEvent("SCREEN_ORIENTATION_CHANGED") {}
};

// ---- seasonal events, tasks and bonuses ----

// Raised once per applied server event entry (new or changed), no payload.
class ActivityUpdateEvent : public BaseEvent {
 public:
  // A public constant, so a listener can register with ActivityUpdateEvent::kName and a
  // misspelling becomes a compile error.
  static constexpr const char* kName = "ACTIVITY_UPDATE";
  // Three applied entries raise three events in a row, so a handler should bear being run
  // repeatedly.
  ActivityUpdateEvent() : BaseEvent(kName) {}
};

class ActivityStageCompletedEvent : public BaseEvent {
 public:
  ActivityStageCompletedEvent(CorvaneKit::Storage::EActivityType activityType, int stageId)
      : BaseEvent("ACTIVITY_STAGE_COMPLETED"), ActivityType(activityType), StageID(stageId) {}
  CorvaneKit::Storage::EActivityType ActivityType;
  int StageID;
};

// The golden coupon was bought: the event windows that show it refresh.
class BuyGoldenCouponRefreshUIEvent : public BaseEvent {
 public:
  static constexpr const char* kName = "BUY_GOLDENCOUPON_REFRESH_ACTIVITY_UI";
  BuyGoldenCouponRefreshUIEvent() : BaseEvent(kName) {}
};

class GalleryRefreshMainUIEvent : public BaseEvent {
 public:
  // Both values are required here, whereas LevelPassBonusRefreshMainUIEvent has the same fields
  // but starts them at 0 and false.
  GalleryRefreshMainUIEvent(int activityCardId, bool specialValue)
      : BaseEvent("GALLERY_REFRESH_ACTIVITY_MAIN_UI"), ActivityCardID(activityCardId), SpecialValue(specialValue) {}
  int ActivityCardID;
  bool SpecialValue;
};

class LevelPassBonusRefreshMainUIEvent : public BaseEvent {
 public:
  // Takes no arguments; a raiser with a card id or flag to report assigns the fields before
  // sending.
  LevelPassBonusRefreshMainUIEvent() : BaseEvent("LEVELPASSBONUS_REFRESH_ACTIVITY_MAIN_UI") {}
  int ActivityCardID = 0;
  bool SpecialValue = false;
};

class CollectionRankActivityStateChangedEvent : public BaseEvent {
 public:
  CollectionRankActivityStateChangedEvent() : BaseEvent("COLLECTION_RANK_ACTIVITY_STATE_CHANGED") {}
};

class LeaderBoardPassLeagueEvent : public BaseEvent {
 public:
  explicit LeaderBoardPassLeagueEvent(int phaseId) : BaseEvent("LEADERBOARD_PASS_LEAGUE"), PhaseID(phaseId) {}
  int PhaseID;
};

class LeaderBoardTaskRewardChangeEvent : public BaseEvent {
 public:
  LeaderBoardTaskRewardChangeEvent() : BaseEvent("LEADERBOARD_TASK_REWARDSTATE_CHANGE") {}
};

class RefreshTokenBundleEvent : public BaseEvent {
 public:
  explicit RefreshTokenBundleEvent(int rewardId) : BaseEvent("REFRESH_TOKEN_BUNDLE"), RewardID(rewardId) {}
  int RewardID;
};

class FoodFestivalBuyEvent : public BaseEvent {
 public:
  // The registered name begins with FOOT, unlike the class name, and a listener must use the
  // string exactly as it stands.
  FoodFestivalBuyEvent() : BaseEvent("FOOT_FESTIVAL_BUY") {}
};

class DailyTaskProgressEvent : public BaseEvent {
 public:
  DailyTaskProgressEvent() : BaseEvent("DAILYTASK_PROGRESS") {}
};

class RefreshDailyTaskShowADEvent : public BaseEvent {
 public:
  explicit RefreshDailyTaskShowADEvent(int taskId) : BaseEvent("REFRESH_DAILYTASK_SHOWAD"), TaskID(taskId) {}
  int TaskID;
};

class LoginNewDayEvent : public BaseEvent {
 public:
  LoginNewDayEvent() : BaseEvent("LOGIN_NEWDAY") {}
};

class ClaimDailyBonusEvent : public BaseEvent {
 public:
  explicit ClaimDailyBonusEvent(int day) : BaseEvent("CLAIM_DAILY_BONUS"), Day(day) {}
  int Day;
};

// ---- store and sales ----

class RefreshBoostStoreEvent : public BaseEvent {
 public:
  RefreshBoostStoreEvent() : BaseEvent("REFRESH_BOOST_STORE") {}
};

class RefreshPurchaseStoreEvent : public BaseEvent {
 public:
  RefreshPurchaseStoreEvent() : BaseEvent("REFRESH_PURCHASE_STORE") {}
};

class SaleUpdateEvent : public BaseEvent {
 public:
  // SALE_UPDATE and STORE_SALE_UPDATE are separate names; a listener that cares about both
  // registers twice.
  SaleUpdateEvent() : BaseEvent("SALE_UPDATE") {}
};

class StoreSaleUpdateEvent : public BaseEvent {
 public:
  StoreSaleUpdateEvent() : BaseEvent("STORE_SALE_UPDATE") {}
};

// ---- friends and mail ----

class AskedforFriendGiftEvent : public BaseEvent {
 public:
  // Taken by value and moved: a list passed as a variable is copied once, one passed with
  // std::move is not copied.
  explicit AskedforFriendGiftEvent(std::vector<std::string> facebookIds)
      : BaseEvent("ASKEDFOR_FRIEND_GIFT"), FacebookIds(std::move(facebookIds)) {}
  std::vector<std::string> FacebookIds;  // the event's own copy
};

class SenttoFriendGiftEvent : public BaseEvent {
 public:
  explicit SenttoFriendGiftEvent(std::vector<std::string> facebookIds)
      : BaseEvent("SENTTO_FRIEND_GIFT"), FacebookIds(std::move(facebookIds)) {}
  std::vector<std::string> FacebookIds;  // the event's own copy
};

class ClaimedFriendGiftEvent : public BaseEvent {
 public:
  explicit ClaimedFriendGiftEvent(std::string giftId) : BaseEvent("CLAIMED_FRIEND_GIFT"), GiftId(std::move(giftId)) {}
  std::string GiftId;
};

class RepliedFriendGiftEvent : public BaseEvent {
 public:
  // Has the same GiftId field as ClaimedFriendGiftEvent; claiming and replying are told apart by
  // name alone.
  explicit RepliedFriendGiftEvent(std::string giftId) : BaseEvent("REPLIED_FRIEND_GIFT"), GiftId(std::move(giftId)) {}
  std::string GiftId;
};

class ClaimedSystemMailRewardEvent : public BaseEvent {
 public:
  explicit ClaimedSystemMailRewardEvent(std::string mailId)
      : BaseEvent("CLAIMED_SYSTEM_MAIL_REWARD"), MailId(std::move(mailId)) {}
  std::string MailId;
};

class RefreshSystemMailEvent : public BaseEvent {
 public:
  RefreshSystemMailEvent() : BaseEvent("REFRESH_SYSTEM_MAIL") {}
};

class RefreshFriendMailEvent : public BaseEvent {
 public:
  RefreshFriendMailEvent() : BaseEvent("REFRESH_FRIEND_MAIL") {}
};

class RefreshFacebookFriendsEvent : public BaseEvent {
 public:
  RefreshFacebookFriendsEvent() : BaseEvent("REFRESH_FACEBOOK_FRIENDS") {}
};

class RefreshMailboxVisible : public BaseEvent {
 public:
  // Carries no flag for shown or hidden, so the listener has to work out the visibility itself.
  RefreshMailboxVisible() : BaseEvent("REFRESH_MAILBOX_VISIBLE") {}
};

class PopAnnouncementEvent : public BaseEvent {
 public:
  explicit PopAnnouncementEvent(std::string mailId) : BaseEvent("POP_ANNOUNCEMENT"), MailId(std::move(mailId)) {}
  std::string MailId;
};

// ---- start-up, loading and badges ----

class PrivacyAcceptedEvent : public BaseEvent {
 public:
  PrivacyAcceptedEvent() : BaseEvent("PRIVACY_ACCEPTED") {}
};

class PrivacyRefusedEvent : public BaseEvent {
 public:
  // Acceptance and refusal are two events and not one with a flag, so code waiting for the answer
  // must register for both or it may wait forever.
  PrivacyRefusedEvent() : BaseEvent("PRIVACY_REFUSED") {}
};

class DownloadFinishEvent : public BaseEvent {
 public:
  DownloadFinishEvent() : BaseEvent("DOWNLOAD_FINISH") {}
};

class DownloadFileError : public BaseEvent {
 public:
  // Reports neither the file nor the cause.
  DownloadFileError() : BaseEvent("DOWNLOAD_ERROR") {}
};

class LoadingEvent : public BaseEvent {
 public:
  // `name` is part of the payload and separate from the event's own name, which stays
  // LOADING_PROGRESS whatever is passed here.
  LoadingEvent(std::string name, float progress, std::string msg)
      : BaseEvent("LOADING_PROGRESS"), name(std::move(name)), progress(progress), msg(std::move(msg)) {}
  std::string name;
  // Stored as given, without clamping; a progress bar has to limit it itself.
  float progress;
  std::string msg;
};

class SpeedUpLoadingAnimation : public BaseEvent {
 public:
  explicit SpeedUpLoadingAnimation(float animationTimeScale)
      : BaseEvent("SPEED_UP_LOADING_ANIMATION"), AnimationTimeScale(animationTimeScale) {}
  float AnimationTimeScale;
};

class RedPointEvent : public BaseEvent {
 public:
  RedPointEvent(int index, int value) : BaseEvent("REDPOINT"), Index(index), Value(value) {}
  int Index;
  int Value;
};

class GetStarPosEvent : public BaseEvent {
 public:
  // Works in the other direction from the rest: the listener supplies the data by calling starPos
  // with a position. It may be called once per listener or not at all, and whatever the callback
  // captures by reference must live until then.
  explicit GetStarPosEvent(std::function<void(engine::Vector3)> starPos)
      : BaseEvent("GET_STAR"), starPos(std::move(starPos)) {}
  std::function<void(engine::Vector3)> starPos;
};
