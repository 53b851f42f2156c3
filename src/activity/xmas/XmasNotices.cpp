#include "activity/xmas/XmasNotices.h"

#include <any>
#include <string>

#include "activity/xmas/XmasActivityBI.h"
#include "activity/xmas/XmasBellActivityModel.h"
#include "activity/xmas/XmasSnowActivityModel.h"
#include "app/SceneFsm.h"
#include "config/LocalizationManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "level/core/ActivityType.h"
#include "ui/UIManager.h"
#include "ui/effects/CommonUtilsMotion.h"
#include "world/map/RestaurantUtils.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::XmasNoticeController, XmasNoticeController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::XmasDoubleRewardNoticeController, XmasDoubleRewardNoticeController);

namespace Corvane {
namespace {

using State = XmasActivityModelHelper::ActivityState;

XmasSnowActivityModel& Snow() { return *XmasSnowActivityModel::Instance(); }
XmasBellActivityModel& Bell() { return *XmasBellActivityModel::Instance(); }

bool InLobby() {
  SceneFsm* fsm = SceneFsm::mInstance.Get();
  return fsm && fsm->GetCurrSceneType() == SceneType::World;
}

std::string Localized(const char* key) { return LocalizationManager::Instance().GetLocalizedString(key); }

void Show(engine::GameObject* node, bool shown) {
  if (node && node->ActiveSelf() != shown) node->SetActive(shown);
}

}  // namespace

XmasNoticeController* XmasNoticeController::Open(bool isAuto) {
  return UIManager::Instance()->OpenWindow<XmasNoticeController>(Snow().GetResFolder() + "/" + kName,
                                                                 UIWindowType::PopupTip, {std::any(isAuto)});
}

void XmasNoticeController::PrivateAwake() {
  Wire("ROOT/UI_TOP/CloseButton", [this] { OnCloseClick(); });
  Wire("ROOT/UI_BOTTOM/PlayButton", [this] { OnPlayClick(); });
}

void XmasNoticeController::OnOpenWindow(const Args& args) {
  UIWindow::OnOpenWindow(args);
  closing_ = false;
  timer_ = 0;
  if (engine::GameObject* root = Node("ROOT")) CommonUtils::TweenOpen(root->transform());
  const bool* isAuto = args.empty() ? nullptr : std::any_cast<bool>(&args[0]);
  if (!Refresh()) return;
  if (activityState_ == State::Bell) XmasBellActivityBI::ShowNotice(isAuto && *isAuto);
  else XmasSnowActivityBI::ShowNotice(isAuto && *isAuto);
}

bool XmasNoticeController::Refresh() {
  activityType_ = XmasActivityModelHelper::CurrentActivityType();
  activityState_ = XmasActivityModelHelper::CurrentState();
  if (activityState_ == State::RewardSnow || activityState_ == State::RewardBell) {
    CloseDestroyed();
    return false;
  }
  const bool snowLook = activityType_ == static_cast<int>(ActivityTypes::OPS_EVENT_TYPE_XMAS_SNOW);
  const bool waiting = activityState_ == State::SnowCompletedButBellNotStart;
  const bool snowTimer = activityState_ == State::Snow || activityState_ == State::SnowNotCompletedAndBellStart;
  for (const char* stage : {"ROOT/BG/Image/**Stage1", "ROOT/BG/Image/**Stage2"}) {
    const bool lit = (std::string(stage).back() == '1') == snowLook;
    Show(Node(std::string(stage) + "/__EnabledState"), lit);
    Show(Node(std::string(stage) + "/__NormalState"), lit);
    Show(Node(std::string(stage) + "/__DisabledState"), !lit);
  }
  const bool bellTexts = activityState_ == State::Bell;
  SetText("ROOT/UI_TEXT/__Text1",
          Localized(bellTexts ? "&key.UI_Xmas_2019_notice2_desc1" : "&key.UI_Xmas_2019_notice_desc1"));
  SetText("ROOT/UI_TEXT/__Text2",
          Localized(bellTexts ? "&key.UI_Xmas_2019_notice2_desc2" : "&key.UI_Xmas_2019_notice_desc2"));
  Show(Node("ROOT/BG/Image/__ToLine"), waiting);
  Show(Node("ROOT/UI_BOTTOM/PlayButton"), !waiting);
  Show(Node("ROOT/UI_BOTTOM/__DisabledButton"), waiting);
  const bool tip = waiting || snowTimer;
  Show(Node("ROOT/BG/Image/__TimerTip"), tip);
  if (tip)
    SetText("ROOT/BG/Image/__TimerTip/ContentGroup/__DescriptionText",
            Localized(waiting ? "&key.UI_Xmas_notice_time_state1" : "&key.UI_Xmas_notice_time_state2"));
  Show(Node("ROOT/BG/Image/__TimerTip/ContentGroup/__Text"), !snowTimer);
  if (waiting)
    SetText("ROOT/BG/Image/__TimerTip/ContentGroup/__Text",
            XmasActivityModelHelper::GetLeftTimeStr(State::SnowCompletedButBellNotStart));
  return true;
}

void XmasNoticeController::Update() {
  if (closing_) return;
  timer_ -= engine::Time::DeltaTime();
  if (timer_ > 0) return;
  timer_ = 1;
  SetText("ROOT/TimerGroup/__TimerText", Bell().GetActivityLeftTimeString());
  if (XmasActivityModelHelper::CurrentState() != activityState_ && !Refresh()) return;
  if (engine::GameObject* text = Node("ROOT/BG/Image/__TimerTip/ContentGroup/__Text"); text && text->ActiveSelf())
    SetText("ROOT/BG/Image/__TimerTip/ContentGroup/__Text",
            XmasActivityModelHelper::GetLeftTimeStr(State::SnowCompletedButBellNotStart));
}

void XmasNoticeController::OnPlayClick() {
  const bool snow = activityType_ == static_cast<int>(ActivityTypes::OPS_EVENT_TYPE_XMAS_SNOW);
  CloseDestroyed([snow] {
    if (!InLobby()) return;
    if (snow) {
      RestaurantUtils::FindLevelNewest();
      XmasSnowActivityBI::ClickPlay("promotion");
      return;
    }
    XmasBellActivityBI::ClickNoticePlay();
    XmasBellActivityBI::ShowMain(false, "lobby");
    XmasActivityModelHelper::EnterBellActivity();
  });
}

XmasDoubleRewardNoticeController* XmasDoubleRewardNoticeController::Open() {
  XmasSnowActivityBI::ShowNotice(false);
  return UIManager::Instance()->OpenWindow<XmasDoubleRewardNoticeController>(Snow().GetResFolder() + "/" + kName,
                                                                             UIWindowType::PopupTip);
}

void XmasDoubleRewardNoticeController::PrivateAwake() {
  Wire("ROOT/UI_BOTTOM/PlayButton", [this] { CloseDestroyed(); });
}

void XmasDoubleRewardNoticeController::OnOpenWindow(const Args& args) {
  UIWindow::OnOpenWindow(args);
  closing_ = false;
  if (engine::GameObject* root = Node("ROOT")) CommonUtils::TweenOpen(root->transform());
}

void InstallXmasNotices() {
  auto& w = XmasWindows::Instance();
  w.openNotice = [](bool isAuto) { XmasNoticeController::Open(isAuto); };
  w.openDoubleRewardNotice = [] { XmasDoubleRewardNoticeController::Open(); };
}

}  // namespace Corvane
