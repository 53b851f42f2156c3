/*
 * Drives the lobby buttons, popup windows and offer cells of four timed sales: two five-offer
 * editions, a paged limited offer and a food festival. A button is built only while its activity
 * model says it is open, and a tap on it opens the window, which fills its cells from the model's
 * configs. Shared timer bases poll the model on a tick, write the countdown, and remove the button
 * or close the window once the activity ends. Cells keep ids rather than config pointers, ask the
 * model for bought counts whenever they redraw, and pass purchases back to it.
 */
#include "activity/offerevents/OfferEventWindows.h"

#include <algorithm>
#include <memory>

#include "activity/offerevents/OfferEventModels.h"
#include "activity/offerevents/OfferWindowHelpers.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "assets/ResourcesManager.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/LocalizationManager.h"
#include "economy/store/StoreUIModel.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Selectable.h"
#include "lobby/buttons/MainUIActivityButtonListController.h"
#include "lobby/buttons/MainUIButtonListEvents.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "ui/effects/CommonUtilsMotion.h"
#include "ui/widgets/PagingScrollRect.h"

// These lines sit at global scope, so the class is written with its namespace while the registered
// name goes without it.
ENGINE_REGISTER_COMPONENT_AS(Corvane::FiveOffersButtonController, FiveOffersButtonController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::FiveOffersMainUIController, FiveOffersMainUIController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::FiveOffersCellController, FiveOffersCellController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::FiveOffers2022ButtonController, FiveOffers2022ButtonController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::FiveOffers2022MainUIController, FiveOffers2022MainUIController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::FiveOffers2022CellController, FiveOffers2022CellController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::LimitOfferButtonController, LimitOfferButtonController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::LimitOfferMainUIController, LimitOfferMainUIController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::LimitOfferItemController, LimitOfferItemController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::FoodFestivalButtonController, FoodFestivalButtonController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::FoodFestivalMainUIController, FoodFestivalMainUIController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::FoodFestivalBundleItem, FoodFestivalBundleItem);

namespace Corvane {

namespace {

using namespace OfferEventUi;

using BiEventRM9 = OfferEvents::BiEventRM9;
using ButtonType = MainUIActivityButtonListController::ButtonType;

// Gives null both for a null root and for a path that finds nothing, so the result can go straight
// into a handle or into Show.
engine::GameObject* ChildObject(const engine::Component* root, std::string_view path) {
  engine::Transform* t = root ? root->transform()->Find(path) : nullptr;
  return t ? t->gameObject() : nullptr;
}

void Show(engine::GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}

// Builds a layout under the parent and attaches the controller T to it. Callers must accept null:
// a missing parent gives it silently, a layout that cannot be built gives it with a log line.
template <class T>
T* InstantiateUnder(const std::string& path, engine::Transform* parent) {
  if (!parent) return nullptr;
  engine::GameObject* go = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(path, parent->gameObject());
  if (!go) {
    engine::Debug::LogError("[offer events] cannot build " + path);
    return nullptr;
  }
  // Plain texts are localized before the component is added, so texts that T writes during its own
  // setup come later and are not overwritten here.
  UIRoot::LocalizePlainTexts(go);
  return go->AddComponent<T>();
}

// Only announces the removal: the button is identified by its list type, and the button object
// itself is not touched here.
void DropButton(ButtonType type) {
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<RemoveButtonFromActivityListEvent>(static_cast<int>(type)));
}

// One reward cell of a five offers cell: its icon and "X" + amount.
void AddRewardCell(const std::string& layout, engine::Transform* parent, int rewardId, int amount, bool animated) {
  if (!parent) return;
  engine::GameObject* cell = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(layout, parent->gameObject());
  if (!cell) {
    engine::Debug::LogError("[offer events] cannot build " + layout);
    return;
  }
  // An unknown reward id leaves the layout's own sprite in place; the amount text is still
  // written, with a null reward handed to the formatter.
  auto reward = Reward(rewardId);
  if (auto* image = Child<engine::Image>(cell->transform(), "Image"); image && reward)
    image->SetSprite(kRewardAtlas, reward->Image());
  SetText(Child<engine::Text>(cell->transform(), "Text"),
          "X" + Config::RewardsConfig::ParseRewardNumText(reward.get(), amount));
  // Cells that should stand still get their animator switched off after the icon and text are set;
  // a layout without an animator is fine too.
  if (!animated)
    if (auto* animator = cell->GetComponent<engine::Animator>()) animator->SetEnabled(false);
}

// Closes after the close tween on `root` (at once without one).
void CloseAnimated(UIWindow* window, engine::Transform* root, bool continueQueue) {
  // The tween finishes later, when the window may already be gone, so the callback holds a handle
  // and checks it instead of capturing the raw pointer.
  engine::Ref<UIWindow> self(window);
  auto close = [self, continueQueue] {
    if (auto* w = self.Get()) w->CloseWindowWithinUIMgr(true, continueQueue);
  };
  if (root) CommonUtils::TweenClose(root, close);
  else close();
}

// Shorthand for windows whose animated part is the child named "Root". The window must not be
// null, since its transform is read at once; a missing "Root" only means closing without a tween.
void CloseAnimated(UIWindow* window, bool continueQueue) {
  CloseAnimated(window, window->transform()->Find("Root"), continueQueue);
}

}  // namespace

// ---- time left on the buttons and windows ----

