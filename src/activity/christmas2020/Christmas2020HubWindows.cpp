/*
 * Builds the event's pop-up windows and offers them through the hooks of Christmas2020Windows, so
 * callers open them without knowing the controller classes. Install fills the hooks and Uninstall
 * empties them; an opened controller binds its view, wires its buttons and takes its data from the
 * model. Calls back to the main window use the same hooks and only log a warning when one is
 * unset. A ticket purchase claims the level 1 golden reward, whose own window form hides the main
 * window, plays three steps and opens the main window again after the last.
 */
#include "activity/christmas2020/Christmas2020LevelUpBuy.h"
#include "activity/christmas2020/Christmas2020HubWindows.h"

#include <any>
#include <string>
#include <utility>

#include "activity/album/GalleryActivityModel.h"
#include "activity/christmas2020/Christmas2020ActivityBI.h"
#include "activity/easter2020/Easter2020UiCommon.h"
#include "activity/seasonal/SeasonalGiftRewardSteps.h"
#include "activity/seasonal/SeasonalGoldenTicketWindowSteps.h"
#include "activity/seasonal/SeasonalHubPuzzleWindowSteps.h"
#include "activity/seasonal/SeasonalHubWindowSupport.h"
#include "app/AtlasUtils.h"
#include "app/AudioManager.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "app/SceneFsm.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/LocalizationManager.h"
#include "config/gallery/GalleryConfigRecords.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Seam.h"
#include "engine/Transform.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/UIManager.h"
#include "ui/effects/CommonUtilsMotion.h"
#include "ui/widgets/UIBlockTarget.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::Christmas2020MainHelpController, Christmas2020MainHelpController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Christmas2020MainTreeTipsController, Christmas2020MainTreeTipsController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Christmas2020LuckyDaysIconController, Christmas2020LuckyDaysIconController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Christmas2020CompleteShowController, Christmas2020CompleteShowController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Christmas2020GoldenCouponActiveNoticeController,
                             Christmas2020GoldenCouponActiveNoticeController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Christmas2020BuyController, Christmas2020BuyController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Christmas2020BuyIllustrateController, Christmas2020BuyIllustrateController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Christmas2020GoldenPropsGetNoticeController,
                             Christmas2020GoldenPropsGetNoticeController);
// One class is registered under three component names. The form number given at opening, not the
// type, decides which of its parts are used.
ENGINE_REGISTER_COMPONENT_AS(Corvane::Christmas2020GetRewardController, Christmas2020GetRewardController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Christmas2020GetRewardController, Christmas2020BoxGetRewardController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Christmas2020GetRewardController, Christmas2020FixedGetRewardController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Christmas2020GiftRewardController, Christmas2020GiftRewardController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Christmas2020PuzzleBuyController, Christmas2020PuzzleBuyController);

