/*
 * Shows the stored buff offer as cards, takes the player's pick and runs the two pop-ups that pay
 * for a redraw or for opening the last card. The model owns the offer, the pick and the used-up
 * redraw, while the window and its cards keep copies and ask again after a change. A tap only
 * marks a card; confirming hands it to SelectBuff. A paid redraw returns to the choice window
 * through RedrawOfferFromOffer, and an unlock reaches the cards as an event. The lambdas hold
 * engine::Ref, since their window or card may be gone when they run.
 */
#include "activity/roguelike/RogueLikeBuffChoose.h"

#include <memory>
#include <utility>

#include "activity/roguelike/RogueLikeActivityBI.h"
#include "activity/roguelike/RogueLikeActivityModel.h"
#include "activity/roguelike/RogueLikeBook.h"
#include "activity/roguelike/RogueLikeConfig.h"
#include "activity/roguelike/RogueLikeEvents.h"
#include "activity/roguelike/RogueLikeGuide.h"
#include "activity/roguelike/RogueLikeLevelTargets.h"
#include "activity/roguelike/RogueLikeLobby.h"
#include "activity/roguelike/RogueLikeSceneBI.h"
#include "activity/roguelike/RogueLikeSceneUi.h"
#include "economy/LevelUiSeams.h"
#include "plugins/adlogic/AdPlacementMonitor.h"
#include "economy/currency/DiamondModel.h"
#include "economy/store/StoreUIModel.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "storage/StorageRogueLikeRecords.h"
#include "ui/UIManager.h"
#include "ui/effects/CommonUtilsMotion.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::RogueLikeBuffChooseController, RogueLikeBuffChooseController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::RogueLikeBuffChooseCellController, RogueLikeBuffChooseCellController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::RogueLikeRefreshUIController, RogueLikeRefreshUIController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::RogueLikeUnLockUIController, RogueLikeUnLockUIController);

