#pragma once
// The reward tip "Common/TipReward": a bubble of reward rows (icon and
// amount) opened as PopupTip next to the node the player pressed. A press
// outside the bubble closes it with destroy; an empty reward list closes it
// at once. The first row is the layout's template row; each further reward
// gets a copy of it beside the template.
#include <map>
#include <string>

#include "economy/CommonUtilsRewards.h"
#include "engine/Object.h"
#include "ui/CodeGenView.h"
#include "ui/widgets/CloseWithTouchOutside.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace Corvane {

class TipRewardController : public CloseWithTouchOutside, public CommonUtils::RewardTipWindow {
 public:
  static constexpr const char* kPath = "Common/TipReward";

  // The children the tip reaches, bound from its root.
  class View : public CodeGenView {
   public:
    static constexpr const char* AssetPath4UIWindow = "Common/TipReward";
    static constexpr const char* AssetPath = "UI/Common/TipReward";
    engine::Ref<engine::Transform> TipPrompt, Input, EndlessReward;
    engine::Ref<engine::RectTransform> Image;
    View();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };
  const View& view() const { return _view; }

  engine::Ref<engine::Transform> Back;         // "TipPrompt/Input"
  engine::Ref<engine::RectTransform> TextBack;  // "TipPrompt/Input/Image": the bubble
  engine::Ref<engine::Transform> RewardTr;     // "TipPrompt/Input/Image/EndlessReward": the template row

  static TipRewardController* Open();

  // Keys are reward ids.
  void ShowTip(const std::map<int, int>& rewards, engine::Transform* node);
  // Keys are positions in the reward table; the tip is scaled by `scale`.
  void ShowTipMsg(const CommonUtils::RewardDic& rewards, engine::Transform* node, float scale) override;
  // A reward text ("id,amount#id,amount"), shown at scale 1.
  void ShowTipMsg(const std::string& rewardConfig, engine::Transform* node);
  // One more row with the given text and sprite.
  void AddReward(const std::string& atlasPath, const std::string& imageName, const std::string& countStr);

  void PrivateAwake() override;
  engine::RectTransform* GetTouchCheckRect() override;

 private:
  // The row for the n-th entry of a fill (0: the template).
  engine::Transform* RowFor(int n);
  void MoveTo(engine::Transform* node);

  View _view;
};

}  // namespace Corvane
