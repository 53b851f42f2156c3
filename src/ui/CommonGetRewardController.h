#pragma once
// The "you got" window "Common/CommonGetReward": lists granted rewards as
// icon-and-count rows (fewer than 4 under "ContentLessThan4", else under
// "Content"). Claiming closes it; its rows then fly their rewards to the
// counters. It credits nothing itself.
//
//   CommonGetRewardController::Open({{1, 20}, {2, 500}}, [] { NextStep(); });
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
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

class CommonGetRewardController : public Corvane::UIWindow {
 public:
  static constexpr const char* kPath = "Common/CommonGetReward";
  static constexpr const char* kSound = "sfx_purchase_success";
  static constexpr float kAutoClaimDelay = 1.0f;  // seconds of unscaled time

  using RewardDic = std::map<int, int>;  // reward id → count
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