namespace Corvane {

namespace {

using namespace easter2020ui;
using leveleventui::ShowObject;


Christmas2020ActivityModel& M() { return *Christmas2020ActivityModel::Instance(); }
Christmas2020Windows& Hooks() { return Christmas2020Windows::Instance(); }
std::string Path(const char* layout) { return M().GetResFolder() + "/" + layout; }


using seasonalhub::Arg;
using seasonalhub::PlayOn;

// The open main window's next guide step; nothing when the hook is unset.
void MainTryStartGuide() {
  // The hook is looked up at each call, so setting or clearing it takes effect at once, also for
  // windows that are already open.
  if (const auto& hook = Hooks().mainTryStartGuide) hook();
  else engine::WarnSeamUnfilled("Christmas2020Windows::mainTryStartGuide", "the main window's next guide is not asked");
}

void OpenMain(bool isAuto, bool showPlay) {
  if (const auto& hook = Hooks().openMain) hook(isAuto, showPlay);
  else engine::WarnSeamUnfilled("Christmas2020Windows::openMain", "the Christmas main window does not open");
}

// The order of `a` and `b` follows the placeholders of the text behind `key`; callers below pass
// base and bonus in different orders for that reason.
std::string LocalizedFormat(const std::string& key, int a, int b) {
  return LocalizationManager::Instance().Format(key, a, b);
}

// The initializer of the static runs once in the process, so each window can call this from its
// own awake without registering a handler twice.
void RegisterAnimationEvents() {
  static const bool registered = [] {
    engine::AnimationEvents::Register<Christmas2020GoldenCouponActiveNoticeController>(
        "OnAnimationFinished", &Christmas2020GoldenCouponActiveNoticeController::OnAnimationFinished);
    engine::AnimationEvents::Register<Christmas2020BuyController>("OnAnimationFinished",
                                                                  &Christmas2020BuyController::OnAnimationFinished);
    engine::AnimationEvents::Register<Christmas2020GoldenPropsGetNoticeController>(
        "OnAnimationFinished", &Christmas2020GoldenPropsGetNoticeController::OnAnimationFinished);
    return true;
  }();
  (void)registered;
}

// The level-1 golden reward's claim, in the lobby only.
void ClaimLevelOneGolden() {
  if (!SceneFsm::InWorld()) return;
  // Null rows are skipped and the first row of level 1 ends the search. A track without such a row
  // claims nothing.
  for (const auto& row : M().config().rewards)
    if (row && row->level() == 1) {
      M().ClaimRewards(row, true);
      return;
    }
}

}  // namespace

// ---- help --------------------------------------------------------------------------------------

Christmas2020MainHelpController* Christmas2020MainHelpController::Open() {
  return UIManager::Instance()->OpenWindow<Christmas2020MainHelpController>(AssetPath4UIWindow, UIWindowType::PopupTip);
}

Christmas2020MainHelpView::Christmas2020MainHelpView() {
  BindNested("Root/RulesGroup/BGeffect", BGeffectTransform, BGeffectView);
}

void Christmas2020MainHelpController::PrivateAwake() {
  Christmas2020ActivityBI::ShowHelp(true);
  // The button handle is empty until the children are found, so this has to come before
  // WireButton.
  _view.FindChildren(transform(), true);
  engine::Ref<Christmas2020MainHelpController> self(this);
  // The click handler holds a Ref instead of `this` and tests it, so a click that arrives after
  // the window is gone does nothing.
  WireButton(_view.Button.Get(), [self] {
    if (self) self->OnCloseClick();
  });
  AudioManager::PlaySound("sfx_bp_help");
  StartRoutine(AllowCloseLater());
}

// Clicks during the first kCloseAfterSeconds are dropped by OnCloseClick, not remembered, so the
// player has to tap again once the wait is over.
engine::Routine Christmas2020MainHelpController::AllowCloseLater() {
  co_await engine::WaitForSeconds{kCloseAfterSeconds};
  _canClose = true;
}

void Christmas2020MainHelpController::OnCloseClick() {
  if (_canClose) CloseWindowWithinUIMgr(true, false);
}

void Christmas2020MainHelpController::OnDestroy() {
  // The callback is moved to a local and the member cleared before the call. It therefore runs at
  // most once, and a callback that assigns `onClose` cannot destroy the function being executed.
  std::function<void()> done = std::move(onClose);
  onClose = nullptr;
  if (done) done();
  UIWindow::OnDestroy();
}

// ---- tree tips ---------------------------------------------------------------------------------

Christmas2020MainTreeTipsController* Christmas2020MainTreeTipsController::Create(engine::Transform* parent,
                                                                                 const std::string& content) {
  // A null parent makes no bubble. Both shared pointers are written even then, so a failed call
  // forgets the previous bubble instead of leaving a stale one as current.
  Christmas2020MainTreeTipsController* bubble = parent ? UIActivityComponent::Create(parent, false, true) : nullptr;
  m_current = bubble;
  // Start places the bubble against this parent, which is why it is kept after the call.
  m_root = parent;
  if (!bubble) return nullptr;
  bubble->UpdateContent(content);
  return bubble;
}

void Christmas2020MainTreeTipsController::Awake() {
  descTxt = TextAt(gameObject(), kText);
  m_button = gameObject()->Find("Button");
}

void Christmas2020MainTreeTipsController::UpdateContent(const std::string& content) {
  if (engine::Text* text = descTxt.Get()) text->SetText(content);
}

void Christmas2020MainTreeTipsController::Start() {
  // A repeated Start must not place the bubble again, since that would make a second blocker and
  // lose the handle to the first.
  if (placed_) return;
  placed_ = true;
  engine::Ref<Christmas2020MainTreeTipsController> self(this);
  // The callback given here hides the bubble with sound; the returned blocker is kept because
  // ShowHide has to destroy it.
  m_blocker = leveleventui::PlaceTipBubble(transform(), m_root.Get(), m_button.Get(), [self] {
    if (self) self->ShowHide(false, true);
  });
  ShowHide(true, true);
}

void Christmas2020MainTreeTipsController::ShowHide(bool show, bool sound) {
  // The blocker is a separate object that hiding the bubble would leave behind. It exists only
  // after Start has placed the bubble, hence the test.
  if (!show && m_blocker) engine::Destroy(m_blocker.Get());
  UIActivityComponent::ShowHide(show, sound);
}

// ---- complete show -----------------------------------------------------------------------------

Christmas2020CompleteShowController* Christmas2020CompleteShowController::Open() {
  return UIManager::Instance()->OpenWindow<Christmas2020CompleteShowController>(AssetPath4UIWindow,
                                                                               UIWindowType::PopupTip);
}

std::shared_ptr<GalleryActivityModel> Christmas2020CompleteShowController::AlbumModel() const {
  return M().GetGalleryActivityModel();
}

// ---- golden ticket -----------------------------------------------------------------------------

template class SeasonalGoldenTicketWindow<
    UIActivityWindow<Christmas2020ActivityModel, Christmas2020ConfigManager,
                     Christmas2020GoldenCouponActiveNoticeController>,
    Christmas2020ActivityModel, Christmas2020ActivityBI, Christmas2020GoldenCouponActiveNoticeView>;
// Explicit instantiation emits the shared ticket window's member code in this translation unit,
// once for each of the two ticket windows. A change of the template arguments in the header has to
// be repeated here.
template class SeasonalGoldenTicketWindow<
    UIActivityWindow<Christmas2020ActivityModel, Christmas2020ConfigManager, Christmas2020BuyController>,
    Christmas2020ActivityModel, Christmas2020ActivityBI, Christmas2020BuyView>;

Christmas2020GoldenCouponActiveNoticeController* Christmas2020GoldenCouponActiveNoticeController::Open() {
  return UIManager::Instance()->OpenWindow<Christmas2020GoldenCouponActiveNoticeController>(AssetPath4UIWindow,
                                                                                           UIWindowType::PopupTip);
}

Christmas2020GoldenCouponActiveNoticeView::Christmas2020GoldenCouponActiveNoticeView() {
  using Notice = Christmas2020GoldenCouponActiveNoticeController;
  Bind("Root/TopGroup/CloseButton", CloseButton);
  Bind(Notice::kCost, CostButton);
  // The price label is a child of the cost button, so its path is built from the button's path and
  // follows it when that changes.
  Bind(std::string(Notice::kCost) + "/__Text", PriceText);
  Bind(Notice::kOwned, Owned);
}
bool Christmas2020GoldenCouponActiveNoticeView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

// The children are bound first because each later step reads a view handle. The ticket's shared
// part gets its button, owned mark and price text through BindTicket and does not search the
// layout by itself.
void Christmas2020GoldenCouponActiveNoticeController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  RegisterAnimationEvents();
  engine::Ref<Christmas2020GoldenCouponActiveNoticeController> self(this);
  WireButton(_view.CostButton.Get(), [self] {
    if (self) self->OnBuyClick();
  });
  WireButton(_view.CloseButton.Get(), [self] {
    if (self) self->OnCloseClick();
  });
  // BindTicket takes the button's game object, so a layout without the button passes null here
  // instead of calling through an empty handle.
  BindTicket(_view.CostButton ? _view.CostButton->gameObject() : nullptr, _view.Owned.Get(), _view.PriceText.Get());
  ListenUntilDestroyed();
}

