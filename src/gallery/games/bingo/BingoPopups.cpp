/*
 * Runs three bingo pop-ups: the offer of a new card, the list of line rewards and the paged help.
 * Each is opened by its static Open through UIManager, binds its layout in PrivateAwake and
 * connects its close button with OnTap. The first two show the same list from BingoLineRewards,
 * drawn by FillIcon. The offer spends nothing itself: it asks the model for the time left and
 * leaves the purchase to the callback given to Open.
 */
#include "gallery/games/bingo/BingoPopups.h"

#include <map>
#include <string>

#include "app/CommonUtilsDeferred.h"
#include "config/CommonUtilsTime.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/LocalizedText.h"
#include "config/gallery/GalleryConfigManager.h"
#include "config/gallery/GalleryConfigRecords.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "gallery/GalleryGuides.h"
#include "gallery/games/bingo/BingoModel.h"
#include "gallery/ui/GalleryUiParts.h"
#include "ui/CommonUtilsLayout.h"
#include "ui/UIManager.h"
#include "ui/widgets/PagingScrollRect.h"

namespace Corvane {

namespace {

// Has to equal BingoModel::BingoRewardType::Bingo, the type that pays the line reward.
constexpr int kLineReward = 1;

template <class W>
void OnTap(const engine::Ref<engine::Button>& button, W* owner, void (W::*handler)()) {
  auto* b = button.Get();
  if (!b) return;
  // The handler keeps a reference and asks it at each click, so once it yields null the tap does
  // nothing.
  engine::Ref<W> self(owner);
  b->onClick.Add([self, handler] {
    if (auto* w = self.Get()) (w->*handler)();
  });
}

void Write(const BingoNumberText& text, const std::string& value) {
  if (auto* t = text.LocalizeText.Get()) t->SetText(value);
}

// Icon k shows the k-th line reward, or hides without one.
void FillIcon(engine::Transform* icon, engine::Image* image, const BingoNumberText& quantity,
              const std::vector<std::pair<int, int>>& rewards, std::size_t k) {
  if (!icon) return;
  const bool shown = k < rewards.size();
  icon->gameObject()->SetActive(shown);
  if (!shown) return;
  const auto [id, amount] = rewards[k];
  auto row = GameConfigManager::Instance()->GetRewardConfig(id);
  if (!row) return;
  if (image) image->SetSprite(row->AtlasPath(), row->Image());
  Write(quantity, Config::RewardsConfig::ParseRewardNumText(row.get(), amount));
}

}  // namespace

std::vector<std::pair<int, int>> BingoLineRewards() {
  // Keyed by reward id, so the icons come in ascending id order and a repeated id shows once, with
  // the amount of its last row: (5, 1), (3, 2), (5, 4) give (3, 2), (5, 4).
  std::map<int, int> byId;
  for (const auto& row : GalleryConfigManager::Instance()->BingoRewardConfigs)
    if (row && row->RewardType() == kLineReward) byId[row->Reward()] = row->RewardNum();
  return {byId.begin(), byId.end()};
}

// ---- the new card ----

GalleryGoldCoinGameBuyBingoCardUIController* GalleryGoldCoinGameBuyBingoCardUIController::Open(
    std::function<void()> callback) {
  auto* window =
      UIManager::Instance()->OpenWindow<GalleryGoldCoinGameBuyBingoCardUIController>(kPath, UIWindowType::PopupTip);
  // The callback is stored after OpenWindow has returned, so nothing that runs during opening can
  // use it.
  if (window) window->_callback = std::move(callback);
  return window;
}

void GalleryGoldCoinGameBuyBingoCardUIController::PrivateAwake() {
  // The references have to be found first: OnTap skips a button that is still null.
  _view.FindChildren(transform(), true);
  OnTap(_view.__CloseButtonButton, this, &GalleryGoldCoinGameBuyBingoCardUIController::OnCloseClick);
  OnTap(_view.BuyButtonButton, this, &GalleryGoldCoinGameBuyBingoCardUIController::OnSureClick);
  const auto rewards = BingoLineRewards();
  _items.clear();
  for (std::size_t k = 0; k < _view.__Icon.size(); ++k) {
    const auto& icon = _view.__Icon[k];
    _items.emplace_back(icon.Transform.Get());
    FillIcon(icon.Transform.Get(), icon.Image.Get(), icon.__QuantityText, rewards, k);
  }
  Write(_view.__PriceText, std::to_string(GalleryConfigManager::Instance()->BingoOncePrice()));
  StartRoutine(EverySecond());
}

engine::Routine GalleryGoldCoinGameBuyBingoCardUIController::EverySecond() {
  while (true) {
    // The text is written before the first wait, so the timer shows a time at once.
    UpdateTime();
    co_await engine::WaitForSeconds{1.0};
  }
}

void GalleryGoldCoinGameBuyBingoCardUIController::UpdateTime() {
  const std::int64_t left = BingoModel::Instance()->GetLeftTimeToReset();
  Write(_view.__TimerText, CommonUtils::FormatLongToTimeStr(left, false));
  // The free card of the new day replaces the card anyway.
  if (left > 1000 || closing_) return;
  // closing_ lets the routine schedule the close once, though it goes on ticking. The delay
  // outlasts the time left, which is at most 1000 ms: with 900 ms left the window closes about 300
  // ms after 04:00.
  closing_ = true;
  StartRoutine(CommonUtils::DelayWork(1.2f, [self = engine::Ref<GalleryGoldCoinGameBuyBingoCardUIController>(this)] {
    if (auto* w = self.Get()) w->OnCloseClick();
  }));
}

void GalleryGoldCoinGameBuyBingoCardUIController::OnSureClick() {
  // The call runs on a local copy, so it does not depend on _callback staying as it is. The plain
  // close button leaves the callback uncalled.
  auto callback = _callback;
  if (callback) callback();
  OnCloseClick();
}

// ---- the reward tip ----

GalleryGoldCoinGameTipBoxUIController* GalleryGoldCoinGameTipBoxUIController::Open(engine::Transform* t) {
  return UIManager::Instance()->OpenWindow<GalleryGoldCoinGameTipBoxUIController>(kPath, UIWindowType::PopupTip,
                                                                                  {std::any(t)});
}

void GalleryGoldCoinGameTipBoxUIController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  _icons.assign(_view.IconImageTransform.begin(), _view.IconImageTransform.end());
  OnTap(_view.CloseButtonButton, this, &GalleryGoldCoinGameTipBoxUIController::OnCloseClick);
}

