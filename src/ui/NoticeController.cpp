/*
 * Shows a confirm window filled from one data record and turns a button press into a callback
 * followed by a close. The opener gets the window from UIManager first and hands over the record
 * afterwards, so the click handlers wired at awake read the record when pressed. A flag set on
 * closing and cleared on opening makes presses during the close tween count for nothing.
 */
#include "ui/NoticeController.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/Object.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "ui/WindowTweens.h"

ENGINE_REGISTER_COMPONENT(NoticeController);

NoticeController::Bindings::Bindings() {
  Bind("notice", notice);
  Bind("notice/Title/close", CloseButton);
  // The node names differ from the roles: MapButton is the cancel button, RetryButton the OK
  // button.
  Bind("notice/ButtonObject/MapButton", CancelButton);
  Bind("notice/ButtonObject/MapButton/Text", CancelButtonText);
  Bind("notice/ButtonObject/RetryButton", OKButton);
  Bind("notice/ButtonObject/RetryButton/Text", OKButtonText);
  Bind("notice/Text/Text", DescText);
}

bool NoticeController::Bindings::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

NoticeController* NoticeController::OpenCommonConfirmWindow(NoticeUIData data) {
  auto* window =
      Corvane::UIManager::Instance()->OpenWindow<NoticeController>(kPath, Corvane::UIWindowType::PopupTip);
  // Null when creation failed or the cached window is of another type; the record is then dropped
  // and neither callback runs.
  if (window) window->SetData(std::move(data));
  return window;
}

void NoticeController::PrivateAwake() {
  view.FindChildren(gameObject()->transform(), true);
  if (view.OKButton) view.OKButton->onClick.Add([this] { Finish(Data.OKCallback); });
  if (view.CancelButton) view.CancelButton->onClick.Add([this] { Finish(Data.CancelCallback); });
  // The close button answers with no callback, so CancelCallback does not run for it.
  if (view.CloseButton) view.CloseButton->onClick.Add([this] { Finish(nullptr); });
}

void NoticeController::OnOpenWindow(const Args&) {
  closing_ = false;
  Corvane::WindowTweens::Open(view.notice.Get());
}

void NoticeController::SetData(NoticeUIData data) {
  Data = std::move(data);
  ReloadUi();
}

void NoticeController::ReloadUi() {
  if (Data.IsHighSortingOrder) {
    // Replaces the order UIRoot added up at creation; 9999 still lies below the guide layer's
    // 20000.
    if (auto* canvas = gameObject()->GetComponent<engine::Canvas>()) canvas->sortingOrder = 9999;
  }
  IsLockSystemBack = Data.IsLockSystemBack;
  if (view.DescText) view.DescText->SetText(Data.DescString);
  if (view.CloseButton) view.CloseButton->gameObject()->SetActive(Data.HasCloseButton);
  if (view.CancelButton) view.CancelButton->gameObject()->SetActive(Data.HasCancelButton);
  // An empty string counts as given and is passed on as it is; the localized default is for an
  // unset optional.
  if (view.OKButtonText)
    view.OKButtonText->SetText(Data.OKButtonText ? *Data.OKButtonText
                                                 : Corvane::UIRoot::LocalizePlainText("&key.UI_button_ok"));
  if (view.CancelButtonText)
    view.CancelButtonText->SetText(Data.CancelButtonText
                                       ? *Data.CancelButtonText
                                       : Corvane::UIRoot::LocalizePlainText("&key.UI_button_no"));
}

void NoticeController::Finish(const std::function<void()>& callback) {
  if (closing_) return;  // one answer per notice, even while the close tween runs
  if (callback) callback();
  Close();
}

void NoticeController::Close() {
  closing_ = true;
  if (Data.NoTweenClose) {
    CloseWindowWithinUIMgr(true, false);
    return;
  }
  // The window may be gone before the tween's callback runs, so the lambda asks the Ref again
  // instead of keeping a bare pointer.
  engine::Ref<NoticeController> self = this;
  Corvane::WindowTweens::Close(view.notice.Get(), [self] {
    if (auto* window = self.Get()) window->CloseWindowWithinUIMgr(true, false);
  });
}

void NoticeController::OnDestroy() { IsLockSystemBack = false; }