namespace Corvane {

namespace ui = roguelike_ui;

namespace {

// Dereferenced without a check, so the model must exist before a window or card here wakes.
RogueLikeActivityModel& M() { return *RogueLikeActivityModel::Instance(); }
// Counted from zero, so 3 is the fourth card. It has to stay equal to RandomBuffNumber - 1, the
// index at which SelectBuff refuses a locked buff; otherwise the card with the lock and the buff
// that is refused would differ.
constexpr int kPaidPosition = 3;

// Builds the id list for the reports: {3, 7, 12} gives "3,7,12" and an empty offer gives an empty
// string.
std::string Joined(const std::vector<int>& ids) {
  std::string s;
  for (int id : ids) s += (s.empty() ? "" : ",") + std::to_string(id);
  return s;
}

// Folder and layout are joined without a separator, which is why the window layouts begin with a
// slash. Without a folder no window opens and the result is null.
template <class T>
T* OpenPopup(const char* layout) {
  const std::string folder = ui::Folder();
  if (folder.empty()) return nullptr;
  return UIManager::Instance()->OpenWindow<T>(folder + layout, UIWindowType::PopupTip);
}

// Has to build the same path as OpenPopup, or an open window would not be found under it.
template <class T>
T* GetWindow(const char* layout) {
  const std::string folder = ui::Folder();
  return folder.empty() ? nullptr : UIManager::Instance()->GetUIWindow<T>(folder + layout);
}

// Tweens the window's bound node out, then closes the window; without the node at once.
void TweenCloseThenClose(UIWindow* w, engine::Transform* root) {
  // The tween can end after the window has been destroyed, so the closure looks the window up
  // again at that moment instead of keeping the raw pointer.
  engine::Ref<UIWindow> self(w);
  auto close = [self] {
    if (UIWindow* window = self.Get()) window->CloseWindowWithinUIMgr(true, false);
  };
  if (root)
    CommonUtils::TweenClose(root, close);
  else
    close();
}


bool AdvertMayPlay(RewardedVideoPositionEnum pos) { return LevelUiServices::Ads().ShouldShowRV(pos, true); }

void OpenDiamondStore() {
  BIIAPExtra extra = RogueLikeSceneBI::ChooseBuffCostDiamondMonetization();
  StoreUIModel::Instance()->OpenStore(UIWindowType::PopupTip, StoreUIModel::StoreType::Purchase, &extra,
                                      StoreUIModel::Position::lobby, -1, BoostTypeEnum::E_None);
}

}  // namespace

// With the choice window open the redraw goes through it, so that its cards and redraw button
// follow the new offer; asking the model alone would leave the old cards on screen over a changed
// record.
bool RedrawOfferFromOffer() {
  if (RogueLikeBuffChooseController* choose = RogueLikeBuffChooseController::Get()) {
    choose->RefreshBuff();
    return true;
  }
  return M().RefreshRandomBuffs();
}

// ---- card -------------------------------------------------------------------------------

RogueLikeBuffChooseCellController* RogueLikeBuffChooseCellController::Create(engine::Transform* parent) {
  // Returns null when the layout cannot be instantiated, which ShowCards answers by skipping that
  // position. GetOrAdd keeps a controller that the layout already carries instead of adding a
  // second one.
  engine::GameObject* go = ui::Instantiate(kLayout, parent ? parent->gameObject() : nullptr);
  return go ? go->GetOrAddComponent<RogueLikeBuffChooseCellController>() : nullptr;
}

// Only pairs each reference with a node path; no root is known yet, so the references are filled
// when FindChildren runs. The paths have to match the layout's node names to the character.
RogueLikeBuffChooseCellView::RogueLikeBuffChooseCellView() {
  Bind("", Animator);
  Bind("BGNormal", BGNormal);
  Bind("BGNormal/__DescribeText_Buff", NameText);
  Bind("BGNormal/__DescribeText_Buff_down", DesText);
  Bind("BGNormal/__BuffLv1", BuffBg);
  Bind("BGNormal/__BuffLv1/__ImageBuff", BuffIcon);
  Bind("__LockMask", LockMask);
  Bind("__LockMask/__DescribeText_Buff", LockNameText);
  // These two layout names end in a blank.
  Bind("__LockMask/__DescribeText_Buff_down ", LockDesText);
  Bind("__LockMask/__BuffLock", LockBuffBg);
  Bind("__LockMask/__BuffLock/__ImageBuff", LockBuffIcon);
  Bind("__LockMask/MaskBound/__BoundYellow", BoundYellow);
  Bind("__LockMask/__Lock", LockAnimator);
}

// The children have to be found first, because the background image and both click handlers are
// taken from the references that this fills.
void RogueLikeBuffChooseCellController::Awake() {
  view_.FindChildren(transform(), false);  // a missing child is logged with its path
  if (engine::Button* bg = view_.BGNormal.Get()) bgImage_ = bg->gameObject()->GetComponent<engine::Image>();
  engine::Ref<RogueLikeBuffChooseCellController> self(this);
  ui::OnClick(view_.BGNormal.Get(), [self] {
    if (auto* c = self.Get()) c->OnSelectClick();
  });
  ui::OnClick(view_.LockMask.Get(), [self] {
    if (auto* c = self.Get()) c->OnLockClick();
  });
  // Each card listens for itself, whatever its position. The token is kept because OnDestroy needs
  // it to remove exactly this listener.
  token_ = EventDispatcher::Instance()->AddEventListener(RogueLikeUnlockLastBuffEvent::kName,
                                                         std::function<void(BaseEvent&)>([self](BaseEvent&) {
                                                           if (auto* c = self.Get()) c->OnUnlock();
                                                         }));
}

// The token is empty if Awake never ran, hence the check; after the reset a second call has
// nothing left to remove.
void RogueLikeBuffChooseCellController::OnDestroy() {
  if (token_) EventDispatcher::Instance()->RemoveEventListener(RogueLikeUnlockLastBuffEvent::kName, *token_);
  token_.reset();
}

// Runs again on the same card after a redraw, so the lock and the mask of the previous offer are
// reset before anything else. Both faces get the same texts, because the mask may be shown or
// hidden later without another Init.
void RogueLikeBuffChooseCellController::Init(int buffId, int position) {
  lock_ = false;
  buffId_ = buffId;
  ui::Show(LockMaskObject(), false);
  auto row = Config::RogueLike::RogueLikeBuffConfigManager::Instance().BuffOf(buffId);
  const std::string name = row ? ui::Loc(row->BuffName()) : std::string();
  const std::string des = row ? M().GetBuffDes(*row) : std::string();
  ui::SetText(view_.NameText.Get(), name);
  ui::SetText(view_.LockNameText.Get(), name);
  ui::SetText(view_.DesText.Get(), des);
  ui::SetText(view_.LockDesText.Get(), des);
  // The lock state comes from the model and not from the card, so a fourth card that was already
  // paid for stays open when the offer is redrawn. The flag behind it is cleared once a buff is
  // selected.
  if (position == kPaidPosition) {
    lock_ = !M().IsLastBuffUnclock();
    ui::Show(LockMaskObject(), lock_);
  }
  // By now the texts are emptied and the lock is set, so a card without a row still locks
  // correctly. It keeps whatever sprites it had.
  if (!row) {
    engine::Debug::LogWarning("RogueLike: offered buff " + std::to_string(buffId) + " has no row");
    return;
  }
  for (engine::Image* icon : {view_.BuffIcon.Get(), view_.LockBuffIcon.Get()}) M().SetBuffSprite(row.get(), icon, true);
  for (engine::Image* bg : {view_.BuffBg.Get(), view_.LockBuffBg.Get()}) M().SetBuffBgSprite(row.get(), bg, true);
  // The level is the suffix of the sprite name: level 2 asks for
  // "UI_RogueLikeBuffChoose_BG_Level2".
  SetEventSprite(bgImage_.Get(), kLevelBg + std::to_string(row->BuffLevel()));
}

engine::GameObject* RogueLikeBuffChooseCellController::LockMaskObject() const {
  return view_.LockMask ? view_.LockMask->gameObject() : nullptr;
}

// Marks this card as the choice without touching the record; the buff is taken only when the
// window is confirmed. A locked card leads to the unlock offer and leaves the earlier selection as
// it was.
void RogueLikeBuffChooseCellController::OnSelectClick() {
  RogueLikeBuffChooseController* window = RogueLikeBuffChooseController::Get();
  if (!window) return;
  if (lock_) {
    RogueLikeUnLockUIController::Open();
    return;
  }
  // The previous card goes back to normal before this one starts its loop. With the order
  // reversed, a second tap on the selected card, where both are the same object, would end in the
  // normal state.
  if (auto* previous = window->SelectedChooseCell())
    ui::Play(previous->view().Animator.Get(), "RogueLikeBuffChooseCell_normal");
  ui::Play(view_.Animator.Get(), "RogueLikeBuffChooseCell_loop");
  window->SelectedChooseCell(this);
}

void RogueLikeBuffChooseCellController::OnLockClick() {
  // After an unlock the mask stays up for a second while its opening animation plays. A tap in
  // that time still lands here and must not bring up the offer again.
  if (!lock_) return;
  RogueLikeUnLockUIController::Open();
  ui::Play(view_.LockAnimator.Get(), "MaskBound_Lock");
}

// Called on every card by the unlock event; at positions other than the paid one the lock is
// already off. The lock opens at once and only the mask waits. The card is not selected by this,
// so the player still has to tap it.
void RogueLikeBuffChooseCellController::OnUnlock() {
  lock_ = false;
  ui::Play(view_.LockAnimator.Get(), "MaskBound_Open");
  StartRoutine(HideMaskLater());
}

engine::Routine RogueLikeBuffChooseCellController::HideMaskLater() {
  co_await engine::WaitForSeconds{1.0};
  // A redraw meanwhile may have locked the card again (a new offer).
  if (!lock_) ui::Show(LockMaskObject(), false);
}

// ---- the choice window ------------------------------------------------------------------

RogueLikeBuffChooseController* RogueLikeBuffChooseController::Open() {
  return OpenPopup<RogueLikeBuffChooseController>(kLayout);
}

RogueLikeBuffChooseController* RogueLikeBuffChooseController::Get() {
  return GetWindow<RogueLikeBuffChooseController>(kLayout);
}

// Leaves out cards that no longer exist but includes hidden ones. An index in the result is
// therefore not always the offer position, and callers have to check whether a card is active.
std::vector<RogueLikeBuffChooseCellController*> RogueLikeBuffChooseController::Cells() const {
  std::vector<RogueLikeBuffChooseCellController*> out;
  for (const auto& c : cells_)
    if (auto* cell = c.Get()) out.push_back(cell);
  return out;
}

RogueLikeBuffChooseController::View::View() {
  Bind("ROOT", ROOT);
  Bind("ROOT/BGGroup/CloseButton", CloseButton);
  Bind(kBuffGroup, BuffGroup);
  Bind("ROOT/BGGroup/BottomGroup/OkButton", OkButton);
  Bind("ROOT/BGGroup/BottomGroup/ResetButton", ResetButton);
  // The layout's node name ends in a space.
  Bind("ROOT/BGGroup/BottomGroup/HelpButton ", HelpButton);
}
bool RogueLikeBuffChooseController::View::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

// The OK button is wired to OnCloseClick, which takes the selected buff, while the close button
// goes to CloseWindow and takes nothing. ShowCards has to run before the report, because it fills
// the list of ids that is reported.
void RogueLikeBuffChooseController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  ui::Wire(this, _view.OkButton.Get(), &RogueLikeBuffChooseController::OnCloseClick);
  ui::Wire(this, _view.CloseButton.Get(), &RogueLikeBuffChooseController::CloseWindow);
  ui::Wire(this, _view.ResetButton.Get(), &RogueLikeBuffChooseController::OnRefreshClick);
  ui::Wire(this, _view.HelpButton.Get(), &RogueLikeBuffChooseController::OnClickBuffBook);
  ShowCards();
  RogueLikeActivityBI::PopRoguelikeBuff(Joined(buffs_));
}

