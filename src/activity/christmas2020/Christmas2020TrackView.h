#pragma once
// The Christmas 2020 main window's reward track: the shared row of
// activity/ui/RewardTrackList.h with a fixed front cell (the golden-ticket
// button) and recycled level cells (level number or the level-0 icon, the
// golden and the free reward with their claim badges, box effects for chests
// and cards, the lock line before the next level to reach); taps claim a
// claimable reward or explain with a tip. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activity/christmas2020/Christmas2020ActivityModel.h"
#include "activity/christmas2020/Christmas2020ConfigManager.h"
#include "activity/level/TrackRewardSide.h"
#include "activity/seasonal/SeasonalEditionTraits.h"
#include "activity/ui/RewardClaimBadge.h"
#include "activity/ui/RewardTrackLevelCell.h"
#include "activity/ui/RewardTrackLevelCellComponent.h"
#include "activity/ui/RewardTrackList.h"
#include "activity/ui/RewardTrackTip.h"
#include "activity/ui/UIActivityComponent.h"
#include "engine/Fwd.h"
#include "engine/Object.h"
#include "ui/CodeGenView.h"

namespace Corvane {

class Christmas2020MainUIScrollViewController;
class Christmas2020MainUIMiddleCellController;
class Christmas2020TipController;

// Level 0 and 1 keep their golden state while an unlock is pending; without
// its clip the lock line stays as it was.
struct Christmas2020TrackTypes
    : SeasonalTrackRowTypes<Christmas2020ActivityModel, Christmas2020ConfigManager, Christmas2020RewardsConfig,
                            Christmas2020MainUIScrollViewController, Christmas2020MainUIMiddleCellController,
                            Christmas2020TipController, 2, false> {
  static void ShowTipAnalytics();
  static constexpr int kCardIcon = Christmas2020ActivityModel::CARD_REWARD_ID;
  static constexpr bool kCardCountShows = false;
  static constexpr bool kLockedTipNamesChest = false;
  static std::string ChestAtlas();
  // A card on either side, a chest on the golden side.
  static constexpr bool BoxEffectOn(bool gold, TrackRewardSide::Kind kind) {
    return kind == TrackRewardSide::kCard || (kind == TrackRewardSide::kChest && gold);
  }
};
using IChristmas2020MainUIScrollViewElement = IRewardTrackCell<Christmas2020TrackTypes>;
using Christmas2020MainUIScrollViewElement = RewardTrackElement<Christmas2020TrackTypes>;

class Christmas2020MainUIScrollViewController final
    : public RewardTrackList<Christmas2020TrackTypes, Christmas2020MainUIScrollViewController> {};

class Christmas2020RewardStateController final
    : public RewardClaimBadge<Christmas2020ActivityModel, Christmas2020ConfigManager, Christmas2020RewardStateController,
                              true> {};

struct Christmas2020TipTypes {
  using Model = Christmas2020ActivityModel;
  using Config = Christmas2020ConfigManager;
  static const std::vector<std::string>& ResNames();
  static void OpenGoldenNotice();
  // Nothing in this event fills the rotating tip's chests.
  static void RotatingChests(std::vector<int>&) {}
  // The rotating tip's icons keep the layout's size.
  static constexpr bool kRotatingIconsNativeSize = false;
};

class Christmas2020TipController final : public RewardTrackTip<Christmas2020TipTypes, Christmas2020TipController> {};

// The track's first entry: the golden-ticket button, tappable while the event runs.
class Christmas2020MainUIFrontCellController final
    : public UIActivityComponent<Christmas2020ActivityModel, Christmas2020ConfigManager,
                                 Christmas2020MainUIFrontCellController>,
      public IChristmas2020MainUIScrollViewElement {
 public:
  ACTIVITY_RES_NAME(Christmas2020MainUIFrontCellController, "Christmas2020MainUIFrontCell");

  engine::RectTransform* rectTransform() override { return UIActivityComponent::rectTransform(); }
  engine::GameObject* cellObject() override { return gameObject(); }
  Christmas2020MainUIScrollViewController* view() override { return m_view.Get(); }
  void view(Christmas2020MainUIScrollViewController* value) override { m_view = value; }
  int index() const override { return m_index; }
  void index(int value) override { m_index = value; }
  void OnLayout(float x, float width) override;
  void OnData(Christmas2020MainUIScrollViewElement*) override {}
  void SetState(Christmas2020MainUIScrollViewElement&) override {}
  void SetFakeNode(engine::RectTransform*) override {}
  void PlayAnimation(bool, float, std::function<void()>) override {}
  engine::Button* button() const { return m_button.Get(); }
  void OnClick();

  void Awake() override;

 private:
  void UpdateButton();

  int m_index = -1;
  engine::Ref<Christmas2020MainUIScrollViewController> m_view;
  engine::Ref<engine::Button> m_button;
};

// The fixed-reward cell's layout: the root's rect and animator and the two
// reward buttons. The level cell finds its children by path itself.
class Christmas2020MUIFixedRewardMiddleCellView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Christmas2020/Christmas2020MUIFixedRewardMiddleCell";
  static constexpr const char* AssetPath = "UI/Christmas2020/Christmas2020MUIFixedRewardMiddleCell";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Animator> Animator;
  engine::Ref<engine::Transform> GoldPassGroupTransform;
  engine::Ref<engine::Button> GoldPassGroupButton;
  engine::Ref<engine::Transform> FreePassGroupTransform;
  engine::Ref<engine::Button> FreePassGroupButton;
  Christmas2020MUIFixedRewardMiddleCellView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// One level cell of the row: the shared level cell with the level-0 icon,
// item, chest and card rewards, and box effects on chests and cards.
class Christmas2020MainUIMiddleCellController final
    : public RewardTrackLevelCellComponent<Christmas2020MainUIMiddleCellController, Christmas2020TrackTypes,
                                           Christmas2020RewardStateController> {
 public:
  ACTIVITY_RES_NAME(Christmas2020MainUIMiddleCellController, "Christmas2020MainUIMiddleCell");
  static constexpr const char* kOpenState = "Christmas2020MainUILineLockCell_Open";
  static constexpr const char* kCloseState = "Christmas2020MainUILineLockCell_Close";
  static constexpr const char* kBoxEffect = "Effect_Christmas2020_Box";

  // Before a side's reward is drawn: its props group shown, its head group hidden.
  void ShowPropsGroup(bool gold);
  // The level-0 icon beside the level number.
  void BindExtra();

 private:
  engine::Ref<engine::Transform> m_goldPropsGroup, m_freePropsGroup, m_goldHeadGroup, m_freeHeadGroup;
};

}  // namespace Corvane