void OfferTimerButton::Update() {
  // The text is refreshed on ticks only. With dropOnAnyFrame set, the frames between ticks also
  // test the activity, so the button goes on the first frame after the end instead of waiting for
  // the next tick. That shortcut does not call OnEnded.
  if (tick_.Step(engine::Time::DeltaTime())) UpdateTimeStr();
  else if (rule_.dropOnAnyFrame && !Model().IsActivityOpened()) DropButton(static_cast<ButtonType>(ListType()));
}

void OfferTimerButton::UpdateTimeStr() {
  ActivityEntity& model = Model();
  // The two text writes exclude each other. Without textOnlyWhileOpen the time is written even on
  // the tick that finds the activity over; with it, an ended activity leaves the last text
  // standing.
  if (!rule_.textOnlyWhileOpen) SetText(TimerText(), model.GetActivityLeftTimeString());
  if (model.IsActivityOpened()) {
    if (rule_.textOnlyWhileOpen) SetText(TimerText(), model.GetActivityLeftTimeString());
    return;
  }
  // Reached only once the activity is over: the list is told first, then OnEnded lets an edition
  // add its own closing step, such as the end report of the 2022 button.
  DropButton(static_cast<ButtonType>(ListType()));
  OnEnded();
}

void OfferTimerWindow::Update() {
  if (tick_.Step(engine::Time::DeltaTime())) UpdateTimeStr();
}

void OfferTimerWindow::UpdateTimeStr() {
  ActivityEntity& model = Model();
  // The test comes before any drawing, and the return keeps OnSecond and the time text from
  // running on a window that was just told to close. Unlike a tap on the close button, this path
  // passes false as the second argument, the one CloseAnimated calls continueQueue.
  if (!model.IsActivityOpened()) {
    CloseWindowWithinUIMgr(true, false);
    return;
  }
  // Hook for a window's own per-tick content; the limited offer window uses it to redraw how many
  // purchases are left.
  OnSecond();
  SetText(TimeText(), model.GetActivityLeftTimeString());
}

// ---- five offers, both editions: button and window frame ----

void FiveOffersButtonBase::Awake() {
  _view.FindChildren(transform(), false);
  OnTap(_view.Button.Get(), this, [](FiveOffersButtonBase& b) { b.OnClick(); });
  // Runs last, after the view is bound and the tap is connected, so an edition's OnShown may rely
  // on both. Here both editions use it to report that the icon was shown.
  OnShown();
}

engine::Text* FiveOffersButtonBase::TimerText() const { return _view.__TimerTextTextMesh.Get(); }

// Must be called while the window is being set up: until then time_ is unset, and both TimeStr and
// TimeText hand out whatever it holds.
void FiveOffersWindowBase::BindFrame(engine::Button* closeButton) {
  OnTap(closeButton, this, [](FiveOffersWindowBase& w) { w.OnCloseClick(); });
  time_ = Child<engine::Text>(this, "Root/TimeGroup/Text");
}

void FiveOffersWindowBase::OnCloseClick() { CloseAnimated(this, true); }

engine::Text* FiveOffersWindowBase::TimeStr() const { return time_.Get(); }

engine::Text* FiveOffersWindowBase::TimeText() const { return time_.Get(); }

// Joins the edition's fixed prefix and the running activity's id with a space, so a new activity
// id gives a new key even though the button class is the same.
template <class Derived, class ModelT>
std::string FiveOffersButton<Derived, ModelT>::Key() {
  return std::string(Derived::kKey) + " " + ModelT::Instance()->ActivityId;
}

template <class Derived, class ModelT>
ActivityEntity& FiveOffersButton<Derived, ModelT>::Model() const {
  return *ModelT::Instance();
}

template <class Derived, class ModelT>
int FiveOffersButton<Derived, ModelT>::ListType() const {
  return static_cast<int>(Derived::kSlot);
}

template <class ViewT, class CellT, class ModelT>
ActivityEntity& FiveOffersWindow<ViewT, CellT, ModelT>::Model() const {
  return *ModelT::Instance();
}

// The template members are defined in this source file, so other translation units can link only
// against the combinations instantiated here. A further edition needs its own pair of lines.
template class FiveOffersButton<FiveOffersButtonController, FiveOffersActivityModel>;
template class FiveOffersButton<FiveOffers2022ButtonController, FiveOffers2022ActivityModel>;
template class FiveOffersWindow<FiveOffersMainUIView, FiveOffersCellController, FiveOffersActivityModel>;
template class FiveOffersWindow<FiveOffers2022MainUIView, FiveOffers2022CellController, FiveOffers2022ActivityModel>;

// ---- five offers: button ----

FiveOffersButtonController* FiveOffersButtonController::CreateButton(engine::Transform* parent) {
  auto* model = FiveOffersActivityModel::Instance();
  // Null here means there is simply no button to show, not an error. The resource folder is asked
  // for only after this test.
  if (!model->IsActivityOpened()) return nullptr;
  return InstantiateUnder<FiveOffersButtonController>("UI/" + model->GetResFolder() + "/FiveOffersButton", parent);
}

void FiveOffersButtonController::OnShown() {
  FiveOffersActivityModel::Instance()->SendEvent(BiEventRM9::OPS_EVENT_ACTION_SHOW_ICON, true, "lobby");
}