void Christmas2020GoldenCouponActiveNoticeController::OnOpenWindow(const Args& args) {
  UIActivityWindow::OnOpenWindow(args);
  OpenTicket();
}

// The notice stays open; the claim's reward window shows over it.
void Christmas2020GoldenCouponActiveNoticeController::AfterPurchase() { ClaimLevelOneGolden(); }

void Christmas2020GoldenCouponActiveNoticeController::OnCloseClick() { CloseWindowWithinUIMgr(true, false); }

void Christmas2020GoldenCouponActiveNoticeController::OnHelpClick() {
  Christmas2020BuyIllustrateController::Open(UIWindowType::PopupTip);
}

// Unlike the help window, which empties its callback, this keeps `onClose` after running it.
void Christmas2020GoldenCouponActiveNoticeController::OnCloseWindow(bool destroy) {
  UIActivityWindow::OnCloseWindow(destroy);
  // The opener's follow-up runs at every close, whoever closed the notice.
  if (onClose) onClose();
}

void Christmas2020GoldenCouponActiveNoticeController::OnDestroy() {
  // Ends what ListenUntilDestroyed began in PrivateAwake. It comes before the guide call so that
  // an event raised by the next guide step no longer reaches this notice.
  StopListening();
  // The main window, when open, picks its next guide step (or its opening animations).
  MainTryStartGuide();
  SeasonalGoldenTicketWindow::OnDestroy();
}