// Brings the cards in line with the model's offer, reusing them by position. If an offer of four
// is followed by one of three, cards 0 to 2 get new buffs and card 3 is hidden, losing the
// selection if it had it.
void RogueLikeBuffChooseController::ShowCards() {
  // Copied, because GetRandomBuffs returns a reference to data of the model, and the next draw
  // clears that list.
  buffs_ = M().GetRandomBuffs();
  engine::GameObject* group = _view.BuffGroup.Get();
  for (std::size_t i = 0; i < buffs_.size(); ++i) {
    RogueLikeBuffChooseCellController* cell = i < cells_.size() ? cells_[i].Get() : nullptr;
    if (!cell) {
      cell = group ? RogueLikeBuffChooseCellController::Create(group->transform()) : nullptr;
      if (!cell) continue;
      // A card that was destroyed is replaced in its own place, so that the index in the list goes
      // on matching the offer position.
      if (i < cells_.size())
        cells_[i] = cell;
      else
        cells_.emplace_back(cell);
    }
    // Needed for a reused card, which a shorter offer before this one may have hidden.
    cell->gameObject()->SetActive(true);
    cell->Init(buffs_[i], static_cast<int>(i));
  }
  // Positions the offer no longer has keep no card of the old offer.
  for (std::size_t i = buffs_.size(); i < cells_.size(); ++i)
    if (auto* cell = cells_[i].Get()) {
      // Hidden and not destroyed, so a later, longer offer can use it again.
      cell->gameObject()->SetActive(false);
      if (selected_.Get() == cell) selected_.Reset();
    }
  auto record = M().GetStorage();
  // RefreshRandomBuffs sets this flag on every redraw, whether it was free, paid or earned by an
  // advert, so the button then disappears. Selecting a buff clears it for the next offer.
  ui::Show(ResetObject(), record && !record->RefreshByDiamond());
}

