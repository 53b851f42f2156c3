/*
 * Runs the token store window from opening to close. The open calls meet in OpenWith, which checks
 * the event and the window path and packs the arguments; OnOpenWindow unpacks them, sorts the
 * bundles, fills the cells and starts the countdown. From then on a refresh event updates the
 * token count and the countdown updates the time. The close button and the end of the event both
 * finish in Close, which passes on the world check flag.
 */
#include "activity/tokenstore/ActivityTokenStoreController.h"

#include <algorithm>

#include "activity/config/ActivityConfigManager.h"
#include "activity/tokenstore/ActivityTokenBundleBI.h"
#include "activity/tokenstore/ActivityTokenStoreCellController.h"
#include "activity/tokenstore/ActivityTokenStoreModel.h"
#include "app/BaseEvent.h"
#include "app/EventDispatcher.h"
#include "assets/SafeNames.h"
#include "config/CommonUtilsTime.h"
#include "config/LocalizedText.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "net/APIManager.h"
#include "ui/ExtendMethods.h"
#include "ui/UIManager.h"
#include "ui/effects/CommonUtilsMotion.h"
#include "ui/views/ActivityTokenStoreView.h"
#include "ui/widgets/PagingScrollRect.h"

namespace Corvane {

namespace {

ActivityTokenStoreModel* Model() { return ActivityTokenStoreModel::Instance(); }

}  // namespace

ActivityTokenStoreController::ActivityTokenStoreController() : view_(std::make_unique<ActivityTokenStoreView>()) {}
ActivityTokenStoreController::~ActivityTokenStoreController() = default;

// The layout comes from the event's config, so the path is tested before it is used to load
// anything; a refused one is logged and no window opens.
std::optional<std::string> ActivityTokenStoreController::WindowPath() {
  const std::string& path = Model()->GetInitActivityConfig().TokenBundleWindow();
  if (!CorvaneKit::Asset::IsSafeRelativePath(path)) {
    engine::Debug::LogError("ActivityTokenStoreController: the window path \"" + path + "\" is no resource name");
    return std::nullopt;
  }
  return path;
}

ActivityTokenStoreController* ActivityTokenStoreController::Open(const BIIAPExtra* extra) { return OpenWith(extra, false); }

ActivityTokenStoreController* ActivityTokenStoreController::OpenFromLobbyQueue() { return OpenWith(nullptr, true); }

ActivityTokenStoreController* ActivityTokenStoreController::OpenWith(const BIIAPExtra* extra, bool continueWorldCheck) {
  if (!Model()->IsOpened()) return nullptr;
  const std::optional<std::string> path = WindowPath();
  if (!path) return nullptr;
  UIWindow::Args args;
  // A missing extra is left out of the arguments, and the window then keeps the one set in
  // PrivateAwake.
  if (extra) args.emplace_back(*extra);
  args.emplace_back(continueWorldCheck);
  return UIManager::Instance()->OpenWindow<ActivityTokenStoreController>(*path, UIWindowType::PopupTip, args);
}

void ActivityTokenStoreController::PrivateAwake() {
  view_->FindChildren(transform());
  // The default, which stands unless OnOpenWindow finds an extra among its arguments.
  _iapPara = ActivityTokenBundleBI::ClickBuyMonetization();
  if (view_->AddButton) view_->AddButton->SetActive(false);
  if (engine::Button* close = view_->CloseButton.Get()) {
    engine::Ref<ActivityTokenStoreController> self(this);
    close->onClick.Add([self] {
      if (auto* w = self.Get()) w->CloseWithTween();
    });
  }
}

void ActivityTokenStoreController::OnOpenWindow(const Args& objs) {
  closing_ = false;
  continueWorldCheck_ = false;
  // Arguments are recognised by type, not position, so the extra may be absent. A second bool
  // would overwrite the first.
  for (const std::any& arg : objs) {
    if (const auto* extra = std::any_cast<BIIAPExtra>(&arg)) _iapPara = *extra;
    else if (const auto* flag = std::any_cast<bool>(&arg)) continueWorldCheck_ = *flag;
  }
  ActivityTokenStoreModel* model = Model();
  model->MarkWindowOpened();
  m_tokenBundle.clear();
  if (ActivityConfigManager* manager = model->GetActivityConfigManager())
    for (const auto& bundle : manager->TokenBundles())
      if (bundle) m_tokenBundle.push_back(*bundle);
  // Highest id first: ids 1, 2, 3 become 3, 2, 1, and equal ids keep their table order. This must
  // come before RefreshCells, as a bundle's position decides its size title.
  std::stable_sort(m_tokenBundle.begin(), m_tokenBundle.end(),
                   [](const ActivityTokenBundleConfig& a, const ActivityTokenBundleConfig& b) { return a.Id() > b.Id(); });
  RefreshCount(false);
  RefreshTime();
  RefreshCells();
  // Each opening starts on the first (largest) bundle.
  if (auto* pages = dynamic_cast<PagingScrollRect*>(view_->ScrollView.Get())) pages->GoToPage(0, false);
  // Paired with the removal in OnCloseWindow, which has to name the same event, object and method.
  EventDispatcher::Instance()->AddEventListener(kRefreshEvent, this, &ActivityTokenStoreController::OnRefreshTokenBundle);
  StartRoutine(Countdown());
  if (view_->Root) CommonUtils::TweenOpen(view_->Root.Get());
}

void ActivityTokenStoreController::OnCloseWindow(bool destroy) {
  (void)destroy;
  // The check avoids asking for the dispatcher when none exists any more, as can happen during
  // shutdown.
  if (EventDispatcher::HasInstance())
    EventDispatcher::Instance()->RemoveEventListener(kRefreshEvent, this, &ActivityTokenStoreController::OnRefreshTokenBundle);
}

engine::Transform* ActivityTokenStoreController::tokenIcon() const {
  engine::Image* icon = view_->MapleleavesIcon.Get();
  return icon ? icon->transform() : nullptr;
}

// The opening passes false to show the count quietly; the refresh event passes true to play the
// change animation too.
void ActivityTokenStoreController::RefreshCount(bool animate) {
  if (LocalizeText* text = view_->QuantityText.Get()) text->SetText(std::to_string(Model()->HasTokenCount()));
  if (animate && view_->Mapleleaves) ExtendMethods::Play(view_->Mapleleaves.Get(), kCountChangeState, 0, 0.0f, {});
}

void ActivityTokenStoreController::RefreshTime() {
  LocalizeText* text = view_->TimerText.Get();
  if (!text) return;
  const uint64_t now = CorvaneKit::Network::API::APIManager::Instance()->GetServerTime();
  const uint64_t end = Model()->EndTime();
  // The comparison comes first because both values are unsigned: with end 5000 and now 8000 the
  // subtraction would wrap to a huge number, whereas this gives 0. The cap keeps the cast within
  // the signed range.
  const int64_t left = end > now ? static_cast<int64_t>(std::min<uint64_t>(end - now, INT64_MAX)) : 0;
  text->SetText(CommonUtils::FormatLongToTimeStr(left, false));
}

void ActivityTokenStoreController::RefreshCells() {
  engine::Transform* content = view_->Content.Get();
  if (!content) return;
  for (std::size_t i = 0; i < m_tokenBundle.size(); ++i) {
    // Cells are not created here, only the children already in the layout are filled: with 4
    // bundles and 3 children the last bundle is not shown.
    if (static_cast<int>(i) >= content->ChildCount()) break;
    engine::Transform* child = content->GetChild(static_cast<int>(i));
    if (!child) continue;
    child->gameObject()->SetName(std::to_string(i));
    // Reuses the component on a later pass, so the cell keeps its binding and its single click
    // listener.
    auto* cell = child->gameObject()->GetOrAddComponent<ActivityTokenStoreCellController>();
    cell->Refresh(m_tokenBundle[i], static_cast<int>(i), _iapPara);
  }
}

void ActivityTokenStoreController::OnRefreshTokenBundle(BaseEvent& e) {
  (void)e;
  RefreshCount(true);
}

// Waits before its first check, since OnOpenWindow has just set the time. When the event stops
// being open the window closes at once, without the tween.
engine::Routine ActivityTokenStoreController::Countdown() {
  while (true) {
    co_await engine::WaitForSeconds{1.0};
    if (!Model()->IsOpened()) {
      Close();
      co_return;
    }
    RefreshTime();
  }
}

void ActivityTokenStoreController::CloseWithTween() {
  // A second tap while the tween runs is ignored; OnOpenWindow clears the flag.
  if (closing_) return;
  closing_ = true;
  engine::Transform* root = view_->Root.Get();
  // Without a root there is nothing to animate, so the window closes directly.
  if (!root) {
    Close();
    return;
  }
  // The window may be gone when the tween ends, for example if the countdown closed it, so the
  // callback looks it up again.
  engine::Ref<ActivityTokenStoreController> self(this);
  CommonUtils::TweenClose(root, [self] {
    if (auto* w = self.Get()) w->Close();
  });
}

void ActivityTokenStoreController::Close() {
  // The countdown and the tween's end can both get here; the later call finds the window no longer
  // open and does nothing.
  if (!mIsOpen) return;
  CloseWindowWithinUIMgr(true, continueWorldCheck_);
}

ENGINE_REGISTER_COMPONENT(ActivityTokenStoreController);

}  // namespace Corvane
