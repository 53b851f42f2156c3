/*
 * Drives the two pop-ups around the wheel: the offer shown when coins are short, and the panel
 * listing a wheel's rewards. The offer holds the pending spin as a callback, decides on its first
 * frame whether the video button may show, and runs the callback only after a video reports
 * success. The panel is filled once from the wheel config passed as its first open argument.
 * Button handlers in both hold a Ref to their window and do nothing once it is gone.
 */
#include "gallery/games/spin/GallerySpinPopups.h"

#include <any>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "analytics/RMBI.h"
#include "config/GameConfig.h"
#include "config/gallery/GalleryConfigRecords.h"
#include "economy/currency/CoinModel.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiMath.h"
#include "gallery/ui/GalleryUiParts.h"
#include "plugins/adlogic/AdLogicManager.h"
#include "plugins/adlogic/AdPlacementMonitor.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "app/CommonUtilsUiRoot.h"
#include "ui/CommonUtilsLayout.h"
#include "ui/UIManager.h"
#include "ui/effects/CommonUtilsMotion.h"
#include "world/map/RestaurantUtils.h"

namespace Corvane {

namespace {
using Pos = RewardedVideoPositionEnum;
}  // namespace

// ---- the video offer ----

GallerySpinADSController* GallerySpinADSController::Open(std::function<void()> callback, int price) {
  auto* window = UIManager::Instance()->OpenWindow<GallerySpinADSController>(kPath, UIWindowType::PopupTip);
  if (!window) return nullptr;
  // The callback and price are set only after OpenWindow returns, so code that runs during opening
  // can't use them; the price is first needed in Update. If the window can't open, the callback is
  // dropped and no spin follows.
  window->_callbackByWatchedAds = std::move(callback);
  window->_price = price;
  return window;
}

void GallerySpinADSController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  engine::Ref<GallerySpinADSController> self(this);
  CommonUtils::AddClickListener(_view.PlayLevelButtonButton.Get(), [self] {
    if (auto* w = self.Get()) w->OnPlayLevel();
  });
  CommonUtils::AddClickListener(_view.ADSLevelButtonButton.Get(), [self] {
    if (auto* w = self.Get()) w->OnPlayAds();
  });
  CommonUtils::AddClickListener(_view.CloseButtonButton.Get(), [self] {
    if (auto* w = self.Get()) w->OnCloseClick();
  });
  if (auto* video = _view.ADSLevelButtonButton.Get()) AdRewardedVideoPlacementMonitor::Bind(video->gameObject(), kPlacement);
}

void GallerySpinADSController::OnOpenWindow(const Args& objs) {
  (void)objs;
  if (auto* root = _view.ROOTTransform.Get()) CommonUtils::TweenOpen(root);
}

// Does its work on the first frame only, when Open has already stored the price. The video
// button's state is not computed again while the window stays open.
void GallerySpinADSController::Update() {
  if (!firstFrame_) return;
  firstFrame_ = false;
  auto* ads = AdLogicManager::Instance();
  const int balance = CoinModel::Instance()->CoinNumber();
  bool show = false;
  if (auto row = ads->GetAdRewardConfig(Pos::E_SpinInsteadOfCoin)) {
    // With price 100 and balance 60 the shortfall is 40, so the row's Arg1 must be at least 40.
    // Without an ad row the button is hidden and the balance text is left as it was.
    show = ads->ShouldShowRV(Pos::E_SpinInsteadOfCoin, true) && row->Arg1() >= _price - balance;
    if (auto* text = _view.__NumTextText.Get()) text->SetText(std::to_string(balance));
  }
  if (auto* video = _view.ADSLevelButtonButton.Get()) video->gameObject()->SetActive(show);
  RMBI::SendGameEvent(RMBI::BiEventRM9::GAME_EVENT_SPIN_SUB_AD, show ? "True" : "False", std::to_string(balance));
}

bool GallerySpinADSController::VideoButtonShown() const {
  auto* video = _view.ADSLevelButtonButton.Get();
  return video && video->gameObject()->ActiveSelf();
}

void GallerySpinADSController::Close() { CloseWindowWithinUIMgr(true, false); }

// Leaving for a level closes the offer without running the callback, so the pending spin is
// dropped and no coins are taken.
void GallerySpinADSController::OnPlayLevel() {
  RestaurantUtils::FindLevelNewest();
  Close();
}

