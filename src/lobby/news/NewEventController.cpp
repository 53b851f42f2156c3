/*
 * Shows the current announcement from NewEventModel in a window and reports its end. TryOpen asks
 * the model whether a pop is due, PrivateAwake takes the data and fills the view, and OnOpenWindow
 * plays the opening tween and stores the lobby's next check. Both buttons share closing_, so
 * whichever is pressed first decides how the window closes. OnDestroy then tells the model and
 * starts the stored check.
 */
#include "lobby/news/NewEventController.h"

#include "analytics/RMBI.h"
#include "config/CommonUtilsTime.h"
#include "config/LocalizationManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "lobby/news/NewEventModel.h"
#include "protocol/Protocol.h"
#include "sdk/DebugUtil.h"
#include "sdk/settings/ConfigurationController.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "ui/WindowTweens.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::NewEventController, NewEventController);

namespace Corvane {

namespace {

using CorvaneKit::DebugUtil;
using Announcement = CorvaneKit::Network::API::Protocol::Announcement;
using BI = RMBI::BiEventRM9;

void SendOps(BI::OpsEventAction action, bool isAuto) {
  BI::OpsEvent event;
  event.set_event_type(BI::OPS_EVENT_TYPE_ANNOUNCEMENT);
  event.set_event_action(action);
  event.set_is_auto(isAuto);
  RMBI::SendEvent(event);
}

}  // namespace

NewEventController* NewEventController::TryOpen(const Args& args) {
  NewEventModel* model = NewEventModel::Instance();
  // The rules can already match while the picture is still downloading, so both are tested;
  // nullptr tells the caller that no window was opened.
  if (!model->GetOpenState() || !model->wwwImage) return nullptr;
  return UIManager::Instance()->OpenWindow<NewEventController>(kPath, UIWindowType::Normal, args);
}

void NewEventController::PrivateAwake() {
  view.FindChildren(gameObject()->transform(), true);
  if (view.AgreeButton) view.AgreeButton->onClick.Add([this] { OnClickButton(); });
  if (view.CloseButton) view.CloseButton->onClick.Add([this] { OnClickClose(); });
  // Shares ownership, so this announcement stays alive here even if a new reply replaces the
  // model's Data while the window is open.
  Data = NewEventModel::Instance()->Data;
  Fill();
}

void NewEventController::Fill() {
  NewEventModel* model = NewEventModel::Instance();
  if (view.Image3 && model->wwwImage) {
    // The whole picture; the sprite's region and pivot start at its lower-left corner.
    view.Image3->SetSprite(engine::Sprite::FromTexture(model->wwwImage, "announcement"));
  }
  if (!Data) return;
  const int type = Data->msg_type();
  // Exactly one text is shown: Text2 for CUSTOMIZE, Text1 for the other types, including ones the
  // switch doesn't know.
  const bool showText1 = type != Announcement::CUSTOMIZE;
  if (view.Text1) view.Text1->gameObject()->SetActive(showText1);
  if (view.Text2) view.Text2->gameObject()->SetActive(!showText1);
  const LocalizationManager& locale = LocalizationManager::Instance();
  switch (type) {
    case Announcement::CUSTOMIZE:
      if (view.Text2) view.Text2->SetText(model->GetCustomizeMsg());
      break;
    case Announcement::NEW_RESTAURANT:
      if (view.Text1) view.Text1->SetText(locale.GetLocalizedString("&key.UI_game_announcement_new_map_msg"));
      break;
    case Announcement::NEW_EVENT:
      if (view.Text1) view.Text1->SetText(locale.GetLocalizedString("&key.UI_game_announcement_new_event_msg"));
      break;
    case Announcement::NEW_FEATURE:
      if (view.Text1) view.Text1->SetText(locale.GetLocalizedString("&key.UI_game_announcement_new_feature_msg"));
      break;
    default:
      break;  // the layout's text stays
  }
}

void NewEventController::OnOpenWindow(const Args& objs) {
  closing_ = false;
  WindowTweens::Open(view.NewEvent.Get());
  if (!objs.empty()) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. The argument
    // must hold exactly a NextCheck; a bare lambda would not match.
    if (const auto* next = std::any_cast<NextCheck>(&objs.front())) NextCheckIEnumerator = *next;
    else DebugUtil::LogError("NewEventController: the first argument is not a lobby check step");
  }
  SendOps(BI::OPS_EVENT_ACTION_POP_MAIN, true);
}

void NewEventController::OnClickButton() {
  // Ignores a second press, or a press on this button while the close tween is still running.
  if (closing_) return;
  closing_ = true;
  // The store page, whatever the announcement's type; the player leaves for
  // it, so the lobby pop-up queue's walk ends here.
  CommonUtils::OpenURL(ConfigurationController::Instance().UPDATE_URL);
  CloseWindowWithinUIMgr(true, false);
  SendOps(BI::OPS_EVENT_ACTION_PLAY, false);
}

void NewEventController::OnClickClose() {
  if (closing_) return;
  closing_ = true;
  // The window may be destroyed before the tween ends, so the callback looks it up again rather
  // than keeping a raw pointer.
  engine::Ref<NewEventController> self(this);
  WindowTweens::Close(view.NewEvent.Get(), [self] {
    if (auto* window = self.Get()) window->CloseWindowWithinUIMgr(true, true);
  });
}

void NewEventController::OnDestroy() {
  // Starts the cool-down and drops the picture, so TryOpen returns nullptr until another picture
  // has been loaded.
  if (NewEventModel::HasInstance()) NewEventModel::Instance()->OnWindowClosed();
  if (NextCheckIEnumerator) {
    NextCheck next = std::move(NextCheckIEnumerator);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    NextCheckIEnumerator = nullptr;
    UIRoot::Instance()->StartRoutine(next());
  }
}

}  // namespace Corvane