engine::GameObject* RogueLikeBuffChooseController::ResetObject() const {
  return _view.ResetButton ? _view.ResetButton->gameObject() : nullptr;
}

// The opening tween plays only when the guide does not start.
void RogueLikeBuffChooseController::OnOpenWindow(const Args& /*args*/) {
  if (!RogueLikeActivityGuideModel::StartGuideChooseBuff(_view.BuffGroup.Get()))
    if (engine::Transform* root = _view.ROOT.Get()) CommonUtils::TweenOpen(root);
}

void RogueLikeBuffChooseController::ChooseByGuide(float x, float y) {
  for (auto* cell : Cells()) {
    // Hidden cards keep their rectangle and could still contain the point, so they are passed
    // over. The first match wins, and a point outside all cards does nothing.
    if (!cell->gameObject()->ActiveInHierarchy()) continue;
    if (ui::ContainsScreenPoint(cell->gameObject()->rectTransform(), {x, y})) {
      cell->OnSelectClick();
      return;
    }
  }
}

// The model refuses when there is no record or a buff is already selected. The cards then stay as
// they are, but the redraw button is still brought up to date, since ShowCards is not reached in
// that case.
void RogueLikeBuffChooseController::RefreshBuff() {
  const bool redrawn = M().RefreshRandomBuffs();
  auto record = M().GetStorage();
  ui::Show(ResetObject(), record && !record->RefreshByDiamond());
  if (!redrawn) return;
  ShowCards();
}

