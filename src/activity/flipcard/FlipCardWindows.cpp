/*
 * Builds and drives the event's popups: the card grid with its stage rewards, the flip board, the
 * card purchase and the smaller dialogs around them. InstallFlipCardWindows fills a table of
 * openers, so other code can reach the popups through FlipCardWindows. Progress, tokens and owned
 * cards live in the activity and gallery models; the windows read them again when events announce
 * a change. A card bought with tokens is saved at once and announced after the purchase window
 * closes, and the main window then moves its cell, advances the bar and offers a claimable stage.
 * On the board, canOpenCard_ marks a paid flip still waiting for its card and lock_ marks a
 * running animation, and together they decide which taps count.
 */
#include "activity/flipcard/FlipCardWindows.h"

#include <algorithm>
#include <utility>

#include "activity/album/GalleryActivityModel.h"
#include "activity/album/GalleryAlbumCells.h"
#include "activity/album/GalleryAlbumWindows.h"
#include "activity/flipcard/FlipCardDialogs.h"
#include "activity/flipcard/FlipCardLobby.h"
#include "activity/flipcard/ThanksgivingActivityBI.h"
#include "activity/flipcard/ThanksgivingActivityModel.h"
#include "activity/tokenstore/ActivityTokenBundleBI.h"
#include "activity/tokenstore/ActivityTokenStoreController.h"
#include "activity/tokenstore/ActivityTokenStoreModel.h"
#include "app/AudioManager.h"
#include "app/CommonUtilsCollections.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "app/SceneFsm.h"
#include "assets/ResourcesManager.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/LocalizationManager.h"
#include "config/gallery/GalleryConfigManager.h"
#include "config/gallery/GalleryConfigRecords.h"
#include "economy/currency/DiamondModel.h"
#include "economy/store/PurchaseExtra.h"
#include "economy/store/StoreUIModel.h"
#include "economy/store/window/StoreUINewController.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "gallery/GalleryEvents.h"
#include "guide/world/WorldGuideManager.h"
#include "storage/StorageStreakPassRecords.h"
#include "ui/CommonGetRewardController.h"
#include "ui/NoticeController.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "ui/effects/CommonUtilsMotion.h"
#include "world/map/RestaurantUtils.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::ThanksgivingMainUIController, ThanksgivingMainUIController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::ThanksgivingMainUICellController, ThanksgivingMainUICellController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::ThanksgivingMainUITipRewardController, ThanksgivingMainUITipRewardController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::ThanksgivingRewardController, ThanksgivingRewardController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::ThanksgivingMainUI_FlipCardController, ThanksgivingMainUI_FlipCardController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::ThanksgivingPuzzleBuyController, ThanksgivingPuzzleBuyController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::ThanksgivingLackOfResourcesController, ThanksgivingLackOfResourcesController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::FlipCardCommonGetRewardController, FlipCardCommonGetRewardController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::FlipCardConfirmExitController, FlipCardConfirmExitController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::ThanksgivingHelpController, ThanksgivingHelpController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::ThanksgivingCompleteShowController, ThanksgivingCompleteShowController);