void GalleryGoldCoinGameTipBoxUIController::OnOpenWindow(const Args& objs) {
  UIWindow::OnOpenWindow(objs);
  const auto rewards = BingoLineRewards();
  // _icons was copied from IconImageTransform, so k has to mean the same icon there and in
  // IconImage.
  for (std::size_t k = 0; k < _icons.size(); ++k)
    FillIcon(_icons[k].Get(), _view.IconImage[k].Image.Get(), _view.IconImage[k].__QuantityText, rewards, k);
}

bool GalleryGoldCoinGameTipBoxUIController::Inside(engine::Vector2 screenPoint) const {
  engine::GameObject* go = GalleryUi::Child(transform(), "Root");
  const engine::RectTransform* root = go ? go->rectTransform() : nullptr;
  // Without a Root child every point counts as outside, so any press closes the tip.
  if (!root) return false;
  const engine::Vector2 p = ::CommonUtils::ScreenToCanvasPos(root, {screenPoint.x, screenPoint.y, 0});
  return Contains(root->GetRect(), p);
}

void GalleryGoldCoinGameTipBoxUIController::OnPointerDown(engine::PointerEventData& eventData) {
  if (!Inside(eventData.position)) OnCloseClick();
}

// ---- help ----

GalleryGoldCoinGameHelpUIController* GalleryGoldCoinGameHelpUIController::Open() {
  return UIManager::Instance()->OpenWindow<GalleryGoldCoinGameHelpUIController>(kPath, UIWindowType::PopupTip);
}

void GalleryGoldCoinGameHelpUIController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  OnTap(_view.Button, this, &GalleryGoldCoinGameHelpUIController::OnCloseClick);
  // The pager's switch buttons and its pagination toggles turn its pages.
  engine::Ref<GalleryGoldCoinGameHelpUIController> self(this);
  for (const auto& [toggle, page] :
       {std::pair{&_view.PaginationButton1Toggle, 0}, std::pair{&_view.PaginationButton2Toggle, 1}})
    if (auto* t = toggle->Get())
      t->onValueChanged.Add([self, page](bool on) {
        auto* w = self.Get();
        auto* pager = w ? w->Pager() : nullptr;
        // A toggle going off is ignored, and so is a toggle for the page already shown.
        if (on && pager && pager->CurrentPage() != page) pager->GoToPage(page);
      });
  for (const auto& [button, step] :
       {std::pair{&_view.RightSwitchButtonButton, 1}, std::pair{&_view.LeftSwitchButtonButton, -1}})
    if (auto* b = button->Get())
      b->onClick.Add([self, step] {
        if (auto* w = self.Get()) w->TurnPage(step);
      });
}

void GalleryGoldCoinGameHelpUIController::OnOpenWindow(const Args& objs) {
  UIWindow::OnOpenWindow(objs);
  engine::Ref<GalleryGoldCoinGameHelpUIController> self(this);
  engine::Transform* next = _view.RightSwitchButtonTransform.Get();
  GalleryGuides::Get().StartGuiderOnBingoHelp2(*this, next ? next->gameObject() : nullptr, [self] {
    if (auto* w = self.Get()) w->TurnPage(1);
  });
}

PagingScrollRect* GalleryGoldCoinGameHelpUIController::Pager() const {
  // Null when the scroll view is of another type; every caller here checks for it.
  return dynamic_cast<PagingScrollRect*>(_view.ScrollViewScrollRect.Get());
}

void GalleryGoldCoinGameHelpUIController::LateUpdate() {
  PagingScrollRect* pager = Pager();
  // While the pager snaps, the toggles are left alone. Afterwards they are set without notifying,
  // since onValueChanged would answer a change that came from the pager by steering the pager
  // again.
  if (!pager || pager->IsSnapping()) return;
  const int page = pager->CurrentPage();
  if (auto* t = _view.PaginationButton1Toggle.Get()) t->SetIsOnWithoutNotify(page == 0);
  if (auto* t = _view.PaginationButton2Toggle.Get()) t->SetIsOnWithoutNotify(page == 1);
}

void GalleryGoldCoinGameHelpUIController::TurnPage(int step) {
  if (auto* pager = Pager()) pager->GoToPage(pager->CurrentPage() + step);
}

void GalleryGoldCoinGameHelpUIController::OnCloseClick() {
  // The button acts as next until the last page: with two pages the first tap goes from 0 to 1 and
  // the second closes. Without a pager it closes at once.
  PagingScrollRect* pager = Pager();
  if (!pager || pager->CurrentPage() + 1 >= pager->PageCount()) {
    CloseWindowWithinUIMgr(true, false);
    return;
  }
  pager->GoToPage(pager->CurrentPage() + 1);
}

}  // namespace Corvane