void FiveOffersButtonController::OnClick() {
  auto* model = FiveOffersActivityModel::Instance();
  // The report goes out before the window is opened; the 2022 button does these two steps in the
  // opposite order.
  model->SendEvent(BiEventRM9::OPS_EVENT_ACTION_POP_MAIN, false, "lobby");
  UIManager::Instance()->OpenWindow<FiveOffersMainUIController>(model->WindowPath(), UIWindowType::PopupTip);
}

// ---- five offers: window ----

FiveOffersMainUIController* FiveOffersMainUIController::Get() {
  return UIManager::Instance()->GetUIWindow<FiveOffersMainUIController>(FiveOffersActivityModel::Instance()->WindowPath());
}

void FiveOffersMainUIController::PrivateAwake() {
  BindView();
  const auto& offers = FiveOffersActivityModel::Configs().FiveOffersConfigRewardsConfigs();
  // The callback borrows offers and the view by reference, so it has to run before PrivateAwake
  // returns. Cell i gets offer i and the bound view at the same index.
  AddCells(offers.size(),
           [&](FiveOffersCellController& cell, std::size_t i) { cell.Init(offers[i], &_view.Cells[i]); });
}

void FiveOffersMainUIController::RefreshUI() {
  // The list holds handles, not owners, so a cell that no longer exists is skipped.
  for (auto& cell : cells_)
    if (auto* c = cell.Get()) c->Refresh();
}

// ---- five offers: cell ----

void FiveOffersCellController::Show(engine::Component* part, bool shown) {
  if (part) part->gameObject()->SetActive(shown);
}

void FiveOffersCellController::Init(const OfferRewardsConfig& config, FiveOffersMainUIFiveOffersItemCellView* view) {
  auto* model = FiveOffersActivityModel::Instance();
  FiveOffersMainUIFiveOffersItemCellView own;
  // Without a bound view the cell searches its own children. The fallback lives on the stack, so
  // only the handles copied out of it below may be kept, never the view pointer.
  if (!view) {
    own.FindChildren(transform(), false);
    view = &own;
  }
  button_ = view->ButtonButton;
  soldOut_ = view->SoldOutButtonButton;
  hasOffer_ = true;
  // These values are copied because Refresh and the tap handler run long after Init, when the
  // config reference may no longer be usable.
  offerId_ = config.Id();
  shopId_ = config.shopId();
  buyLimited_ = config.buyLimited();
  SetText(Child<engine::Text>(this, "Root/OffLabel/DiscountText"), config.discount());
  // Both buttons are hidden first, and then exactly one branch below shows its own, so the state
  // left in the layout cannot show through.
  Show(button_.Get(), false);
  Show(soldOut_.Get(), false);
  const int bought = model->GetBoughtCnt(offerId_);
  // Written as bought over limit: one purchase out of a limit of 3 reads "1/3".
  SetText(Child<engine::Text>(this, "Root/ProgressText"), std::to_string(bought) + "/" + std::to_string(buyLimited_));
  if (FiveOffersActivityModel::IsBuyable(config, bought)) {
    SetText(Child<engine::Text>(this, "Root/Button/PriceText"), OfferEvents::ShopPrice(shopId_, ""));
    // Guards against connecting the tap twice when Init runs again, which would turn one tap into
    // two purchase calls. The handler reads shopId_ at the time of the tap, so it follows a later
    // Init.
    if (!wired_) {
      wired_ = true;
      OnTap(button_.Get(), this, [](FiveOffersCellController& c) { c.BuyOnClick(c.shopId_); });
    }
    Show(button_.Get(), true);
  } else {
    Show(soldOut_.Get(), true);
  }
  SetText(Child<engine::Text>(this, "Root/SoldOutButton/SoldOutText"), L("&key.UI_special_offer_sold_out"));
  engine::Transform* rewards = transform()->Find("Root/RewardContent/MultipleRewards");
  const auto& ids = config.rewardItemList();
  const auto& counts = config.rewardItemCountList();
  // The ids and counts are parallel lists and may differ in length; the shorter one decides. Four
  // ids with three counts give three cells, and the fourth id is ignored.
  for (std::size_t k = 0; k < std::min(ids.size(), counts.size()); ++k)
    AddRewardCell("UI/" + model->GetResFolder() + "/FiveOffersItemRewardCell", rewards, ids[k], counts[k], true);
}

// Switches between the buy and sold-out buttons using the ids and limit kept by Init, without
// reading the config again. Before Init there is nothing to compare, hence the early return.
void FiveOffersCellController::Refresh() {
  if (!hasOffer_) return;
  const int bought = FiveOffersActivityModel::Instance()->GetBoughtCnt(offerId_);
  // A negative limit means no limit. With a limit of 2, one purchase keeps the offer buyable and
  // the second one turns it into sold out.
  const bool buyable = buyLimited_ < 0 || bought < buyLimited_;
  Show(button_.Get(), buyable);
  Show(soldOut_.Get(), !buyable);
}

void FiveOffersCellController::BuyOnClick(int shopID) {
  auto* model = FiveOffersActivityModel::Instance();
  // The open state is read at the moment of the tap, because the activity can end while the window
  // is still up between two ticks. A refused tap is neither reported nor sent on to the purchase.
  if (!OfferEvents::BuyTapAllowed(model->IsActivityOpened())) return;
  model->SendEvent(BiEventRM9::OPS_EVENT_ACTION_FIVE_OFFERS_CLICK, false, std::to_string(offerId_));
  model->Purchase(shopID);
}

// ---- five offers 2022: button ----

