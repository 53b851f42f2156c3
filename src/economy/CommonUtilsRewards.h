#pragma once
// Reward granting and reward display. A reward is a reward id (a row of the
// "rewards" table) and an unsigned 32-bit amount; the row's type picks the
// model that owns the item. Some operations name the row by its 0-based
// position in the table (the reward index) instead; each says which.
//
// Granting sends the purchase-success analytics event when the reward is the
// content of a purchase, and only when the reward reached its owner: a row of
// a kind without an owner is logged and reported as no purchase success.
// Time rewards (seconds) are granted in milliseconds in 64 bits.
//
// Event tokens, gallery-event cards, rogue-like energy and the Halloween 2020
// atlas belong to features that install their owner here; until one is
// installed its first use logs a warning and the reward is left out. The
// reward tip is TipRewardController ("Common/TipReward"); windows that open
// it by its path show rewards through `RewardTipWindow`.
// Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "analytics/RMBI.h"
#include "economy/currency/CurrencyTypes.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine
namespace Corvane {
class LocalizeText;
struct BIIAPExtra;
}  // namespace Corvane

namespace CommonUtils {

// Reward id or index (as each operation says) -> amount.
using RewardDic = std::map<int32_t, int32_t>;

// What the reward tip's controller (TipRewardController) offers: it shows one
// cell per reward (by index) at the node, scaled; an empty dictionary closes it.
class RewardTipWindow {
 public:
  virtual ~RewardTipWindow() = default;
  virtual void ShowTipMsg(const RewardDic& rewards, engine::Transform* node, float scale) = 0;
};

// ---- owners installed by other features ----

// ActivityUtils.AddToken: the running event's handler of the reward id.
void SetActivityTokenOwner(std::function<void(int32_t rewardId, uint32_t count, bool disEvent)> owner);
// GalleryActivityModelManager.AddCardByDebris.
void SetGalleryDebrisOwner(std::function<void(uint32_t count)> owner);
// RogueLikeActivityModel.AddEnergy; false when nothing was added.
void SetRogueLikeEnergyOwner(std::function<bool(int32_t count, RMBI::ItemChangeReasonArgs args, Corvane::GetWay way)> owner);
// Halloween2020ActivityModel.atlasPath.
void SetHalloween2020AtlasSource(std::function<std::string()> source);

// ---- granting ----

// Grants `value` of the reward id to its owner; an unknown id grants nothing.
// With `iapPara` (a purchase), its data3 is rewritten and the purchase event sent.
void AddRewardById(int32_t rewardsConfigId, uint32_t value, RMBI::ItemChangeReasonArgs BI,
                   Corvane::BIIAPExtra* iapPara = nullptr, bool disEvent = true,
                   Corvane::GetWay boostWay = Corvane::GetWay::Free);
// The same by reward index; an index outside the table grants nothing.
void AddReward(int32_t rewardsConfigIndex, uint32_t value, RMBI::ItemChangeReasonArgs BI,
               Corvane::BIIAPExtra* iapPara = nullptr, Corvane::GetWay boostWay = Corvane::GetWay::Free);

// ---- reward texts and lists ----

// "id,amount#id,min,max#..." into index -> amount (the smaller of two
// amounts). Unknown ids and entries of another field count are skipped;
// false (and `out` cleared) when a field is not a decimal 32-bit integer.
bool RewardStringToData(std::string_view rewardString, RewardDic& out, char splitChar1 = '#', char splitChar2 = ',');
// idList[i] -> valueList[i]; positions missing from `valueList` are left out.
RewardDic RewardDoubleListToDictionary(std::span<const int32_t> idList, std::span<const int32_t> valueList);
// The same over the positions startIndex..endIndex (both included).
RewardDic RewardDoubleListToDictionary(std::span<const int32_t> idList, std::span<const int32_t> valueList,
                                       int32_t startIndex, int32_t endIndex);
// One dictionary per display line; the last lines take one entry more.
std::vector<RewardDic> RewardDoubleListToLineRewardDicList(std::span<const int32_t> idList,
                                                           std::span<const int32_t> valueList, int32_t lineLength);

// ---- display ----

// The reward tip for reward ids and amounts (lists of equal length).
void OpenTipReward(std::span<const int32_t> rewardIs, std::span<const int32_t> rewardNums, engine::Transform* t,
                   float scale = 1);
// A reward's icon and amount text ("x5", "x1-x3", or a duration for
// unlimited energy). A negative id shows the Halloween 2020 random currency.
void SetRewardIconAndCount(engine::Image* iconNode, Corvane::LocalizeText* countNode, const std::string& prefix,
                           int32_t rewardID, int32_t rewardMin, int32_t rewardMax, bool autoParse, bool useNativeSize);
void SetRewardIconAndCountAuto(engine::Image* iconNode, int32_t rewardID, int32_t rewardMin = 1,
                               Corvane::LocalizeText* countNode = nullptr, bool useNativeSize = false,
                               int32_t rewardMax = -1, const std::string& prefix = "x");
void SetRewardIconAndCount(engine::Image* iconNode, int32_t rewardID, int32_t rewardMin = 1,
                           Corvane::LocalizeText* countNode = nullptr, bool useNativeSize = false,
                           int32_t rewardMax = -1, const std::string& prefix = "x");
inline std::string GetRewardSpriteAtlasname() { return "UICommon/UICommon"; }

}  // namespace CommonUtils
