#pragma once
// The Halloween 2020 reward windows and badges:
//  - the get-reward window of a claimed track reward, in its normal form (the
//    granted items) or as an opened chest (its group animation, then quit);
//    its close tells the main window "EventHalloween2020CloseRewardUI";
//  - the stage gift window (claims as it opens, finishes as it closes);
//  - the lucky-days badge ("X" and the coin rate, the time left), shown
//    while a lucky period runs;
//  - the help window and the golden props notice;
//  - the shortage window of an album card: the missing tokens for diamonds,
//    or play on.
// Main thread only.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "activity/halloween2020/Halloween2020ActivityModel.h"
#include "activity/halloween2020/Halloween2020ConfigManager.h"
#include "activity/ui/UIActivityComponent.h"
#include "activity/ui/LevelEventPopups.h"
#include "activity/ui/LevelEventRewardWindow.h"
#include "activity/ui/UIActivityWindow.h"
#include "engine/Object.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"

namespace engine {
class Animator;
class Text;
class GameObject;
class Transform;
}  // namespace engine

namespace Corvane {


class Halloween2020GetRewardController
    : public LevelEventGetRewardWindow<Halloween2020ActivityModel, Halloween2020ConfigManager,
                                       Halloween2020GetRewardController> {
 public:
  static constexpr int kForms = 2;
  static constexpr const char* m_resNames[2] = {"Halloween2020GetReward", "Halloween2020BoxGetReward"};
  static constexpr const char* kCellTemplate = "Halloween2020GetRewardCell";
  static constexpr bool kHideNegativeSlots = false;
};

// The stage gift: claims the stage as it opens; closing after a claim finishes it.
class Halloween2020GiftRewardController : public UIWindow {
 public:
  static constexpr const char* kName = "Halloween2020GiftReward";
  static constexpr int kRewardCells = 6;
  static constexpr int kGiftBoxes = 4;
  class View : public CodeGenView {
   public:
    engine::Ref<engine::Button> Button;  // the whole window
    engine::Ref<engine::Transform> ROOT;
    engine::Ref<engine::Button> ConfirmButton;
    engine::Ref<engine::GameObject> GiftRewardCell[kGiftBoxes], Reward[kRewardCells];
    View();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };
  const View& view() const { return _view; }
  static Halloween2020GiftRewardController* Open(int stageID);
  void PrivateAwake() override;
  void Init(int stageID);
  // One reward cell: shown with its picture and amount when the reward is known.
  static void UpdateRewardCell(engine::GameObject* cell, int rewardId, int cnt);
  // The box-open animation's end: the rewards can be taken.
  void OnAnimationFinished();
  void OnClick();
  static bool isStageReward;

 private:
  View _view;
  int _stageID = 0;
  bool finished_ = false;
  bool closing_ = false;
};

class Halloween2020LuckyDaysIconController
    : public leveleventui::LuckyDaysIcon<Halloween2020ActivityModel, Halloween2020ConfigManager,
                                         Halloween2020LuckyDaysIconController> {
 public:
  ACTIVITY_RES_NAME(Halloween2020LuckyDaysIconController, "Halloween2020Double");
  static constexpr const char* kTimerPath = "__TimeText";
};

class Halloween2020MainHelpController
    : public UIActivityWindow<Halloween2020ActivityModel, Halloween2020ConfigManager,
                              Halloween2020MainHelpController> {
 public:
  class View : public CodeGenView {
   public:
    engine::Ref<engine::GameObject> DescriptionText;
    View();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };
  const View& view() const { return _view; }
  ACTIVITY_RES_NAME(Halloween2020MainHelpController, "Halloween2020MainHelp");
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void OnCloseWindow(bool destroy) override;
  void OnAnimation(bool show, bool destroy) override;
  // Runs once at close.
  std::function<void()> onClose;

 private:
  View _view;
  engine::Ref<engine::GameObject> m_tapToContinue;
};

class Halloween2020GoldenPropsGetNoticeController
    : public leveleventui::GoldenPropsNotice<Halloween2020ActivityModel, Halloween2020ConfigManager,
                                             Halloween2020GoldenPropsGetNoticeController> {
 public:
  ACTIVITY_RES_NAME(Halloween2020GoldenPropsGetNoticeController, "Halloween2020GoldenPropsGetNotice");
};

// The missing tokens of an album card: pay them in diamonds, or play a level.
class Halloween2020LackOfResourcesController : public UIWindow {
 public:
  class View : public CodeGenView {
   public:
    engine::Ref<engine::Canvas> Canvas;
    engine::Ref<engine::Transform> ROOT;
    engine::Ref<engine::Button> closeButton, ButtonBuy, ButtonLevel;
    engine::Ref<engine::Text> Title, QuantityText1, QuantityText2, QuantityText3;
    engine::Ref<engine::Image> card;
    engine::Ref<engine::GameObject> ToLevel;
    View();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };
  const View& view() const { return _view; }
  static constexpr const char* kName = "Halloween2020LackOfResources";
  static Halloween2020LackOfResourcesController* Open(int cardId);
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void Init(int cardId);
  void OnBuyClick();
  void OnPlayClick();
  void OnCloseClick();
  int CardId() const { return cardId_; }
  // The tokens missing and their diamond price, as shown.
  int Missing() const { return missing_; }
  int Diamonds() const { return diamonds_; }

 private:
  View _view;
  int cardId_ = 0;
  int missing_ = 0;
  int diamonds_ = 0;
  bool closing_ = false;
};

}  // namespace Corvane