FiveOffers2022ButtonController* FiveOffers2022ButtonController::CreateButton(engine::Transform* parent) {
  if (!FiveOffers2022ActivityModel::Instance()->IsActivityOpened()) return nullptr;
  return InstantiateUnder<FiveOffers2022ButtonController>(FiveOffers2022Define::BUTTON_PATH, parent);
}

void FiveOffers2022ButtonController::OnShown() { FiveOffers2022BI::ShowLobby(); }

void FiveOffers2022ButtonController::OnEnded() { FiveOffers2022BI::EndActivity(); }

void FiveOffers2022ButtonController::OnClick() {
  UIManager::Instance()->OpenWindow<FiveOffers2022MainUIController>(FiveOffers2022Define::WINDOW_PATH,
                                                                     UIWindowType::PopupTip);
  FiveOffers2022BI::ShowMain(false);
}

// ---- five offers 2022: window ----

FiveOffers2022MainUIController* FiveOffers2022MainUIController::Get() {
  return UIManager::Instance()->GetUIWindow<FiveOffers2022MainUIController>(FiveOffers2022Define::WINDOW_PATH);
}

void FiveOffers2022MainUIController::PrivateAwake() {
  BindView();
  // A copy: the chain is rebuilt by every open test.
  const std::vector<FiveOffers2022ActivityConfig> chain =
      FiveOffers2022ActivityModel::Configs().GetActivityConfigsByUserGroup();
  // The previous entry is passed along because an offer opens up only after the one before it has
  // been bought; the first has none. Both references point into the local copy, so the callback
  // must run before this method returns and Init must keep ids only.
  AddCells(chain.size(), [&](FiveOffers2022CellController& cell, std::size_t i) {
    cell.Init(chain[i], i > 0 ? &chain[i - 1] : nullptr, &_view.Cells[i]);
  });
}

void FiveOffers2022MainUIController::RefreshUI() {
  // Cells whose object is switched off are left out, as are those that no longer exist.
  for (auto& cell : cells_)
    if (auto* c = cell.Get(); c && c->gameObject()->ActiveSelf()) c->Refresh();
}

#ifndef NDEBUG
void FiveOffers2022MainUIController::Debug_Purchase() { FiveOffers2022ActivityModel::Instance()->Debug_Purchase(); }
#endif

// ---- five offers 2022: cell ----

FiveOffers2022CellController::State FiveOffers2022CellController::StateNow() const {
  auto* model = FiveOffers2022ActivityModel::Instance();
  const int a = model->GetBoughtCnt(packageId_);
  // The value -1 stands for having no predecessor and must differ from 0, which means the
  // predecessor is not bought yet. With a = 0, b = -1 or b = 1 gives Buyable and b = 0 gives
  // Locked; a = 1 gives Bought whatever b is.
  const int b = hasPre_ ? model->GetBoughtCnt(preId_) : -1;
  if (a < 1 && b != 0) return State::Buyable;
  return a > 0 ? State::Bought : State::Locked;
}

// Connects the tap the first time the cell becomes buyable, from Init or from a later Refresh. A
// cell that starts Locked depends on the Refresh call; the flag keeps repeated refreshes from
// adding further handlers.
void FiveOffers2022CellController::Wire() {
  if (wired_) return;
  wired_ = true;
  OnTap(button_.Get(), this, [](FiveOffers2022CellController& c) { c.BuyOnClick(c.shopId_); });
}

namespace {
// Maps each state to the animator state that displays it. These strings have to match the state
// names in the animator; ApplyState skips the animation for a name it lacks.
const char* StateName(FiveOffers2022CellController::State state) {
  using State = FiveOffers2022CellController::State;
  return state == State::Buyable ? FiveOffers2022Define::ANI_BOX_OPEN
         : state == State::Bought ? "finish"
                                  : "normal";
}
}  // namespace

void FiveOffers2022CellController::Init(const FiveOffers2022ActivityConfig& config,
                                        const FiveOffers2022ActivityConfig* preConfig,
                                        FiveOffers2022MainUIFiveOffersItemCellView* view) {
  auto* model = FiveOffers2022ActivityModel::Instance();
  FiveOffers2022MainUIFiveOffersItemCellView own;
  // As in the other edition, the fallback view is a local, so everything needed later is copied
  // into members below.
  if (!view) {
    own.FindChildren(transform(), false);
    view = &own;
  }
  button_ = view->ButtonButton;
  // The view handles may be empty, and going through an empty one to its game object would fail,
  // so each is tested first. Show accepts the resulting null.
  finish_ = view->__FinishGroupRectTransform ? view->__FinishGroupRectTransform->gameObject() : nullptr;
  mask_ = view->__MaskGroupRectTransform ? view->__MaskGroupRectTransform->gameObject() : nullptr;
  animator_ = view->Animator;
  packageId_ = config.Id();
  shopId_ = config.ShopItemId();
  hasPre_ = preConfig != nullptr;
  preId_ = preConfig ? preConfig->Id() : -1;
  SetText(view->__DiscountTextTextMesh.Get(), OfferEvents::LocalizedNumber(config.Discount()));
  if (auto* b = button_.Get()) b->gameObject()->SetActive(false);
  Show(finish_.Get(), false);
  SetText(view->__TitleTextTextMesh.Get(), L(config.ShowName()));
  SetText(Child<engine::Text>(this, "Root/LeftGroup/Button/PriceText"), model->GetPrice(config));
  // The state has to be settled before the three steps that depend on it: connecting the tap,
  // switching the groups, and choosing whether the reward cells animate.
  state_ = StateNow();
  if (state_ == State::Buyable) Wire();
  ApplyState(true);
  engine::Transform* rewards = transform()->Find("Root/RewardContent/MultipleRewards");
  const auto& ids = config.RewardIdList();
  const auto& counts = config.RewardCountList();
  // Reward cells are animated only if the offer is buyable at this point. Refresh does not rebuild
  // them, so the choice made here stays.
  for (std::size_t k = 0; k < std::min(ids.size(), counts.size()); ++k)
    AddRewardCell(FiveOffers2022Define::REWARD_CELL_PATH, rewards, ids[k], counts[k], state_ == State::Buyable);
}

