#pragma once
// The endless treasure's windows: the main window (a strip of chest cells
// and one action button for the current chest), its lobby button and the
// chest tips bubble.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/input/PointerEvents.h"
#include "engine/ui/RaycastFilter.h"
#include "activity/treasure/EndlessTreasureViews.h"
#include "lobby/buttons/MainUIScrollListButton.h"
#include "ui/UIWindow.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class ScrollRect;
class Text;
class Transform;
}  // namespace engine

namespace Corvane {

class EndlessTreasureChestsConfig;
}  // namespace Corvane
namespace CorvaneKit::Storage {
class StorageCookEndlessTreasureData;
}  // namespace CorvaneKit::Storage
namespace Corvane {

namespace EndlessTreasureActivityDefine {
inline constexpr const char* PATH_MAIN = "Activities/EndlessTreasure2022/EndlessTreasureMain";
inline constexpr const char* PATH_BUTTON = "UI/Activities/EndlessTreasure2022/EndlessTreasureButton";
inline constexpr const char* PATH_REWARD_CELL = "UI/Activities/EndlessTreasure2022/EndlessTreasureRewardCell";
inline constexpr const char* PATH_MAIN_REWARD_CELL = "UI/Activities/EndlessTreasure2022/EndlessTreasureMainRewardCell";
inline constexpr const char* PATH_TIPS = "Activities/EndlessTreasure2022/EndlessTreasureTipReward";
inline constexpr const char* PATH_TIPS_CELL = "UI/Activities/EndlessTreasure2022/EndlessTreasureTipRewardCell";
inline constexpr const char* ENDLESS_TABLENAME_CHESTS = "chests";
inline constexpr const char* KEY_NOAD_TIP = "&key.UI_endlesstreasure_tips2";
inline constexpr const char* KEY_WATCHADS = "&key.UI_WatchAds_msg";
inline constexpr const char* KEY_FREE_TIP = "&key.UI_endlesstreasure_tips1";
inline constexpr const char* ANIMATION_SELECTED = "Selected";
inline constexpr const char* ANIMATION_NORMAL = "Normal";
inline constexpr const char* ANIMATION_AFTERPAY = "AfterPay";
inline constexpr const char* VIDEO_PLACEMENT = "E_EndlessTreasure";
}  // namespace EndlessTreasureActivityDefine

// The strip of chest cells: cells side by side, the resting cell `Offset`
// from the left edge; a glide back to the resting cell starts 2 s after a
// drag (or a jump with animation) and eases in at 2.8 per second, snapping
// when within 0.1.
class EndlessTreasureHorizontalScroll : public engine::Behaviour,
                                        public engine::BeginDragHandler,
                                        public engine::EndDragHandler {
 public:
  static constexpr float kSnap = 0.1f;
  void Init();
  void AddChild(engine::RectTransform* cell, float width);
  int AnchorIndex() const { return _anchorIndex; }
  void SetAnchorIndex(int index);
  void SetOffset(float offset) { _offset = offset; }
  bool IsLerp() const { return _lerp; }
  void GoToScreen(int index, bool animate);
  engine::Vector3 CalculateGotoIndexPos(int index) const;
  void GotoIndex(int index);
  void RestLerp();
  // A drag on the strip stops the glide; its end (after the scroll view on
  // the same node has taken it) glides back to the resting cell 2 s later.
  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;
  engine::RectTransform* Content() const { return _contentRectTransform.Get(); }

 protected:
  void Update() override;

  float LerpWaitTime = 2.0f;  // pause (s) before a glide starts

 private:
  engine::Ref<engine::ScrollRect> _scrollRect;  // on the same node
  engine::Ref<engine::Transform> _contentTr;    // its "Viewport/Content"
  engine::Ref<engine::RectTransform> _contentRectTransform;
  float _ContentWithDimension = 0;
  // Each cell's width, in adding order.
  std::vector<std::pair<engine::Ref<engine::RectTransform>, float>> _childDimension;
  engine::Vector2 _childAnchorPoint{0, 0.5f};  // pivot and anchors of every cell
  engine::Vector3 _disPoint{};
  int _anchorIndex = 0;
  float _offset = 0;
  bool _lerp = false;
  float _lerpSpeed = 2.8f;  // growth of the glide fraction per second
  float _lerpTotalTime = 0;
  float _currentLerpWaitingTime = 0;
};

// One chest of the strip: its chain entry, position and chest.
class EndlessTreasureRewardCellIController : public engine::Behaviour {
 public:
  using Entry = CorvaneKit::Storage::StorageCookEndlessTreasureData;
  EndlessTreasureRewardCellIController() = default;
  // A clone binds its own copy of the layout.
  EndlessTreasureRewardCellIController(const EndlessTreasureRewardCellIController& other)
      : engine::Behaviour(other), StorageData(other.StorageData), Index(other.Index), chestConfig(other.chestConfig) {}
  // Makes a cell under `parent` and binds its view.
  static EndlessTreasureRewardCellIController* Create(engine::Transform* parent);
  void InitData(int index, std::shared_ptr<EndlessTreasureChestsConfig> chest, std::shared_ptr<Entry> entry,
                int needBuyIndex);
  void UpdateState(int needBuyIndex);
  void SetSelect(bool selected);
  bool IsClaimed() const;
  const EndlessTreasureRewardCellView& view() const { return _view; }

