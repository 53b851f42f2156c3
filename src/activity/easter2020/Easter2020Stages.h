#pragma once
// The Easter 2020 main window's stage reward tip and its gift boxes' types:
// the shared album stages pop-up and cell (activity/ui/AlbumStagesPanel.h)
// over this event's own tip layout.
// Main thread only.
#include <string>

#include "activity/easter2020/Easter2020ActivityModel.h"
#include "activity/easter2020/Easter2020Views.h"
#include "activity/ui/AlbumStagesPanel.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"

namespace Corvane {

// The tip layout's binding as the shared pop-up reads it: entry i is "**Tip<i+1>".
class Easter2020StagesTipRewardView {
 public:
  static constexpr int kTips = Easter2020MainUITipRewardView::kSlots;
  Easter2020MainUITipRewardView layout;
  bool FindChildren(engine::Transform* root, bool resetPosition = false) {
    return layout.FindChildren(root, resetPosition);
  }
  engine::Transform* TipTransform(int i) const {
    return i >= 0 && i < kTips && layout.Tip[i] ? layout.Tip[i]->transform() : nullptr;
  }
  Easter2020MainUITipRewardTipView& Tip(int i) { return layout.Tips[i]; }
  const Easter2020MainUITipRewardTipView& Tip(int i) const { return layout.Tips[i]; }
};

template <>
struct albumstages::TipParts<Easter2020MainUITipRewardTipView> {
  static engine::GameObject* Entry(Easter2020MainUITipRewardTipView& v) { return v.gameObject.Get(); }
  static engine::Image* Icon(Easter2020MainUITipRewardTipView& v) { return v.IconImage.Get(); }
  static engine::Text* Quantity(Easter2020MainUITipRewardTipView& v) { return v.QuantityText.Get(); }
  static engine::GameObject* Badge(Easter2020MainUITipRewardTipView& v) { return v.MultipleState.Get(); }
};

class Easter2020MainUITipRewardController;

// Easter's pictures load through the image itself, and the card is fitted by
// its sprite's size. Its gift boxes are never shown again once claimed, play
// their clips on the animator, take no tap when claimed and play the click
// clip even without a tip; the tip comes from the resources manager.
struct Easter2020StagesTypes {
  using Model = Easter2020ActivityModel;
  using TipReward = Easter2020MainUITipRewardController;
  using TipRewardView = Easter2020StagesTipRewardView;
  static constexpr const char* kTipLayout = "Easter2020MainUITipReward";
  static constexpr albumstages::StageCellEdition kStageCell{
      .reactivate = false,
      .clipsOnAnimator = true,
      .wireClaimed = false,
      .clickWithoutTip = true,
  };
  static engine::GameObject* MakeTip(const std::string& path, engine::Transform* parent);
  static constexpr bool kScaleCardBySprite = true;
  static void SetRewardIcon(engine::Image* icon, const std::string& image) { icon->SetSprite("UICommon/UICommon", image); }
  template <class Album>
  static void SetCardIcon(engine::Image* icon, const Album& album, const std::string& image) {
    icon->SetSprite(album.Atlas(), image);
  }
};

// A stage's reward tip: up to three rewards with their pictures and amounts,
// the stage's card last.
class Easter2020MainUITipRewardController : public albumstages::TipReward<Easter2020StagesTypes> {
 public:
  void Awake() override { BindView(); }
  void UpdateRewardTips(int slot, int rewardId, int count) {
    TipReward::UpdateRewardTips(TipAt(slot), rewardId, count);
  }
  const Easter2020MainUITipRewardView& view() const { return TipReward::view().layout; }
};

}  // namespace Corvane
