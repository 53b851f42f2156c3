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
#include "activity/ui/UIActivityWindow.h"
#include "engine/Object.h"
#include "ui/UIWindow.h"

namespace engine {
class Animator;
class Text;
class GameObject;
class Transform;
}  // namespace engine

namespace Corvane {


class Halloween2020GetRewardController
    : public UIActivityWindow<Halloween2020ActivityModel, Halloween2020ConfigManager,
                              Halloween2020GetRewardController> {
 public:
  static constexpr const char* m_resNames[2] = {"Halloween2020GetReward", "Halloween2020BoxGetReward"};
  static constexpr const char* m_sounds[2] = {"sfx_bp_getreward", "sfx_bp_boxreward"};
  static constexpr const char* m_chestAnimations[3] = {"FixedRewardGroup1", "FixedRewardGroup2", "RandomRewardGroup"};
  static constexpr const char* kCellTemplate = "Halloween2020GetRewardCell";

  // `type` 0 normal, 1 chest (others open nothing); an open one closes first.
  static Halloween2020GetRewardController* Open(int type, int level, bool gold, int rewardID,
                                                const std::map<int, int>& rewards,
                                                UIWindowType openType = UIWindowType::PopupTip);

  void PrivateAwake() override;
  // No base open animation: the refresh plays it.
  void OnOpenWindow(const Args& args) override;
  void OnCloseWindow(bool destroy) override;
  void SetTypeRewards(int type, int level, bool gold, int rewardID, const std::map<int, int>& rewards);
  std::string canvasNode() const override { return type_ == 1 ? "QuitButton" : "ConfirmButton"; }

  int type() const { return type_; }
  int level() const { return level_; }
  bool gold() const { return gold_; }
  int rewardID() const { return rewardID_; }
  // The chest group shown (empty in the normal form).
  const std::string& ChestGroup() const { return chestGroup_; }

 private:
  void Refresh();
  void RefreshNormal();
  void RefreshChest();
  void PlayThenClose(const std::string& state);
  std::string LayoutName() const { return m_resNames[type_ == 1 ? 1 : 0]; }

  int type_ = 0;
  int level_ = 0;
  bool gold_ = false;
  int rewardID_ = 0;
  std::map<int, int> m_rewards;
  std::string chestGroup_;
  engine::Ref<engine::GameObject> m_confirm, m_content, m_chestQuit;
};

// The stage gift: claims the stage as it opens; closing after a claim finishes it.
class Halloween2020GiftRewardController : public UIWindow {
 public:
  static constexpr const char* kName = "Halloween2020GiftReward";
  static constexpr int kRewardCells = 6;
  static constexpr int kGiftBoxes = 4;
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
  int _stageID = 0;
  bool finished_ = false;
  bool closing_ = false;
};

class Halloween2020LuckyDaysIconController
    : public UIActivityComponent<Halloween2020ActivityModel, Halloween2020ConfigManager,
                                 Halloween2020LuckyDaysIconController> {
 public:
  ACTIVITY_RES_NAME(Halloween2020LuckyDaysIconController, "Halloween2020Double");
  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  void Step();
  engine::Ref<engine::Text> m_timer, m_count;
  engine::Ref<engine::Animator> m_animator;
  bool m_lastActive = false;
  bool bound_ = false;
  float m_time = -1;
};

class Halloween2020MainHelpController
    : public UIActivityWindow<Halloween2020ActivityModel, Halloween2020ConfigManager,
                              Halloween2020MainHelpController> {
 public:
  ACTIVITY_RES_NAME(Halloween2020MainHelpController, "Halloween2020MainHelp");
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void OnCloseWindow(bool destroy) override;
  void OnAnimation(bool show, bool destroy) override;
  // Runs once at close.
  std::function<void()> onClose;

 private:
  engine::Ref<engine::GameObject> m_tapToContinue;
};

class Halloween2020GoldenPropsGetNoticeController
    : public UIActivityWindow<Halloween2020ActivityModel, Halloween2020ConfigManager,
                              Halloween2020GoldenPropsGetNoticeController> {
 public:
  ACTIVITY_RES_NAME(Halloween2020GoldenPropsGetNoticeController, "Halloween2020GoldenPropsGetNotice");
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void OnCloseWindow(bool destroy) override;
  void OnAnimation(bool show, bool destroy) override;

 private:
  bool sent_ = false;
};

// The missing tokens of an album card: pay them in diamonds, or play a level.
class Halloween2020LackOfResourcesController : public UIWindow {
 public:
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
  int cardId_ = 0;
  int missing_ = 0;
  int diamonds_ = 0;
  bool closing_ = false;
};

}  // namespace Corvane