void RogueLikeBuffChooseController::OnCloseClick() {
  RogueLikeBuffChooseCellController* cell = selected_.Get();
  // SelectBuff stands last because it is the only step that changes the record; the checks before
  // it must have passed. When nothing valid is selected the window just closes, and the stored
  // offer is shown again the next time the choice opens.
  const bool chosen = cell && cell->BuffId() > 0 && !cell->Locked() && M().SelectBuff(cell->BuffId());
  if (chosen) {
    RogueLikeActivityBI::RoguelikeBuffOk(cell->BuffId(), Joined(buffs_));
    M().TryPopPlay();
  }
  CloseWindow();
}

void RogueLikeBuffChooseController::CloseWindow() { TweenCloseThenClose(this, _view.ROOT.Get()); }

// With the coupon the redraw happens at once and is reported as "free". Otherwise only the redraw
// offer opens, and the cards change when that offer calls RedrawOfferFromOffer.
void RogueLikeBuffChooseController::OnRefreshClick() {
  RogueLikeSceneBI::RoguelikeBuffRefresh(Joined(buffs_));
  if (M().IsBoughtGold()) {
    RogueLikeSceneBI::RoguelikeRefreshBuffOnce("free");
    RefreshBuff();
    return;
  }
  RogueLikeRefreshUIController::Open();
}

void RogueLikeBuffChooseController::OnClickBuffBook() {
  RogueLikeBuffBookController::Open(RogueLikeBuffBookController::ToggleType::Active);
}

// ---- redraw offer -----------------------------------------------------------------------

RogueLikeRefreshUIController* RogueLikeRefreshUIController::Open() {
  return OpenPopup<RogueLikeRefreshUIController>(kLayout);
}

RogueLikeRefreshUIController* RogueLikeRefreshUIController::Get() {
  return GetWindow<RogueLikeRefreshUIController>(kLayout);
}

RogueLikeRefreshUIController::View::View() {
  const std::string buttons = "ROOT/BG/ButtonGroup/";
  Bind("ROOT", ROOT);
  Bind("ROOT/BG/CloseButton", CloseButton);
  Bind(buttons + "TopGroup/BuyRefreshButton", BuyRefreshButton);
  Bind(buttons + "TopGroup/BuyRefreshButton/__NumberText", PriceText);
  Bind(buttons + "TopGroup/BuyGoldButton", BuyGoldButton);
  Bind(buttons + "__DownGroup", DownGroup);
  Bind(buttons + "__DownGroup/VideoButton", VideoButton);
}
bool RogueLikeRefreshUIController::View::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