Christmas2020BuyView::Christmas2020BuyView() {
  Bind("Root/TopGroup/CloseButton", CloseButton);
  Bind("Root/TopGroup/HelpButton", HelpButton);
  Bind("Root/ButtonGroup/BuyButton", BuyButton);
  Bind("Root/ButtonGroup/BuyButton/PriceText", PriceText);
  Bind("Root/ButtonGroup/PurchasedGroup", PurchasedGroup);
}
bool Christmas2020BuyView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

// Same binding order as the active notice, but this window does not start listening for events,
// and its close button carries the opener's follow-up itself.
void Christmas2020BuyController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  RegisterAnimationEvents();
  engine::Ref<Christmas2020BuyController> self(this);
  WireButton(_view.CloseButton.Get(), [self] {
    if (!self) return;
    // The follow-up is copied before Hide, so running it does not depend on the window still
    // existing afterwards. It runs last, when the opener may already show something else. A close
    // after a purchase goes through CloseWindowWithinUIMgr and not through this handler.
    std::function<void()> after = self->onClose;
    self->Hide();
    if (after) after();
  });
  WireButton(_view.BuyButton.Get(), [self] {
    if (self) self->OnBuyClick();
  });
  WireButton(_view.HelpButton.Get(), [self] {
    if (self) self->OnHelpClick();
  });
  BindTicket(_view.BuyButton ? _view.BuyButton->gameObject() : nullptr, _view.PurchasedGroup.Get(),
             _view.PriceText.Get());
}

void Christmas2020BuyController::OnOpenWindow(const Args& args) {
  UIActivityWindow::OnOpenWindow(args);
  OpenTicket();
}

// The claim comes first, so its reward window is requested while this one is still up. Outside the
// lobby the claim does nothing, and the window closes all the same.
void Christmas2020BuyController::AfterPurchase() {
  ClaimLevelOneGolden();
  CloseWindowWithinUIMgr(true, false);
}

void Christmas2020BuyController::OnHelpClick() { Christmas2020BuyIllustrateController::Open(UIWindowType::PopupTip); }

