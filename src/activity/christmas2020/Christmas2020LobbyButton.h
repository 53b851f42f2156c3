#pragma once
// The Christmas 2020 button in the lobby's event list: the time left in the
// event's current state (refreshed once a second of real time), a reminder
// while track rewards wait, the coins that fly into it ("+n" while its appear
// animation plays) and a first-time guide pointing at it. It shows while the
// event runs, and in the reward period while a track reward waits. A tap
// opens the main window; its first frame makes the lobby's quick-play button.
// Install registers it as list button type 209 with its own guide.
// Main thread only.
#include <string>

#include "activity/christmas2020/Christmas2020ActivityBI.h"
#include "activity/christmas2020/Christmas2020ActivityModel.h"
#include "activity/christmas2020/Christmas2020ConfigManager.h"
#include "activity/seasonal/SeasonalHubListButton.h"
#include "activity/ui/UIActivityComponent.h"
#include "engine/Fwd.h"
#include "engine/Object.h"
#include "ui/CodeGenView.h"
#include "ui/effects/EffectManager.h"

class BaseEvent;

namespace Corvane {

// The button's layout: the root's rect and animator, the "Root" button, the
// timer text and the reminder mark.
class Christmas2020ButtonView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Christmas2020/Christmas2020Button";
  static constexpr const char* AssetPath = "UI/Christmas2020/Christmas2020Button";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Animator> Animator;
  engine::Ref<engine::Transform> RootTransform;
  engine::Ref<engine::Button> RootButton;
  engine::Ref<engine::Transform> __TimerTextTransform;
  engine::Ref<engine::RectTransform> __TimerTextRectTransform;
  engine::Ref<engine::Text> __TimerTextTextMesh;
  engine::Ref<engine::Transform> __ReminderTransform;
  engine::Ref<engine::RectTransform> __ReminderRectTransform;
  Christmas2020ButtonView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

class Christmas2020ButtonController
    : public SeasonalHubEntryButton<
          UIActivityComponent<Christmas2020ActivityModel, Christmas2020ConfigManager, Christmas2020ButtonController>,
          Christmas2020ActivityModel, Christmas2020ActivityBI, ui::EventChristmas2020CoinsFly> {
 public:
  ACTIVITY_RES_NAME(Christmas2020ButtonController, "Christmas2020Button");
  static constexpr const char* kAppearState = "Christmas2020Button_appear";
  static constexpr const char* kTimer = "Root/TimerGroup/__TimerText";
  static constexpr const char* kReminder = "Root/__Reminder";
  static constexpr const char* kGain = "Root/AddQuantityText";
  static constexpr const char* kGainIcon = "Root/IconImage";
  static constexpr int kGuideStep = 70001;
  // The whole button shows; in the reward period only while a track reward waits.
  static constexpr SeasonalHubButtonEdition kButton{
      .coinsFly = "EventChristmas2020CoinsFly", .appearState = kAppearState, .gain = kGain, .gainIcon = kGainIcon,
      .gainIconHides = false, .noAppearLog = nullptr, .rewardPeriodNeedsReward = true, .rootShows = false,
      .guideStep = kGuideStep, .guideRadius = 0.7f};

  const Christmas2020ButtonView& view() const { return _view; }

  // The button under `parent` while the event runs or is in its reward period; else null.
  static Christmas2020ButtonController* CreateButton(engine::Transform* parent);

  void Awake() override;
  void Start() override;
  void OnClick() override;

  std::string Key() override { return "Christmas2020"; }

  // Installs the list creator and the button's guide; Uninstall removes them.
  static void Install();
  static void Uninstall();

 protected:
  const SeasonalHubButtonEdition& Edition() const override { return kButton; }

 private:
  Christmas2020ButtonView _view;
};

}  // namespace Corvane