void RogueLikeRefreshUIController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  ui::Wire(this, _view.BuyGoldButton.Get(), &RogueLikeRefreshUIController::OnBuyGoldClick);
  ui::Wire(this, _view.BuyRefreshButton.Get(), &RogueLikeRefreshUIController::OnBuyRefreshClick);
  ui::Wire(this, _view.CloseButton.Get(), &RogueLikeRefreshUIController::OnCloseClick);
  ui::Wire(this, _view.VideoButton.Get(), &RogueLikeRefreshUIController::OnClickWatchAds);
  // The monitor shows the video button only while that advert may play.
  if (engine::Button* video = _view.VideoButton.Get())
    AdRewardedVideoPlacementMonitor::Bind(video->gameObject(), "E_RogueLikeChooseBuffRefresh");
}

void RogueLikeRefreshUIController::OnOpenWindow(const Args& /*args*/) {
  if (engine::Transform* root = _view.ROOT.Get()) CommonUtils::TweenOpen(root);
  // Asked once and used for both the report and the visibility, so the two cannot disagree.
  const bool advert = AdvertMayPlay(RewardedVideoPositionEnum::E_RogueLikeChooseBuffRefresh);
  RogueLikeSceneBI::PopRoguelikeRefreshBuffConfirm(advert ? "ad_shown" : "none");
  auto cfg = Config::RogueLike::RogueLikeConfigManager::Instance().ActivityConfig();
  ui::SetText(_view.PriceText.Get(), std::to_string(cfg ? cfg->RefreshPrice() : 0));
  ui::Show(_view.DownGroup.Get(), advert);
}

// With a price of 20 and 15 diamonds the store opens and this offer stays up behind it, so the
// player can try again after buying. With 20 or more the charge is attempted and the offer closes.
void RogueLikeRefreshUIController::OnBuyRefreshClick() {
  RogueLikeSceneBI::RoguelikeRefreshBuffOnce("gem");
  auto cfg = Config::RogueLike::RogueLikeConfigManager::Instance().ActivityConfig();
  const int price = cfg ? cfg->RefreshPrice() : 0;
  DiamondModel* diamonds = DiamondModel::Instance();
  if (diamonds->DiamondNumber() < price) {
    OpenDiamondStore();
    return;
  }
  // The diamonds pay only for a redraw that happens: with a buff of this
  // offer already chosen nothing is taken.
  auto record = M().GetStorage();
  // The order carries the rule: the record is checked before CostDiamond, so a refused redraw
  // costs nothing, and a failed charge stops the redraw. A price of 0 skips the charge altogether.
  if (record && record->SelectedBuffId() == 0 &&
      (price <= 0 || diamonds->CostDiamond(price, RogueLikeActivityBI::ChooseBuffRefreshCostDiamond(), true)))
    RedrawOfferFromOffer();
  CloseWindowWithinUIMgr(true, false);
}

void RogueLikeRefreshUIController::OnClickWatchAds() {
  RogueLikeSceneBI::RoguelikeRefreshBuffOnce("ad");
  engine::Ref<RogueLikeRefreshUIController> self(this);
  LevelUiServices::Ads().TryShowRewardedVideo(RewardedVideoPositionEnum::E_RogueLikeChooseBuffRefresh,
                                              [self](bool finished, std::string) {
                                                // An advert broken off early gives nothing and
                                                // leaves the offer open for another try.
                                                if (!finished) return;
                                                // Does not depend on this window, so the redraw is
                                                // still granted when the offer was closed while the
                                                // advert ran; only the closing needs the reference.
                                                RedrawOfferFromOffer();
                                                if (auto* w = self.Get()) w->CloseWindowWithinUIMgr(true, false);
                                              });
}

// Nothing is redrawn here. Once the coupon is owned, the redraw button of the choice window takes
// the free path in OnRefreshClick.
void RogueLikeRefreshUIController::OnBuyGoldClick() {
  TweenCloseThenClose(this, _view.ROOT.Get());
  RogueLikeSceneBI::RoguelikeRefreshBuffPermanent();
  RogueLikeDiamondKeyController::Open();
}