Christmas2020BuyIllustrateController::View::View() {
  Bind("Root/TopGroup/Close", Close);
  Bind(kContent, ContentText);
}
bool Christmas2020BuyIllustrateController::View::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

void Christmas2020BuyIllustrateController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  engine::Ref<Christmas2020BuyIllustrateController> self(this);
  WireButton(_view.Close.Get(), [self] {
    if (self) self->CloseWindowWithinUIMgr(true, false);
  });
}

void Christmas2020BuyIllustrateController::OnOpenWindow(const Args& args) {
  UIActivityWindow::OnOpenWindow(args);
  // Both are output parameters of the next call and start at 0.
  int base = 0, added = 0;
  M().GetGoldenTicketRewardCount(0, base, added);
  // Index 0 is the coins bonus. The text gets the plain amount and then the amount with the
  // ticket: a base of 10 with 5 added shows 10 and 15.
  if (engine::Text* text = _view.ContentText.Get()) text->SetText(LocalizedFormat(M().GetConst(6), base, base + added));
  AudioManager::PlaySound("sfx_christmas_unlockreward");
}

// ---- reward windows ----------------------------------------------------------------------------

Christmas2020GetRewardView::Christmas2020GetRewardView(int form) : GetRewardView(form) {
  // Only form 2 has the quit button and the extra lines. In the other forms these handles stay
  // empty, so code that uses them has to allow for null.
  if (form != 2) return;
  Bind(Christmas2020GetRewardController::kGoldenQuit, GoldenQuit);
  // The layout counts from 1 and the array from 0: index 0 binds TitleIconText1.
  for (int i = 0; i < kExtras; ++i) Bind("Root/TitleGroup/TitleIconText" + std::to_string(i + 1), TitleIconText[i]);
}

void Christmas2020GetRewardController::PrivateAwake() {
  // The base goes first because GoldenView reads the view through view().
  LevelEventGetRewardWindow::PrivateAwake();
  engine::Button* quit = GoldenView().GoldenQuit.Get();
  // Stays null in the forms without a quit button, and no handler is added for them.
  m_quit = quit ? quit->gameObject() : nullptr;
  engine::Ref<Christmas2020GetRewardController> self(this);
  if (quit)
    quit->onClick.Add([self] {
      // The class serves several forms, and only the golden one has steps to advance.
      if (self && self->type_ == 2) self->NextStep();
    });
}

// The cast is unchecked. It holds only while this controller's view is created as a
// Christmas2020GetRewardView for each form, whether or not the golden parts are bound.
const Christmas2020GetRewardView& Christmas2020GetRewardController::GoldenView() const {
  return static_cast<const Christmas2020GetRewardView&>(view());
}

// Fills the golden form and starts its steps. The main window is hidden first, as the last step
// opens it again through OpenMain.
void Christmas2020GetRewardController::RefreshOtherForm() {
  if (const auto& hide = Hooks().hideMain) hide();
  else engine::WarnSeamUnfilled("Christmas2020Windows::hideMain", "the main window stays under the golden rewards");
  // The three extras of the ticket: more guests, the boost's time, and the coins bonus.
  static constexpr int kExtra[3] = {1, 2, 0};
  for (int i = 1; i <= 3; ++i) {
    int base = 0, added = 0;
    M().GetGoldenTicketRewardCount(kExtra[i - 1], base, added);
    const std::string text = i < 3 ? LocalizedFormat(M().GetConst(19 + i), added, base)
                                   : LocalizedFormat(M().GetConst(19 + i), base + added, base);
    SetText(GoldenView().TitleIconText[i - 1].Get(), text);
  }
  // NextStep refuses to go past 3, so the counter has to be reset before the sequence starts.
  m_now = 0;
  NextStep();
}