// Takes the cell to its current state, for example from Locked to Buyable after the previous offer
// was bought. Wire comes along because such a cell had no tap handler until now.
void FiveOffers2022CellController::Refresh() {
  state_ = StateNow();
  if (state_ == State::Buyable) Wire();
  ApplyState(false);
}

void FiveOffers2022CellController::ApplyState(bool finalPose) {
  // The animator's states show the buy button, the finish group or neither;
  // without one the groups are switched here.
  if (auto* b = button_.Get()) b->gameObject()->SetActive(state_ == State::Buyable);
  Show(finish_.Get(), state_ == State::Bought);
  Show(mask_.Get(), state_ == State::Locked);
  if (auto* animator = animator_.Get(); animator && animator->HasState(StateName(state_)))
    animator->Play(StateName(state_), finalPose ? 1.f : 0.f);
}

void FiveOffers2022CellController::BuyOnClick(int shopID) {
  auto* model = FiveOffers2022ActivityModel::Instance();
  if (!OfferEvents::BuyTapAllowed(model->IsActivityOpened())) return;
  model->Purchase(shopID);
}

// ---- limited offers: button ----

LimitOfferButtonController* LimitOfferButtonController::Create(engine::Transform* parent) {
  if (!LimitOffersActivityModel::Instance()->IsActivityOpened()) return nullptr;
  return InstantiateUnder<LimitOfferButtonController>(LimitOffersActivityModel::kButtonPath, parent);
}

std::string LimitOfferButtonController::Key() { return "LimitOffers " + LimitOffersActivityModel::Instance()->ActivityId; }

void LimitOfferButtonController::Awake() {
  _view.FindChildren(transform(), false);
  // Kept in its own member because the timer base asks for the text through TimerText on its
  // ticks.
  timer_ = _view.__TimerTextTextMesh;
  OnTap(_view.Button.Get(), this, [](LimitOfferButtonController& b) { b.OnClick(); });
  LimitOffersActivityModel::Instance()->SendEvent(BiEventRM9::OPS_EVENT_ACTION_SHOW_ICON, true, "lobby");
}

ActivityEntity& LimitOfferButtonController::Model() const { return *LimitOffersActivityModel::Instance(); }

int LimitOfferButtonController::ListType() const { return static_cast<int>(ButtonType::LimitOffers); }

engine::Text* LimitOfferButtonController::TimerText() const { return timer_.Get(); }

void LimitOfferButtonController::OnClick() { LimitOfferMainUIController::Open(); }

// ---- limited offers: window ----

LimitOfferMainUIController* LimitOfferMainUIController::Open() {
  return UIManager::Instance()->OpenWindow<LimitOfferMainUIController>(LimitOffersActivityModel::kWindowPath,
                                                                        UIWindowType::PopupTip);
}

void LimitOfferMainUIController::PrivateAwake() {
  auto* model = LimitOffersActivityModel::Instance();
  _view.FindChildren(transform());
  OnTap(_view.CloseButtonButton.Get(), this, [](LimitOfferMainUIController& w) { w.OnCloseClick(); });
  left_ = Child<engine::Text>(this, "Root/NumberGroup/NumText");
  timer_ = _view.__TimerTextTextMesh;
  carousel_ = _view.ScrollViewScrollRect;
  engine::Transform* content = _view.ContentRectTransform.Get();
  // A page that cannot be built is skipped, so pages_ may be shorter than the config list; the
  // indices used further down count built pages, not config entries.
  for (const auto& offer : LimitOffersActivityModel::Configs().LimitOffersConfigRewardsConfigs()) {
    auto* page = LimitOfferItemController::Create(content);
    if (!page) continue;
    page->Init(offer);
    pages_.emplace_back(page);
  }
  // One viewport width per page, so that each page can sit in the middle.
  if (auto* carousel = carousel_.Get(); carousel && carousel->content.Get()) {
    engine::RectTransform* view = carousel->viewport.Get();
    const float width = view ? view->Size().x : 0;
    // Three pages in a viewport 600 wide give a content width of 1800. Without a viewport the
    // width falls to 0.
    carousel->content->sizeDelta.x = width * static_cast<float>(pages_.size());
  }
  const LimitOffersConfig* main = LimitOffersActivityModel::Configs().GetLimitOffersConfigs();
  // The configured order counts from 1 and pages from 0: an order of 2 opens page 1. Without a
  // config the first page is used.
  const int first = main ? main->UiPushOrder() - 1 : 0;
  if (auto* carousel = carousel_.Get()) carousel->GoToPage(first, false);
  // Recorded here so that Update does not take the opening page for a page change; the scaling for
  // it is therefore done by hand on the next line.
  page_ = first;
  UpdateItemsScaleByPage(first);
  model->SendEvent(BiEventRM9::OPS_EVENT_ACTION_POP_MAIN, false, "lobby");
}