void RogueLikeRefreshUIController::OnCloseClick() { TweenCloseThenClose(this, _view.ROOT.Get()); }

// ---- unlock offer -----------------------------------------------------------------------

RogueLikeUnLockUIController* RogueLikeUnLockUIController::Open() {
  return OpenPopup<RogueLikeUnLockUIController>(kLayout);
}

RogueLikeUnLockUIController* RogueLikeUnLockUIController::Get() {
  return GetWindow<RogueLikeUnLockUIController>(kLayout);
}

RogueLikeUnLockUIController::View::View() {
  const std::string buttons = "ROOT/BG/ButtonGroup/";
  Bind("ROOT", ROOT);
  Bind("ROOT/BG/CloseButton", CloseButton);
  Bind(buttons + "TopGroup/DiamondBuyButton", DiamondBuyButton);
  Bind(buttons + "TopGroup/DiamondBuyButton/__NumberText", PriceText);
  Bind(buttons + "TopGroup/BuyGoldButton", BuyGoldButton);
  Bind(buttons + "__DownGroup", DownGroup);
  Bind(buttons + "__DownGroup/VideoButton", VideoButton);
}
bool RogueLikeUnLockUIController::View::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

// Price and advert state are read while waking, unlike in the redraw offer, which reads them in
// OnOpenWindow.
void RogueLikeUnLockUIController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  ui::Wire(this, _view.CloseButton.Get(), &RogueLikeUnLockUIController::OnCloseClick);
  ui::Wire(this, _view.DiamondBuyButton.Get(), &RogueLikeUnLockUIController::OnDiamondBuy);
  ui::Wire(this, _view.BuyGoldButton.Get(), &RogueLikeUnLockUIController::OnOpenGoldern);
  ui::Wire(this, _view.VideoButton.Get(), &RogueLikeUnLockUIController::OnClickWatchAds);
  ui::SetText(_view.PriceText.Get(), std::to_string(M().GetUnlockLastBuffPrice()));
  const bool advert = AdvertMayPlay(RewardedVideoPositionEnum::E_RogueLikeChooseBuffUnlock);
  ui::Show(_view.DownGroup.Get(), advert);
  RogueLikeSceneBI::PopRoguelikeUnlockBuffConfirm(advert ? "ad_shown" : "none");
  if (engine::Button* video = _view.VideoButton.Get())
    AdRewardedVideoPlacementMonitor::Bind(video->gameObject(), "E_RogueLikeChooseBuffUnlock");
}

void RogueLikeUnLockUIController::OnDiamondBuy() {
  RogueLikeSceneBI::RoguelikeUnlockBuffOnce("gem");
  // The model compares the price, takes the diamonds and sends the event that opens the card. On
  // false the offer stays open, for instance when the charge fails.
  if (M().UnlockLastBuff(true)) CloseWindowWithinUIMgr(true, false);
}

void RogueLikeUnLockUIController::OnClickWatchAds() {
  RogueLikeSceneBI::RoguelikeUnlockBuffOnce("ad");
  engine::Ref<RogueLikeUnLockUIController> self(this);
  LevelUiServices::Ads().TryShowRewardedVideo(RewardedVideoPositionEnum::E_RogueLikeChooseBuffUnlock,
                                              [self](bool finished, std::string) {
                                                if (!finished) return;
                                                // False means that no diamonds are taken, as the
                                                // advert has paid. The card opens through the event,
                                                // even if this window is already gone.
                                                M().UnlockLastBuff(false);
                                                if (auto* w = self.Get()) w->CloseWindowWithinUIMgr(true, false);
                                              });
}

void RogueLikeUnLockUIController::OnOpenGoldern() {
  CloseWindowWithinUIMgr(true, false);
  RogueLikeSceneBI::RoguelikeUnlockBuffPermanent();
  RogueLikeDiamondKeyController::Open();
}

void RogueLikeUnLockUIController::OnCloseClick() { CloseWindowWithinUIMgr(true, false); }

}  // namespace Corvane
