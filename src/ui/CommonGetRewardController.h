#pragma once
// The "you got" window "Common/CommonGetReward": lists granted rewards as
// icon-and-count rows (fewer than 4 under "ContentLessThan4", else under
// "Content"). Claiming closes it; its rows then fly their rewards to the
// counters. It credits nothing itself.
//
//   CommonGetRewardController::Open({{1, 20}, {2, 500}}, [] { NextStep(); });
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Math.h"
#include "engine/Object.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"

namespace engine {
class Button;
class Canvas;
class Transform;
}  // namespace engine

namespace Corvane::Config {
enum class RewardType;
}  // namespace Corvane::Config

class CommonGetRewardItemController;

// Reward id → count in the order the ids were first put in: the window lists
// its rows in that order. Setting an id again keeps its place and takes the
// new count. Built from a std::map it takes the map's (id) order.
class CommonGetRewardDic {
 public:
  using value_type = std::pair<int, int>;
  using iterator = std::vector<value_type>::iterator;
  using const_iterator = std::vector<value_type>::const_iterator;

  CommonGetRewardDic() = default;
  CommonGetRewardDic(std::initializer_list<value_type> entries) {
    for (const auto& [id, count] : entries) (*this)[id] = count;
  }
  // NOLINTNEXTLINE(google-explicit-constructor): every std::map of rewards opens the window as before.
  CommonGetRewardDic(const std::map<int, int>& entries) : entries_(entries.begin(), entries.end()) {}
  template <class It>
    requires(!std::is_integral_v<It>)
  CommonGetRewardDic(It first, It last) {
    for (; first != last; ++first) (*this)[first->first] = first->second;
  }

  int& operator[](int id) {
    if (auto it = find(id); it != end()) return it->second;
    return entries_.emplace_back(id, 0).second;
  }
  std::pair<iterator, bool> emplace(int id, int count) {
    if (auto it = find(id); it != end()) return {it, false};
    entries_.emplace_back(id, count);
    return {std::prev(entries_.end()), true};
  }
  std::pair<iterator, bool> insert(const value_type& entry) { return emplace(entry.first, entry.second); }
  iterator find(int id) {
    return std::find_if(entries_.begin(), entries_.end(), [id](const value_type& e) { return e.first == id; });
  }
  const_iterator find(int id) const {
    return std::find_if(entries_.begin(), entries_.end(), [id](const value_type& e) { return e.first == id; });
  }
  bool contains(int id) const { return find(id) != end(); }
  std::size_t count(int id) const { return contains(id) ? 1 : 0; }
  std::size_t erase(int id) {
    auto it = find(id);
    if (it == end()) return 0;
    entries_.erase(it);
    return 1;
  }
  void clear() { entries_.clear(); }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  // The same ids with the same counts in the same order.
  friend bool operator==(const CommonGetRewardDic& a, const CommonGetRewardDic& b) { return a.entries_ == b.entries_; }

 private:
  std::vector<value_type> entries_;
};

class CommonGetRewardController : public Corvane::UIWindow {
 public:
  static constexpr const char* kPath = "Common/CommonGetReward";
  static constexpr const char* kSound = "sfx_purchase_success";
  static constexpr float kAutoClaimDelay = 1.0f;  // seconds of unscaled time

  using RewardDic = CommonGetRewardDic;  // reward id → count, in insertion order
  using DestPosDic = std::map<Corvane::Config::RewardType, engine::Vector2>;
  using Action = std::function<void()>;

  class Bindings : public Corvane::CodeGenView {
   public:
    engine::Ref<engine::Transform> Content;
    engine::Ref<engine::Transform> ContentLessThan4;
    engine::Ref<engine::Button> Button;
    Bindings();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };

  static CommonGetRewardController* Open(const RewardDic& rewards, Action callback = {});
  // A reward text "id,count#id,count" (or "id,count,cap": the smaller of the
  // two); entries of unknown ids or of another shape are skipped.
  static CommonGetRewardController* Open(std::string_view rewardConfig, Action callback = {});
  static RewardDic ParseRewardText(std::string_view rewardConfig);
  static CommonGetRewardController* Open(const RewardDic& rewards, const DestPosDic& destPosDic,
                                         Action callback = {});
  // Over `bottomCanvas`: the window's canvas sorts 10 above it.
  static CommonGetRewardController* Open(const RewardDic& rewards, const engine::Canvas* bottomCanvas,
                                         Action callback = {});
  static CommonGetRewardController* OpenAutoClaim(const RewardDic& rewards, Action callback = {});
  // Rewards that need not be in the reward table (event items): a key the
  // table lacks takes its icon from the field named by propertyNameList[key]
  // of the record acConfigDataList[key] (a JSON object), in the atlas
  // atlasPathList[key].
  static CommonGetRewardController* Open(const std::map<int, int>& rewards,
                                         const std::map<int, nlohmann::json>& acConfigDataList,
                                         const std::map<int, std::string>& propertyNameList,
                                         const std::map<int, std::string>& atlasPathList, float imageScale = 1,
                                         bool isDrawText = true, Action callback = {});
  // The same with the rows in the given order.
  static CommonGetRewardController* OpenInOrder(const std::vector<std::pair<int, int>>& rewards,
                                                const std::map<int, nlohmann::json>& acConfigDataList,
                                                const std::map<int, std::string>& propertyNameList,
                                                const std::map<int, std::string>& atlasPathList, float imageScale,
                                                bool isDrawText, Action callback = {});

  Bindings view;
  engine::Ref<engine::Transform> ContentTransform;
  engine::Ref<engine::Transform> ContentLessThan4;
  engine::Ref<engine::Button> ClaimButton;
  RewardDic Rewards;
  std::optional<DestPosDic> _destPosDic;
  Action Callback;
  bool AutoClaim = false;
  std::vector<engine::Ref<CommonGetRewardItemController>> mRewardItems;

  void SetData(const RewardDic& rewards, Action callback);
  void SetData(const RewardDic& rewards, const DestPosDic& destPosDic, Action callback);
  void SetRewardData(const std::vector<std::pair<int, int>>& rewards,
                     const std::map<int, nlohmann::json>& acConfigDataList,
                     const std::map<int, std::string>& propertyNameList,
                     const std::map<int, std::string>& atlasPathList, float imageScale, bool isDrawText,
                     Action callback);
  void ResetUi();
  void OnCloseClick();

  void PrivateAwake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  bool claimed_ = false;
};
