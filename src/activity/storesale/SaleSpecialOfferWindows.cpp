/*
 * Shows one sale bundle, or two side by side, with price, discount, rewards and time left. The
 * views bind child paths, the shared base controller handles opening, countdown, buying and
 * closing, and the two derived controllers fill their own layout through FillRewards. OnOpenWindow
 * takes the ids, the records and a follow-up callback in that order. Buying goes to SaleModel,
 * whose grant sends SALE_WINDOW_DESTROY, and that event closes the window. OnDestroy then runs the
 * follow-up.
 */
#include "activity/storesale/SaleSpecialOfferWindows.h"

#include <algorithm>
#include <utility>

#include "activity/storesale/SaleModel.h"
#include "analytics/RMBI.h"
#include "app/AudioManager.h"
#include "app/EventDispatcher.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/LocalizationManager.h"
#include "economy/store/StoreUIModel.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/NoticeController.h"
#include "ui/effects/CommonUtilsMotion.h"

// Both controllers are registered under their bare names, without the namespace.
ENGINE_REGISTER_COMPONENT_AS(Corvane::SpecialOffer1Controller, SpecialOffer1Controller);
ENGINE_REGISTER_COMPONENT_AS(Corvane::SpecialOffer2Controller, SpecialOffer2Controller);

namespace Corvane {
namespace {

using BI = RMBI::BiEventRM9;

// The helpers here accept null, so a child that a prefab lacks is skipped and the rest of the
// window still fills.
void SetText(engine::Text* text, std::string value) {
  if (text) text->SetText(std::move(value));
}
void Show(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}
template <class C>
void Show(const engine::Ref<C>& c, bool on) {
  if (c) c->gameObject()->SetActive(on);
}

// Reports a sale event with the first bundle's id as event id. The second data field is left unset
// when empty, for example when no product id was found.
void SendSaleOps(const std::string& eventId, BI::OpsEventAction action, const std::string& data2 = {}) {
  BI::OpsEvent event;
  event.set_event_id(eventId);
  event.set_event_type(BI::OPS_EVENT_TYPE_SALE);
  event.set_event_action(action);
  event.set_data1("lobby");
  if (!data2.empty()) event.set_data2(data2);
  RMBI::SendEvent(event);
}

template <class F>
void OnTap(engine::Button* button, engine::Ref<SaleSpecialOfferBaseController> self, F action) {
  if (!button) return;
  // Old handlers are cleared first, so setting up the same button again does not make one tap run
  // the action twice.
  button->onClick.Clear();
  button->onClick.Add([self, action] {
    // The actions use a raw this, so the controller reference is tested before each call.
    if (self) action();
  });
}

}  // namespace

// ---- views ----

SpecialOfferBaseView::SpecialOfferBaseView() {
  Bind("HolidaySale", HolidaySale);
  Bind("HolidaySale/TopGroup/TimerGroup/__TimerText", __TimerText);
}

SpecialOffer1View::SpecialOffer1View() {
  const std::string show = "HolidaySale/MiddelGroup/ShowGroup/";
  const std::string rows = show + "ExhibitionGroup/";
  Bind("", root);
  Bind(show + "__TargetObjectImage", __TargetObjectImage);
  Bind(show + "NumberOfTargetObjectGroup/__GemsNumber", __GemsNumber);
  Bind(rows + "__ExhibitionGroup1", __ExhibitionGroup1);
  Bind(rows + "__ExhibitionGroup2", __ExhibitionGroup2);
  for (int n = 1; n <= kCells; ++n) {
    const std::string cell =
        rows + (n <= 4 ? "__ExhibitionGroup1" : "__ExhibitionGroup2") + "/__ExhibitionCell" + std::to_string(n);
    Bind(cell, __ExhibitionCell[n - 1]);
    Bind(cell + "/ExhibitionNumberText", ExhibitionNumberText[n - 1]);
  }
  Bind("HolidaySale/MiddelGroup/__BuyButton", __BuyButton);
  Bind("HolidaySale/MiddelGroup/__BuyButton/__Label", __BuyButtonLabel);
  Bind("HolidaySale/MiddelGroup/__BuyButton/SaleGroup/__NumberText", __NumberText);
  Bind("HolidaySale/MiddelGroup/__BoughtButton", __BoughtButton);
  Bind("HolidaySale/MiddelGroup/__BoughtButton/__Label", __BoughtButtonLabel);
  Bind("HolidaySale/TopGroup/Title/__TitleText", __TitleText);
  Bind("HolidaySale/TopGroup/__Close", __Close);
}

SpecialOffer2View::SpecialOffer2View() {
  Bind("", root);
  Bind("HolidaySale/TopGroup/Title/__TitleText", __TitleText);
  Bind("HolidaySale/TopGroup/__Close", __Close);
  for (int h = 0; h < 2; ++h) {
    Half& half = ShowGroup[h];
    const std::string at = "HolidaySale/MiddelGroup/ShowGroupLayout/ShowGroup" + std::to_string(h + 1) + "/";
    Bind(at + "__TargetObjectImage", half.__TargetObjectImage);
    Bind(at + "NumberOfTargetObjectGroup/__GemsNumber", half.__GemsNumber);
    for (int row = 1; row <= 3; ++row) {
      const std::string group = at + "ExhibitionVerticalGroup/__ExhibitionHorizontalGroup" + std::to_string(row);
      Bind(group, half.__ExhibitionHorizontalGroup[row - 1]);
      // Each row holds two cells, numbered on through the half: row 1 has 1 and 2, row 2 has 3 and
      // 4, row 3 has 5 and 6. The cell number is part of the path, so it must not restart in each
      // row.
      for (int n = row * 2 - 1; n <= row * 2; ++n) {
        const std::string cell = group + "/__ExhibitionCell" + std::to_string(n);
        Bind(cell, half.__ExhibitionCell[n - 1]);
        Bind(cell + "/ExhibitionNumberText", half.ExhibitionNumberText[n - 1]);
      }
    }
    Bind(at + "__BuyButton", half.__BuyButton);
    Bind(at + "__BuyButton/__Label", half.__BuyButtonLabel);
    Bind(at + "__BuyButton/SaleGroup/__NumberText", half.__NumberText);
    Bind(at + "__BoughtButton", half.__BoughtButton);
    Bind(at + "__BoughtButton/__Label", half.__BoughtButtonLabel);
  }
}

// ---- the base ----

void SaleSpecialOfferBaseController::PrivateAwake() {
  // InitView resolves the children, so it has to run before the two view fields are read below;
  // earlier they would not be bound yet.
  InitView();
  aniNode_ = BaseView().HolidaySale;
  m_TimeText = BaseView().__TimerText;
}

// Takes over the arguments, fills the window and starts its timer. The pointer form of any_cast
// gives null on a wrong type, so a bad id or record argument leaves the earlier value, while a bad
// third argument clears the follow-up.
void SaleSpecialOfferBaseController::OnOpenWindow(const Args& objs) {
  UIWindow::OnOpenWindow(objs);
  closing_ = false;
  if (aniNode_) CommonUtils::TweenOpen(aniNode_.Get());
  if (!objs.empty())
    if (auto* ids = std::any_cast<std::vector<std::string>>(&objs[0])) activityBundleIds = *ids;
  if (objs.size() > 1)
    if (auto* cfgs = std::any_cast<std::vector<std::shared_ptr<Config::SaleConfig>>>(&objs[1])) saleConfigs = *cfgs;
  if (objs.size() > 2) {
    if (auto* next = std::any_cast<std::function<void()>>(&objs[2])) nextCheckIEnumerator = *next;
    else nextCheckIEnumerator = nullptr;
  }
  RefreshView();
  // The flag keeps a repeated open from adding a second listener, and OnDestroy uses it to remove
  // exactly what was added.
  if (!listening_) {
    listening_ = true;
    EventDispatcher::Instance()->AddEventListener("SALE_WINDOW_DESTROY", this, &SaleSpecialOfferBaseController::OnCloseEvent);
  }
  if (m_TimeText) StartRoutine(Countdown());
  // The shown event is reported once per window object, however often it is opened.
  if (!sentPopMain_) {
    sentPopMain_ = true;
    SendSaleOps(Get1stActivityBundleId(), BI::OPS_EVENT_ACTION_POP_MAIN);
  }
}

void SaleSpecialOfferBaseController::OnDestroy() {
  if (listening_) {
    listening_ = false;
    EventDispatcher::Instance()->RemoveEventListener("SALE_WINDOW_DESTROY", this,
                                                     &SaleSpecialOfferBaseController::OnCloseEvent);
  }
  // The lobby's next check runs once the window is gone.
  if (auto next = std::exchange(nextCheckIEnumerator, nullptr)) next();
  UIWindow::OnDestroy();
}

engine::Routine SaleSpecialOfferBaseController::Countdown() {
  // The short first wait puts the time on screen almost at once; after that it refreshes every
  // second.
  co_await engine::WaitForSeconds{0.01};
  while (true) {
    UpdateTime();
    co_await engine::WaitForSeconds{1};
  }
}

void SaleSpecialOfferBaseController::UpdateTime() {
  // A pair has a single timer, which follows the first bundle.
  SetText(m_TimeText.Get(), SaleModel::Instance()->GetActivityLeftTimeString(Get1stActivityBundleId()));
}

std::string SaleSpecialOfferBaseController::Get1stActivityBundleId() const {
  // With no ids the result is "-1", which serves as a placeholder in reports; if no record has
  // that id, the time left is 0.
  return activityBundleIds.empty() ? "-1" : activityBundleIds.front();
}

void SaleSpecialOfferBaseController::Buy(const std::string& id) {
  std::string productId;
  if (auto cfg = Config::SaleConfigManager::Instance().GetConfig(id))
    if (auto row = cfg->GetShopConfig()) productId = row->Product_Id();
  // Reported before the network test, so the event counts taps on the buy button, including those
  // made offline, and not completed purchases.
  SendSaleOps(Get1stActivityBundleId(), BI::OPS_EVENT_ACTION_PURCHASE, productId);
  AudioManager::PlaySound("sfx_button_s");
  // Offline the purchase stops at a notice and the window stays open, so the player can try again.
  if (!StoreUIModel::HasNetwork()) {
    NoticeUIData data;
    data.DescString = LocalizationManager::Instance().GetLocalizedString("&key.UI_store_common_offlineerr_text");
    data.HasCloseButton = false;
    NoticeController::OpenCommonConfirmWindow(std::move(data));
    return;
  }
  SaleModel::Instance()->Purchase(id);
}

void SaleSpecialOfferBaseController::OnClickClose() {
  // A tap on close and the event sent after a grant can both arrive during the closing animation;
  // the flag lets just the first one through. OnOpenWindow resets it.
  if (closing_) return;
  closing_ = true;
  engine::Ref<SaleSpecialOfferBaseController> self(this);
  auto close = [self] {
    // The animation ends later, so the reference is tested again before the window is closed.
    if (self) self->CloseWindowWithinUIMgr(true, true);
  };
  if (aniNode_) CommonUtils::TweenClose(aniNode_.Get(), std::move(close));
  else close();
}

// This is how a granted purchase closes the window: SaleModel sends the event once the goods are
// saved.
void SaleSpecialOfferBaseController::OnCloseEvent(BaseEvent&) { OnClickClose(); }

// Puts the gem reward in the large spot and the others into the cells in the given order, hiding
// the cells left over. In cellOrder, cells count from 1.
void SaleSpecialOfferBaseController::FillRewards(const Config::SaleConfig& r, SaleSpecialOfferCell& cell,
                                                 const std::vector<int>& cellOrder) {
  // The shorter of the two lists sets the limit, so a reward without a count is not shown and no
  // index runs past either list.
  const int count = static_cast<int>(std::min(r.RewardItemList.size(), r.RewardItemCountList.size()));
  const int g = r.GetGemIndex();
  if (g >= 0 && g < count) {
    SetText(cell.GemNumber.Get(), std::to_string(r.RewardItemCountList[static_cast<size_t>(g)]));
    if (cell.GemImage && static_cast<size_t>(g) < r.RewardItemPic.size())
      cell.GemImage->SetSprite(r.Atlas, r.RewardItemPic[static_cast<size_t>(g)]);
  }
  int k = 0;
  for (size_t position = 0; position < cellOrder.size(); ++position) {
    // The number is turned into an index; a 0 would wrap to a huge value, so the range test below
    // skips it just like a number that is too large.
    const size_t n = static_cast<size_t>(cellOrder[position] - 1);
    if (n >= cell.ExhibitionCells.size()) continue;
    // k walks the rewards and steps over the gem, which already has its own spot. With six rewards
    // and the gem at 0, five cells take rewards 1 to 5, then k is 6 and the remaining cells are
    // hidden. Without a gem g matches no k and every reward goes to a cell.
    if (k == g) ++k;
    engine::GameObject* go = cell.ExhibitionCells[n].Get();
    if (static_cast<int>(position) < count && k < count) {
      Show(go, true);
      SetText(n < cell.ExhibitionCellTexts.size() ? cell.ExhibitionCellTexts[n].Get() : nullptr,
              r.ParseRewardNumText(k, r.RewardItemCountList[static_cast<size_t>(k)], true));
      if (n < cell.ExhibitionCellImages.size() && cell.ExhibitionCellImages[n] &&
          static_cast<size_t>(k) < r.RewardItemPic.size())
        cell.ExhibitionCellImages[n]->SetSprite(r.Atlas, r.RewardItemPic[static_cast<size_t>(k)]);
      ++k;
    } else {
      Show(go, false);
    }
  }
}

// ---- one offer ----

std::vector<int> SpecialOffer1Controller::CellOrder(int count) {
  // With one gem among 6 or 7 rewards, 5 or 6 cells are needed. Cell 5 goes last, so the groups
  // hold 3 and 2, or 3 and 3, instead of 4 and 1, or 4 and 2. Other counts fill cells 8 to 5 first
  // and then the other group.
  if (count == 6 || count == 7) return {8, 7, 6, 4, 3, 2, 1, 5};
  return {8, 7, 6, 5, 4, 3, 2, 1};
}

void SpecialOffer1Controller::InitView() {
  // The children must be found before OnTap, which ignores a null button and would leave it
  // without a handler.
  view.FindChildren(transform(), true);
  engine::Ref<SaleSpecialOfferBaseController> self(this);
  OnTap(view.__Close.Get(), self, [this] { OnClickClose(); });
  OnTap(view.__BuyButton.Get(), self, [this] { Buy(_activityBundleId()); });
}

void SpecialOffer1Controller::RefreshView() {
  auto r = _saleConfig();
  if (!r) return;
  SetText(view.__TitleText.Get(), LocalizationManager::Instance().GetLocalizedString(r->Name));
  SetText(view.__BuyButtonLabel.Get(), SaleModel::Instance()->GetCurrentPrice(_activityBundleId()));
  SetText(view.__NumberText.Get(), std::to_string(r->Discount) + "%");
  const int count = static_cast<int>(r->RewardItemList.size());
  // The 1 taken off is the gem, which uses no cell. Five rewards need four cells, all in the
  // second group, so the first stays hidden; it appears from six rewards on.
  Show(view.__ExhibitionGroup1.Get(), count - 1 > 4);
  Show(view.__ExhibitionGroup2.Get(), count - 1 > 0);
  SaleSpecialOfferCell cell;
  cell.GemImage = view.__TargetObjectImage;
  cell.GemNumber = view.__GemsNumber;
  for (int n = 0; n < SpecialOffer1View::kCells; ++n) {
    // The three lists must stay the same length and order, because FillRewards uses one index for
    // all. A cell that was not bound is entered as null, not skipped.
    const auto& image = view.__ExhibitionCell[n];
    cell.ExhibitionCells.emplace_back(image ? image->gameObject() : nullptr);
    cell.ExhibitionCellImages.push_back(image);
    cell.ExhibitionCellTexts.push_back(view.ExhibitionNumberText[n]);
  }
  FillRewards(*r, cell, CellOrder(count));
}

// ---- two offers ----

void SpecialOffer2Controller::InitView() {
  view.FindChildren(transform(), true);
  engine::Ref<SaleSpecialOfferBaseController> self(this);
  OnTap(view.__Close.Get(), self, [this] { OnClickClose(); });
  for (size_t h = 0; h < 2; ++h)
    OnTap(view.ShowGroup[h].__BuyButton.Get(), self, [this, h] {
      // The id is read at the time of the tap and not captured, so the button follows the
      // arguments of the latest open. A half without an id does nothing.
      if (activityBundleIds.size() > h) Buy(activityBundleIds[h]);
    });
}

void SpecialOffer2Controller::RefreshView() {
  if (activityBundleIds.empty()) return;
  if (!saleConfigs.empty() && saleConfigs.front())
    SetText(view.__TitleText.Get(), LocalizationManager::Instance().GetLocalizedString(saleConfigs.front()->Name));
  // Ids and records are matched by position, and the loop ends with the shorter list, so a half
  // without data is not filled.
  for (size_t h = 0; h < 2 && h < activityBundleIds.size() && h < saleConfigs.size(); ++h) {
    if (!saleConfigs[h]) continue;
    const auto& half = view.ShowGroup[h];
    SaleSpecialOfferCell cell;
    cell.GemImage = half.__TargetObjectImage;
    cell.GemNumber = half.__GemsNumber;
    for (const auto& row : half.__ExhibitionHorizontalGroup) cell.ExhibitionHorizontalGroups.push_back(row);
    for (int n = 0; n < SpecialOffer2View::kCells; ++n) {
      const auto& image = half.__ExhibitionCell[n];
      cell.ExhibitionCells.emplace_back(image ? image->gameObject() : nullptr);
      cell.ExhibitionCellImages.push_back(image);
      cell.ExhibitionCellTexts.push_back(half.ExhibitionNumberText[n]);
    }
    cell.BuyButton = half.__BuyButton;
    cell.BuyButtonPrice = half.__BuyButtonLabel;
    cell.BuyButtonDiscount = half.__NumberText;
    cell.BoughtButton = half.__BoughtButton;
    Refresh(cell, activityBundleIds[h], *saleConfigs[h]);
  }
}

void SpecialOffer2Controller::Refresh(SaleSpecialOfferCell& cell, const std::string& id, const Config::SaleConfig& r) {
  // The pair can open when just one half may still be bought, so each half decides for itself: at
  // its buy limit it shows the bought button in place of the buy button.
  const bool available = SaleModel::Instance()->IsSaleAvailable(id, &r);
  Show(cell.BuyButton, available);
  Show(cell.BoughtButton, !available);
  SetText(cell.BuyButtonPrice.Get(), SaleModel::Instance()->GetCurrentPrice(id));
  SetText(cell.BuyButtonDiscount.Get(), std::to_string(r.Discount) + "%");
  const int count = static_cast<int>(r.RewardItemList.size());
  for (size_t row = 0; row < cell.ExhibitionHorizontalGroups.size(); ++row)
    Show(cell.ExhibitionHorizontalGroups[row].Get(), count - 1 > static_cast<int>(row) * 2);
  // Cells fill in plain reading order here, so the rows hidden above are the ones that get no
  // rewards.
  FillRewards(r, cell, {1, 2, 3, 4, 5, 6});
}

}  // namespace Corvane
