#pragma once
// The white reward tip "Common/TipRewardWhite": reward rows (icon of the
// reward's own atlas, amount) in a white bubble, opened as PopupTip next to
// the node the player pressed and closed with destroy by a press outside the
// bubble; an empty reward list closes it at once. TipRewardWhiteChildController
// is the same bubble inside another window: no placing, no closing, and
// presses pass through it to the host window.
#include <map>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/views/TipRewardWhiteView.h"
#include "ui/widgets/CloseWithTouchOutside.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace Corvane {

class TipRewardWhiteController : public CloseWithTouchOutside {
 public:
  const TipRewardWhiteView& view() const { return _view; }
  engine::Ref<engine::Transform> Back;         // "TipPrompt/Input"
  engine::Ref<engine::RectTransform> TextBack;  // "TipPrompt/Input/BG": the bubble
  engine::Ref<engine::Transform> RewardTr;     // the template row "RewardCell" below the bubble

  static TipRewardWhiteController* Open();

  // Keys are reward ids.
  void ShowTipMsg(const std::map<int, int>& rewards, engine::Transform* node);
  // The same, with the bubble group's parent scaled by `localScalse` first.
  void ShowTipMsg(const std::map<int, int>& rewards, engine::Transform* node, float localScalse);
  // A reward text ("id,amount#id,amount").
  void ShowTipMsg(const std::string& rewardConfig, engine::Transform* node);
  void AddReward(const std::string& atlasPath, const std::string& imageName, const std::string& countStr);

  void PrivateAwake() override;
  engine::RectTransform* GetTouchCheckRect() override;

 private:
  void PlaceAt(engine::Transform* node);

  TipRewardWhiteView _view;
};

class TipRewardWhiteChildController : public engine::Behaviour {
 public:
  TipRewardWhiteView _view;
  engine::Ref<engine::Transform> RewardTr;

  // Null when the layout cannot be made.
  static TipRewardWhiteChildController* Create(engine::Transform* parent);
  // Keys are reward ids; nothing for an empty list.
  void ShowTipMsg(const std::map<int, int>& rewards);

  void Awake() override;
};

// Fills the rows of a white tip from its template (keys are reward ids).
void FillWhiteRewardRows(engine::Transform* templ, const std::map<int, int>& rewards);

}  // namespace Corvane