namespace Corvane {

namespace {

ThanksgivingActivityModel& M() { return *ThanksgivingActivityModel::Instance(); }
// True in the play phase and in the reward phase. Cards can still be bought in the latter, so most
// checks here use this and not IsActivityOpened alone.
bool Live() { return M().IsActivityOpened() || M().IsActivityInReward(); }
// The folder is asked for on each call. A window is found again by the same string it was opened
// with, so Open and GetWindow must both build their path here.
std::string Path(const char* name) { return M().GetResFolder() + "/" + name; }


// Accepts null, which lets callers pass a view reference straight in even when the layout lacks
// that node.
void Show(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}

// A bound button's tap; a button the layout lacks was logged by the bind.
void OnTap(engine::Button* button, std::function<void()> fn) {
  if (button) button->onClick.Add(std::move(fn));
}

// Passes null through, so it can be nested in Show or SetSprite without a check of its own.
engine::GameObject* NodeOf(engine::Component* c) { return c ? c->gameObject() : nullptr; }

void SetLabel(engine::Text* text, const std::string& value) {
  if (text) text->SetText(value);
}

// Starts the state from its beginning. A node without an Animator, or an Animator without that
// state, is left in its present pose.
void Play(engine::GameObject* go, const char* state) {
  auto* animator = go ? go->GetComponent<engine::Animator>() : nullptr;
  if (animator && animator->HasState(state)) animator->Play(state, 0.0f);
}

// The text of a reward slot's child "Text".
void SetSlotText(engine::GameObject* slot, const std::string& text) {
  engine::GameObject* child = slot ? slot->Find("Text") : nullptr;
  if (auto* t = child ? child->GetComponent<engine::Text>() : nullptr) t->SetText(text);
}

// Leaves the current picture in place when a name is empty or the atlas has no such sprite, so a
// failed lookup does not blank the image.
void SetSprite(engine::GameObject* go, const std::string& atlas, const std::string& sprite) {
  auto* image = go ? go->GetComponent<engine::Image>() : nullptr;
  if (!image || atlas.empty() || sprite.empty()) return;
  if (auto s = CorvaneKit::Asset::ResourcesManager::Instance()->GetSprite(atlas, sprite)) image->SetSprite(s);
}

// The gem store on its purchase page; `toGemPacks` switches it to its whole
// view scrolled to the gem packs.
void OpenGemStore(int placement, const std::string& data1 = {}, const std::string& data2 = {},
                  bool toGemPacks = false, UIWindowType windowType = UIWindowType::PopupTip) {
  BIIAPExtra extra;
  extra.placement = static_cast<BIIAPExtra::Placement>(placement);
  extra.data1 = data1;
  extra.data2 = data2;
  UIWindow* store = StoreUIModel::Instance()->OpenStore(windowType, StoreUIModel::StoreType::Purchase,
                                                        &extra, StoreUIModel::Position::lobby, -1, BoostTypeEnum::E_None);
  if (!toGemPacks) return;
  // OpenStore hands back a general UIWindow, which may be null or another kind of store; then the
  // store stays as opened and a warning is logged.
  if (auto* window = dynamic_cast<StoreUINewController*>(store)) window->SwitchToWholeAndScrollToPurchase();
  else engine::Debug::LogWarning("flip board: no store window to switch to its gem packs");
}

void OpenTokenStoreForLack() {
  BIIAPExtra extra = ActivityTokenBundleBI::ClickLackMonetization();
  ActivityTokenStoreController::Open(&extra);
}

// The dialog's two slots are used the other way round from their names: Cancel carries the buy
// label and opens the token store, while OK closes all windows and goes to the newest level.
void OpenOutOfTokens() {
  NoticeUIData data;
  data.DescString = "&key.UI_GalleryActivityWeighAnchor_outoftoken";
  data.HasCancelButton = true;
  data.CancelButtonText = "&key.UI_button_buy_text";
  data.CancelCallback = [] {
    OpenTokenStoreForLack();
    ThanksgivingActivityBI::SendGotoBuyShop();
  };
  data.OKButtonText = "&key.UI_fragment_description1";
  data.OKCallback = [] {
    UIManager::Instance()->CloseAllWindows(true);
    RestaurantUtils::FindLevelNewest();
  };
  NoticeController::OpenCommonConfirmWindow(std::move(data));
}

// As in the token dialog, the Cancel slot is the one that buys. OK has no callback here.
void OpenOutOfDiamonds() {
  NoticeUIData data;
  data.DescString = "&key.UI_GalleryActivityWeighAnchor_outofdiamonds";
  data.HasCancelButton = true;
  data.CancelButtonText = "&key.UI_button_buy_text";
  data.CancelCallback = [] {
    OpenGemStore(42, {}, {}, true);
    ThanksgivingActivityBI::SendGotoBuyShop();
  };
  data.OKButtonText = "&key.CardBagSure";
  NoticeController::OpenCommonConfirmWindow(std::move(data));
}

// The album picture of a card at its native size, scaled to fit 81 x 61.
void FitCardPicture(engine::Image* image, int cardId) {
  auto album = M().GetGalleryActivityModel();
  const auto& index = GalleryConfigManager::Instance()->ActivityCardConfigsDict;
  auto card = index.find(cardId);
  // Without an album, an image or a known card the slot keeps the picture it has.
  if (!album || !image || card == index.end() || !card->second) return;
  auto sprite = CorvaneKit::Asset::ResourcesManager::Instance()->GetSprite(album->Config().Atlas(),
                                                                          card->second->ImageName());
  if (!sprite) return;
  image->SetSprite(sprite);
  // Must come before the size is read: the scale below is worked out from the native size this
  // leaves in sizeDelta.
  image->SetNativeSize();
  engine::RectTransform* rect = image->gameObject()->rectTransform();
  const engine::Vector2 size = rect ? rect->sizeDelta : engine::Vector2{};
  // A zero side would make the divisions below meaningless, so such a picture keeps its scale.
  if (size.x > 0 && size.y > 0) {
    // The smaller ratio wins, so the picture fits both ways and keeps its proportions: 162 x 61
    // gives min(0.5, 1) = 0.5 and shows as 81 x 30.5. Pictures smaller than the box are enlarged
    // by the same rule.
    const float scale = std::min(81.0f / size.x, 61.0f / size.y);
    image->transform()->SetLocalScale({scale, scale, 1});
  }
}

// An unknown card, or one without a name key, shows its number instead, such as "#12", so a label
// is not left blank.
std::string CardName(int cardId) {
  const auto& index = GalleryConfigManager::Instance()->ActivityCardConfigsDict;
  auto it = index.find(cardId);
  if (it == index.end() || !it->second || it->second->CardName().empty()) return "#" + std::to_string(cardId);
  return LocalizationManager::Instance().GetLocalizedString(it->second->CardName());
}

}  // namespace

// The function-local static makes the registration happen once however often this is called. The
// reward and help windows call it as well as the installer, because their buttons stay disabled
// until OnAnimationFinished arrives.
void RegisterFlipCardAnimationEvents() {
  static const bool registered = [] {
    engine::AnimationEvents::Register<ThanksgivingHelpController>("OnAnimationFinished",
                                                                  &ThanksgivingHelpController::OnAnimationFinished);
    engine::AnimationEvents::Register<ThanksgivingRewardController>("OnAnimationFinished",
                                                                    &ThanksgivingRewardController::OnAnimationFinished);
    return true;
  }();
  (void)registered;
}

// Has to run before anything opens a popup through FlipCardWindows. Running it again merely
// assigns the same functions once more.
void InstallFlipCardWindows() {
  RegisterFlipCardAnimationEvents();
  FlipCardWindows& w = FlipCardWindows::Instance();
  w.openNotice = [](bool hidePlayButton) { ThanksgivingNoticeController::Open(hidePlayButton); };
  w.isMainOpen = [] { return ThanksgivingMainUIController::GetWindow() != nullptr; };
  w.openMain = [] { ThanksgivingMainUIController::Open(); };
  w.openPuzzleBuy = [](int cardId, bool showGet) { ThanksgivingPuzzleBuyController::Open(cardId, showGet); };
  w.openFlipReward = [](const std::vector<std::pair<int, int>>& rewards) {
    FlipCardCommonGetRewardController::Open(rewards);
  };
  w.openCommonReward = [](int rewardId, int amount) { CommonGetRewardController::Open({{rewardId, amount}}); };
  w.openOutOfTokens = &OpenOutOfTokens;
  w.openOutOfDiamonds = &OpenOutOfDiamonds;
  w.openGemStore = [] { OpenGemStore(42); };
  w.closeAllWindows = [] { UIManager::Instance()->CloseAllWindows(true); };
}

// ---- shared -----------------------------------------------------------------------------------

void FlipCardWindowBase::Listen(const std::string& name, std::function<void(BaseEvent&)> fn) {
  // The name is kept beside the token because removing a listener takes both.
  listeners_.emplace_back(name, EventDispatcher::Instance()->AddEventListener(name, std::move(fn)));
}

// At shutdown the dispatcher may be gone first; the entries are then just forgotten, without
// creating it anew. The list ends up empty either way, so a second call from OnCloseWindow and
// OnDestroy does nothing.
void FlipCardWindowBase::StopListening() {
  if (!EventDispatcher::HasInstance()) return listeners_.clear();
  for (auto& [name, token] : listeners_) EventDispatcher::Instance()->RemoveEventListener(name, token);
  listeners_.clear();
}

void FlipCardWindowBase::OnDestroy() {
  // Handlers registered through Listen capture the bare window pointer, so they have to be gone
  // before the window is.
  StopListening();
  UIWindow::OnDestroy();
}

// closing_ admits one close; windows that can be shown again clear it when they open. The
// follow-up runs after the close, when the window may already be destroyed, so it must capture
// values or a Ref and not the window itself. It runs even if the window disappeared during the
// tween.
void FlipCardWindowBase::CloseDestroyed(bool continueWorldCheck, std::function<void()> then) {
  if (closing_) return;
  closing_ = true;
  engine::Ref<FlipCardWindowBase> self = this;
  auto finish = [self, continueWorldCheck, then = std::move(then)] {
    if (self) self->CloseWindowWithinUIMgr(true, continueWorldCheck);
    if (then) then();
  };
  FlipCardRootView* view = RootView();
  engine::GameObject* root = view ? view->__ROOT.Get() : nullptr;
  if (root) CommonUtils::TweenClose(root->transform(), finish);
  else finish();
}

void FlipCardWindowBase::TweenOpenRoot() {
  FlipCardRootView* view = RootView();
  if (engine::GameObject* root = view ? view->__ROOT.Get() : nullptr) CommonUtils::TweenOpen(root->transform());
}

// ---- main window ------------------------------------------------------------------------------

ThanksgivingMainUITipRewardView::ThanksgivingMainUITipRewardView() {
  Bind("__Root", __Root);
  Bind("__Root/__rewards", __rewards);
  // Layout names count from 1 and the array from 0: TipNodes[0] is "__Tip1".
  for (int i = 0; i < kSlots; ++i) Bind("__Root/__rewards/__Tip" + std::to_string(i + 1), TipNodes[i]);
}

bool ThanksgivingMainUITipRewardView::FindChildren(engine::Transform* root, bool resetPosition) {
  bool bound = BindAll(root, resetPosition);
  // The nested bind stands before "&& bound" on purpose: the other way round, one failure would
  // short-circuit the rest and leave later slots unbound.
  for (int i = 0; i < kSlots; ++i) bound = BindNested(TipNodes[i].Get(), __Tip[i]) && bound;
  return bound;
}

GiftCellView::GiftCellView() {
  // An empty path binds components on the layout's root node itself.
  Bind("", Button, Image, Animator);
  Bind("ThanksgivingMainUITipReward", ThanksgivingMainUITipRewardNode);
}

bool GiftCellView::FindChildren(engine::Transform* root, bool resetPosition) {
  const bool bound = BindAll(root, resetPosition);
  return BindNested(ThanksgivingMainUITipRewardNode.Get(), ThanksgivingMainUITipReward) && bound;
}

ThanksgivingMainUICellView::ThanksgivingMainUICellView() {
  Bind("", Button, Image);
  Bind("__CardNameText", __CardNameText);
  Bind("__IconImage", __IconImage);
  Bind("__StateGroup", __StateGroup);
  Bind("__StateGroup/__NormalState", __NormalState);
  Bind("__StateGroup/__NormalState/__QuantityText", __QuantityText);
  Bind("__StateGroup/__FinishState", __FinishState);
}

ThanksgivingMainUIView::ThanksgivingMainUIView() {
  const std::string bg = "__ROOT/BackgroundImage/";
  Bind("", Image);
  Bind("__TipRewardCloseButton", __TipRewardCloseButton);
  Bind("Mapleleaves", Mapleleaves);
  Bind("Mapleleaves/AddButton", AddButton);
  Bind(bg + "TopGroup/__CloseButton", __CloseButton);
  Bind(bg + "TextureGroup/__InformationButton", __InformationButton);
  Bind(bg + "TextureGroup/__ReadingGlassButton", __ReadingGlassButton);
  Bind(bg + "ScheduleGroup/__ProgressSlider", __ProgressSlider);
  for (int i = 0; i < kStageCells; ++i)
    Bind(bg + "ScheduleGroup/GiftGroup/GiftCell" + std::to_string(i + 1), GiftCell[i]);
  Bind(bg + "CardsGroup", CardsGroup);
  Bind(bg + "CardsGroup/Viewport/__Content", __Content);
  Bind(bg + "BottomGroup/__PlayButton", __PlayButton);
  Bind(bg + "BottomGroup/__PlayButton/__PlayText", __PlayText);
  Bind(bg + "BottomGroup/__FlipCardButton", __FlipCardButton);
  Bind(bg + "TimerGroup/UIBG/__TimerText", __TimerText);
}

// Indexes from 3 upward end at the fourth cell, so callers must keep i below the number of stage
// cells.
GiftCellView& ThanksgivingMainUIView::Gift(int i) {
  switch (i) {
    case 0: return GiftCell1;
    case 1: return GiftCell2;
    case 2: return GiftCell3;
    default: return GiftCell4;
  }
}

// Binds this window's own nodes first, because the nested views are looked up from the nodes that
// step finds. A failure is remembered but does not stop the remaining binds.
bool ThanksgivingMainUIView::FindChildren(engine::Transform* root, bool resetPosition) {
  bool bound = BindAll(root, resetPosition);
  bound = BindNested(Mapleleaves.Get(), MapleleavesCounter) && bound;
  for (int i = 0; i < kStageCells; ++i) bound = BindNested(GiftCell[i].Get(), Gift(i)) && bound;
  return bound;
}

ThanksgivingMainUIController* ThanksgivingMainUIController::Open() {
  return UIManager::Instance()->OpenWindow<ThanksgivingMainUIController>(Path(kName), UIWindowType::PopupTip);
}

ThanksgivingMainUIController* ThanksgivingMainUIController::GetWindow() {
  auto* w = UIManager::Instance()->GetUIWindow<ThanksgivingMainUIController>(Path(kName));
  // A window object that still exists but is closed counts as absent, so callers can treat a
  // non-null result as a window on screen.
  return w && w->mIsOpen ? w : nullptr;
}

// Runs once for a window object, and its listeners stay until OnDestroy. The stage cells and card
// cells are set up before Refresh and StartCheckStages, which read them.
void ThanksgivingMainUIController::PrivateAwake() {
  view_.FindChildren(transform(), true);
  SetLabel(view_.__TimerText.Get(),
           M().IsActivityOpened() ? M().GetActivityLeftTimeString() : M().GetActivityRewardLeftTimeString());
  OnTap(view_.__CloseButton.Get(), [this] { OnCloseClick(); });
  OnTap(view_.__PlayButton.Get(), [this] { OnClickPlay(); });
  OnTap(view_.__FlipCardButton.Get(), [this] { OnClickFlipBoard(); });
  OnTap(view_.__InformationButton.Get(), [] { ThanksgivingHelpController::Open(); });
  OnTap(view_.__ReadingGlassButton.Get(), [] { ThanksgivingCompleteShowController::Open(); });
  // Asked once, here: while the window exists, a store that opens or closes later does not change
  // the add button.
  const bool store = ActivityTokenStoreModel::Instance()->IsOpened();
  Show(NodeOf(view_.AddButton.Get()), store);
  if (store) OnTap(view_.AddButton.Get(), [] { ActivityTokenStoreController::Open(); });
  // A null stage is entered as -1, not skipped, so that index i means the same stage in stageIds_
  // and stageCells_.
  stageIds_.clear();
  const auto& stages = M().Config().Stages();
  for (int i = 0; i < kStageCells && i < static_cast<int>(stages.size()); ++i)
    stageIds_.push_back(stages[static_cast<size_t>(i)] ? stages[static_cast<size_t>(i)]->Id() : -1);
  // Sized in full before the loop, because each Init gets a pointer to this vector and its own
  // index, and the tap handlers look the cell up through them later.
  stageCells_.assign(kStageCells, TGStageCell{});
  for (int i = 0; i < kStageCells; ++i) {
    TGStageCell& cell = stageCells_[static_cast<size_t>(i)];
    cell.node = view_.GiftCell[i];
    // A cell without a node keeps its place but gets no stage, and the refresh and tutorial code
    // passes over cells without one.
    if (!cell.node) continue;
    GiftCellView& gift = view_.Gift(i);
    cell.button = gift.Button;
    cell.animator = gift.Animator;
    cell.tip = gift.ThanksgivingMainUITipRewardNode;
    cell.RewardView = &gift.ThanksgivingMainUITipReward;
    if (i < static_cast<int>(stages.size()))
      cell.Init(stages[static_cast<size_t>(i)], &stageCells_, static_cast<size_t>(i));
  }
  // A tap on this button puts away whichever stage tip is showing.
  OnTap(view_.__TipRewardCloseButton.Get(), [this] {
    for (TGStageCell& cell : stageCells_) cell.ShowTip(false);
  });
  InitCards();
  Refresh();
  StartRoutine(StartCheckStages());
  // The list holds still while it is laid out; RecoveryElasticity lets it slide again.
  if (engine::ScrollRect* scroll = view_.CardsGroup.Get()) {
    scroll->inertia = false;
    StartRoutine(RecoveryElasticity());
  }
  Listen("GALLERY_REFRESH_ACTIVITY_MAIN_UI", [this](BaseEvent& e) { OnGotNewCard(e); });
  Listen("ACTIVITY_STAGE_COMPLETED", [this](BaseEvent& e) {
    // The event is sent for other activities as well, so the type is compared before anything is
    // redrawn.
    auto& done = static_cast<ActivityStageCompletedEvent&>(e);
    if (static_cast<int32_t>(done.ActivityType) == static_cast<int32_t>(M().ActivityType)) Refresh();
  });
  Listen("REFRESH_TOKEN_BUNDLE", [this](BaseEvent&) { RefreshLeaves(); });
}

void ThanksgivingMainUIController::OnOpenWindow(const Args& args) {
  UIWindow::OnOpenWindow(args);
  closing_ = false;
  // While the tutorial is due the window appears without its opening tween. Check is read when the
  // window opens, before StartCheckStages has got as far as the guide.
  if (!ThanksgivingGuider::Check()) TweenOpenRoot();
}

void ThanksgivingMainUIController::InitCards() {
  engine::GameObject* content = view_.__Content.Get();
  if (!content) return;
  // Old cells are destroyed first, so calling this again rebuilds the list and does not add to it.
  for (auto& [id, cell] : cells_) engine::Destroy(cell);
  cells_.clear();
  auto cards = M().Config().Cards();
  // The stable sort keeps cards with an equal ShowOrder in the order the config lists them.
  std::stable_sort(cards.begin(), cards.end(), [](const auto& a, const auto& b) { return a->ShowOrder() < b->ShowOrder(); });
  std::vector<std::shared_ptr<ActivityCardConfig>> missing, owned;
  for (const auto& card : cards) {
    // A negative ShowOrder keeps a card out of the list. The others are split so that cards still
    // missing come first: with A (1, owned), B (2) and C (3), the list reads B, C, A.
    if (!card || card->ShowOrder() < 0) continue;
    (GalleryActivityModelManager::Instance()->IsMyCard(card->CardID()) ? owned : missing).push_back(card);
  }
  missing.insert(missing.end(), owned.begin(), owned.end());
  for (const auto& card : missing) {
    auto* cell = ThanksgivingMainUICellController::Create(content, card->CardID());
    // The same layout serves all the cards, so a load that failed once would fail for the rest
    // too.
    if (!cell) break;
    cells_.emplace_back(card->CardID(), cell->gameObject());
  }
  content->transform()->SetLocalPosition({0, 0, 0});
}

// Read from the nodes' sibling indexes and not from cells_, because OnGotNewCard moves a node to
// the end without reordering cells_.
std::vector<int> ThanksgivingMainUIController::CardOrder() const {
  std::vector<std::pair<int, int>> order;
  for (const auto& [id, cell] : cells_) order.emplace_back(cell->transform()->GetSiblingIndex(), id);
  std::sort(order.begin(), order.end());
  std::vector<int> out;
  for (auto [index, id] : order) out.push_back(id);
  return out;
}

float ThanksgivingMainUIController::Progress() const {
  const engine::Slider* slider = view_.__ProgressSlider.Get();
  return slider ? slider->Value() : 0.0f;
}

// The Ref is read after the wait, so a scroll view that has gone by then is passed over.
engine::Routine ThanksgivingMainUIController::RecoveryElasticity() {
  co_await engine::WaitForSeconds{0.3};
  if (engine::ScrollRect* scroll = view_.CardsGroup.Get()) scroll->inertia = true;
}

void ThanksgivingMainUIController::RefreshLeaves() {
  SetLabel(view_.MapleleavesCounter.__QuantityText.Get(), std::to_string(M().LeavesNumber()));
}

void ThanksgivingMainUIController::RefreshStages() {
  // A cell past the last stage holds none and is left as laid out.
  for (TGStageCell& cell : stageCells_)
    if (cell.stage) cell.Refresh();
}

// ---- card cells ---------------------------------------------------------------------------------

ThanksgivingMainUICellController* ThanksgivingMainUICellController::Create(engine::GameObject* parent, int cardId) {
  const std::string layout = "UI/" + M().GetResFolder() + "/" + ThanksgivingMainUIController::kCellLayout;
  engine::GameObject* node = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(layout, parent);
  if (!node) {
    engine::Debug::LogError("ThanksgivingMainUI: the card cell layout does not load");
    return nullptr;
  }
  UIRoot::LocalizePlainTexts(node);
  node->SetName("Card" + std::to_string(cardId));
  auto* cell = node->AddComponent<ThanksgivingMainUICellController>();
  // Refresh writes into the view that Awake binds, so it has to follow AddComponent.
  cell->Refresh(cardId);
  return cell;
}

// The listener lets a cell repaint itself when its card is obtained, wherever the card came from.
// It compares with _cardId at the time of the event, so it follows the card set by the latest
// Refresh.
void ThanksgivingMainUICellController::Awake() {
  _view.FindChildren(transform(), true);
  if (engine::Button* button = _view.Button.Get()) button->onClick.Add([this] { OnClick(); });
  engine::Ref<ThanksgivingMainUICellController> self = this;
  token_ = EventDispatcher::Instance()->AddEventListener("GALLERY_GET_NEW_ACTIVITY_CARD", [self](BaseEvent& e) {
    auto* got = dynamic_cast<GalleryGetNewCardEvent<std::shared_ptr<Config::GalleryActivityCardConfig>>*>(&e);
    if (self && got && got->CardConfig && got->CardConfig->CardId() == self->_cardId) self->Refresh(self->_cardId);
  });
}

void ThanksgivingMainUICellController::OnDestroy() {
  // A token of 0 stands for no listener, so the removal is skipped when Awake did not register
  // one.
  if (token_) EventDispatcher::Instance()->RemoveEventListener("GALLERY_GET_NEW_ACTIVITY_CARD", token_);
  token_ = 0;
}

void ThanksgivingMainUICellController::Refresh(int cardId) {
  _cardId = cardId;
  auto row = M().CardRow(cardId);
  // -1 marks a card without a row. Like a negative price in the row it means not for sale: the
  // price group stays hidden and OnClick ignores the tap.
  _price = row ? row->RedeemPrice() : -1;
  SetLabel(_view.__CardNameText.Get(), CardName(cardId));
  const auto& index = GalleryConfigManager::Instance()->ActivityCardConfigsDict;
  auto card = index.find(cardId);
  auto album = M().GetGalleryActivityModel();
  if (album && card != index.end() && card->second)
    SetSprite(NodeOf(_view.__IconImage.Get()), album->Config().Atlas(), card->second->ImageName());
  SetLabel(_view.__QuantityText.Get(), std::to_string(_price));
  // Three outcomes: an owned card shows the finished mark, a card for sale shows its price, and a
  // card neither owned nor for sale shows neither.
  const bool owned = GalleryActivityModelManager::Instance()->IsMyCard(cardId);
  Show(_view.__NormalState.Get(), !owned && _price >= 0);
  Show(_view.__FinishState.Get(), owned);
}

void ThanksgivingMainUICellController::OnClick() {
  // Checked again at the tap, because ownership and phase can change after the cell was drawn.
  if (GalleryActivityModelManager::Instance()->IsMyCard(_cardId) || !Live() || _price < 0) return;
  ThanksgivingPuzzleBuyController::Open(_cardId, false);
}

// Held by the guide manager while the step is shown, so it keeps a Ref; a touch after the cell is
// gone does nothing.
std::function<void()> ThanksgivingMainUICellController::GuideCallback() {
  engine::Ref<ThanksgivingMainUICellController> self = this;
  return [self] {
    if (self) self->OnClick();
  };
}

// ---- stage cells and tips ----------------------------------------------------------------------

engine::GameObject* ThanksgivingMainUITipRewardController::Slot(int i) const {
  // Gives null before Init has set the view and for an index out of range; Show accepts that null.
  return view_ && i >= 0 && i < kSlots ? view_->__Tip[i].Node.Get() : nullptr;
}

void ThanksgivingMainUITipRewardController::Init(const ThanksgivingMainUITipRewardView* view,
                                                 std::shared_ptr<ActivityStage> stage) {
  view_ = view;
  // Slots are hidden first, so that those not filled below do not keep showing an earlier stage's
  // reward or the layout's sample.
  for (int i = 0; i < kSlots; ++i) Show(Slot(i), false);
  if (!stage) return;
  const auto& types = stage->RewardType();
  const auto& counts = stage->RewardCount();
  // Types and counts are paired up to the shorter list, and the stage's card takes the next slot.
  // Two rewards fill slots 0 and 1 and the card goes to slot 2; when the rewards use up the slots,
  // or RewardCard is negative, no card is shown.
  size_t i = 0;
  for (; i < types.size() && i < counts.size() && i < static_cast<size_t>(kSlots); ++i)
    UpdateRewardTips(Slot(static_cast<int>(i)), types[i], counts[i]);
  if (stage->RewardCard() < 0 || i >= static_cast<size_t>(kSlots)) return;
  engine::GameObject* slot = Slot(static_cast<int>(i));
  if (!slot) return;
  Show(slot, true);
  SetSlotText(slot, "1");
  FitCardPicture(slot->Find("Image") ? slot->Find("Image")->GetComponent<engine::Image>() : nullptr,
                 stage->RewardCard());
}

void ThanksgivingMainUITipRewardController::UpdateRewardTips(engine::GameObject* slot, int rewardId, int count) {
  auto row = GameConfigManager::Instance()->GetRewardConfig(rewardId);
  // An unknown reward id leaves its slot hidden, since Init has just switched it off.
  if (!slot || !row) return;
  Show(slot, true);
  if (engine::GameObject* image = slot->Find("Image")) {
    SetSprite(image, "UICommon/UICommon", row->Image());
    if (auto* i = image->GetComponent<engine::Image>()) i->SetNativeSize();
  }
  SetSlotText(slot, Config::RewardsConfig::ParseRewardNumText(row.get(), count));
}

// A stage claimed already gets neither tip nor tap handler. The handler captures the vector and an
// index, not the cell's address, as the cells are values stored in that vector; the vector must
// therefore outlive the button.
void TGStageCell::Init(std::shared_ptr<ActivityStage> s, std::vector<TGStageCell>* cells, size_t self) {
  stage = std::move(s);
  ShowTip(false);
  if (!stage) return;
  if (M().IsStageClaimed(stage->Id())) {
    PlayStageClaimed();
    return;
  }
  if (tip) {
    auto* tips = tip->GetComponent<ThanksgivingMainUITipRewardController>();
    // A component found on the tip is used again, so a repeated Init does not stack them.
    if (!tips) tips = tip->AddComponent<ThanksgivingMainUITipRewardController>();
    tips->Init(RewardView, stage);
  }
  if (!button) return;
  button->onClick.Add([cells, self] {
    TGStageCell& me = (*cells)[self];
    // The stage may have been claimed since Init wired this handler.
    if (!me.stage || M().IsStageClaimed(me.stage->Id())) return;
    ThanksgivingActivityBI::ShowStageRewardsTip(me.stage->Id());
    // The click animation belongs to opening the tip: a second tap, which hides it, plays none.
    if (!me.TipShown()) me.PlayClick();
    // One tip at a time: the tapped cell toggles, the others hide.
    for (size_t j = 0; j < cells->size(); ++j) (*cells)[j].ShowTip(j == self ? !me.TipShown() : false);
  });
}

// A stage that can be claimed but is not yet is left alone here; its animation is played by the
// code that goes on to open the reward window.
void TGStageCell::Refresh() {
  if (!stage) return;
  if (M().IsStageClaimed(stage->Id()))
    PlayStageClaimed();
  else if (!M().CanStageBeClaimed(stage->Id()))
    PlayNormal();
}

void TGStageCell::PlayNormal() { Play(node.Get(), kNormal); }
void TGStageCell::PlayClick() { Play(node.Get(), kClick); }
void TGStageCell::PlayCanStageBeClaimed() { Play(node.Get(), kComplete); }

// A claimed stage disappears as a whole from the progress row, and its button is disabled too.
void TGStageCell::PlayStageClaimed() {
  Show(node.Get(), false);
  if (button) button->interactable = false;
  ShowTip(false);
}

bool TGStageCell::TipShown() const { return tip && tip->ActiveSelf(); }

void TGStageCell::ShowTip(bool on) { Show(tip.Get(), on); }

// Tokens stay visible through the reward phase because cards can still be bought then; the play
// button belongs to the play phase alone.
void ThanksgivingMainUIController::RefreshPhase() {
  RefreshLeaves();
  Show(view_.Mapleleaves.Get(), Live());
  Show(NodeOf(view_.__PlayButton.Get()), M().IsActivityOpened() && !M().IsActivityInReward());
}

void ThanksgivingMainUIController::Refresh() {
  RefreshPhase();
  const int total = M().CardsTotalCount();
  // Three cards of twelve give 0.25. With no cards configured the bar stays at 0 and nothing is
  // divided by zero.
  const float progress = total > 0 ? static_cast<float>(M().MyCardsCount()) / static_cast<float>(total) : 0.0f;
  if (auto* slider = view_.__ProgressSlider.Get()) slider->SetValue(progress);
  RefreshStages();
}

// Redraws the countdown on the first live frame, as timer_ runs out at once, and then about once a
// second. When neither phase holds, closing_ is set before the close so the request is made once
// and taps can no longer start a close tween.
void ThanksgivingMainUIController::Update() {
  if (Live()) {
    timer_ -= engine::Time::DeltaTime();
    if (timer_ <= 0) {
      timer_ = 1;
      SetLabel(view_.__TimerText.Get(),
               M().IsActivityOpened() ? M().GetActivityLeftTimeString() : M().GetActivityRewardLeftTimeString());
    }
  } else if (!closing_) {
    // Over for the player: closed and destroyed, so a later opening builds it anew.
    closing_ = true;
    CloseWindowWithinUIMgr(true, false);
  }
}

// Opens one reward window and returns, even if more stages are ready; those wait for a later
// check.
void ThanksgivingMainUIController::OfferFirstClaimable() {
  for (size_t i = 0; i < stageIds_.size(); ++i)
    if (M().CanStageBeClaimed(stageIds_[i])) {
      if (i < stageCells_.size()) stageCells_[i].PlayCanStageBeClaimed();
      ThanksgivingRewardController::Open(stageIds_[i]);
      return;
    }
}

// Called by the purchase window's OnCloseWindow, so a stage completed by that purchase is offered
// straight away.
void ThanksgivingMainUIController::CheckClaimStages() { OfferFirstClaimable(); }

// The first check after the window is built. It waits two frames for the fresh cells to be laid
// out. A claimable stage opens its reward and ends the routine, so the tutorial does not start on
// that pass.
engine::Routine ThanksgivingMainUIController::StartCheckStages() {
  co_await engine::EndOfFrame{};
  co_await engine::EndOfFrame{};
  for (size_t i = 0; i < stageIds_.size(); ++i)
    if (M().CanStageBeClaimed(stageIds_[i])) {
      if (i < stageCells_.size()) stageCells_[i].PlayCanStageBeClaimed();
      co_await engine::EndOfFrame{};
      ThanksgivingRewardController::Open(stageIds_[i]);
      co_return;
    }
  // With nothing to claim, the first stage still open is animated to draw the eye to it.
  for (TGStageCell& cell : stageCells_)
    if (cell.stage && !M().IsStageClaimed(cell.stage->Id())) {
      cell.PlayClick();
      break;
    }
  // Brings the list back to its start, so the card the tutorial points at next is in its laid-out
  // place.
  if (engine::GameObject* content = view_.__Content.Get()) content->transform()->SetLocalPosition({0, 0, 0});
  // The token step, handing on to the first card cell (its own click on a touch).
  if (cells_.empty()) co_return;
  // The front cell is the first card still missing in show order, or an owned one when none is
  // missing.
  auto* card = cells_.front().second ? cells_.front().second->GetComponent<ThanksgivingMainUICellController>() : nullptr;
  if (card) StartRoutine(ThanksgivingGuider::StartGuiderOnLeaves(view_.Mapleleaves.Get(), card));
}

void ThanksgivingMainUIController::OnGotNewCard(BaseEvent& e) {
  const int cardId = static_cast<GalleryRefreshMainUIEvent&>(e).ActivityCardID;
  // Keeps the rule set by InitCards that owned cards stand after the missing ones.
  for (auto& [id, cell] : cells_)
    if (id == cardId) cell->transform()->SetAsLastSibling();
  // While the purchase window is open no check starts. That window sends this event after it has
  // closed, and the bar then moves in plain view.
  if (!ThanksgivingPuzzleBuyController::GetWindow() && gameObject()->ActiveSelf()) StartRoutine(CheckStages());
}

engine::Routine ThanksgivingMainUIController::CheckStages() {
  RefreshPhase();
  // The bar moves from one card less to the cards owned now.
  const int total = M().CardsTotalCount();
  const int owned = M().MyCardsCount();
  // One card was just gained, so with 5 of 10 owned the bar runs from 0.4 to 0.5. The clamp keeps
  // the start at 0 when none is owned.
  const float from = total > 0 ? static_cast<float>(std::max(owned - 1, 0)) / static_cast<float>(total) : 0.0f;
  const float to = total > 0 ? static_cast<float>(owned) / static_cast<float>(total) : 0.0f;
  if (engine::Slider* slider = view_.__ProgressSlider.Get()) {
    slider->SetValue(from);
    StartRoutine(CommonUtils::DoProgressJump(slider, from, to, kProgressSeconds));
  }
  // As long as the bar's own animation, so a stage is looked at once the bar has arrived.
  co_await engine::WaitForSeconds{kProgressSeconds};
  for (size_t i = 0; i < stageIds_.size(); ++i)
    if (M().CanStageBeClaimed(stageIds_[i])) {
      if (i < stageCells_.size()) stageCells_[i].PlayCanStageBeClaimed();
      // Leaves the stage's completion animation time to be seen before the reward window covers
      // it.
      co_await engine::WaitForSeconds{kProgressSeconds};
      ThanksgivingRewardController::Open(stageIds_[i]);
      co_return;
    }
}

void ThanksgivingMainUIController::OnCloseClick() { CloseDestroyed(); }

// The level search runs after the close and reads no member of this window, which is destroyed by
// then. Outside the world scene nothing happens beyond closing.
void ThanksgivingMainUIController::OnClickPlay() {
  CloseDestroyed(false, [] {
    if (!SceneFsm::InWorld()) return;
    RestaurantUtils::FindLevelNewest();
    ThanksgivingActivityBI::ClickPlay("main");
  });
}

void ThanksgivingMainUIController::OnClickFlipBoard() {
  if (Live()) ThanksgivingMainUI_FlipCardController::Open();
}

// ---- stage reward ------------------------------------------------------------------------------

ThanksgivingRewardController* ThanksgivingRewardController::Open(int stageId) {
  ThanksgivingActivityBI::ShowStageRewards(stageId);
  // The claim is made before the window opens, so it does not depend on the player pressing a
  // button. The outcome is kept in a static member shared by all openings, which is why OnClick
  // copies it before closing.
  isStageReward = M().ClaimStage(stageId);
  auto* w = UIManager::Instance()->OpenWindow<ThanksgivingRewardController>(Path(kName), UIWindowType::PopupTip);
  if (w) w->Init(stageId);
  return w;
}

ThanksgivingRewardView::ThanksgivingRewardView() {
  Bind("", Button, Image, Animator);
  Bind("__ROOT/MiddleGroup/__RewardGroup", __RewardGroup);
  for (int j = 0; j < kRewards; ++j)
    Bind("__ROOT/MiddleGroup/__RewardGroup/__Reward" + std::to_string(j + 1), __Reward[j]);
  Bind("__ROOT/MiddleGroup/__GiftGroup", __GiftGroup);
  for (int i = 0; i < kGifts; ++i)
    Bind("__ROOT/MiddleGroup/__GiftGroup/__GiftRewardCell" + std::to_string(i + 1), __GiftRewardCell[i]);
  Bind("__ROOT/BottomGroup/__ConfirmButton", __ConfirmButton);
}

// As in the other views, later reward cells are still bound after one has failed.
bool ThanksgivingRewardView::FindChildren(engine::Transform* root, bool resetPosition) {
  bool bound = BindAll(root, resetPosition);
  for (int j = 0; j < kRewards; ++j) bound = BindNested(__Reward[j].Get(), __RewardCell[j]) && bound;
  return bound;
}

void ThanksgivingRewardController::PrivateAwake() {
  // The handler must be registered by the time the opening clip ends, or the buttons disabled
  // below would stay that way.
  RegisterFlipCardAnimationEvents();
  view_.FindChildren(transform(), true);
  // Both buttons wait for the box to open.
  OnTap(view_.__ConfirmButton.Get(), [this] { OnClick(); });
  OnTap(view_.Button.Get(), [this] { OnClick(); });
  SetButtonsInteractable(false);
}

void ThanksgivingRewardController::SetButtonsInteractable(bool on) {
  if (auto* button = view_.Button.Get()) button->interactable = on;
  if (auto* button = view_.__ConfirmButton.Get()) button->interactable = on;
}

void ThanksgivingRewardController::OnAnimationFinished() { SetButtonsInteractable(true); }

// Gift cell i stands for stage i in config order, so only the cell whose stage has this id is
// shown. Its rewards fill the reward cells from 0, and the stage's card takes the next free one.
// An id that matches no stage leaves the window without gift or rewards.
void ThanksgivingRewardController::Init(int stageId) {
  stageId_ = stageId;
  closing_ = false;
  for (auto& reward : view_.__Reward) Show(reward.Get(), false);
  const auto& stages = M().Config().Stages();
  for (int i = 0; i < kGifts; ++i) {
    const bool mine = i < static_cast<int>(stages.size()) && stages[static_cast<size_t>(i)] &&
                      stages[static_cast<size_t>(i)]->Id() == stageId;
    Show(NodeOf(view_.__GiftRewardCell[i].Get()), mine);
    if (!mine) continue;
    const auto& stage = *stages[static_cast<size_t>(i)];
    int j = 0;
    for (; j < kRewards && j < static_cast<int>(stage.RewardType().size()) &&
           j < static_cast<int>(stage.RewardCount().size());
         ++j)
      UpdateRewardCell(j, stage.RewardType()[static_cast<size_t>(j)], stage.RewardCount()[static_cast<size_t>(j)]);
    if (stage.RewardCard() >= 0 && j < kRewards) PrepareCardCell(j, stage.RewardCard());
  }
}

void ThanksgivingRewardController::UpdateRewardCell(int cell, int rewardId, int count) {
  auto row = GameConfigManager::Instance()->GetRewardConfig(rewardId);
  // The cell was hidden at the start of Init and stays so for an unknown reward id.
  if (!row) return;
  Show(view_.__Reward[cell].Get(), true);
  if (engine::Image* image = view_.__RewardCell[cell].__Image.Get()) {
    SetSprite(image->gameObject(), "UICommon/UICommon", row->Image());
    image->SetNativeSize();
  }
  SetLabel(view_.__RewardCell[cell].__Text.Get(), Config::RewardsConfig::ParseRewardNumText(row.get(), count));
}

void ThanksgivingRewardController::PrepareCardCell(int cell, int cardId) {
  // The next cell shows the stage's card, fitted into 81 x 61, once.
  Show(view_.__Reward[cell].Get(), true);
  SetLabel(view_.__RewardCell[cell].__Text.Get(), "1");
  FitCardPicture(view_.__RewardCell[cell].__Image.Get(), cardId);
}

// Both values are copied out because the callback runs when the window is already destroyed.
// AfterClaimStage follows only a claim that succeeded.
void ThanksgivingRewardController::OnClick() {
  const int stage = stageId_;
  const bool claimed = isStageReward;
  CloseDestroyed(false, [stage, claimed] {
    if (claimed) M().AfterClaimStage(stage);
  });
}

// ---- flip board --------------------------------------------------------------------------------

namespace {
constexpr const char* kCardPath = "__ROOT/BackgroundImage/CardsGroup/ThanksgivingMainUICell_FlipCard";


}  // namespace

ThanksgivingMainUI_FlipCardThanksgivingMainUICell_FlipCardView::
    ThanksgivingMainUI_FlipCardThanksgivingMainUICell_FlipCardView() {
  Bind("", Button, Animator);
  Bind("CardGroup/FrontCardImage/__IconImage", __IconImage);
  Bind("CardGroup/FrontCardImage/__EmptyImage", __EmptyImage);
  Bind("__vfx_light_animation", __vfx_light_animation);
}

// The cell's root is the node the board bound for it; the board passes false for resetPosition.
bool ThanksgivingMainUI_FlipCardThanksgivingMainUICell_FlipCardView::FindChildren(engine::Transform* root,
                                                                                  bool resetPosition) {
  return BindAll(root, resetPosition);
}

ThanksgivingMainUI_FlipCardView::ThanksgivingMainUI_FlipCardView() {
  const std::string bg = "__ROOT/BackgroundImage/";
  Bind("", Animator);
  Bind("__TipRewardCloseButton", __TipRewardCloseButton);
  Bind("Mapleleaves", Mapleleaves);
  Bind("Mapleleaves/__QuantityText", __QuantityText);
  Bind("Mapleleaves/AddButton", AddButton);
  Bind(bg + "TimerGroup/UIBG/__TimerText", __TimerText);
  Bind(bg + "__IconImage2", __IconImage2);
  Bind(bg + "__IconImage2/__ChipNumText", __IconImage2ChipNumText);
  Bind(bg + "__MaxImage", __MaxImage);
  Bind(bg + "__MaxImage/__ChipNumText", __MaxImageChipNumText);
  Bind(bg + "PlayGroup/__RewardHelpButton", __RewardHelpButton);
  Bind(bg + "TopGroup/__CloseButton", __CloseButton);
  Bind(bg + "TextureGroup/__InformationButton", __InformationButton);
  Bind(bg + "TextureGroup/__ReadingGlassButton", __ReadingGlassButton);
  Bind(bg + "__CardsMask", __CardsMask);
  for (int i = 0; i < kCards; ++i) {
    Bind(bg + "CardsGroup/RefreshIcon/Effect" + std::to_string(i + 1), Effect[i]);
    // The shared path prefix gets a number from 1: CellNodes[0] is the node ending in "FlipCard1".
    Bind(kCardPath + std::to_string(i + 1), CellNodes[i]);
  }
  Bind("BottomGroup/__PlayButton", __PlayButton);
  Bind("BottomGroup/__PlayButton/__PlayText", __PlayText);
  Bind("BottomGroup/__PlayButton/IconImage", IconImage);
  Bind("BottomGroup/__PlayButton/IconImage/__NumText", __NumText);
  Bind("BottomGroup/__RefreshButton", __RefreshButton);
}

bool ThanksgivingMainUI_FlipCardView::FindChildren(engine::Transform* root, bool resetPosition) {
  bool bound = BindAll(root, resetPosition);
  for (int i = 0; i < kCards; ++i) {
    engine::GameObject* cell = CellNodes[i].Get();
    // false keeps the cells where the layout puts them; resetting them would pile them up at one
    // spot. The bind stands before "&& bound" so that one bad cell does not stop the others from
    // being bound.
    bound = (cell && Cells[i].FindChildren(cell->transform(), false)) && bound;
  }
  return bound;
}

ThanksgivingMainUI_FlipCardController* ThanksgivingMainUI_FlipCardController::Open() {
  return UIManager::Instance()->OpenWindow<ThanksgivingMainUI_FlipCardController>(kPath, UIWindowType::PopupTip);
}

ThanksgivingMainUI_FlipCardController* ThanksgivingMainUI_FlipCardController::GetUiWindow() {
  auto* w = UIManager::Instance()->GetUIWindow<ThanksgivingMainUI_FlipCardController>(kPath);
  // A closed board counts as none, so the purchase window does not continue the tutorial on it.
  return w && w->mIsOpen ? w : nullptr;
}

void ThanksgivingMainUI_FlipCardController::PrivateAwake() {
  view_.FindChildren(transform(), true);  // a missing child is logged with its path
  OnTap(view_.__CloseButton.Get(), [this] { OnCloseClick(); });
  const bool store = ActivityTokenStoreModel::Instance()->IsOpened();
  Show(NodeOf(view_.AddButton.Get()), store);
  // The store, help and gallery buttons are ignored while lock_ is set, so no window opens over a
  // running animation.
  if (store) OnTap(view_.AddButton.Get(), [this] {
      if (!lock_) ActivityTokenStoreController::Open();
    });
  OnTap(view_.__PlayButton.Get(), [this] { OnPlayClick(); });
  for (int i = 0; i < ThanksgivingMainUI_FlipCardView::kCards; ++i)
    OnTap(view_.Cells[i].Button.Get(), [this, i] { OnCardOpenClick(i); });
  OnTap(view_.__RefreshButton.Get(), [this] { OnRefreshButtonClick(); });
  OnTap(view_.__InformationButton.Get(), [this] {
    if (!lock_) ThanksgivingHelpController::Open();
  });
  OnTap(view_.__ReadingGlassButton.Get(), [this] {
    if (!lock_) ThanksgivingCompleteShowController::Open();
  });
  // The prize list answers even while a flip plays.
  OnTap(view_.__RewardHelpButton.Get(), [this] {
    engine::GameObject* help = NodeOf(view_.__RewardHelpButton.Get());
    auto* tip = FlipCardRewardTipsGroupController::Open();
    if (!tip || !help) return;
    // Taken at the moment of the tap, so the tip opens at the button's present place.
    const engine::Vector3 at = help->transform()->Position();
    tip->Init(at.x, at.y);
  });
}

engine::GameObject* ThanksgivingMainUI_FlipCardController::PlayButtonNode() const {
  return NodeOf(view_.__PlayButton.Get());
}

engine::GameObject* ThanksgivingMainUI_FlipCardController::RefreshButtonNode() const {
  return NodeOf(view_.__RefreshButton.Get());
}

// Every opening deals a new board. The flags are cleared first because the button and light
// refreshes below read canOpenCard_. The tutorial starts last, so its prepared results are not
// overwritten by this shuffle.
void ThanksgivingMainUI_FlipCardController::OnOpenWindow(const Args& args) {
  UIWindow::OnOpenWindow(args);
  closing_ = false;
  lock_ = false;
  canOpenCard_ = false;
  if (engine::GameObject* root = view_.__ROOT.Get()) CommonUtils::TweenOpen(root->transform());
  M().ShuffleCardResults();
  RefreshCardState();
  RefreshCardButtons();
  RefreshCanCardFlipEffect();
  RefreshLeaves();
  RefreshMainUi();
  // Opening the same window again would otherwise register the two handlers a second time.
  StopListening();
  Listen("REFRESH_TOKEN_BUNDLE", [this](BaseEvent&) { RefreshLeaves(); });
  Listen("GALLERY_REFRESH_ACTIVITY_MAIN_UI", [this](BaseEvent&) { RefreshMainUi(); });
  UpdateTime();
  StartRoutine(ThanksgivingGuider::StartGuiderStart(this));
}

void ThanksgivingMainUI_FlipCardController::OnCloseWindow(bool destroy) {
  StopListening();
  FlipCardWindowBase::OnCloseWindow(destroy);
}

void ThanksgivingMainUI_FlipCardController::OnDestroy() {
  // Once a board window is gone its tutorial counts as done.
  if (WorldGuideManager::HasInstance()) {
    WorldGuideManager::Instance()->SaveStep(ThanksgivingGuider::kStep);
    WorldGuideManager::Instance()->HideGuide();
  }
  FlipCardWindowBase::OnDestroy();
}

void ThanksgivingMainUI_FlipCardController::UpdateTime() {
  // Restarts the one-second countdown that Update runs down, so calling this directly also puts
  // off the next tick.
  secondTimer_ = 1;
  if (auto* timer = view_.__TimerText.Get()) timer->SetText(M().GetActivityLeftTimeString());
}

void ThanksgivingMainUI_FlipCardController::Update() {
  secondTimer_ -= engine::Time::DeltaTime();
  if (secondTimer_ <= 0) UpdateTime();
  if (M().IsActivityOpened() || closing_) return;
  // In the reward phase the board stays while a paid flip waits for its card or an animation runs,
  // and closes on a later frame once both are over. If the event has ended altogether, it closes
  // regardless.
  if (M().IsActivityInReward() && (canOpenCard_ || lock_)) return;
  closing_ = true;
  CloseWindowWithinUIMgr(true, false);
}

int ThanksgivingMainUI_FlipCardController::ShownFace(int index) const {
  // 0 stands for an empty face and for an index out of range alike.
  return index >= 0 && index < 4 ? faces_[static_cast<size_t>(index)] : 0;
}

void ThanksgivingMainUI_FlipCardController::SetFace(int index, int rewardId) {
  if (index < 0 || index >= ThanksgivingMainUI_FlipCardView::kCards) return;
  const auto& cell = view_.Cells[index];
  // Reward ids of 0 or below mean an empty card. An id the config does not know is treated the
  // same way and recorded as 0, so faces_ matches what is drawn.
  auto row = rewardId > 0 ? GameConfigManager::Instance()->GetRewardConfig(rewardId) : nullptr;
  faces_[static_cast<size_t>(index)] = row ? rewardId : 0;
  engine::Image* icon = cell.__IconImage.Get();
  Show(NodeOf(icon), row != nullptr);
  Show(NodeOf(cell.__EmptyImage.Get()), row == nullptr);
  if (row && icon) {
    SetSprite(icon->gameObject(), row->MaxAtlasPath(), row->MaxImage());
    icon->SetNativeSize();
  }
}

void ThanksgivingMainUI_FlipCardController::RefreshCardState() {
  // This is a local copy: shuffling it changes the preview, not the order in which the model hands
  // out the results.
  std::vector<int> faces = M().GetRandomCardResults();
  CommonUtils::Shuffle(faces);  // the preview does not tell where a prize lies
  for (int i = 0; i < 4 && i < static_cast<int>(faces.size()); ++i) SetFace(i, faces[static_cast<size_t>(i)]);
}

void ThanksgivingMainUI_FlipCardController::RefreshCardResult(int index) {
  auto r = M().GetStorage();
  if (!r || index < 0 || index >= 4) return;
  // The face depends on how many flips were bought, not on which card was tapped: after two flips
  // the next tap shows entry 2, on whichever cell it lands. PlayOpenCard therefore calls this
  // before BuyRandomCard.
  const int k = r->BoughtCardCount();
  if (k >= r->RandomCardResults.Count()) return;
  const std::vector<int> faces = M().GetRandomCardResults();
  SetFace(index, faces[static_cast<size_t>(k)]);
}

void ThanksgivingMainUI_FlipCardController::RefreshCardButtons() {
  auto r = M().GetStorage();
  const int opened = r ? r->OpenedCards.Count() : 0;
  // When there is no further price, the icon and number keep their last values.
  if (auto price = M().GetConsumeNextOpenCard()) {
    if (auto row = GameConfigManager::Instance()->GetRewardConfig(price->RewardType()))
      SetSprite(NodeOf(view_.IconImage.Get()), row->AtlasPath(), row->Image());
    if (auto* num = view_.__NumText.Get()) num->SetText(std::to_string(price->RewardCount()));
  }
  // With no flip pending: no open card shows Play alone, one to three show Play and Refresh, and
  // four show Refresh alone. While a paid flip is pending, both buttons and the token counter are
  // hidden and the mask is up.
  Show(PlayButtonNode(), !canOpenCard_ && opened < 4);
  Show(RefreshButtonNode(), opened >= 1 && !canOpenCard_);
  Show(NodeOf(view_.__CardsMask.Get()), canOpenCard_);
  Show(view_.Mapleleaves.Get(), !canOpenCard_);
}

// Lights the cards that can be tapped now: those still closed, and only while a flip is paid for.
// With canOpenCard_ false it switches every light off.
void ThanksgivingMainUI_FlipCardController::RefreshCanCardFlipEffect() {
  auto r = M().GetStorage();
  for (int i = 0; i < ThanksgivingMainUI_FlipCardView::kCards; ++i) {
    const bool opened = r && r->OpenedCards.Contains(i);
    Show(view_.Cells[i].__vfx_light_animation.Get(), canOpenCard_ && !opened);
  }
}

void ThanksgivingMainUI_FlipCardController::RefreshLeaves() {
  if (auto* quantity = view_.__QuantityText.Get()) quantity->SetText(std::to_string(M().LeavesNumber()));
}

void ThanksgivingMainUI_FlipCardController::RefreshMainUi() {
  // With the collection complete, the other icon takes over; both carry the same "owned/total"
  // text.
  const int owned = M().MyCardsCount(), total = M().CardsTotalCount();
  const std::string text = std::to_string(owned) + "/" + std::to_string(total);
  for (engine::Text* chips : {view_.__IconImage2ChipNumText.Get(), view_.__MaxImageChipNumText.Get()})
    if (chips) chips->SetText(text);
  Show(NodeOf(view_.__IconImage2.Get()), owned < total);
  Show(NodeOf(view_.__MaxImage.Get()), owned >= total);
}

// A negative index plays the state on every cell, any other on that one alone.
void ThanksgivingMainUI_FlipCardController::PlayCells(const char* state, int index) {
  for (int i = 0; i < ThanksgivingMainUI_FlipCardView::kCards; ++i)
    if (index < 0 || index == i) Play(view_.CellNodes[i].Get(), state);
}

void ThanksgivingMainUI_FlipCardController::PlayWindow(const char* state) { Play(gameObject(), state); }

engine::GameObject* ThanksgivingMainUI_FlipCardController::GetCanFlipCardTransform() const {
  // The back face is not bound: it is looked up by path on each cell.
  for (int i = 0; i < ThanksgivingMainUI_FlipCardView::kCards; ++i) {
    engine::GameObject* cell = view_.CellNodes[i].Get();
    engine::GameObject* back = cell ? cell->Find("CardGroup/BackCrardImage") : nullptr;
    // Hands back the whole cell and not its back face, as the tutorial circles the cell.
    if (back && back->ActiveSelf()) return cell;
  }
  return nullptr;
}

void ThanksgivingMainUI_FlipCardController::OnPlayClick() {
  if (lock_ || canOpenCard_) return;
  // Payment comes first. If it is refused nothing on the board changes, and canOpenCard_ is not
  // set, so no card can be flipped unpaid.
  if (!M().TryCostConsumeByOpenCard(M().GetConsumeNextOpenCard())) return;
  canOpenCard_ = true;
  auto r = M().GetStorage();
  // Only the first play of a deal shows and shuffles the cards. Later ones go on with the same
  // layout and just light the closed cards.
  if (r && r->OpenedCards.Count() == 0) {
    lock_ = true;
    StartRoutine(PlayShuffle());
  } else {
    RefreshCanCardFlipEffect();
  }
  // Comes after canOpenCard_ is set, which is what hides Play and Refresh until the card is
  // chosen.
  RefreshCardButtons();
}

engine::Routine ThanksgivingMainUI_FlipCardController::PlayShuffle() {
  lock_ = true;
  // Redraws the faces from the current results, which may have been replaced since the window
  // opened, for instance by the tutorial.
  RefreshCardState();
  PlayCells("ThanksgivingMainUICell_open");
  AudioManager::PlaySound("sfx_FlipCard_Filp");
  co_await engine::WaitForSeconds{kShowFaces};
  PlayCells("ThanksgivingMainUICell_close");
  AudioManager::PlaySound("sfx_FlipCard_Shuffle");
  co_await engine::WaitForSeconds{kCover};
  PlayWindow("ThanksgivingMainUI_FlipCard_ShufflingTheTiles");
  co_await engine::WaitForSeconds{kShuffle};
  // The lights invite a tap, so they wait until the cards are covered and shuffled; lock_ is
  // released right after.
  RefreshCanCardFlipEffect();
  lock_ = false;
  StartRoutine(ThanksgivingGuider::StartGuiderFlipFistCard(this));
}

void ThanksgivingMainUI_FlipCardController::OnCardOpenClick(int index) {
  auto r = M().GetStorage();
  // A tap counts only for a paid flip on a card not opened yet. OpenedCards holds cell indexes, so
  // the position decides and not the prize.
  if (lock_ || !canOpenCard_ || !r || r->OpenedCards.Contains(index)) return;
  lock_ = true;
  StartRoutine(PlayOpenCard(index));
  // The count is still 0 during the first flip, because PlayOpenCard books it after the reveal; so
  // this starts once in a deal.
  if (r->BoughtCardCount() == 0) StartRoutine(ThanksgivingGuider::StartGuiderPLayAtferFistFlip(this));
}

engine::Routine ThanksgivingMainUI_FlipCardController::PlayOpenCard(int index) {
  lock_ = true;
  RefreshCardResult(index);
  // Has to be read before BuyRandomCard below, since it asks about the flip that is about to be
  // booked.
  const bool prize = M().IsCanGetRewardNextFlip();
  PlayCells(prize ? "ThanksgivingMainUICell_get" : "ThanksgivingMainUICell_normal", index);
  AudioManager::PlaySound(prize ? "sfx_FlipCard_FilpReward" : "sfx_FlipCard_None");
  // The flip is booked after the reveal, so that whatever the purchase brings up does not cover
  // the animation.
  co_await engine::WaitForSeconds{prize ? kRevealPrize : kRevealEmpty};
  // The paid flip is used up here; from now on the board may close when the event ends, as soon as
  // lock_ is released too.
  canOpenCard_ = false;
  M().BuyRandomCard(index, false);
  RefreshCanCardFlipEffect();
  co_await engine::WaitForSeconds{kAfterFlip};
  RefreshCardButtons();
  lock_ = false;
  // Once the last prize is out, the board deals anew by itself, even if empty cards are still
  // closed.
  if (M().IsFlippedAllRewards()) ResetCards();
}

// The results are replaced first and shown later by PlayRefresh. Both callers get here with
// canOpenCard_ false, so the refresh below puts the lights out and no paid flip is lost.
void ThanksgivingMainUI_FlipCardController::ResetCards() {
  M().ShuffleCardResults();
  Show(RefreshButtonNode(), false);
  Show(PlayButtonNode(), false);
  RefreshCanCardFlipEffect();
  lock_ = true;
  StartRoutine(PlayRefresh());
}

engine::Routine ThanksgivingMainUI_FlipCardController::PlayRefresh() {
  lock_ = true;
  PlayWindow("ThanksgivingMainUI_FlipCard_Refresh");
  AudioManager::PlaySound("sfx_FlipCard_Refresh");
  co_await engine::WaitForSeconds{kRefreshAnim};
  PlayCells("ThanksgivingMainUICell_close");
  co_await engine::WaitForSeconds{kRefreshCover};
  RefreshCardButtons();
  // The new faces are set after the cells have been covered, so the change of prizes is not seen.
  RefreshCardState();
  lock_ = false;
}

// With the next flip unaffordable: the buy confirmation (buy first, `otherwise` second).
void ThanksgivingMainUI_FlipCardController::BuyOrThen(std::function<void()> otherwise) {
  auto price = M().GetConsumeNextOpenCard();
  auto row = price ? GameConfigManager::Instance()->GetRewardConfig(price->RewardType()) : nullptr;
  // 0 matches neither currency below, so buy stays empty and `otherwise` runs at once.
  const int kind = row ? row->Type() : 0;
  std::function<void()> buy;
  int balance = 0;
  if (kind == static_cast<int>(Config::RewardType::ActivityToken)) {
    balance = M().LeavesNumber();
    buy = [] {
      OpenTokenStoreForLack();
      ThanksgivingActivityBI::SendGotoBuyShop();
    };
  } else if (kind == static_cast<int>(Config::RewardType::Gem)) {
    balance = DiamondModel::Instance()->DiamondNumber();
    buy = [] {
      OpenGemStore(42, {}, {}, true);
      ThanksgivingActivityBI::SendGotoBuyShop();
    };
  }
  // price cannot be null when buy is set, because the kind was read through it. With a price of
  // 50, a balance of 30 brings up the confirmation, while 50 is enough and goes straight to
  // `otherwise`.
  if (buy && balance < price->RewardCount()) {
    if (auto* confirm = FlipCardConfirmExitController::Open()) confirm->Init(buy, otherwise, "&key.UI_button_buy_text");
    return;
  }
  otherwise();
}

void ThanksgivingMainUI_FlipCardController::OnRefreshButtonClick() {
  if (lock_ || canOpenCard_) return;
  engine::Ref<ThanksgivingMainUI_FlipCardController> self = this;
  auto reset = [self] {
    if (self) self->ResetCards();
  };
  // Nothing can be left behind in these two cases, so the player is not asked. Otherwise BuyOrThen
  // puts its question first when the next flip cannot be paid.
  if (!M().GetConsumeNextOpenCard() || M().IsFlippedAllRewards()) return reset();
  BuyOrThen(reset);
}

void ThanksgivingMainUI_FlipCardController::OnCloseClick() {
  // A paid flip waiting for its card keeps the window: leaving would lose it.
  if (lock_ || canOpenCard_) return;
  engine::Ref<ThanksgivingMainUI_FlipCardController> self = this;
  auto close = [self] {
    if (self) self->CloseDestroyed();
  };
  auto r = M().GetStorage();
  // Leaving is questioned only when a flip was bought in this deal, prizes remain and a next price
  // exists. In all other cases the board simply closes.
  if (r && r->BoughtCardCount() > 0 && !M().IsFlippedAllRewards() && M().GetConsumeNextOpenCard()) {
    auto price = M().GetConsumeNextOpenCard();
    auto row = GameConfigManager::Instance()->GetRewardConfig(price->RewardType());
    const int kind = row ? row->Type() : 0;
    // A price in any other kind of reward is given a balance equal to itself, so it counts as
    // affordable and BuyOrThen is not used.
    const int balance = kind == static_cast<int>(Config::RewardType::ActivityToken) ? M().LeavesNumber()
                        : kind == static_cast<int>(Config::RewardType::Gem)         ? DiamondModel::Instance()->DiamondNumber()
                                                                                    : price->RewardCount();
    if (balance < price->RewardCount()) {
      BuyOrThen(close);
      return;
    }
    if (auto* confirm = FlipCardConfirmExitController::Open())
      confirm->Init(
          [self] {
            // The first choice leaves the board and goes on to the newest level; the second,
            // `close`, just leaves.
            if (self) self->CloseDestroyed(false, [] { RestaurantUtils::FindLevelNewest(); });
          },
          close, "&key.UI_fragment_description1");
    return;
  }
  close();
}

// ---- card purchase ---------------------------------------------------------------------------

ThanksgivingPuzzleBuyController* ThanksgivingPuzzleBuyController::Open(int cardId, bool showGet) {
  // OnOpenWindow reads these back by position and exact type, int first and then bool, so a change
  // here needs one there.
  return UIManager::Instance()->OpenWindow<ThanksgivingPuzzleBuyController>(Path(kName), UIWindowType::PopupTip,
                                                                            {cardId, showGet});
}

ThanksgivingPuzzleBuyController* ThanksgivingPuzzleBuyController::GetWindow() {
  auto* w = UIManager::Instance()->GetUIWindow<ThanksgivingPuzzleBuyController>(Path(kName));
  // The main window relies on this being null after the purchase window has closed; that is what
  // lets OnGotNewCard start its stage check.
  return w && w->mIsOpen ? w : nullptr;
}

ThanksgivingPuzzleBuyView::ThanksgivingPuzzleBuyView() {
  Bind("__ROOT", __ROOTImage);
  Bind("__ROOT/__ContentGroup", __ContentGroup);
  for (int i = 0; i < kCells; ++i) {
    // Cell names count from 1, and both states are looked up below the same cell path.
    const std::string cell = "__ROOT/__ContentGroup/ThanksgivingGalleryCell" + std::to_string(i + 1);
    Bind(cell, Cells[i]);
    Bind(cell + "/__NormalState", __NormalState[i]);
    Bind(cell + "/__SelectedState", __SelectedState[i]);
  }
  Bind("__ROOT/__ContentGroup/__Mask", __Mask, __MaskAnimator);
  Bind("__ROOT/BottomGroup/__CostButton", __CostButton);
  Bind("__ROOT/BottomGroup/__CostButton/__ButtonText", __CostButtonText);
  Bind("__ROOT/BottomGroup/__CostButton/__NumberText", __NumberText);
  Bind("__ROOT/BottomGroup/__ShareButton", __ShareButton);
  Bind("__ROOT/BottomGroup/__ShareButton/__ButtonText", __ShareButtonText);
  Bind("__ROOT/BottomGroup/__CheckButton", __CheckButton);
  Bind("__ROOT/BottomGroup/__CheckButton/__ButtonText", __CheckButtonText);
  Bind("__ROOT/__ReturnButton", __ReturnButton);
  Bind("__Mapleleaves", __Mapleleaves);
  Bind("__Mapleleaves/AddButton", AddButton);
}

bool ThanksgivingPuzzleBuyView::FindChildren(engine::Transform* root, bool resetPosition) {
  const bool bound = BindAll(root, resetPosition);
  return BindNested(__Mapleleaves.Get(), Mapleleaves) && bound;
}

void ThanksgivingPuzzleBuyController::PrivateAwake() {
  view_.FindChildren(transform(), true);
  OnTap(view_.__ReturnButton.Get(), [this] { OnCloseClick(); });
  OnTap(view_.__CostButton.Get(), [this] { OnClickBuy(); });
  // Share and album are hidden until the card has been obtained.
  Show(NodeOf(view_.__ShareButton.Get()), false);
  OnTap(view_.__ShareButton.Get(), [this] { OnClickShare(); });
  Show(NodeOf(view_.__CheckButton.Get()), false);
  OnTap(view_.__CheckButton.Get(), [this] {
    // The album is fetched before the close, so the code after it uses a local and no member of a
    // window that is gone.
    auto album = M().GetGalleryActivityModel();
    CloseWindowWithinUIMgr(true, false);
    if (album) OpenAlbumWindow(*album);
  });
  RefreshLeaves();
  const bool store = ActivityTokenStoreModel::Instance()->IsOpened();
  Show(NodeOf(view_.AddButton.Get()), store);
  if (store) OnTap(view_.AddButton.Get(), [] { ActivityTokenStoreController::Open(); });
}

void ThanksgivingPuzzleBuyController::RefreshLeaves() {
  SetLabel(view_.Mapleleaves.__QuantityText.Get(), std::to_string(M().LeavesNumber()));
}

void ThanksgivingPuzzleBuyController::OnOpenWindow(const Args& args) {
  UIWindow::OnOpenWindow(args);
  closing_ = false;
  TweenOpenRoot();
  int cardId = 0;
  bool showGet = false;
  // Missing arguments, or ones of another type, leave card 0 and showGet false.
  if (!args.empty())
    if (const auto* v = std::any_cast<int>(&args[0])) cardId = *v;
  if (args.size() > 1)
    if (const auto* v = std::any_cast<bool>(&args[1])) showGet = *v;
  Init(cardId, showGet);
  // Registered anew at each opening because OnCloseWindow drops the listeners; the clearing comes
  // first so they do not double.
  StopListening();
  Listen("GALLERY_REFRESH_ACTIVITY_MAIN_UI", [this](BaseEvent&) { OnGotNewCard(); });
  Listen("REFRESH_TOKEN_BUNDLE", [this](BaseEvent&) { RefreshLeaves(); });
}

void ThanksgivingPuzzleBuyController::Init(int cardId, bool showGet) {
  cardId_ = cardId;
  // With every stage claimed the token counter disappears, as does the cost button further down.
  Show(view_.__Mapleleaves.Get(), !M().AllStagesClaimed());
  RefreshLeaves();
  ThanksgivingActivityBI::ShowBuy(cardId);
  auto row = M().CardRow(cardId);
  SetLabel(view_.__NumberText.Get(), row ? std::to_string(row->RedeemPrice()) : "");

  // The grid's cells "ThanksgivingGalleryCell1" up to the card rows' count, in the order found.
  engine::GameObject* mask = Mask();
  engine::GameObject* content = view_.__ContentGroup.Get();
  // Rebuilt at each opening from the nodes found. A number without a node is passed over, so the
  // list has no gaps and may be shorter than the row count.
  cells_.clear();
  const int rows = static_cast<int>(M().Config().Cards().size());
  for (int i = 1; content && i <= rows; ++i) {
    engine::GameObject* cell = content->Find("ThanksgivingGalleryCell" + std::to_string(i));
    if (!cell) continue;
    // A window opened again keeps its cells and their places.
    auto* slot = cell->GetComponent<GalleryThanksgivingCell>();
    if (!slot) {
      slot = cell->AddComponent<GalleryThanksgivingCell>();
      // The place is recorded when the component is first added, before the offered card is raised
      // below; taken on a later opening it could be the raised position.
      slot->SetSlingIndex(cell->transform()->GetSiblingIndex());
    }
    slot->mask = mask;
    slot->shareButton = NodeOf(view_.__ShareButton.Get());
    slot->checkButton = NodeOf(view_.__CheckButton.Get());
    cells_.emplace_back(slot);
  }

  // The mask dims the grid; the offered card is raised above it.
  if (mask) {
    mask->SetActive(true);
    // The order is mask first, then the offered card at the higher index, so the card is drawn
    // over the dimmed grid.
    mask->transform()->SetSiblingIndex(998);
    Play(mask, "mask_normal");
  }
  const bool final = M().AllStagesClaimed();
  auto album = M().GetGalleryActivityModel();
  const auto& cards = album ? album->Cards() : std::vector<std::shared_ptr<Config::GalleryActivityCardConfig>>{};
  // Pairs album cards with cells by position and stops at the shorter list.
  for (size_t j = 0; j < cards.size() && j < cells_.size(); ++j) {
    GalleryThanksgivingCell* slot = cells_[j].Get();
    if (!slot) continue;
    slot->Init(cards[j], false);
    const int id = cards[j] ? cards[j]->CardId() : 0;
    Show(slot->selectedState.Get(), id == cardId);
    // The offered card is always shown, with its cost button unless all stages are claimed, in
    // which case its completed state plays. Any other card appears only if it is owned.
    if (id == cardId) {
      Show(slot->gameObject(), true);
      slot->transform()->SetSiblingIndex(999);
      Show(NodeOf(view_.__CostButton.Get()), !final);
      Play(slot->gameObject(), final ? "PuzzleBuy_complete" : "PuzzleBuy_appear");
    } else {
      const bool owned = GalleryActivityModelManager::Instance()->IsMyCard(id);
      Show(slot->gameObject(), owned);
      Show(slot->normalState.Get(), owned);
    }
  }
  // A card owned already is not offered: buying it would spend tokens for nothing.
  if (showGet || GalleryActivityModelManager::Instance()->IsMyCard(cardId)) Show(NodeOf(view_.__CostButton.Get()), false);
}

bool ThanksgivingPuzzleBuyController::CostShown() const {
  engine::GameObject* cost = NodeOf(view_.__CostButton.Get());
  return cost && cost->ActiveSelf();
}

void ThanksgivingPuzzleBuyController::OnClickBuy() {
  // A card not for sale (a negative price would add tokens) or owned already is not bought.
  auto row = M().CardRow(cardId_);
  if (!row || row->RedeemPrice() < 0 || GalleryActivityModelManager::Instance()->IsMyCard(cardId_)) return;
  if (M().LeavesNumber() < row->RedeemPrice()) {
    // Short of tokens, the purchase window stays open below; the high sorting order puts the
    // dialog on top of it.
    ThanksgivingLackOfResourcesController::Open(cardId_, 999);
    return;
  }
  // Paid and saved here; the close announces the card (one "obtained" show, one get sound).
  M().ChangeLeaves(-row->RedeemPrice(), ThanksgivingActivityBI::RedeemCardItemChangeReason(cardId_), true);
  GalleryActivityModelManager::Instance()->SaveCard(cardId_, false);
  // Called directly because no event goes out before the window closes; this redraws the counter
  // and shows the card as obtained.
  OnGotNewCard();
}

void ThanksgivingPuzzleBuyController::OnGotNewCard() {
  RefreshLeaves();
  // An announcement of another card leaves an offer that is still open as it is.
  if (!GalleryActivityModelManager::Instance()->IsMyCard(cardId_)) return;
  // The obtained card's completion clip; its "mask_disappear" shows the share and album buttons.
  for (const auto& slot : cells_)
    if (slot && slot->card && slot->card->CardId() == cardId_) {
      Play(slot->gameObject(), "PuzzleBuy_complete");
      break;
    }
  // The card is owned from here on, so there is nothing left to pay for.
  Show(NodeOf(view_.__CostButton.Get()), false);
  StartRoutine(PlayGetSound());
}

engine::Routine ThanksgivingPuzzleBuyController::PlayGetSound() {
  // The sound is held back for a second after the completion animation has started.
  co_await engine::WaitForSeconds{1.0};
  AudioManager::PlaySound("sfx_galleryactivity_get");
}

void ThanksgivingPuzzleBuyController::OnClickShare() {
  ThanksgivingActivityBI::Share();
  ShareAlbum("ShareValentinesDay2021", M().GetGalleryActivityModel(), false);
}

// The id is copied because the window is destroyed before the callback runs. Sending the event
// after the close matters: the main window ignores it for its stage check while this window is
// open. Closing without having obtained the card announces nothing.
void ThanksgivingPuzzleBuyController::OnCloseClick() {
  const int cardId = cardId_;
  CloseDestroyed(false, [cardId] {
    if (GalleryActivityModelManager::Instance()->IsMyCard(cardId))
      EventDispatcher::Instance()->DispatchEvent(std::make_shared<GalleryRefreshMainUIEvent>(cardId, false));
  });
}

// Runs however the window was closed. A main window on screen is asked to offer a claimable stage,
// and an open board goes on with its tutorial, which returns at once when that is finished.
void ThanksgivingPuzzleBuyController::OnCloseWindow(bool destroy) {
  StopListening();
  UIWindow::OnCloseWindow(destroy);
  if (auto* main = ThanksgivingMainUIController::GetWindow()) main->CheckClaimStages();
  if (auto* board = ThanksgivingMainUI_FlipCardController::GetUiWindow())
    board->StartRoutine(ThanksgivingGuider::StartGuiderGotRewardOnSecondFlipCard(board));
}

// ---- lack of resources -------------------------------------------------------------------------

ThanksgivingLackOfResourcesController* ThanksgivingLackOfResourcesController::Open(int cardId, int sortingOrder) {
  ThanksgivingActivityBI::ShowShortage(cardId);
  auto* w = UIManager::Instance()->OpenWindow<ThanksgivingLackOfResourcesController>(Path(kName),
                                                                                    UIWindowType::PopupTip, {cardId});
  if (w)
    if (auto* canvas = w->gameObject()->GetComponent<engine::Canvas>())
      canvas->sortingOrder = std::max(canvas->sortingOrder, sortingOrder);
  return w;
}

ThanksgivingLackOfResourcesView::ThanksgivingLackOfResourcesView() {
  const std::string group = "__ROOT/MiddleGroup/ToShop/__ContentGroup";
  Bind("", Image);
  Bind("__ROOT", __ROOTImage);
  Bind("__ROOT/TitleGroup/__close", __close);
  Bind("__ROOT/TitleGroup/__Title", __Title);
  Bind("__ROOT/MiddleGroup/ToShop/__ButtonBuy", __ButtonBuy);
  Bind("__ROOT/MiddleGroup/ToShop/Image/__card", __card);
  Bind(group, __ContentGroup);
  Bind(group + "/__LackOfQuantityText1", __LackOfQuantityText1);
  Bind(group + "/__QuantityText2", __QuantityText2);
  Bind(group + "/__QuantityText3", __QuantityText3);
  Bind(group + "/__QuantityText1", __QuantityText1);
  Bind(group + "/__LackOfQuantityText2", __LackOfQuantityText2);
  Bind(group + "/__LackOfQuantityText3", __LackOfQuantityText3);
  Bind("__ROOT/MiddleGroup/__ToLevel", __ToLevel);
  Bind("__ROOT/MiddleGroup/__ToLevel/__ButtonLevel", __ButtonLevel);
}

void ThanksgivingLackOfResourcesController::PrivateAwake() {
  view_.FindChildren(transform(), true);
  OnTap(view_.__close.Get(), [this] { OnCloseClick(); });
  OnTap(view_.__ButtonBuy.Get(), [this] { OnClickBuy(); });
  OnTap(view_.__ButtonLevel.Get(), [this] { OnClickPlay(); });
}

void ThanksgivingLackOfResourcesController::OnOpenWindow(const Args& args) {
  UIWindow::OnOpenWindow(args);
  closing_ = false;
  // OnClickBuy switches the button off, so a window shown again has to switch it back on.
  if (auto* b = view_.__ButtonBuy.Get()) b->interactable = true;
  // Playing levels is offered in the play phase only; in the reward phase the dialog leaves just
  // the purchase.
  Show(view_.__ToLevel.Get(), M().IsActivityOpened());
  TweenOpenRoot();
  int cardId = 0;
  if (!args.empty())
    if (const auto* v = std::any_cast<int>(&args[0])) cardId = *v;
  Init(cardId);
}

void ThanksgivingLackOfResourcesController::Init(int cardId) {
  cardId_ = cardId;
  auto row = M().CardRow(cardId);
  // A card without a row is shown with a price of 0.
  const int price = row ? row->RedeemPrice() : 0;
  const int tokens = M().LeavesNumber();
  SetLabel(view_.__LackOfQuantityText1.Get(), std::to_string(price));
  SetLabel(view_.__QuantityText2.Get(), std::to_string(tokens));
  if (tokens < price)
    if (auto* t = view_.__QuantityText2.Get()) t->color = engine::Color{1.0f, 0.39607844f, 0.39607844f, 1.0f};
  // The diamonds cover the gap and not the whole price: at a price of 120 with 80 tokens, the
  // amount is the one for 40.
  SetLabel(view_.__QuantityText3.Get(), std::to_string(M().GetDiamond(price - tokens)));
  SetLabel(view_.__Title.Get(), CardName(cardId));
  // The card's album picture.
  const auto& index = GalleryConfigManager::Instance()->ActivityCardConfigsDict;
  auto card = index.find(cardId);
  auto album = M().GetGalleryActivityModel();
  if (album && card != index.end() && card->second)
    SetSprite(NodeOf(view_.__card.Get()), album->Config().Atlas(), card->second->ImageName());
}

// Disabling the button stops a second tap during the close tween. The purchase is made after the
// close, and if the gems do not suffice the gem store opens with the activity's type name and the
// card id attached.
void ThanksgivingLackOfResourcesController::OnClickBuy() {
  if (auto* b = view_.__ButtonBuy.Get()) {
    if (!b->interactable) return;
    b->interactable = false;
  }
  const int cardId = cardId_;
  CloseDestroyed(false, [cardId] {
    if (M().BuyCardWithDiamonds(cardId) == ThanksgivingActivityModel::LackBuy::NoGems) {
      OpenGemStore(9, M().TypeName(), std::to_string(cardId), false, UIWindowType::Normal);
    }
  });
}

void ThanksgivingLackOfResourcesController::OnClickPlay() {
  // This closes the present window too, so the lines after it use no members.
  UIManager::Instance()->CloseAllWindows(true);
  if (!SceneFsm::InWorld()) return;
  RestaurantUtils::FindLevelNewest();
  ThanksgivingActivityBI::ClickPlay("buy");
}

void ThanksgivingLackOfResourcesController::OnCloseClick() { CloseDestroyed(); }

// ---- help and completion show ------------------------------------------------------------------

ThanksgivingHelpController* ThanksgivingHelpController::Open() {
  ThanksgivingActivityBI::ShowHelp();
  return UIManager::Instance()->OpenWindow<ThanksgivingHelpController>(Path(kName), UIWindowType::PopupTip);
}

ThanksgivingHelpView::ThanksgivingHelpView() {
  Bind("", Page, Image, Animator);
}

void ThanksgivingHelpController::PrivateAwake() {
  // Must be in place before the appear clip ends, as its event is what enables the page below.
  RegisterFlipCardAnimationEvents();
  view_.FindChildren(transform(), true);
  // The page answers a tap once its appear clip has run.
  if (engine::Button* button = view_.Page.Get()) {
    button->onClick.Add([this] { OnCloseClick(); });
    button->interactable = false;
  }
}

// Reached through the clip's animation event; until then the page cannot be closed by a tap.
void ThanksgivingHelpController::OnAnimationFinished() {
  if (engine::Button* button = view_.Page.Get()) button->interactable = true;
}

void ThanksgivingHelpController::OnCloseClick() { CloseDestroyed(); }

ThanksgivingCompleteShowController* ThanksgivingCompleteShowController::Open() {
  return UIManager::Instance()->OpenWindow<ThanksgivingCompleteShowController>(Path(kName), UIWindowType::PopupTip);
}

ThanksgivingCompleteShowController::View::View() {
  Bind("__ROOT/MiddleGroup/UIBG/UIBG/__BackButton", __BackButton);
  Bind("__ROOT/BottomGroup/__SwitchToGalleryButton", __SwitchToGalleryButton);
}

void ThanksgivingCompleteShowController::PrivateAwake() {
  view_.FindChildren(transform(), true);
  OnTap(view_.__BackButton.Get(), [this] { OnCloseClick(); });
  OnTap(view_.__SwitchToGalleryButton.Get(), [this] { OnClickGallery(); });
}

void ThanksgivingCompleteShowController::OnOpenWindow(const Args& args) {
  UIWindow::OnOpenWindow(args);
  closing_ = false;
  TweenOpenRoot();
}

void ThanksgivingCompleteShowController::OnCloseClick() { CloseDestroyed(); }

void ThanksgivingCompleteShowController::OnClickGallery() {
  CloseDestroyed(false, [] {
    // The album opens after this window has closed, and not at all when the gallery has no model
    // for the event.
    if (auto album = M().GetGalleryActivityModel()) OpenAlbumWindow(*album);
  });
}

// ---- common dialogs ----------------------------------------------------------------------------

FlipCardCommonGetRewardController* FlipCardCommonGetRewardController::Open(
    const std::vector<std::pair<int, int>>& rewards, std::function<void()> callback) {
  auto* w = UIManager::Instance()->OpenWindow<FlipCardCommonGetRewardController>(kPath, UIWindowType::PopupTip);
  // SetData fills the slots that PrivateAwake collects, so it can only follow the opening.
  if (w) w->SetData(rewards, std::move(callback));
  return w;
}

FlipCardCommonGetRewardController::View::View() {
  Bind("Button", Button);
  // The layout's name ends with a space.
  Bind("vfx_change ", vfx_change);
  for (int i = 0; i < kItems; ++i) Bind("Content/FlipCardCommonGetRewardItem0" + std::to_string(i + 1), Items[i]);
}

void FlipCardCommonGetRewardController::PrivateAwake() {
  view_.FindChildren(transform(), true);
  OnTap(view_.Button.Get(), [this] { OnCloseClick(); });
  Show(view_.vfx_change.Get(), true);
  cells_.clear();
  // A slot missing from the layout is left out, so rewards move up and no place stays empty.
  for (const auto& item : view_.Items)
    if (engine::GameObject* slot = item.Get())  // the slot's view puts it at its parent's origin
      cells_.emplace_back(slot->AddComponent<FlipCardCommonGetRewardItemController>());
}

void FlipCardCommonGetRewardController::SetData(const std::vector<std::pair<int, int>>& rewards,
                                                std::function<void()> callback) {
  rewards_ = rewards;
  callback_ = std::move(callback);
  closing_ = false;
  AudioManager::PlaySound("sfx_purchase_success");
  ResetUi();
}

void FlipCardCommonGetRewardController::ResetUi() {
  // The larger reward ids first; ids past the slots stay unshown.
  auto sorted = rewards_;
  // Sorting a copy leaves rewards_ in the order given: ids 3, 12 and 7 are shown as 12, 7, 3.
  std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  for (size_t i = 0; i < sorted.size() && i < cells_.size(); ++i)
    if (FlipCardCommonGetRewardItemController* cell = cells_[i].Get())
      cell->Init(GameConfigManager::Instance()->GetRewardConfig(sorted[i].first), sorted[i].second);
}

void FlipCardCommonGetRewardController::OnCloseClick() {
  // Moved out first, so a second tap cannot run the callback again. It runs before the window
  // closes.
  auto callback = std::move(callback_);
  if (callback) callback();
  CloseWindowWithinUIMgr(true, false);
}

FlipCardConfirmExitController* FlipCardConfirmExitController::Open() {
  return UIManager::Instance()->OpenWindow<FlipCardConfirmExitController>(kPath, UIWindowType::PopupTip);
}

FlipCardConfirmExitController::View::View() {
  Bind("__ROOT/ShowGroup/TextGroup/__DescriptionText", __DescriptionText);
  Bind("__ROOT/CloseButton", CloseButton);
  Bind("__ROOT/BottomGroup/__ExitButton", __ExitButton);
  Bind("__ROOT/BottomGroup/__ExitButton/__ExitText", __ExitText);
  Bind("__ROOT/BottomGroup/__WarningButton", __WarningButton);
  Bind("__ROOT/BottomGroup/__WarningButton/__WarningText", __WarningText);
}

// The names cross over: the Exit button runs the warn action and the Warning button the sure
// action. The corner button closes without running either.
void FlipCardConfirmExitController::PrivateAwake() {
  view_.FindChildren(transform(), true);
  OnTap(view_.CloseButton.Get(), [this] { CloseWindowWithinUIMgr(true, false); });
  OnTap(view_.__ExitButton.Get(), [this] { OnWarnClick(); });
  OnTap(view_.__WarningButton.Get(), [this] { OnSureClick(); });
}

void FlipCardConfirmExitController::OnOpenWindow(const Args& args) {
  UIWindow::OnOpenWindow(args);
  TweenOpenRoot();
}

// Only the first button's label is set, from warnKey; the second keeps the text the layout gives
// it. Both actions must be set before the buttons are tapped, or a tap just closes the window.
void FlipCardConfirmExitController::Init(std::function<void()> warnCallback, std::function<void()> sureCallback,
                                         const std::string& warnKey) {
  warn_ = std::move(warnCallback);
  sure_ = std::move(sureCallback);
  SetLabel(view_.__ExitText.Get(), LocalizationManager::Instance().GetLocalizedString(warnKey));
}

// Each choice runs its action first, then closes; an action that already
// closed every window leaves nothing more to close.
void FlipCardConfirmExitController::RunThenClose(std::function<void()> action) {
  // The action may destroy this window, so it is held as a copy in the parameter and the window is
  // reached through a Ref afterwards.
  engine::Ref<FlipCardConfirmExitController> self = this;
  if (action) action();
  if (self && self->mIsOpen) self->CloseWindowWithinUIMgr(true, false);
}

void FlipCardConfirmExitController::OnWarnClick() { RunThenClose(warn_); }

void FlipCardConfirmExitController::OnSureClick() { RunThenClose(sure_); }

}  // namespace Corvane