// Plays one step per call: 1 and 2 make rewards appear, 3 makes the window disappear.
// RefreshOtherForm starts step 1, and each later step comes from a tap on the quit button.
void Christmas2020GetRewardController::NextStep() {
  // After the third step the window is already on its way out, so further calls are ignored.
  if (m_now >= 3) return;
  ++m_now;
  const std::string state = m_now < 3 ? "BattlePassFixedGetReward_appear0" + std::to_string(m_now)
                                      : std::string("BattlePassFixedGetReward_disappear");
  // Hidden while a step plays, so a tap cannot cut the animation short; the end of steps 1 and 2
  // shows it again.
  ShowObject(m_quit.Get(), false);
  engine::Ref<Christmas2020GetRewardController> self(this);
  // The callback runs later, when `m_now` may have moved on, so it works with the number of the
  // step it belongs to.
  const int step = m_now;
  auto ended = [self, step] {
    // The animation can end after the window was destroyed, so both the controller and its object
    // are tested before use.
    if (!self || !self->gameObject()) return;
    if (step < 3) {
      ShowObject(self->m_quit.Get(), true);
      return;
    }
    self->CloseWindowWithinUIMgr(true, false);
    // Only the end of step 3 gets here. The main window opens as an automatic opening, without
    // offering a level at once.
    OpenMain(true, false);
  };
  if (activityui::PlayState(animator(), activityui::StateHash(state), ended)) {
    // The sound is numbered like the step, from 1 to 3, and plays only when the animation has
    // started.
    AudioManager::PlaySound("sfx_christmas_goldenticket_getreward" + std::to_string(step));
    return;
  }
  M().LogError("GetGoldenReward missing animator or animation <b>[" + state + "]</b>...");
  // The quit button is already hidden here, so without an animation no tap could move the window
  // on; it closes at once.
  CloseWindowWithinUIMgr(true, false);
}

template class SeasonalGiftRewardWindow<Christmas2020GiftRewardController, Christmas2020ActivityModel,
                                        Christmas2020GiftRewardView>;

void Christmas2020GiftRewardController::ReportOpen(int stageID) {
  Christmas2020ActivityBI::ClickClaimStageRewards(stageID);
}

void Christmas2020GiftRewardController::PrivateAwake() {
  // Registration comes before the base awake, so the handlers exist before the shared window sets
  // itself up.
  RegisterAnimationEvents();
  SeasonalGiftRewardWindow::PrivateAwake();
}

Christmas2020GiftRewardCellView::Christmas2020GiftRewardCellView() {
  // One path fills several handles, each a different component of the same node.
  Bind("__Image", __ImageTransform, __ImageRectTransform, __ImageImage);
  Bind("__Text", __TextTransform, __TextRectTransform, __TextTextMesh);
}

Christmas2020GiftRewardView::Christmas2020GiftRewardView() {
  Bind("__ROOT", __ROOTTransform, __ROOTRectTransform);
  const std::string rewards = "__ROOT/MiddleGroup/__RewardGroup";
  Bind(rewards, __RewardGroupTransform, __RewardGroupRectTransform);
  // Each reward cell binds in place.
  for (int j = 0; j < kRewards; ++j)
    BindNested(rewards + "/__Reward" + std::to_string(j + 1), __RewardTransform[j], __RewardView[j]);
  const std::string gifts = "__ROOT/MiddleGroup/__GiftGroup";
  Bind(gifts, __GiftGroupTransform, __GiftGroupRectTransform);
  for (int i = 0; i < kGifts; ++i) {
    // Cell names count from 1, so array index 0 holds __GiftRewardCell1.
    const std::string cell = gifts + "/__GiftRewardCell" + std::to_string(i + 1);
    Bind(cell, __GiftRewardCellTransform[i], __GiftRewardCellRectTransform[i], __GiftRewardCellButton[i],
         __GiftRewardCellImage[i]);
  }
  // The path comes from the controller's constant, so the view and the controller cannot disagree
  // about where the confirm button is.
  const std::string confirm = Christmas2020GiftRewardController::kConfirm;
  Bind(confirm, __ConfirmButtonTransform, __ConfirmButtonRectTransform, __ConfirmButtonButton, __ConfirmButtonImage);
}
// Takes the array index from 0 to kGifts - 1, not the number in the cell's name; the index is not
// checked.
engine::GameObject* Christmas2020GiftRewardView::GiftBox(int i) const { return Go(__GiftRewardCellRectTransform[i]); }
engine::GameObject* Christmas2020GiftRewardView::RewardObject(int j) const { return Go(__RewardTransform[j]); }


