/*
 * Grants rewards to the models that own them, turns reward text and id/amount lists into
 * dictionaries, and fills reward icons and counts in the UI. A grant finds its table row, Route
 * picks the owner by the row's type, and a purchase is then reported with what Route returned.
 * Kinds without a model here go through hooks in one shared Owners, which must be set before such
 * a reward is granted. Mind the keys: RewardStringToData and OpenTipReward key by table position,
 * while the double-list functions keep the ids they are given.
 */
#include "economy/CommonUtilsRewards.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "analytics/BIManager.h"
#include "app/AtlasUtils.h"
#include "app/ExtensionsNumberStyles.h"
#include "config/CommonUtilsTime.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/LocalizedText.h"
#include "economy/currency/CoinModel.h"
#include "economy/currency/DiamondModel.h"
#include "economy/currency/EnergyModel.h"
#include "economy/store/PurchaseExtra.h"
#include "economy/store/StoreUIModel.h"
#include "economy/tips/TipRewardController.h"
#include "engine/Log.h"
#include "engine/Seam.h"
#include "engine/World.h"
#include "engine/ui/Graphic.h"

namespace CommonUtils {

namespace {

using Corvane::GetWay;
using Corvane::Config::RewardsConfig;
using Corvane::Config::RewardType;
using BiEventRM9 = RMBI::BiEventRM9;

// Hooks that other modules fill in. An empty function means "not set", and each use tests for that
// first, because calling an empty std::function throws.
struct Owners {
  std::function<void(int32_t, uint32_t, bool)> activityToken;
  std::function<void(uint32_t)> galleryDebris;
  std::function<bool(int32_t, RMBI::ItemChangeReasonArgs, GetWay)> rogueLikeEnergy;
  std::function<std::string()> halloweenAtlas;
  bool hooked = false;
};
Owners& O() {
  static Owners owners;
  if (!owners.hooked) {
    // Set before the hook is added. At a reset the hook itself calls O(): the flag is still true
    // then, so that call adds no second hook, and the assignment afterwards puts it back to false.
    owners.hooked = true;
    // A world reset (tests) forgets the owners; hooks run once, so the next use hooks again.
    engine::World::AddResetHook([] { O() = Owners{}; });
  }
  return owners;
}

// Null while there is no table. The callers treat that as an empty one: no row is found and
// nothing is granted.
const Corvane::Config::Rows<RewardsConfig>* Rewards() {
  const auto& table = Corvane::GameConfigManager::Instance()->RewardsConfigs;
  return table ? &*table : nullptr;
}

// A linear search in which the first row with the id wins and null entries are skipped. The shared
// pointer keeps the row alive for the caller.
std::shared_ptr<RewardsConfig> RowById(int32_t id) {
  if (const auto* rows = Rewards())
    for (const auto& row : *rows)
      if (row && row->Id() == id) return row;
  return nullptr;
}

// MailModel.ParseRewardId: the position of the first row of the id, -1 when none.
int32_t IndexOfId(int32_t id) {
  // Null entries are skipped but still counted, so the result is a valid index into the table.
  // With ids 5, null, 7 the id 7 gives 2.
  if (const auto* rows = Rewards())
    for (size_t i = 0; i < rows->size(); ++i)
      if ((*rows)[i] && (*rows)[i]->Id() == id) return static_cast<int32_t>(i);
  return -1;
}

// The owning models count in signed 32 bits.
int32_t Count32(uint32_t value) { return static_cast<int32_t>(std::min<uint32_t>(value, INT32_MAX)); }

// A coin row is named "<word>_<integer>".
bool IsCoinName(const std::string& name) {
  const auto first = name.find('_');
  if (first == std::string::npos) return false;
  // A second underscore ends the tested part: "coin_100_big" passes on "100", while "coin_big_100"
  // fails on "big".
  const auto second = name.find('_', first + 1);
  const std::string_view part = std::string_view(name).substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
  return app::numtext::ParseInteger<int32_t>(part, app::numtext::Integer).has_value();
}

// What a purchase report says was granted. The default values, amount 0 among them, are what Route
// returns when it grants nothing.
struct Routed {
  BiEventRM9::Item item = BiEventRM9::ITEM_DIAMOND;
  int64_t amount = 0;
};

// Grants through exactly one owner, or none, and returns the item and amount for the report. The
// amount is in milliseconds for the two time kinds and the plain value for the counted ones. Each
// case that cannot grant writes a log line or a warning before it returns the default.
Routed Route(const RewardsConfig& row, uint32_t value, const RMBI::ItemChangeReasonArgs& BI,
             Corvane::BIIAPExtra* iapPara, bool disEvent, GetWay boostWay) {
  // Time kinds: seconds granted as milliseconds, in 64 bits so that no amount wraps.
  const int64_t millis = static_cast<int64_t>(value) * 1000;
  Owners& owners = O();
  // The type is a plain number from the table, so it may match no case. The switch has no default;
  // such a number falls through to the error after it.
  switch (static_cast<RewardType>(row.Type())) {
    case RewardType::Gem:
      Corvane::DiamondModel::Instance()->AddDiamond(Count32(value), BI, boostWay, disEvent, nullptr);
      return {BiEventRM9::ITEM_DIAMOND, value};
    case RewardType::Coin:
      if (!IsCoinName(row.Name())) {
        engine::Debug::LogError("[rewards] coin reward " + std::to_string(row.Id()) + " is named \"" + row.Name() +
                                "\", not <word>_<number>; nothing granted");
        return {};
      }
      Corvane::CoinModel::Instance()->AddCoin(Count32(value), BI, disEvent);
      return {BiEventRM9::ITEM_COIN, value};
    case RewardType::Energy:
      Corvane::EnergyModel::Instance()->AddEnergy(Count32(value), BI, boostWay);
      return {BiEventRM9::ITEM_ENERGY, value};
    // The value is in seconds: 3600 is granted and reported as 3,600,000.
    case RewardType::InfinityEnergy:
      Corvane::EnergyModel::Instance()->SetEnergyUnlimitedTime(millis, BI);
      return {BiEventRM9::ITEM_ENERGY_INFINITE, millis};
    case RewardType::Boost:
      Corvane::StoreUIModel::Instance()->AddBoost(row.BoostId(), Count32(value), boostWay, BI, disEvent);
      // The report's item says only that it was a boost; data3 carries which one.
      if (iapPara) iapPara->data3 = std::to_string(row.BoostId());
      return {BiEventRM9::ITEM_BOOST, value};
    case RewardType::UnlimitedBoost:
      Corvane::StoreUIModel::Instance()->AddUnlimitedBoost(row.BoostId(), millis, BI, disEvent);
      if (iapPara) iapPara->data3 = std::to_string(row.BoostId());
      return {BiEventRM9::ITEM_BOOST_INFINITE, millis};
    case RewardType::ActivityToken:
      if (!owners.activityToken) {
        engine::WarnSeamUnfilled("CommonUtils::SetActivityTokenOwner", "event-token rewards are not granted");
        return {};
      }
      // The owner also gets the row's id, and the amount as unsigned, without the cap that Count32
      // puts on the other counts.
      owners.activityToken(row.Id(), value, disEvent);
      return {BiEventRM9::ITEM_EVENT_TOKEN, value};
    case RewardType::GalleryActivityDebris:
      if (!owners.galleryDebris) {
        engine::WarnSeamUnfilled("CommonUtils::SetGalleryDebrisOwner", "gallery-event card rewards are not granted");
        return {};
      }
      owners.galleryDebris(value);
      // The cards have been granted, yet the report carries amount 0. A zero there does not by
      // itself mean that nothing was given.
      return {BiEventRM9::ITEM_DIAMOND, 0};
    case RewardType::RogueLikeEnergy:
      if (!owners.rogueLikeEnergy) {
        engine::WarnSeamUnfilled("CommonUtils::SetRogueLikeEnergyOwner", "rogue-like energy rewards are not granted");
        return {};
      }
      // The owner gets GetWay::Paid here, not the caller's boostWay.
      owners.rogueLikeEnergy(Count32(value), BI, GetWay::Paid);
      return {BiEventRM9::ITEM_DIAMOND, 0};
  }
  engine::Debug::LogError("[rewards] reward " + std::to_string(row.Id()) + " has type " + std::to_string(row.Type()) +
                          ", which no model owns; nothing granted");
  return {};
}

}  // namespace

// Each setter replaces the hook set before. An empty function takes the hook away again, and a
// world reset clears all four, so they have to be set anew after one.
void SetActivityTokenOwner(std::function<void(int32_t, uint32_t, bool)> owner) { O().activityToken = std::move(owner); }
void SetGalleryDebrisOwner(std::function<void(uint32_t)> owner) { O().galleryDebris = std::move(owner); }
void SetRogueLikeEnergyOwner(std::function<bool(int32_t, RMBI::ItemChangeReasonArgs, GetWay)> owner) {
  O().rogueLikeEnergy = std::move(owner);
}
void SetHalloween2020AtlasSource(std::function<std::string()> source) { O().halloweenAtlas = std::move(source); }

void AddRewardById(int32_t rewardsConfigId, uint32_t value, RMBI::ItemChangeReasonArgs BI, Corvane::BIIAPExtra* iapPara,
                   bool disEvent, GetWay boostWay) {
  auto row = RowById(rewardsConfigId);
  // An id without a row ends here, before both the grant and the report.
  if (!row) return;
  // Only the boost cases write data3. Without the clear, a caller that passes the same iapPara for
  // several rewards would report the boost id of an earlier one with a later coin or gem.
  if (iapPara) iapPara->data3.clear();
  const Routed routed = Route(*row, value, BI, iapPara, disEvent, boostWay);
  if (!iapPara) return;
  // The payment happened whatever the row grants: a row that routes nowhere
  // (logged by Route) is still reported, with item 0 and amount 0.
  Corvane::StoreUIModel::SendIAPBI(BiEventRM9::MONETIZATION_EVENT_IAP_PURCHASE_SUCCESS, iapPara->placement,
                                   BiEventRM9::MONETIZATION_EVENT_REASON_IAP_NONE, routed.item, routed.amount,
                                   iapPara->productId, iapPara->transactionId, iapPara->data1, iapPara->data2,
                                   iapPara->data3);
}

void AddReward(int32_t rewardsConfigIndex, uint32_t value, RMBI::ItemChangeReasonArgs BI, Corvane::BIIAPExtra* iapPara,
               GetWay boostWay) {
  const auto* rows = Rewards();
  // Covers a missing table, a negative position such as the -1 of a failed search, and a position
  // past the end.
  if (!rows || rewardsConfigIndex < 0 || rewardsConfigIndex >= static_cast<int32_t>(rows->size())) return;
  const auto& row = (*rows)[static_cast<size_t>(rewardsConfigIndex)];
  if (!row) return;
  // Goes back through the id, so where two rows share an id it is the first of them that grants,
  // whichever position was given.
  AddRewardById(row->Id(), value, BI, iapPara, true, boostWay);
}

// With ';' and ':' as separators, "1:5;2:10:3" gives amount 5 at the position of id 1 and amount 3
// at that of id 2. The output is emptied at the start and filled only at the end, so false always
// leaves it empty and never half filled.
bool RewardStringToData(std::string_view rewardString, RewardDic& out, char splitChar1, char splitChar2) {
  out.clear();
  // Keeps empty pieces, and even an empty text gives one piece. That is why fields[0] can be read
  // below without a size test.
  auto split = [](std::string_view text, char by) {
    std::vector<std::string_view> pieces;
    size_t begin = 0;
    while (true) {
      const size_t at = text.find(by, begin);
      pieces.push_back(text.substr(begin, at == std::string_view::npos ? std::string_view::npos : at - begin));
      if (at == std::string_view::npos) return pieces;
      begin = at + 1;
    }
  };
  auto number = [](std::string_view field, int32_t& value) {
    const auto parsed = app::numtext::ParseInteger<int32_t>(field, app::numtext::Integer);
    if (parsed) value = *parsed;
    return parsed.has_value();
  };
  RewardDic result;
  for (std::string_view piece : split(rewardString, splitChar1)) {
    const auto fields = split(piece, splitChar2);
    int32_t id = 0;
    if (!number(fields[0], id)) {
      engine::Debug::LogError("[rewards] reward text \"" + std::string(rewardString) + "\" has a field that is not a number");
      return false;
    }
    const int32_t index = IndexOfId(id);
    // An id the table does not know is skipped before its amounts are read, so a bad amount behind
    // it does not fail the whole text.
    if (index == -1) continue;
    int32_t amount = 0, second = 0;
    if (fields.size() == 3) {
      if (!number(fields[1], amount) || !number(fields[2], second)) {
        engine::Debug::LogError("[rewards] reward text \"" + std::string(rewardString) + "\" has a field that is not a number");
        return false;
      }
      // With three fields the smaller of the two numbers counts: "7:10:3" gives 3.
      amount = std::min(amount, second);
    } else if (fields.size() == 2) {
      if (!number(fields[1], amount)) {
        engine::Debug::LogError("[rewards] reward text \"" + std::string(rewardString) + "\" has a field that is not a number");
        return false;
      }
    } else {
      // A piece with an id alone, or with more than three fields, is left out without failing the
      // text.
      continue;
    }
    // A repeated id overwrites: the last amount stays, and amounts are not added up.
    result[index] = amount;
  }
  out = std::move(result);
  return true;
}

RewardDic RewardDoubleListToDictionary(std::span<const int32_t> idList, std::span<const int32_t> valueList) {
  // The end position is inclusive, hence the -1. An empty list gives the range 0 to -1, for which
  // the loop does not run.
  return RewardDoubleListToDictionary(idList, valueList, 0, static_cast<int32_t>(idList.size()) - 1);
}

RewardDic RewardDoubleListToDictionary(std::span<const int32_t> idList, std::span<const int32_t> valueList,
                                       int32_t startIndex, int32_t endIndex) {
  RewardDic dic;
  // Cut to the shorter list, in signed 64 bits so that empty lists give -1 instead of wrapping.
  // With 4 ids, 3 amounts and the range 0 to 3, the last position is 2 and the warning below is
  // logged.
  const int64_t last = std::min<int64_t>(endIndex, static_cast<int64_t>(std::min(idList.size(), valueList.size())) - 1);
  if (static_cast<int64_t>(endIndex) >= static_cast<int64_t>(std::min(idList.size(), valueList.size())) &&
      endIndex >= startIndex)
    engine::Debug::LogWarning("[rewards] reward lists are shorter than the positions asked; the rest is left out");
  // A negative start begins at 0. The keys are the ids as given, and a repeated id keeps its last
  // amount.
  for (int64_t i = std::max<int64_t>(startIndex, 0); i <= last; ++i)
    dic[idList[static_cast<size_t>(i)]] = valueList[static_cast<size_t>(i)];
  return dic;
}

// Splits the list into the fewest lines that hold at most lineLength positions each, and spreads
// the positions evenly instead of leaving a short last line. For 7 ids and a length of 3 there are
// 3 lines, with base 2 and extra 1, so the sizes are 2, 2 and 3.
std::vector<RewardDic> RewardDoubleListToLineRewardDicList(std::span<const int32_t> idList,
                                                           std::span<const int32_t> valueList, int32_t lineLength) {
  std::vector<RewardDic> lines;
  const auto n = static_cast<int32_t>(std::min<size_t>(idList.size(), INT32_MAX));
  // Also keeps the division below from a zero or negative length.
  if (n == 0 || lineLength <= 0) return lines;
  const auto lineCount = static_cast<int32_t>(std::ceil(static_cast<float>(n) / static_cast<float>(lineLength)));
  if (lineCount <= 0) return lines;
  const int32_t base = n / lineCount;
  const int32_t extra = n % lineCount;
  int32_t position = 0;
  for (int32_t i = 0; i < lineCount; ++i) {
    // The `extra` longer lines come last: 8 ids at length 3 give 2, 3 and 3.
    const int32_t size = base + (i >= lineCount - extra ? 1 : 0);
    // The end is inclusive, so a line of `size` starting at `position` stops at position + size -
    // 1. An id repeated within a line shares one key, so the dictionary can hold fewer entries
    // than the line has positions.
    lines.push_back(RewardDoubleListToDictionary(idList, valueList, position, position + size - 1));
    position += size;
  }
  return lines;
}

void OpenTipReward(std::span<const int32_t> rewardIs, std::span<const int32_t> rewardNums, engine::Transform* t,
                   float scale) {
  // Ids and amounts are paired by position, so lists of different lengths open no window at all.
  if (rewardIs.size() != rewardNums.size()) {
    engine::Debug::LogError("奖励ID和数量不对应");
    return;
  }
  RewardDic rewards;
  for (size_t i = 0; i < rewardIs.size(); ++i) {
    // An id without a row is dropped, and the window still opens with whatever is left.
    const int32_t index = IndexOfId(rewardIs[i]);
    if (index != -1) rewards[index] = rewardNums[i];  // a repeated id keeps its last amount
  }
  // The window manager logs a window it cannot create.
  if (Corvane::TipRewardController* tip = Corvane::TipRewardController::Open()) tip->ShowTipMsg(rewards, t, scale);
}

// Fills the icon, the count or both; either node may be null. A negative rewardID shows the
// random-currency icon instead of a table row. The icon and the count do not depend on each other:
// the count is written even when no sprite was found.
void SetRewardIconAndCount(engine::Image* iconNode, Corvane::LocalizeText* countNode, const std::string& prefix,
                           int32_t rewardID, int32_t rewardMin, int32_t rewardMax, bool /*autoParse*/,
                           bool useNativeSize) {
  if (!iconNode && !countNode) return;
  std::string atlas, sprite;
  std::shared_ptr<RewardsConfig> row;
  if (rewardID < 0) {
    Owners& owners = O();
    if (owners.halloweenAtlas) atlas = owners.halloweenAtlas();
    else engine::WarnSeamUnfilled("CommonUtils::SetHalloween2020AtlasSource", "the random-currency icon has no atlas");
    // An id without a row leaves row null and both names empty, which the error event and the
    // count below take into account.
    sprite = "Halloween2020_common_currency_random_1";
  } else if ((row = RowById(rewardID))) {
    atlas = row->AtlasPath();
    sprite = row->Image();
  }
  if (iconNode) {
    AtlasUtils::SetAtlas(iconNode, atlas, sprite, useNativeSize);
    // A node still without a sprite after SetAtlas is the sign that the lookup failed. For an
    // unknown id 99 the event's text is "Parsed:[/], RewardID:[99], null".
    if (!iconNode->sprite()) {
      const std::string reward =
          row ? ConnectString("Reward:[id:{0},atlas:{1},image:{2}]", row->Id(), row->AtlasPath(), row->Image()) : "null";
      CorvaneKit::Network::API::Protocol::BiEventCommon::ErrorEvent error;
      error.set_errno("SetRewardIcon");
      error.set_errmsg(ConnectString("Parsed:[{0}/{1}], RewardID:[{2}], {3}", atlas, sprite, rewardID, reward));
      CorvaneKit::BIManager::Instance().SendErrorEvent(error);
    }
  }
  if (!countNode) return;
  // Unlimited energy is a time, so its numbers go through the row's own formatting and the prefix
  // is left out.
  if (row && row->Type() == static_cast<int>(RewardType::InfinityEnergy)) {
    std::string text = RewardsConfig::ParseRewardNumText(row.get(), rewardMin);
    if (rewardMax > rewardMin) text += "-" + RewardsConfig::ParseRewardNumText(row.get(), rewardMax);
    countNode->SetText(text);
  } else if (rewardMax > rewardMin) {
    countNode->SetText(ConnectString("{0}{1}-{2}{3}", prefix, rewardMin, prefix, rewardMax));
  } else {
    countNode->SetText(ConnectString("{0}{1}", prefix, rewardMin));
  }
}

// Only reorders its arguments for the first SetRewardIconAndCount, so the same rules for null
// nodes, negative ids and ranges hold here.
void SetRewardIconAndCountAuto(engine::Image* iconNode, int32_t rewardID, int32_t rewardMin,
                               Corvane::LocalizeText* countNode, bool useNativeSize, int32_t rewardMax,
                               const std::string& prefix) {
  SetRewardIconAndCount(iconNode, countNode, prefix, rewardID, rewardMin, rewardMax, true, useNativeSize);
}

void SetRewardIconAndCount(engine::Image* iconNode, int32_t rewardID, int32_t rewardMin, Corvane::LocalizeText* countNode,
                           bool useNativeSize, int32_t rewardMax, const std::string& prefix) {
  SetRewardIconAndCount(iconNode, countNode, prefix, rewardID, rewardMin, rewardMax, false, useNativeSize);
}

}  // namespace CommonUtils
