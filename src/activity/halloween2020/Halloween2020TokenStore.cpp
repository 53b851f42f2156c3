/*
 * Runs the Halloween 2020 side of the token store: it binds the store's layout, builds one page
 * per bundle and passes the shared store's requests on to the event's main window. That window is
 * reached through one shared pointer, which it sets on opening and clears on closing, so the
 * forwarding calls here test it first. PrivateAwake has to bind the view before the pages are
 * built, because FillCells finds its content through the bound scroll view.
 */
#include "activity/halloween2020/Halloween2020TokenStore.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <any>
#include <string>
#include <utility>

#include "activity/ui/LevelEventPopups.h"
#include "activity/tokenstore/ActivityTokenBundleBI.h"
#include "app/AtlasUtils.h"
#include "app/BaseEvent.h"
#include "assets/SafeNames.h"
#include "config/CommonUtilsTime.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "economy/CommonUtilsUpgrade.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "net/APIManager.h"
#include "ui/ExtendMethods.h"
#include "ui/widgets/PagingScrollRect.h"
#include "ui/effects/EffectManager.h"

// The registered name follows the layout, Halloween2020TokenStore, and not the class name.
ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2020LevelUpBuyController, Halloween2020TokenStoreController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2020LevelUpBuyCellController, Halloween2020LevelUpBuyCellController);

namespace Corvane {

namespace {

Halloween2020ActivityModel& M() { return *Halloween2020ActivityModel::Instance(); }

// Returns a reference to the pointer itself, so Set can write through it while Get reads it. The
// pointer owns nothing: a main window that goes away without Set(nullptr) would leave it dangling.
Halloween2020MainWindowLink*& OpenMain() {
  static Halloween2020MainWindowLink* window = nullptr;
  return window;
}

}  // namespace

Halloween2020MainWindowLink* Halloween2020MainWindowLink::Get() { return OpenMain(); }
void Halloween2020MainWindowLink::Set(Halloween2020MainWindowLink* window) { OpenMain() = window; }

// ---- store -------------------------------------------------------------------------------------

engine::Transform* Halloween2020LevelUpBuyController::MainIcon() {
  Halloween2020MainWindowLink* main = Halloween2020MainWindowLink::Get();
  return main ? main->Halloween2020Icon() : nullptr;
}

void Halloween2020LevelUpBuyController::MainSetLevelGroupLayer(engine::Canvas* canvas) {
  if (Halloween2020MainWindowLink* main = Halloween2020MainWindowLink::Get()) main->SetLevelGroupLayer(canvas);
}

// Without a main window there is no animation to wait for, so the callback runs at once and the
// caller's sequence still finishes. With one, a level-up runs the callback twice, so it must bear
// a second call.
void Halloween2020LevelUpBuyController::MainPlayProgressAndLevelUp(std::function<void()> onComplete) {
  if (Halloween2020MainWindowLink* main = Halloween2020MainWindowLink::Get())
    main->PlayProgressAndLevelUp(std::move(onComplete));
  else if (onComplete)
    onComplete();
}

bool Halloween2020LevelUpBuyController::FlyCoins(engine::Vector2 from, float seconds, int count, engine::Transform* to,
                                                 std::function<void()> landed) {
  return ui::EffectManager::Instance()->FlyHalloween2020Coins(from, seconds, count, to, std::move(landed));
}

Halloween2020LevelUpBuyController* Halloween2020LevelUpBuyController::ShowHide(engine::GameObject* arrow,
                                                                             bool invokeCloseEvent,
                                                                             std::function<void()> onClose) {
  return LevelBundleStore::ShowHide(arrow ? arrow->transform() : nullptr, invokeCloseEvent, std::move(onClose));
}

Halloween2020LevelUpBuyController::View::View() {
  Bind("Root/TopGroup/Mapleleaves", Mapleleaves);
  Bind("Root/TopGroup/CloseButton", CloseButton);
  Bind("Root/TimerGroup/TimerText", TimerText);
  Bind(kScrollView, ScrollView);
}
bool Halloween2020LevelUpBuyController::View::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

// The order matters: BindStore is handed the objects that FindChildren has just bound.
void Halloween2020LevelUpBuyController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  BindStore(_view.CloseButton.Get(), _view.TimerText.Get(), _view.Mapleleaves.Get());
}