// ---- puzzle ------------------------------------------------------------------------------------

const AlbumShareSeason& Christmas2020ShareController::Season() const {
  // The lookup runs once and its result is kept, a null one included: a season not found at the
  // first call is answered by the fallback from then on. Both are static, so the returned
  // reference stays valid.
  static const AlbumShareSeason* season = FindAlbumShareSeason("ShareChristmas2020");
  static const AlbumShareSeason fallback{"GalleryChristmas2020ShareController", "ShareChristmas2020",
                                         "GallerySpringFestivalShare", 0, false};
  return season ? *season : fallback;
}

template class SeasonalHubPuzzleWindow<Christmas2020PuzzleBuyController, GalleryChristmas2020Cell,
                                       Christmas2020ActivityModel, Christmas2020ActivityBI, Christmas2020PuzzleBuyView>;

// The card lookup and the share report are lambdas, so the model is reached when the window asks
// for it and not while static objects are being initialized.
const SeasonalHubPuzzleEdition Christmas2020PuzzleBuyController::kPuzzle{
    .card = [](int cardId) { return M().Sheets().GetCardConfig(cardId); },
    .reportShare = [] { Christmas2020ActivityBI::ClickShare(); },
    .shareName = "ShareChristmas2020",
    .closeRewardEvent = Christmas2020ActivityModel::EVENT_CLOSE_REWARD_UI,
    .levelArg = 1,
    .missingCardLog = "Christmas2020PuzzleBuyController.Init: Invalid card id [{0}].",
    .buttonsWhenDoneWithoutCard = true,
    .galleryClosesAll = false,
};

Christmas2020PuzzleBuyController* Christmas2020PuzzleBuyController::GetWindow() {
  return UIManager::Instance()->GetUIWindow<Christmas2020PuzzleBuyController>(Path(kName));
}

Christmas2020PuzzleBuyController* Christmas2020PuzzleBuyController::Open(int cardId, int level, bool gold) {
  // At most one puzzle window is kept: one still open for an earlier card is closed before the new
  // card's window opens.
  if (Christmas2020PuzzleBuyController* open = GetWindow()) open->CloseWindowWithinUIMgr(true, false);
  // The arguments travel by position, the level at index 1 as in `levelArg`. std::any gives a
  // value back only as the exact type stored, so a reader has to ask for int, int and bool.
  return OpenWith({std::any(cardId), std::any(level), std::any(gold)});
}

Christmas2020PuzzleBuyView::Christmas2020PuzzleBuyView() { BindPuzzle(Christmas2020PuzzleBuyController::kPaths); }

engine::GameObject* Christmas2020PuzzleBuyController::ShareObject() const { return Go(_view.ShareButton); }
engine::GameObject* Christmas2020PuzzleBuyController::CheckObject() const { return Go(_view.CheckButton); }

void Christmas2020PuzzleBuyController::OnDestroy() {
  // Asked on destruction, so the guide moves on however the window was closed, and before the base
  // tears the window down.
  MainTryStartGuide();
  UIWindow::OnDestroy();
}

void Christmas2020PuzzleBuyController::AfterGotCard(GalleryChristmas2020Cell* cell) {
  (void)cell;
  // The wait runs as a routine, so the window stays usable during the second before the sound.
  StartRoutine(SoundLater());
}

engine::Routine Christmas2020PuzzleBuyController::SoundLater() {
  co_await engine::WaitForSeconds{1.0};
  AudioManager::PlaySound("sfx_galleryactivity_get");
}