void GallerySpinADSController::OnPlayAds() {
  auto& cook = CorvaneKit::Storage::StorageManager::Instance()->GetStorage<CorvaneKit::Storage::StorageCook>();
  // Counted on the press, before the video runs, so the event AdPaidSpin sends after a success
  // already includes this one.
  cook.SpinAdsTimes.Set(cook.SpinAdsTimes.Get() + 1);
  engine::Ref<GallerySpinADSController> self(this);
  AdLogicManager::Instance()->TryShowRewardedVideo(Pos::E_SpinInsteadOfCoin, [self](bool success, std::string) {
    auto* w = self.Get();
    if (!w) return;
    // The spin runs while the window still exists, since the window owns the callback. A failed
    // video closes the offer without spinning.
    if (success) w->OnPlayFinished();
    w->Close();
  });
}

void GallerySpinADSController::OnPlayFinished() {
  // Run once: the pending spin is dropped with the offer.
  auto callback = std::move(_callbackByWatchedAds);
  _callbackByWatchedAds = nullptr;
  if (callback) callback();
}

void GallerySpinADSController::OnCloseClick() {
  engine::Ref<GallerySpinADSController> self(this);
  engine::Transform* root = _view.ROOTTransform.Get();
  if (!root) {
    Close();
    return;
  }
  // The window closes when the tween calls back; without a root to animate it closes at once
  // above.
  CommonUtils::TweenClose(root, [self] {
    if (auto* w = self.Get()) w->Close();
  });
}

// ---- the information panel ----

void GallerySpinInformationPanelController::PrivateAwake() {
  m_View.FindChildren(transform(), true);
  // These pointers lead into m_View.IconImages, so that container must not be resized or rebuilt
  // afterwards.
  for (auto& icon : m_View.IconImages) m_ItemList.push_back(&icon);
  engine::Ref<GallerySpinInformationPanelController> self(this);
  CommonUtils::AddClickListener(m_View.CloseButtonButton.Get(), [self] {
    if (auto* w = self.Get()) w->CloseWindowWithinUIMgr(true, false);
  });
}

void GallerySpinInformationPanelController::OnOpenWindow(const Args& objs) {
  const std::shared_ptr<Config::RotaryTableConfig>* cfg =
      objs.empty() ? nullptr : std::any_cast<std::shared_ptr<Config::RotaryTableConfig>>(&objs[0]);
  if (!cfg || !*cfg) return;
  const auto& wheel = **cfg;
  if (auto* text = m_View.InformationTextText.Get()) text->SetText(GalleryUi::Text(wheel.DesString()));
  std::set<int> shown;
  std::size_t next = 0;
  const auto& ids = wheel.RotaryTableRewardId();
  const auto& pictures = wheel.RotaryTablePicture();
  // k walks the wheel's slots and next the icon places. Reward ids 7, 7, 9 fill place 0 from slot
  // 0 and place 1 from slot 2, so the picture is taken by k, not by next.
  for (std::size_t k = 0; k < ids.size() && next < m_ItemList.size(); ++k) {
    // An id without a reward row is skipped before it enters the set; insert reports false for an
    // id already shown.
    if (!GameConfigManager::Instance()->GetRewardConfig(ids[k]) || !shown.insert(ids[k]).second) continue;
    if (auto* icon = m_ItemList[next]->Image.Get()) {
      icon->gameObject()->SetActive(true);
      icon->SetSprite("UICommon/UICommon", k < pictures.size() ? pictures[k] : std::string());
    }
    ++next;
  }
  // Places left over are switched off, since the layout may have them on.
  for (; next < m_ItemList.size(); ++next)
    if (auto* icon = m_ItemList[next]->Image.Get()) icon->gameObject()->SetActive(false);
}

int GallerySpinInformationPanelController::IconsShown() const {
  int n = 0;
  for (const auto* view : m_ItemList)
    if (auto* icon = view->Image.Get(); icon && icon->gameObject()->ActiveSelf()) ++n;
  return n;
}

void GallerySpinInformationPanelController::OnPointerDown(engine::PointerEventData& e) {
  engine::RectTransform* rect = m_View.BackgroundImageRectTransform.Get();
  if (!rect) return;
  const engine::Vector2 p = CommonUtils::ScreenToCanvasPos(rect, {e.position.x, e.position.y, 0});
  const engine::Rect r = rect->GetRect();
  // The press is converted to the background's own coordinates first. Left and bottom edges count
  // as inside, right and top edges as outside, so a press exactly on xMax closes the panel.
  const bool inside = p.x >= r.xMin() && p.x < r.xMax() && p.y >= r.yMin() && p.y < r.yMax();
  if (!inside) CloseWindowWithinUIMgr(true, false);
}

}  // namespace Corvane