// Puts the given page at full size with its buy button showing and shrinks the others to 0.8 with
// theirs hidden, so only the page in front can be bought. An index that matches no page leaves
// them all small.
void LimitOfferMainUIController::UpdateItemsScaleByPage(int page) {
  for (int k = 0; k < static_cast<int>(pages_.size()); ++k)
    if (auto* p = pages_[static_cast<std::size_t>(k)].Get()) p->SetScale(k == page ? 1.f : 0.8f, k == page);
}

void LimitOfferMainUIController::OnPageChanged(int page) {
  page_ = page;
  UpdateItemsScaleByPage(page);
}

void LimitOfferMainUIController::Update() {
  // The carousel has no page-changed event of its own: its settled page is watched.
  if (auto* carousel = carousel_.Get(); carousel && !carousel->IsSnapping() && !pages_.empty()) {
    const int page = carousel->CurrentPage();
    if (page != page_) OnPageChanged(page);
  }
  // This override replaces the base Update, so the base has to be called explicitly or the
  // countdown, the purchases-left text and the closing at the end would stop.
  OfferTimerWindow::Update();
}

ActivityEntity& LimitOfferMainUIController::Model() const { return *LimitOffersActivityModel::Instance(); }

engine::Text* LimitOfferMainUIController::TimeText() const { return timer_.Get(); }

void LimitOfferMainUIController::OnSecond() {
  const LimitOffersConfig* main = LimitOffersActivityModel::Configs().GetLimitOffersConfigs();
  const int limit = main ? main->BuyLimited() : 0;
  // Shows what is left, not what was bought: a limit of 5 with 2 purchases reads "3/5". The count
  // is asked for without an offer id, so the number does not depend on the page in front. Without
  // a config the limit counts as 0.
  SetText(left_.Get(), std::to_string(limit - LimitOffersActivityModel::Instance()->GetBoughtCnt()) + "/" +
                           std::to_string(limit));
}

// Closes at once, without the tween the other windows use for their close button.
void LimitOfferMainUIController::OnCloseClick() { CloseWindowWithinUIMgr(true, true); }

// ---- limited offers: page ----

LimitOfferItemController* LimitOfferItemController::Create(engine::Transform* parent) {
  return InstantiateUnder<LimitOfferItemController>(LimitOffersActivityModel::kPagePath, parent);
}

// Create returns the page with these handles already bound, and Init relies on that for the reward
// cells, the grid and the number text.
void LimitOfferItemController::Awake() {
  _view.FindChildren(transform(), false);
  OnTap(_view.PriceButtonButton.Get(), this, [](LimitOfferItemController& p) { p.OnBuyClick(); });
  grid_ = Child<engine::GridLayoutGroup>(this, "ItemGroup/Content");
  buttonGroup_ = ChildObject(this, "ItemGroup/ButtonGroup");
}

void LimitOfferItemController::Init(const OfferRewardsConfig& config) {
  offerId_ = config.Id();
  shopId_ = config.shopId();
  const auto& ids = config.rewardItemList();
  const auto& counts = config.rewardItemCountList();
  const int n = static_cast<int>(std::min(ids.size(), counts.size()));
  if (auto* grid = grid_.Get()) {
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    // Picks the column count from the number of rewards: 1, 2 and 4 use two columns, so four form
    // a square, while 3 and anything from 5 up use three.
    grid->constraintCount = n > 4 || n == 3 ? 3 : 2;
  }
  // Walks over the fixed cells of the layout instead of the rewards. Cells beyond the reward count
  // are switched off, and rewards beyond kRewardCells get no cell.
  for (int k = 0; k < kRewardCells; ++k) {
    engine::GameObject* cell = _view.CellObjects[static_cast<std::size_t>(k)].Get();
    if (!cell) continue;
    cell->SetActive(k < n);
    if (k >= n) continue;
    auto reward = Reward(ids[static_cast<std::size_t>(k)]);
    if (auto* image = Child<engine::Image>(cell->transform(), "Image"); image && reward)
      image->SetSprite(reward->MaxAtlasPath(), reward->MaxImage());
    SetText(Child<engine::Text>(cell->transform(), "BG/NumText"),
            Config::RewardsConfig::ParseRewardNumText(reward.get(), counts[static_cast<std::size_t>(k)]));
  }
  SetText(Child<engine::Text>(this, "ItemGroup/ButtonGroup/PriceButton/PriceText"), OfferEvents::ShopPrice(shopId_, "0"));
  SetText(_view.__NumberTextTextMesh.Get(), config.discount());
}

void LimitOfferItemController::SetScale(float scale, bool buttonVisible) {
  // Scales the inner group and not the page itself, so the page's own transform in the carousel is
  // left as it was. The button group is switched separately through its handle.
  if (engine::Transform* group = transform()->Find("ItemGroup")) group->SetLocalScale({scale, scale, 1});
  Show(buttonGroup_.Get(), buttonVisible);
}

void LimitOfferItemController::OnBuyClick() {
  auto* model = LimitOffersActivityModel::Instance();
  // The report carries the offer id, while the purchase is made with the shop id; the two come
  // from different config fields and must not be swapped.
  model->SendEvent(BiEventRM9::OPS_EVENT_ACTION_LIMITED_OFFERS_CLICK, false, std::to_string(offerId_));
  model->Purchase(shopId_);
}

// ---- food festival: button ----

