#pragma once
// The magic box sale's main window, its lobby button and the progress
// pendant on the level-completed window.
//
// The window presents the package of the box's level; when the box gained a
// level since the window last presented it, it first shows the old level and
// switches to the new one at the moment the upgrade animation calls for
// (ChangeSkinAndAni or ChangeBox, relayed by MagicalSaleAnimationEventReceiver).
// The pendant previews the star the won level brings: at the animation's
// moment the bar moves (1.2 s); a star that completes the level fills the
// bar, empties it, and 1.2 s later shows the next level (0.5 s). Window and
// pendant check the end of the event every second. Main thread only.
#include <functional>
#include <string>
#include <vector>

#include "activity/offerevents/OfferEventViews.h"
#include "engine/Fwd.h"
#include "engine/Object.h"
#include "lobby/buttons/MainUIScrollListButton.h"
#include "ui/BoundView.h"
#include "ui/UIWindow.h"

namespace Corvane {

class LevelCollection;
class LocalizeText;
class MagicBoxPackageListConfig;

// Turns the animation clips' calls into one callback.
class MagicalSaleAnimationEventReceiver : public engine::Behaviour {
 public:
  std::function<void()> AniCallBack;
  void ChangeSkinAndAni() {
    if (AniCallBack) AniCallBack();
  }
  void ChangeBox() {
    if (AniCallBack) AniCallBack();
  }
};

class MagicalSaleMainUIController : public UIWindow {
 public:
  static MagicalSaleMainUIController* Open();
  void PrivateAwake() override;
  void Refresh();
  void OnBuy();
  void OnClose();
  // The level whose package the window presents now.
  int ShownLevel() const { return shownLevel_; }
  const MagicalSaleView& view() const { return _view; }

 protected:
  void Update() override;

 private:
  void Present(const MagicBoxPackageListConfig& row, const char* boxAnimation, bool showSlots);
  void SwitchToCurrent();
  void BuildBottomCells(const MagicBoxPackageListConfig& row);

  MagicalSaleView _view;
  float timer_ = 0;
  int shownLevel_ = 0;
};

class MagicBoxButtonController : public MainUIScrollListButton {
 public:
  static MagicBoxButtonController* Create(engine::Transform* parent);
  std::string Key() override;
  void Refresh();
  void OnClick();
  const MagicalSaleButtonView& view() const { return _view; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  MagicalSaleButtonView _view;
  float timer_ = 0;
};

// Binding of the pendant layout "UI/Activities/MagicBox/MagicBoxScheduleUI".
class MagicBoxScheduleUIView : public BoundView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Activities/MagicBox/MagicBoxScheduleUI";
  static constexpr const char* AssetPath4Component = "UI/Activities/MagicBox/MagicBoxScheduleUI";

  engine::Ref<engine::Animator> Animator;
  engine::Ref<engine::Button> RootButton, BGButton;
  engine::Ref<engine::Image> BoxIcon;
  engine::Ref<LocalizeText> TimerText, ProgressText;
  engine::Ref<engine::Slider> Slider;

  MagicBoxScheduleUIView();
};

class MagicalSaleFloatingObjectController : public engine::Behaviour {
 public:
  static MagicalSaleFloatingObjectController* Open(LevelCollection* levelCollection, engine::GameObject* parent,
                                                   int sortingOrder);
  void RefreshUI();
  engine::Routine Upgrade(int packageID, int level, int starts, std::vector<MagicBoxPackageListConfig> packageLists);
  engine::Slider* ProgressSlider() const;
  std::string ProgressText() const;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void SetProgress(int stars, int upgrade);
  void SetBoxIcon(const MagicBoxPackageListConfig& row);
  void ShowProgressGroup(bool shown);
  engine::Routine Fill(float from, int newCount, std::vector<MagicBoxPackageListConfig> rows, int packageId,
                       int level);

  MagicBoxScheduleUIView _view;
  float timer_ = 0;
  LevelCollection* levelCollection_ = nullptr;  // kept, not read
};

}  // namespace Corvane