  std::shared_ptr<Entry> StorageData;
  int Index = 0;
  std::shared_ptr<EndlessTreasureChestsConfig> chestConfig;

 private:
  EndlessTreasureRewardCellView _view;
};

class EndlessTreasureMainUIController : public UIWindow {
 public:
  static constexpr float kSingleWidth = 160;
  static constexpr float kBoxWidth = 210;
  static constexpr float kOffset = 410;
  EndlessTreasureMainUIController() = default;
  // A clone binds its own copy of the layout when it wakes.
  EndlessTreasureMainUIController(const EndlessTreasureMainUIController& other)
      : UIWindow(other), NeedBuyIndex(other.NeedBuyIndex), _timer(other._timer) {}
  static EndlessTreasureMainUIController* Open(bool isAuto);
  // Redraws an open main window for the new current chest.
  static void RefreshIfOpen(int chestId);
  void PrivateAwake() override;
  void RefreshGetRewardFinishUI(int chestId);
  void ShowReceive();
  void ShowRVVedio();
  void ShowBuy();
  // The cell at the current index with its chest; nullptr when none.
  EndlessTreasureRewardCellIController* CurrentCell() const;

  int NeedBuyIndex = 0;
  std::map<int, engine::Ref<EndlessTreasureRewardCellIController>> cellCtrDic;
  bool IsReceiving = false;
  engine::Ref<EndlessTreasureHorizontalScroll> etHorizontalScroll;
  engine::Ref<engine::GameObject> ClickBlock;  // "Root/MainGroup/ClickBlock", hidden at creation
  const EndlessTreasureMainView& view() const { return _view; }

 protected:
  void Update() override;

 private:
  void RefreshButtons();
  void RefreshRewards();
  // Jumps to the current chest, then runs `action` after 0.5 s when the strip
  // was gliding, at once otherwise.
  void AfterJump(std::function<void()> action);
  engine::Routine Delayed(float seconds, std::function<void()> action);
  EndlessTreasureMainView _view;
  float _timer = 0;
};

// The lobby button: the time left and the reminder while the current chest is marked.
class EndlessTreasureButtonController : public MainUIScrollListButton {
 public:
  EndlessTreasureButtonController() = default;
  // A clone binds its own copy of the layout when it wakes.
  EndlessTreasureButtonController(const EndlessTreasureButtonController& other)
      : MainUIScrollListButton(other), _timer(other._timer), ended_(other.ended_) {}
  static EndlessTreasureButtonController* CreateButton(engine::Transform* parent);
  std::string Key() override;
  void Refresh();
  void RefreshRedNotice();
  void OnClick();
  const EndlessTreasureButtonView& view() const { return _view; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void SetTimerText();
  EndlessTreasureButtonView _view;
  float _timer = 0;
  bool ended_ = false;
};

// A chest's rewards in a bubble; a press inside the lines keeps it, any other
// press closes it at the end of that frame and still reaches what lies below.
class EndlessTreasureBoxTipsController : public UIWindow, public engine::RaycastFilter {
 public:
  EndlessTreasureBoxTipsController() = default;
  // A clone binds its own copy of the layout when it wakes.
  EndlessTreasureBoxTipsController(const EndlessTreasureBoxTipsController& other)
      : UIWindow(other), engine::RaycastFilter(other) {}
  static EndlessTreasureBoxTipsController* Open(const EndlessTreasureChestsConfig& chest, engine::Transform* node,
                                                int offsetX, int offsetY);
  void PrivateAwake() override;
  void SetReward(const EndlessTreasureChestsConfig& chest, engine::Transform* node, int offsetX, int offsetY);
  bool IsRaycastLocationValid(engine::Vector2 sp, engine::Camera* eventCamera) override;
  // Whether a press at this local point of the reward lines is taken.
  bool TakesPress(engine::Vector2 local) const;
  int LineCount() const;
  const EndlessTreasureTipRewardView& view() const { return _view; }

 private:
  EndlessTreasureTipRewardView _view;
  engine::Routine DeleyTimeAction();
  bool closing_ = false;
};

}  // namespace Corvane