FoodFestivalButtonController* FoodFestivalButtonController::CreateButton(engine::Transform* parent) {
  auto* model = FoodFestivalActivityModel::Instance();
  if (!model->IsActivityOpened()) return nullptr;
  return InstantiateUnder<FoodFestivalButtonController>("UI/" + model->GetResFolder() + "/FoodFestivalButton", parent);
}

std::string FoodFestivalButtonController::Key() {
  return "FoodFestival " + FoodFestivalActivityModel::Instance()->ActivityId;
}

void FoodFestivalButtonController::Awake() {
  // Made at the local zero of its list already.
  _view.FindChildren(transform(), false);
  btnMy = _view.Button;
  txtTime = _view.__TimerText;
  OnTap(btnMy.Get(), this, [](FoodFestivalButtonController& b) { b.OnClick(); });
  FoodFestivalActivityModel::Instance()->SendEvent(BiEventRM9::OPS_EVENT_ACTION_SHOW_ICON, true, "lobby");
}

ActivityEntity& FoodFestivalButtonController::Model() const { return *FoodFestivalActivityModel::Instance(); }

int FoodFestivalButtonController::ListType() const { return static_cast<int>(ButtonType::FoodFestival); }

engine::Text* FoodFestivalButtonController::TimerText() const { return txtTime.Get(); }

void FoodFestivalButtonController::OnClick() {
  auto* model = FoodFestivalActivityModel::Instance();
  model->SendEvent(BiEventRM9::OPS_EVENT_ACTION_POP_MAIN, false, "lobby");
  UIManager::Instance()->OpenWindow<FoodFestivalMainUIController>(model->WindowPath(), UIWindowType::PopupTip);
}

// ---- food festival: window ----

FoodFestivalMainUIController* FoodFestivalMainUIController::Get() {
  return UIManager::Instance()->GetUIWindow<FoodFestivalMainUIController>(FoodFestivalActivityModel::Instance()->WindowPath());
}

void FoodFestivalMainUIController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  txtTime = _view.TimeText;
  btnClose = _view.Close;
  OnTap(btnClose.Get(), this, [](FoodFestivalMainUIController& w) { w.OnCloseClick(); });
  // Pack ids start at 1 and the bound panels at 0, so pack 1 belongs to panel 0. The panels are
  // already part of the window layout and only get their controller here; a missing panel is
  // skipped without shifting the others.
  for (int id = 1; id <= FoodFestivalMainUIView::kPacks; ++id) {
    engine::GameObject* panel = _view.FoodFestivalBundle[static_cast<size_t>(id - 1)].Get();
    if (!panel) continue;
    auto* item = panel->AddComponent<FoodFestivalBundleItem>();
    listItems.emplace_back(item);
    // The lookup may find no config; SetData accepts null and the panel then stays without data.
    item->SetData(FoodFestivalActivityModel::Configs().GetFoodFestivalPacksConfig(id));
  }
}

void FoodFestivalMainUIController::OnOpenWindow(const Args& objs) {
  // The opening tween plays only when the window is opened without arguments; any argument
  // suppresses it.
  if (objs.empty())
    if (engine::Transform* root = _view.Root.Get()) CommonUtils::TweenOpen(root);
}

ActivityEntity& FoodFestivalMainUIController::Model() const { return *FoodFestivalActivityModel::Instance(); }

engine::Text* FoodFestivalMainUIController::TimeText() const { return txtTime.Get(); }

void FoodFestivalMainUIController::OnCloseClick() { CloseAnimated(this, _view.Root.Get(), true); }

// ---- food festival: pack panel ----

void FoodFestivalBundleItem::Awake() {
  _view.FindChildren(transform(), false);
  txtDiscount = _view.DiscountText;
  txtDiamondAmount = _view.DiamondAmount;
  imgIcon = _view.Icon;
  btnBuy = _view.Button;
  txtBtnBuy = _view.ButtonText;
  btnBuyDisable = _view.DisableButton;
  txtBtnBuyDisable = _view.DisableButtonText;
  // The buy button stays hidden until RefreshUI has data and decides that the pack may be bought.
  if (auto* buy = btnBuy.Get()) buy->gameObject()->SetActive(false);
  OnTap(btnBuy.Get(), this, [](FoodFestivalBundleItem& p) { p.OnBtnBuyClick(); });
  for (const auto& bound : _view.FoodFestivalRewardCell) {
    RewardCell cell{bound.obj, bound.Image, bound.Text};
    // Reward cells start hidden and RefreshUI switches on the ones it fills, so unused cells never
    // show placeholder content.
    Show(cell.obj.Get(), false);
    listRewardCells.push_back(std::move(cell));
  }
  SetText(txtBtnBuyDisable.Get(), L("&key.UI_Double_offer_sold_out"));
  // The listener must be removed again with the same name and method, which OnDestroy does; the
  // unusual spelling of the event name has to stay identical in both places.
  EventDispatcher::Instance()->AddEventListener("FOOT_FESTIVAL_BUY", this, &FoodFestivalBundleItem::OnFootFestivalBuy);
  RefreshUI();
}

void FoodFestivalBundleItem::OnDestroy() {
  // At shutdown the dispatcher may be gone before this panel, so its existence is tested before
  // Instance is called.
  if (EventDispatcher::HasInstance())
    EventDispatcher::Instance()->RemoveEventListener("FOOT_FESTIVAL_BUY", this, &FoodFestivalBundleItem::OnFootFestivalBuy);
}