engine::Canvas* Halloween2020LevelUpBuyController::StoreCanvas() { return gameObject()->GetComponent<engine::Canvas>(); }

PagingScrollRect* Halloween2020LevelUpBuyController::Pages() const { return _view.ScrollView.Get(); }

// Null when either the scroll view or its content is missing; FillCells then logs and stops.
engine::Transform* Halloween2020LevelUpBuyController::Content() const {
  PagingScrollRect* pages = Pages();
  return pages && pages->content ? static_cast<engine::Transform*>(pages->content.Get()) : nullptr;
}

// Builds the pages as a routine: wait a frame, copy the template page, fill one page per bundle,
// remove the surplus and scroll to the last bundle.
engine::Routine Halloween2020LevelUpBuyController::FillCells() {
  co_await engine::EndOfFrame{};
  engine::Transform* content = Content();
  if (!content || content->ChildCount() == 0) {
    M().LogError("Halloween2020TokenStore: no page template in its scroll view");
    co_return;
  }
  engine::GameObject* page = content->GetChild(0)->gameObject();
  // Null rows are dropped first, so the count and the page indexes below cover real bundles alone.
  std::vector<std::shared_ptr<Halloween2020TokenBundleConfig>> bundles;
  for (const auto& row : M().config().tokenBundle)
    if (row) bundles.push_back(row);
  const int count = static_cast<int>(bundles.size());
  // Every copy is made before a page gets its cell: a copy of a filled page
  // would keep that page's buy tap beside its own, and one tap would buy two.
  while (content->ChildCount() < count) {
    // Leaves the loop if a copy fails or does not land under the content; otherwise the child
    // count would never reach the target and the loop would not end.
    const int before = content->ChildCount();
    if (!engine::Instantiate(page, content->gameObject()) || content->ChildCount() == before) break;
  }
  // Covers both mismatches. With 4 pages and 3 bundles it gives 4, and the page at index 3 is
  // surplus; if copying stopped at 2 pages for 5 bundles it gives 5, and the absent pages are
  // skipped as null.
  const int slots = std::max(content->ChildCount(), count);
  std::vector<engine::GameObject*> extra;
  for (int i = 0; i < slots; ++i) {
    engine::GameObject* go = i < content->ChildCount() ? content->GetChild(i)->gameObject() : nullptr;
    if (!go) continue;
    if (i < count) {
      go->SetName(std::to_string(bundles[static_cast<size_t>(i)]->id()));
      go->SetActive(true);
      if (auto* cell = Halloween2020LevelUpBuyCellController::CreateWithNode(go->transform(), true, true))
        cell->Refresh(*bundles[static_cast<size_t>(i)], i);
    } else {
      // Collected for later, because removing a child here would shift the indexes this loop still
      // has to visit.
      extra.push_back(go);
    }
  }
  for (engine::GameObject* go : extra) {
    // Detached before it is destroyed, so the content no longer counts this page when GoToPage
    // runs below.
    go->transform()->SetParent(nullptr, false);
    engine::Destroy(go);
  }
  // Pages count from 0, so 5 bundles open on page 4; with no bundles the index is held at 0
  // instead of -1.
  if (PagingScrollRect* pages = Pages()) pages->GoToPage(std::max(count - 1, 0), false);
  co_await engine::EndOfFrame{};
  // Repeats the jump one frame later, fetching the scroll view again instead of keeping a pointer
  // across the wait.
  if (PagingScrollRect* pages = Pages()) pages->GoToPage(std::max(count - 1, 0), false);
}

}  // namespace Corvane