// ---- install -----------------------------------------------------------------------------------

void Christmas2020HubWindows::Install() {
  // Has to be a reference: a copy would be filled and thrown away, leaving the shared hooks unset.
  auto& w = Hooks();
  w.openGetReward = [](int form, int level, bool gold, int rewardId, const std::map<int, int>& rewards) {
    // The golden ticket's own form is a full window, the others pop up.
    Christmas2020GetRewardController::Open(form, level, gold, rewardId, rewards,
                                           form == 2 ? UIWindowType::Normal : UIWindowType::PopupTip);
  };
  w.openPuzzle = [](int cardId, int level, bool gold) { Christmas2020PuzzleBuyController::Open(cardId, level, gold); };
  // The opener returns a pointer and the hook promises a bool, so null becomes false and the
  // caller knows that no notice came up.
  w.openGoldenPropsNotice = [] {
    return Christmas2020GoldenPropsGetNoticeController::Open(UIWindowType::PopupTip) != nullptr;
  };
  w.openCompleteShow = [] { Christmas2020CompleteShowController::Open(); };
  w.openGoldenCouponNotice = [] { Christmas2020GoldenCouponActiveNoticeController::Open(); };
  w.openGoldenCouponNoticeThen = [](std::function<void()> onClose) {
    auto* notice = Christmas2020GoldenCouponActiveNoticeController::Open();
    // Set only once the notice exists. When none opened, the follow-up is dropped and the false
    // result tells the caller to go on by itself.
    if (notice) notice->onClose = std::move(onClose);
    return notice != nullptr;
  };
  w.toggleLevelUpBuy = [](engine::Transform* arrow, bool invokeCloseEvent, std::function<void()> onClose) {
    Christmas2020LevelUpBuyController::ShowHide(arrow, invokeCloseEvent, std::move(onClose));
  };
  // The main window's buttons close the pop-up with its disappear animation.
  w.closeLevelUpBuy = [] { Christmas2020LevelUpBuyController::Close(true, true); };
  // The level-bundle guide: an open pop-up goes at once, a fresh one opens.
  w.openLevelUpBuyThen = [](engine::Transform* arrow, std::function<void()> onClose) {
    // ShowHide toggles, so with the pop-up still open the next call would close it instead of
    // opening one for the guide.
    Christmas2020LevelUpBuyController::Close(false, true);
    auto* window = Christmas2020LevelUpBuyController::ShowHide(arrow, false, {});
    // ShowHide got an empty callback; the guide's one is stored on the new pop-up itself, so it is
    // not run by the close just made.
    if (window) window->onClose = std::move(onClose);
    return window != nullptr;
  };
  w.openHelp = [](std::function<void()> onClose) {
    auto* help = Christmas2020MainHelpController::Open();
    // The window's OnDestroy runs this callback, so it has to be set on the instance just opened.
    if (help) help->onClose = std::move(onClose);
    return help != nullptr;
  };
  w.createTreeTips = [](engine::Transform* parent, const std::string& text) -> engine::GameObject* {
    auto* bubble = Christmas2020MainTreeTipsController::Create(parent, text);
    return bubble ? bubble->gameObject() : nullptr;
  };
}

// Clears the same hooks that Install sets, and no others, so the main window's hooks stay as they
// are. A hook added to Install needs its line here too.
void Christmas2020HubWindows::Uninstall() {
  auto& w = Hooks();
  w.openGetReward = nullptr;
  w.openPuzzle = nullptr;
  w.openGoldenPropsNotice = nullptr;
  w.openCompleteShow = nullptr;
  w.openGoldenCouponNotice = nullptr;
  w.openGoldenCouponNoticeThen = nullptr;
  w.toggleLevelUpBuy = nullptr;
  w.closeLevelUpBuy = nullptr;
  w.openLevelUpBuyThen = nullptr;
  w.openHelp = nullptr;
  w.createTreeTips = nullptr;
}

}  // namespace Corvane