// Each panel redraws on this event, not only the one whose pack was bought, because pack 2 depends
// on the bought count of pack 1.
void FoodFestivalBundleItem::OnFootFestivalBuy(BaseEvent&) { RefreshUI(); }

// Keeps just the two ids; RefreshUI looks the pack up again each time. Null clears hasData_, which
// makes both RefreshUI and the buy tap do nothing.
void FoodFestivalBundleItem::SetData(const OfferRewardsConfig* pack) {
  hasData_ = pack != nullptr;
  if (pack) {
    packId_ = pack->Id();
    shopId_ = pack->shopId();
  }
  RefreshUI();
}

void FoodFestivalBundleItem::RefreshUI() {
  // The call at the end of Awake comes before SetData, so it has to pass through here harmlessly.
  if (!hasData_) return;
  auto* model = FoodFestivalActivityModel::Instance();
  const FoodFestivalPacksConfig* pack = FoodFestivalActivityModel::Configs().GetFoodFestivalPacksConfig(packId_);
  if (!pack) return;
  if (auto* icon = imgIcon.Get()) icon->SetSprite(FoodFestivalActivityModel::kPackAtlas, pack->packUI());
  SetText(txtDiscount.Get(), pack->discount());
  const auto& ids = pack->rewardItemList();
  const auto& counts = pack->rewardItemCountList();
  // The first reward is not given a cell: its count goes into the separate amount text, or 0 if
  // the list is empty.
  SetText(txtDiamondAmount.Get(), "x" + std::to_string(counts.empty() ? 0 : counts.front()));
  // Starts at 1 because entry 0 was used above, and entry i goes into cell i - 1. With four ids
  // and four counts, entries 1 to 3 fill cells 0 to 2; the last condition stops at the number of
  // bound cells.
  for (std::size_t i = 1; i < std::min(ids.size(), counts.size()) && i <= listRewardCells.size(); ++i) {
    RewardCell& cell = listRewardCells[i - 1];
    auto reward = Reward(ids[i]);
    if (auto* image = cell.imgIcon.Get(); image && reward) image->SetSprite(kRewardAtlas, reward->Image());
    SetText(cell.txtNum.Get(), Config::RewardsConfig::ParseRewardNumText(reward.get(), counts[i]));
    Show(cell.obj.Get(), true);
  }
  const std::string price = OfferEvents::ShopPrice(shopId_, "");
  SetText(txtBtnBuy.Get(), price);
  const bool buyable = model->GetBoughtCnt(packId_) < pack->buyLimited();
  engine::GameObject* buy = btnBuy ? btnBuy->gameObject() : nullptr;
  engine::GameObject* disabled = btnBuyDisable ? btnBuyDisable->gameObject() : nullptr;
  if (packId_ == 1) {
    Show(buy, buyable);
    Show(disabled, !buyable);
  } else if (packId_ == 2) {
    // Pack 2 can be bought only after pack 1. Until then its disabled button stands in for the buy
    // button, shows the price and explains the condition when tapped.
    const bool firstBought = model->GetBoughtCnt(1) > 0;
    auto* disable = btnBuyDisable.Get();
    if (disable) {
      // This method runs again on every buy event, so old handlers are cleared first; otherwise
      // each redraw would add another notice to a single tap. Switching off interactable here also
      // covers the sold-out case, which needs no handler.
      disable->onClick.Clear();
      disable->interactable = false;
    }
    if (!firstBought) {
      SetText(txtBtnBuyDisable.Get(), price);
      if (disable) {
        disable->onClick.Add([] { OfferEvents::OpenNotice("&key.UI_Double_offer_msg_text", true); });
        disable->interactable = true;
      }
    } else {
      SetText(txtBtnBuyDisable.Get(), L("&key.UI_Food_Festival_Sold_Out"));
    }
    // With pack 1 bought and pack 2 below its limit the buy button shows; in every other
    // combination the disabled one does, so exactly one of the two is visible.
    Show(buy, buyable && firstBought);
    Show(disabled, !buyable || !firstBought);
  }
  // Reports the display once per panel, however often it is redrawn. It stands after the early
  // returns, so a panel without data reports nothing and its first real refresh still does.
  if (!isShowItem) {
    isShowItem = true;
    StoreUIModel::SendIAPBI(BiEventRM9::MONETIZATION_EVENT_IAP_PURCHASE_DISPLAY, BiEventRM9::PLACEMENT_FOOD_FESTIVAL,
                            BiEventRM9::MONETIZATION_EVENT_REASON_IAP_NONE, BiEventRM9::ITEM_DIAMOND, 0,
                            std::to_string(shopId_), "", std::to_string(packId_), "", "");
  }
}

void FoodFestivalBundleItem::OnBtnBuyClick() {
  if (hasData_) BuyOnClick(shopId_);
}

void FoodFestivalBundleItem::BuyOnClick(int shopID) {
  auto* model = FoodFestivalActivityModel::Instance();
  // Refuses the tap before anything is reported or bought, with the open state read at that moment
  // rather than at the last tick.
  if (!OfferEvents::BuyTapAllowed(model->IsActivityOpened())) return;
  model->SendEvent(BiEventRM9::OPS_EVENT_ACTION_FOOD_FESTIVAL_CLICK, false, std::to_string(packId_));
  // Here the pack id travels with the shop id, while the other activities pass the shop id alone.
  model->Purchase(shopID, packId_);
}

}  // namespace Corvane
