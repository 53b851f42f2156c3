#include "gallery/games/bingo/BingoPopups.h"

#include <map>
#include <string>

#include "app/CommonUtilsDeferred.h"
#include "config/CommonUtilsTime.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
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

constexpr int kLineReward = 1;

// Icon k shows the k-th line reward, or hides without one.
void FillIcons(engine::Transform* root, const std::string& prefix, int count) {
  const auto rewards = BingoLineRewards();
  for (int k = 0; k < count; ++k) {
    const std::string icon = prefix + std::to_string(k + 1);
    const bool shown = k < static_cast<int>(rewards.size());
    GalleryUi::SetActive(root, icon, shown);
    if (!shown) continue;
    const auto [id, amount] = rewards[static_cast<std::size_t>(k)];
    auto row = GameConfigManager::Instance()->GetRewardConfig(id);
    if (!row) continue;
    if (auto* image = GalleryUi::ChildComponent<engine::Image>(root, icon)) image->SetSprite(row->AtlasPath(), row->Image());
    GalleryUi::SetText(root, icon + "/__QuantityText", Config::RewardsConfig::ParseRewardNumText(row.get(), amount));
  }
}

}  // namespace

std::vector<std::pair<int, int>> BingoLineRewards() {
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
  if (window) window->_callback = std::move(callback);
  return window;
}

void GalleryGoldCoinGameBuyBingoCardUIController::PrivateAwake() {
  engine::Ref<GalleryGoldCoinGameBuyBingoCardUIController> self(this);
  GalleryUi::OnClick(transform(), "Root/BGUI/TitleGroup/__CloseButton", [self] {
    if (auto* w = self.Get()) w->OnCloseClick();
  });
  GalleryUi::OnClick(transform(), "Root/BGUI/BuyButton", [self] {
    if (auto* w = self.Get()) w->OnSureClick();
  });
  FillIcons(transform(), kIcons, kIconCount);
  GalleryUi::SetText(transform(), "Root/BGUI/BuyButton/__PriceText",
                     std::to_string(GalleryConfigManager::Instance()->BingoOncePrice()));
  StartRoutine(EverySecond());
}

engine::Routine GalleryGoldCoinGameBuyBingoCardUIController::EverySecond() {
  while (true) {
    UpdateTime();
    co_await engine::WaitForSeconds{1.0};
  }
}

void GalleryGoldCoinGameBuyBingoCardUIController::UpdateTime() {
  const std::int64_t left = BingoModel::Instance()->GetLeftTimeToReset();
  GalleryUi::SetText(transform(), "Root/BGUI/ShowGroup/TimerGroup/__TimerText", CommonUtils::FormatLongToTimeStr(left, false));
  // The free card of the new day replaces the card anyway.
  if (left > 1000 || closing_) return;
  closing_ = true;
  StartRoutine(CommonUtils::DelayWork(1.2f, [self = engine::Ref<GalleryGoldCoinGameBuyBingoCardUIController>(this)] {
    if (auto* w = self.Get()) w->OnCloseClick();
  }));
}

void GalleryGoldCoinGameBuyBingoCardUIController::OnSureClick() {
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
  engine::Ref<GalleryGoldCoinGameTipBoxUIController> self(this);
  GalleryUi::OnClick(transform(), "Root/CloseButton", [self] {
    if (auto* w = self.Get()) w->OnCloseClick();
  });
}

void GalleryGoldCoinGameTipBoxUIController::OnOpenWindow(const Args& objs) {
  UIWindow::OnOpenWindow(objs);
  FillIcons(transform(), kIcons, kIconCount);
}

bool GalleryGoldCoinGameTipBoxUIController::Inside(engine::Vector2 screenPoint) const {
  engine::GameObject* go = GalleryUi::Child(transform(), "Root");
  const engine::RectTransform* root = go ? go->rectTransform() : nullptr;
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
  engine::Ref<GalleryGoldCoinGameHelpUIController> self(this);
  GalleryUi::OnClick(transform(), "", [self] {
    if (auto* w = self.Get()) w->OnCloseClick();
  });
  // The pager's own buttons turn its pages.
  for (const auto& [path, step] : {std::pair{kNext, 1}, std::pair{"Root/MainGroup/Scroll-Snap/LeftSwitchButton", -1}})
    GalleryUi::OnClick(transform(), path, [self, step] {
      auto* w = self.Get();
      if (auto* pager = w ? w->Pager() : nullptr) pager->GoToPage(pager->CurrentPage() + step);
    });
}

void GalleryGoldCoinGameHelpUIController::OnOpenWindow(const Args& objs) {
  UIWindow::OnOpenWindow(objs);
  engine::Ref<GalleryGoldCoinGameHelpUIController> self(this);
  GalleryGuides::Get().StartGuiderOnBingoHelp2(*this, GalleryUi::Child(transform(), kNext), [self] {
    auto* w = self.Get();
    if (auto* pager = w ? w->Pager() : nullptr) pager->GoToPage(pager->CurrentPage() + 1);
  });
}

PagingScrollRect* GalleryGoldCoinGameHelpUIController::Pager() const {
  engine::GameObject* go = GalleryUi::Child(transform(), kPager);
  return go ? go->GetComponent<PagingScrollRect>() : nullptr;
}

void GalleryGoldCoinGameHelpUIController::OnCloseClick() {
  PagingScrollRect* pager = Pager();
  if (!pager || pager->CurrentPage() + 1 >= pager->PageCount()) {
    CloseWindowWithinUIMgr(true, false);
    return;
  }
  pager->GoToPage(pager->CurrentPage() + 1);
}

}  // namespace Corvane
