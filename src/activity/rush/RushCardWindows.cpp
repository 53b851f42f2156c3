/*
 * Draws the scratch cards of four rush activities: a free card, the paid card offered after it,
 * the reward window and the help. The windows reach their activity through RushCardAccess(kind),
 * so one set of classes serves the four. A tap only asks the model to open a cell; cells, legend
 * rows and bonuses redraw when the open-cell event for the same kind arrives. Claiming on the free
 * card leads to the paid card, and claiming or giving up the paid one ends the cards and removes
 * the lobby button. The kind has to be stored in pendingKind_ before a card window is opened,
 * because its setup reads it from there.
 */
#include "activity/rush/RushCardWindows.h"

#include <algorithm>
#include <memory>
#include <type_traits>

#include "activity/rush/HamburgerRushActivityModel.h"
#include "activity/rush/HamburgerRushWindows.h"
#include "activity/rush/LevelRushModel.h"
#include "activity/rush/LevelRushWindows.h"
#include "activity/rush/SeasonalRushWindows.h"
#include "analytics/RMBI.h"
#include "app/AudioManager.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "assets/LoadedAsset.h"
#include "assets/ResourcesManager.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/LocalizedText.h"
#include "config/LocalizationManager.h"
#include "economy/CommonUtilsRewards.h"
#include "economy/store/StoreUIModel.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Selectable.h"
#include "lobby/buttons/MainUIButtonListEvents.h"
#include "lobby/buttons/MainUICommonButtonListController.h"
#include "storage/StorageRushRecords.h"
#include "ui/NoticeController.h"
#include "ui/CurrencyBalances.h"
#include "ui/UIManager.h"
#include "ui/effects/EffectManager.h"

// The general classes under their own names. The Hamburger rush uses these directly, while the
// others have reward window and cell classes of their own, registered further down.
ENGINE_REGISTER_COMPONENT_AS(Corvane::RushScratchCardNormalMainController, RushScratchCardNormalMainController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::RushScratchCardPayMainController, RushScratchCardPayMainController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::RushScratchCardRewardController, RushScratchCardRewardController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::RushScratchCardHelpController, RushScratchCardHelpController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::RushScratchCardRewardCellController, RushScratchCardRewardCellController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::RushScratchCardBonusRewardCellController, RushScratchCardBonusRewardCellController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::RushExplainScratchCellAnimationEvent, RushExplainScratchCellAnimationEvent);
// The layouts' own names, for windows opened by path alone.
ENGINE_REGISTER_COMPONENT_AS(Corvane::RushScratchCardNormalMainController, LevelRushScratchCardNormalMainController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::RushScratchCardPayMainController, LevelRushScratchCardPayMainController);
// Unlike the two aliases above, these names stand for separate classes, instantiated per rush, so
// a Color layout gets the Color class and not the general one.
ENGINE_REGISTER_COMPONENT_AS(Corvane::LevelRushScratchCardRewardController, LevelRushScratchCardRewardController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::ColorRushScratchCardRewardController, ColorRushScratchCardRewardController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::DessertRushScratchCardRewardController, DessertRushScratchCardRewardController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::ColorRushScratchCardBonusRewardCellController, ColorRushScratchCardBonusRewardCellController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::DessertRushScratchCardBonusRewardCellController, DessertRushScratchCardBonusRewardCellController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::LevelRushScratchCardBonusRewardCellController, LevelRushScratchCardBonusRewardCellController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::ColorRushScratchCardRewardCellController, ColorRushScratchCardRewardCellController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::DessertRushScratchCardRewardCellController, DessertRushScratchCardRewardCellController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::LevelRushScratchCardRewardCellController, LevelRushScratchCardRewardCellController);
// The help has no class per rush: the same controller is registered a second time under the
// layout's name.
ENGINE_REGISTER_COMPONENT_AS(Corvane::RushScratchCardHelpController, LevelRushScratchCardHelpController);

namespace Corvane {
namespace {

using BI = CorvaneKit::Network::API::Protocol::BiEventRM9;
using ButtonType = MainUICommonButtonListController::ButtonType;

// Adapts one activity's model to the interface the windows use. It keeps no model pointer but asks
// for the instance at each call, and holds just the folder, the atlas and the lobby button's type.
// Queries go through ReadCards(), while opening a cell and giving up go through Cards().
template <class Model>
class Access final : public IRushCardAccess {
 public:
  Access(std::string folder, std::string atlas, ButtonType button)
      : folder_(std::move(folder)), atlas_(std::move(atlas)), button_(button) {}
  static Model* M() { return Model::Instance(); }
  std::string Folder() const override { return folder_; }
  std::string Atlas() const override { return atlas_; }
  RushCardOwner Owner() override { return M()->CardOwner(); }
  bool CanOpen() override { return M()->ReadCards().IsCanOpenCard(); }
  int OpenCell(int index) override { return M()->Cards().OpenCardCell(index); }
  int CellInfo(int index) override { return M()->ReadCards().GetCardCellInfo(index); }
  int PatternCount(int id) override { return M()->ReadCards().GetOpenedPatternCount(id); }
  bool BonusGot(int b) override { return M()->ReadCards().IsBonusGetted(b); }
  int BonusIndexOnCell(int index) override { return M()->ReadCards().GetBonusIndexOnCardCell(index); }
  std::vector<RushConfig::CardInfo> ShowInfos() override { return M()->ReadCards().GetShowCardInfos(); }
  bool IsPaid() override { return M()->IsPaidCard(); }
  bool CanPurchase() override { return M()->ReadCards().IsCanPurchase(); }
  void Purchase() override { M()->Purchase(); }
  void GiveUp() override { M()->Cards().GiveUpPurchaseCards(); }
  // Ends the cards for the lobby: the button goes from the common list first, then the activity's
  // main window closes. It does not close the card window itself, so callers do that beforehand.
  void OnCardsEnded() override {
    EventDispatcher::Instance()->DispatchEvent(std::make_shared<RemoveButtonFromCommonListEvent>(static_cast<int>(button_)));
    // Chosen at compile time by the model's type. The last branch takes whatever is not named
    // above it, so a further model needs its own line here or it would close the level rush's
    // window.
    if constexpr (std::is_same_v<Model, HamburgerRushActivityModel>) HamburgerRushMainUIController::Close();
    else if constexpr (std::is_same_v<Model, ColorRushActivityModel>) ColorRushMainUIController::Close();
    else if constexpr (std::is_same_v<Model, DessertRushActivityModel>) DessertRushMainUIController::Close();
    else LevelRushMainController::Close();
  }

 private:
  std::string folder_, atlas_;
  ButtonType button_;
};

// Casts an event to E and returns null if it is another type or belongs to another rush. The
// rushes share the same event names, so without the kind test a Color card would react to a
// Dessert cell being opened.
template <class E>
const E* As(BaseEvent& e, RushKind kind) {
  const auto* typed = dynamic_cast<const E*>(&e);
  return typed && typed->Kind == kind ? typed : nullptr;
}

}  // namespace

// The four adapters are function statics, built together on the first call and kept until the
// program ends. A reference taken here therefore stays valid after the window that asked for it
// has closed, which the close paths below rely on.
IRushCardAccess& RushCardAccess(RushKind kind) {
  static Access<HamburgerRushActivityModel> hamburger("HamburgerRush", HamburgerRushActivityModel::kAtlas,
                                                      ButtonType::HamburgerRush);
  static Access<LevelRushModel> level(LevelRushModel::kCardFolder, LevelRushModel::kAtlas, ButtonType::LevelRush);
  static Access<ColorRushActivityModel> color("Activities/ColorRush", ColorRushActivityModel::kAtlas,
                                              ButtonType::ColorRush);
  static Access<DessertRushActivityModel> dessert("DessertRush", DessertRushActivityModel::kAtlas,
                                                  ButtonType::DessertRush);
  // Hamburger has no return of its own in the switch; it, and a value outside the enum, end at the
  // last line.
  switch (kind) {
    case RushKind::Level: return level;
    case RushKind::Color: return color;
    case RushKind::Dessert: return dessert;
    case RushKind::Hamburger: break;
  }
  return hamburger;
}

// ---- helpers ----

void RushWindow::OnClick(const engine::Ref<engine::Button>& button, std::function<void()> fn) {
  // Adds to the button's handlers and replaces none, so wiring the same button twice would run
  // both. A button absent from the layout is skipped, as absent parts are in the helpers below.
  if (button) button->onClick.Add(std::move(fn));
}

void RushWindow::SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

void RushWindow::SetLocalizedText(const engine::Ref<engine::Text>& text, const std::string& value) {
  // The text goes through a LocalizeText component, which is added when the object has none, and
  // not straight into the Text as in SetText.
  if (text) text->gameObject()->GetOrAddComponent<LocalizeText>()->SetText(value);
}

void RushWindow::Show(const engine::Ref<engine::GameObject>& go, bool shown) {
  if (go) go->SetActive(shown);
}

bool RushWindow::Shown(const engine::Ref<engine::GameObject>& go) { return go && go->ActiveSelf(); }

void RushWindow::SetSprite(const engine::Ref<engine::Image>& image, const std::string& atlas, const std::string& sprite) {
  // An empty sprite name keeps the picture the layout came with.
  if (image && !sprite.empty()) image->SetSprite(atlas, sprite);
}

void RushWindow::SetBar(const engine::Ref<engine::Slider>& bar, float value) {
  if (bar) bar->SetValue(value);
}

// Plays the state from its start. False means nothing plays, for want of an object, an animator or
// the state; the card and reward windows need such an answer to run their end() themselves, since
// no clip will call it.
bool RushWindow::PlayState(engine::GameObject* go, std::string_view state) {
  auto* animator = go ? go->GetComponent<engine::Animator>() : nullptr;
  if (!animator || !animator->HasState(state)) return false;
  return animator->Play(state, 0.f);
}

// Binds the event names used in animation clips to methods. The initialiser of a function static
// runs once, so calling this before each opening costs nothing after the first. It has to run
// before a clip can fire its event, which is why the Open functions call it ahead of OpenWindow.
void RegisterRushCardAnimationEvents() {
  static const bool registered = [] {
    using engine::AnimationEvents;
    using Pay = RushScratchCardPayMainController;
    using Reward = RushScratchCardRewardController;
    AnimationEvents::Register<Pay>("end", &Pay::end);
    AnimationEvents::Register<RushExplainScratchCellAnimationEvent>("end", &RushExplainScratchCellAnimationEvent::end);
    AnimationEvents::Register<Reward>("end", &Reward::end);
    AnimationEvents::Register<Reward>("plus_1", &Reward::plus_1);
    AnimationEvents::Register<Reward>("plus_2", &Reward::plus_2);
    AnimationEvents::Register<Reward>("plus_3", &Reward::plus_3);
    AnimationEvents::Register<Reward>("plus_4", &Reward::plus_4);
    return true;
  }();
  (void)registered;
}

// ---- cells and rows ----

void RushCardCell::Init(RushKind kind, int index, const RushCardMainView::Cell& cell) {
  // kind_ and Index must be set before Refresh at the end, which uses both to ask the model for
  // this cell's face.
  kind_ = kind;
  Index = index;
  NormalImage = cell.Normal;
  SelectImage = cell.Select;
  Icon = cell.Icon;
  Number = cell.Number;
  NumberText = cell.NumberText;
  // The handler keeps this cell's address. The window holds its cells by unique_ptr, so they stay
  // in place while the vector grows.
  if (cell.Button) cell.Button->onClick.Add([this] { OnOpenCardClick(); });
  Animator = SelectImage ? SelectImage->GetComponent<engine::Animator>() : nullptr;
  Refresh();
}

// The face is set before the scratch animation starts, so the animation uncovers the right symbol.
// Refresh also activates SelectImage, the object the animator sits on.
void RushCardCell::OnCardOpened() {
  Refresh();
  if (Animator && Animator->HasState("Scratch")) Animator->Play("Scratch", 0.f);
}

// Asks the model to open the cell and changes nothing on screen; the picture follows in
// OnCardOpened. When the card takes no more openings the tap is ignored without a sound.
void RushCardCell::OnOpenCardClick() {
  IRushCardAccess& access = RushCardAccess(kind_);
  if (!access.CanOpen()) return;
  access.OpenCell(Index);
  AudioManager::PlaySound("sfx_scratchcard_scratch");
}

// Shows what lies under the cell. The model's value is the id of a card info, and below 1 the cell
// counts as unopened and its face is hidden. bonusAmount is asked only for a filler symbol, and a
// negative answer means no number: -1 hides it, 0 shows "0".
void RushCardCell::ShowFace(const std::function<int()>& bonusAmount) {
  IRushCardAccess& access = RushCardAccess(kind_);
  const int face = access.CellInfo(Index);
  if (face < 1) {
    RushWindow::Show(SelectImage, false);
    return;
  }
  RushWindow::Show(SelectImage, true);
  const RushCardOwner owner = access.Owner();
  const auto* info = RushConfig::FindById(owner.cardInfo, face);
  // An id that is not in the card info table leaves the face visible with the icon and number it
  // had.
  if (!info) return;
  if (Icon && !info->IconGrey.empty()) Icon->SetSprite(access.Atlas(), info->IconGrey);
  const int amount = info->Type == RushConfig::CardInfo::kFiller ? bonusAmount() : -1;
  RushWindow::Show(Number, amount >= 0);
  if (amount >= 0 && NumberText) NumberText->SetText(std::to_string(amount));
}

// The free card has a single bonus amount, the same for whichever cell holds a filler. Without a
// free card record the number stays hidden.
void RushCardNormalCell::Refresh() {
  ShowFace([this] {
    const RushCardOwner owner = RushCardAccess(kind_).Owner();
    return owner.normal ? owner.normal->BonusCount : -1;
  });
}

void RushCardPayCell::Refresh() {
  // A filler that won no bonus (its index is -1) shows no amount.
  ShowFace([this] {
    // The paid card has several bonuses, so the cell's bonus index picks the amount. With
    // BonusCount {5, 10}, index 1 gives 10, while -1 and 2 both give -1 and so no number.
    const RushCardOwner owner = RushCardAccess(kind_).Owner();
    const int b = RushCardAccess(kind_).BonusIndexOnCell(Index);
    return owner.extra && b >= 0 && b < static_cast<int>(owner.extra->BonusCount.size()) ? owner.extra->BonusCount[b]
                                                                                          : -1;
  });
}

// Fills one legend row: the rewards a symbol pays, then its stars through Refresh. Reward types
// and counts are parallel lists taken from the free or the paid record, depending on paid_.
void RushExplainScratchCardCell::Init(RushKind kind, const RushCardMainView::Legend& view,
                                      const RushConfig::CardInfo& config) {
  kind_ = kind;
  // Only the address is kept, so the window's Legends must not be rebuilt or moved while its rows
  // exist.
  _view = &view;
  CardInfoConfig = config;
  const RushCardOwner owner = RushCardAccess(kind).Owner();
  const std::vector<int>* types = nullptr;
  const std::vector<int>* counts = nullptr;
  const int id = config.Id;
  // Symbol ids start at 1 and the lists at 0, so id 3 reads entry 2. The free card has entries for
  // ids 1 to 5, the paid one for 1 to 4. For an id outside these, types stays null and the loop
  // hides the row's prop slots.
  if (!paid_ && owner.normal && id >= 1 && id <= 5) {
    types = &owner.normal->RewardType[id - 1];
    counts = &owner.normal->RewardCount[id - 1];
  } else if (paid_ && owner.extra && id >= 1 && id <= 4) {
    types = &owner.extra->RewardType[id - 1];
    counts = &owner.extra->RewardCount[id - 1];
  }
  for (size_t k = 0; k < view.Props.size(); ++k) {
    const bool has = types && k < types->size();
    RushWindow::Show(view.Props[k], has);
    if (!has) continue;
    const int rewardId = (*types)[k];
    // A reward type without a matching count shows 0 instead of reading past the end of the
    // shorter list.
    const int amount = counts && k < counts->size() ? (*counts)[k] : 0;
    const auto reward = GameConfigManager::Instance()->GetRewardConfig(rewardId);
    if (reward && view.PropIcons[k]) view.PropIcons[k]->SetSprite(CommonUtils::GetRewardSpriteAtlasname(), reward->Image.Get());
    // An id with no reward config still gets its amount, as a plain number, beside the icon from
    // the layout.
    if (view.PropNumbers[k])
      view.PropNumbers[k]->SetText(reward ? Config::RewardsConfig::ParseRewardNumText(reward.get(), amount)
                                          : std::to_string(amount));
  }
  // No star sound here: stars earned before the window was opened are not news.
  Refresh(false);
}

// Brings the stars in line with the number of times the symbol has been opened. With two opened,
// stars 0 and 1 show and star 2 is hidden.
void RushExplainScratchCardCell::Refresh(bool playStarSound) {
  if (!_view) return;
  IRushCardAccess& access = RushCardAccess(kind_);
  if (_view->TargetIcon && !CardInfoConfig.Icon.empty()) _view->TargetIcon->SetSprite(access.Atlas(), CardInfoConfig.Icon);
  const int n = access.PatternCount(CardInfoConfig.Id);
  const auto& stars = _view->Stars;
  // Compares the new count with the stars still on screen, so it must come before they are
  // updated. Going from one to two, star 1 is due but not yet shown, and the sound plays once;
  // with no new star it stays silent.
  if (playStarSound && ((n > 0 && !RushWindow::Shown(stars[0])) || (n > 1 && !RushWindow::Shown(stars[1])) ||
                        (n > 2 && !RushWindow::Shown(stars[2]))))
    AudioManager::PlaySound("sfx_scratchcard_get");
  for (size_t s = 0; s < stars.size(); ++s) RushWindow::Show(stars[s], n > static_cast<int>(s));
  // A full set of three plays the row's own animation. This also happens when a window opens on a
  // card whose set was already complete.
  if (n > 2) RushWindow::PlayState(_view->Root.Get(), "Appearanim");
}

// ---- the card windows ----

void RushScratchCardMainBase::SetUpCard() {
  kind_ = pendingKind_;
  Show(view_.HandGuide, false);
  OnClick(view_.HelpButton, [this] {
    // Only the paid card locks taps, during its entrance, so the free card's help button is not
    // held back.
    if (auto* pay = dynamic_cast<RushScratchCardPayMainController*>(this); pay && pay->ClicksLocked()) return;
    RushScratchCardHelpController::Open(kind_);
  });
  for (int i = 0; i < RushCardMainView::kCells; ++i) {
    std::unique_ptr<RushCardCell> cell;
    if (paid_) cell = std::make_unique<RushCardPayCell>();
    else cell = std::make_unique<RushCardNormalCell>();
    cell->Init(kind_, i, view_.Cells[static_cast<size_t>(i)]);
    cells_.push_back(std::move(cell));
  }
  const auto infos = Access().ShowInfos();
  // Rows are made for the shorter of the two lists: spare symbols get no row, and spare legends
  // keep the layout's look.
  for (size_t i = 0; i < infos.size() && i < view_.Legends.size(); ++i) {
    std::unique_ptr<RushExplainScratchCardCell> row;
    if (paid_) row = std::make_unique<RushExplainScratchCardPayCell>();
    else row = std::make_unique<RushExplainScratchCardNormalCell>();
    row->Init(kind_, view_.Legends[i], infos[i]);
    // Puts the component that receives the clip's "end" event on the row's root.
    if (auto* go = view_.Legends[i].Root.Get()) go->GetOrAddComponent<RushExplainScratchCellAnimationEvent>();
    rows_.push_back(std::move(row));
  }
  // Registered after cells and rows exist, because the handler walks both lists.
  EventDispatcher::Instance()->AddEventListener(RushCardEvents::kOpenCardCell, this, &RushScratchCardMainBase::OnOpenCell);
  SendRushCardBI(Access().Owner(), paid_, BI::OPS_EVENT_ACTION_POP_MAIN, "", "", false);
}

// Gives the reached and the unreached look of a bonus the same icon and amount. UpdateBonusState
// later only switches which of the two is visible.
void RushScratchCardMainBase::FillBonus(const RushCardMainView::Bonus& bonus, int rewardId, int amount) {
  const auto reward = GameConfigManager::Instance()->GetRewardConfig(rewardId);
  // An unknown reward leaves the slot as the layout has it.
  if (!reward) return;
  const std::string atlas = CommonUtils::GetRewardSpriteAtlasname();
  if (bonus.SelectIcon) bonus.SelectIcon->SetSprite(atlas, reward->Image.Get());
  if (bonus.DisableIcon) bonus.DisableIcon->SetSprite(atlas, reward->Image.Get());
  const std::string text = Config::RewardsConfig::ParseRewardNumText(reward.get(), amount);
  SetText(bonus.SelectNumber, text);
  SetText(bonus.DisableNumber, text);
}

// Refreshes just the opened cell and the row of its symbol. If the symbol has no row, the cell and
// the bonuses still update.
void RushScratchCardMainBase::OnOpenCell(BaseEvent& e) {
  const auto* evt = As<RushOpenCardCellEvent>(e, kind_);
  if (!evt) return;
  for (auto& cell : cells_)
    if (cell->Index == evt->CardIndex) {
      cell->OnCardOpened();
      break;
    }
  for (auto& row : rows_)
    if (row->CardInfoConfig.Id == evt->CardInfoId) {
      row->Refresh(true);
      break;
    }
  // The bonuses can change with any opened cell, so they are checked even when no row matched.
  UpdateBonusState(true);
  Show(view_.HandGuide, false);
  // Once a cell has been opened the hand does not come back in this window.
  closeGuide_ = true;
}

// Shows the hand after more than three seconds without an opened cell. The time is counted from
// the window's start, and the work stops while the hand is visible or once closeGuide_ is set.
void RushScratchCardMainBase::Update() {
  if (closeGuide_ || Shown(view_.HandGuide)) return;
  tick_ += engine::Time::DeltaTime();
  if (tick_ <= 3.0f) return;
  // Restarting the count before the tests means they run again about three seconds later, not in
  // the next frame. A paid card bought in the meantime can thus still get its hint.
  tick_ = 0;
  // No hint on a paid card that is still only offered.
  if (paid_ && Access().CanPurchase()) return;
  // A card with a cell already open, say one resumed after its window was closed, needs no hint,
  // and closeGuide_ ends the search for good.
  for (int i = 0; i < RushCardMainView::kCells; ++i)
    if (Access().CellInfo(i) >= 1) {
      Show(view_.HandGuide, false);
      closeGuide_ = true;
      return;
    }
  Show(view_.HandGuide, true);
}

std::string RushScratchCardNormalMainController::Path(RushKind kind) {
  // The file name is the same in each rush's folder, so only the folder tells the layouts apart.
  return RushCardAccess(kind).Folder() + "/LevelRushScratchCardNormalMain";
}

RushScratchCardNormalMainController* RushScratchCardNormalMainController::Open(RushKind kind) {
  AudioManager::PlaySound("sfx_scratchcard_pop");
  RegisterRushCardAnimationEvents();
  // Must precede OpenWindow, where the new window wakes and SetUpCard reads it.
  pendingKind_ = kind;
  return UIManager::Instance()->OpenWindow<RushScratchCardNormalMainController>(Path(kind), UIWindowType::PopupTip);
}

RushScratchCardNormalMainController* RushScratchCardNormalMainController::Get(RushKind kind) {
  // The level and the dessert rush open the same layouts: the window's own rush decides.
  auto* w = UIManager::Instance()->GetUIWindow<RushScratchCardNormalMainController>(Path(kind));
  return w && w->mIsOpen && w->kind_ == kind ? w : nullptr;
}

void RushScratchCardNormalMainController::Close(RushKind kind) {
  // Does nothing when this rush has no free card open, so the paid card may call it however it was
  // opened.
  if (auto* w = Get(kind)) w->CloseWindowWithinUIMgr(true, false);
}

void RushScratchCardNormalMainController::PrivateAwake() {
  view_.FindChildren(transform(), true);
  // The free card cannot be closed by the player.
  Show(view_.CloseButtonObject, false);
  SetUpCard();
  const RushCardOwner owner = Access().Owner();
  // The free card has one bonus, shown in the first slot.
  if (owner.normal) FillBonus(view_.Bonuses.front(), owner.normal->BonusType, owner.normal->BonusCount);
  UpdateBonusState(false);
  EventDispatcher::Instance()->AddEventListener(RushCardEvents::kClaimedReward, this,
                                                &RushScratchCardNormalMainController::OnClaimed);
}

void RushScratchCardNormalMainController::UpdateBonusState(bool playSound) {
  const bool reached = Access().BonusGot(0);
  const RushCardMainView::Bonus& bonus = view_.Bonuses.front();
  // Select still shows the earlier state here, so the sound marks the moment the bonus is reached.
  // The lines that switch the two looks must stay below it.
  if (playSound && reached && !Shown(bonus.Select)) AudioManager::PlaySound("sfx_scratchcard_free_bonus");
  Show(bonus.Select, reached);
  Show(bonus.Disable, !reached);
  if (reached && view_.BonusGroup) PlayState(view_.BonusGroup.Get(), "Loop");
}

void RushScratchCardNormalMainController::OnClaimed(BaseEvent& e) {
  // A claim leads on only when the free card has no openings left. The free window is not closed
  // here: it stays until the paid card's entrance ends, so the lobby does not show between them.
  if (!As<RushClaimedCardsRewardEvent>(e, kind_) || Access().CanOpen()) return;
  RushScratchCardPayMainController::Open(kind_, true);
}

std::string RushScratchCardPayMainController::Path(RushKind kind) {
  return RushCardAccess(kind).Folder() + "/LevelRushScratchCardPayMain";
}

// Opens the paid card, either by itself or, with isAppear, as the follow-up to the free card with
// another sound and an entrance.
RushScratchCardPayMainController* RushScratchCardPayMainController::Open(RushKind kind, bool isAppear) {
  pendingKind_ = kind;
  AudioManager::PlaySound(isAppear ? "sfx_scratchcard_refresh" : "sfx_scratchcard_pop");
  RegisterRushCardAnimationEvents();
  auto* w = UIManager::Instance()->OpenWindow<RushScratchCardPayMainController>(Path(kind), UIWindowType::PopupTip);
  if (w && isAppear) {
    // The level rush's entrance lets taps through; the others hold them back.
    w->disableClick_ = kind != RushKind::Level;
    // Without an "appear" animation no clip would call end(), which would leave the free card open
    // and the taps locked, so it is called at once.
    if (!w->PlayRootState("appear")) w->end();
  }
  return w;
}

RushScratchCardPayMainController* RushScratchCardPayMainController::Get(RushKind kind) {
  auto* w = UIManager::Instance()->GetUIWindow<RushScratchCardPayMainController>(Path(kind));
  return w && w->mIsOpen && w->kind_ == kind ? w : nullptr;
}

// End of the entrance: the free card behind goes and taps work again. It uses kind_, so another
// rush's free card is left alone.
void RushScratchCardPayMainController::end() {
  RushScratchCardNormalMainController::Close(kind_);
  disableClick_ = false;
}

void RushScratchCardPayMainController::PrivateAwake() {
  view_.FindChildren(transform(), true);
  OnClick(view_.CloseButton, [this] { OnCloseClick(); });
  OnClick(view_.BuyButton, [this] {
    if (!disableClick_) Access().Purchase();
  });
  SetUpCard();
  const RushCardOwner owner = Access().Owner();
  if (owner.extra) {
    // The store's localized price is preferred; while the store has none, the price from the
    // card's record is shown.
    const auto price = StoreUIModel::Instance()->GetLocalizedPrice(owner.extra->ShopId);
    SetText(view_.BuyLabel, price ? *price : owner.extra->CurPrice);
    // Slots beyond the bonus list keep the layout's look.
    const auto& types = owner.extra->BonusType;
    const auto& counts = owner.extra->BonusCount;
    // Amounts missing from a shorter count list show as 0: three types with two counts fill the
    // third slot with 0.
    for (size_t i = 0; i < view_.Bonuses.size() && i < types.size(); ++i)
      FillBonus(view_.Bonuses[i], types[i], i < counts.size() ? counts[i] : 0);
  }
  UpdateButtons();
  UpdateBonusState(false);
  auto* bus = EventDispatcher::Instance();
  bus->AddEventListener(RushCardEvents::kBoughtCards, this, &RushScratchCardPayMainController::OnBought);
  bus->AddEventListener(RushCardEvents::kClaimedReward, this, &RushScratchCardPayMainController::OnClaimed);
}

// Buying and closing are offered only while the card can be bought. After the purchase both
// buttons go, and the player plays the card to its end.
void RushScratchCardPayMainController::UpdateButtons() {
  const bool canBuy = Access().CanPurchase();
  Show(view_.BuyButtonObject, canBuy);
  Show(view_.CloseButtonObject, canBuy);
}

void RushScratchCardPayMainController::UpdateBonusState(bool playSound) {
  // The slot number is also the bonus index asked of the model. Sound is judged slot by slot, so a
  // bonus reached earlier stays silent when another one is reached.
  for (int i = 0; i < static_cast<int>(view_.Bonuses.size()); ++i) {
    const RushCardMainView::Bonus& bonus = view_.Bonuses[static_cast<size_t>(i)];
    const bool reached = Access().BonusGot(i);
    if (playSound && reached && !Shown(bonus.Select)) AudioManager::PlaySound("sfx_scratchcard_recharge_bonus");
    Show(bonus.Select, reached);
    Show(bonus.Disable, !reached);
    if (reached) {
      if (view_.BonusGroup) PlayState(view_.BonusGroup.Get(), "Loop");
      if (bonus.Root) PlayState(bonus.Root.Get(), "Loop");
    }
  }
}

void RushScratchCardPayMainController::OnBought(BaseEvent& e) {
  if (As<RushBoughtCardsEvent>(e, kind_)) UpdateButtons();
}

void RushScratchCardPayMainController::OnClaimed(BaseEvent& e) {
  if (!As<RushClaimedCardsRewardEvent>(e, kind_)) return;
  // Taken before the close because Access() is a member call, whereas the adapter outlives the
  // window.
  IRushCardAccess& access = Access();
  CloseWindowWithinUIMgr(true, false);
  access.OnCardsEnded();
}

void RushScratchCardPayMainController::OnCloseClick() {
  if (disableClick_) return;
  // A card no longer on offer closes without questions. Nothing is given up and OnCardsEnded is
  // not called on this path.
  if (!Access().CanPurchase()) {
    CloseWindowWithinUIMgr(true, false);
    return;
  }
  // The callbacks capture the kind and not the window, which may be gone by the time the player
  // answers; Get finds it again or returns null.
  const RushKind kind = kind_;
  auto& loc = LocalizationManager::Instance();
  NoticeUIData data;
  data.DescString = loc.GetLocalizedString("&key.UI_buy_confirm_sure");
  data.HasCloseButton = false;
  data.HasCancelButton = true;
  // Cancel is labelled yes: it gives the card up; OK (no) keeps it offered.
  data.CancelButtonText = loc.GetLocalizedString("&key.UI_button_yes");
  data.OKButtonText = loc.GetLocalizedString("&key.UI_button_no");
  data.CancelCallback = [kind] {
    IRushCardAccess& access = RushCardAccess(kind);
    // Giving up comes first, so the model has already dropped the offer when the window closes and
    // the lobby button is removed.
    access.GiveUp();
    if (auto* w = RushScratchCardPayMainController::Get(kind)) w->CloseWindowWithinUIMgr(true, false);
    access.OnCardsEnded();
    SendRushCardBI(access.Owner(), true, BI::OPS_EVENT_ACTION_ONCE_OFF_YES, "", "", false);
  };
  data.OKCallback = [kind] {
    SendRushCardBI(RushCardAccess(kind).Owner(), true, BI::OPS_EVENT_ACTION_ONCE_OFF_NO, "", "", false);
  };
  NoticeController::OpenCommonConfirmWindow(std::move(data));
  SendRushCardBI(Access().Owner(), true, BI::OPS_EVENT_ACTION_ONCE_OFF_POPUP, "", "", false);
}

// ---- reward window ----

std::string RushScratchCardRewardController::Path(RushKind kind) {
  return RushCardAccess(kind).Folder() + "/LevelRushScratchCardReward";
}

// Opens the reward window for a payout. Color, Dessert and Level go to their own classes, and
// Hamburger uses the general one below. onClose runs even if no window could be made, otherwise
// the card would wait for a close that never comes.
RushScratchCardRewardController* RushScratchCardRewardController::Open(RushKind kind, const RushCardPayout& payout,
                                                                       std::function<void()> onClose) {
  switch (kind) {
    case RushKind::Color: return ColorRushScratchCardRewardController::Open(payout, std::move(onClose));
    case RushKind::Dessert: return DessertRushScratchCardRewardController::Open(payout, std::move(onClose));
    case RushKind::Level: return LevelRushScratchCardRewardController::Open(payout, std::move(onClose));
    default: break;
  }
  RegisterRushCardAnimationEvents();
  auto* w = UIManager::Instance()->OpenWindow<RushScratchCardRewardController>(Path(kind), UIWindowType::PopupTip);
  if (!w) {
    // No window: the card still moves on.
    if (onClose) onClose();
    return nullptr;
  }
  w->Init(kind, payout, std::move(onClose));
  return w;
}

void RushScratchCardRewardController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  OnClick(_view.ButtonButton, [this] { OnCloseClick(); });
  _bonusParent = transform()->Find("RootPay/ScratchCardGroup/BonusGiftGroup");
  _cardRewardParent = transform()->Find("RootPay/BonusContent");
  if (engine::Transform* icon = transform()->Find("RootPay/ScratchCardGroup/SymbolsGroup/BGImage/IconImage"))
    _iconImage = icon->gameObject()->GetComponent<engine::Image>();
  AudioManager::PlaySound("sfx_scratchcard_reward");
}

void RushScratchCardRewardController::Init(RushKind kind, const RushCardPayout& payout, std::function<void()> onClose) {
  // Lists and flags are reset first, so a window filled a second time does not keep the previous
  // payout. Closing stays blocked until end().
  _onClose = std::move(onClose);
  _canClose = false;
  shown_.clear();
  _bonusIds.clear();
  _bonusNums.clear();
  // Ids and amounts are paired by position and the shorter list decides: three ids with two
  // amounts give two bonuses.
  for (size_t i = 0; i < payout.bonusIds.size() && i < payout.bonusNums.size(); ++i) {
    _bonusIds.push_back(payout.bonusIds[i]);
    _bonusNums.push_back(payout.bonusNums[i]);
  }
  // A bonus of one of the symbol's rewards adds to that reward's cell too (it
  // still shows as a bonus); `same` is what was added so.
  std::vector<std::pair<int, int>> rewards(payout.rewards.begin(), payout.rewards.end());
  int same = 0;
  // Example: rewards (5, 2) and (101, 10) with a bonus (101, 3). The second becomes (101, 13),
  // same is 3, and the sort below puts it before (5, 2). The bonus list keeps its (101, 3) for a
  // cell of its own. The break adds a bonus to the first matching reward only.
  for (size_t i = 0; i < _bonusIds.size(); ++i)
    for (auto& [id, num] : rewards)
      if (id == _bonusIds[i]) {
        num += _bonusNums[i];
        same += _bonusNums[i];
        break;
      }
  // Reward id 101 first, the others in their order.
  std::stable_partition(rewards.begin(), rewards.end(), [](const auto& p) { return p.first == 101; });
  // UpdateBonus, called below or later from the animation, reads kind_ to choose its cells.
  kind_ = kind;
  engine::GameObject* rewardParent = _cardRewardParent ? _cardRewardParent->gameObject() : nullptr;
  for (const auto& [id, num] : rewards) {
    MakeRewardItemCell(kind, rewardParent, id, num);
    shown_.emplace_back(id, num);
  }
  // The second state is for payouts with a bonus. False means the layout has no such state, and
  // the end of this method stands in for the animation.
  const bool animated = PlayRootState(_bonusIds.empty() ? "LevelRushReward" : "LevelRushReward_2");
  const RushCardOwner owner = RushCardAccess(kind).Owner();
  if (const auto* info = RushConfig::FindById(owner.cardInfo, payout.cardInfoId))
    SetSprite(_iconImage, RushCardAccess(kind).Atlas(), info->Icon);
  const std::string symbol = "S" + std::to_string(payout.cardInfoId);
  // The number of bonuses has to be read before UpdateBonus runs, since that takes them off the
  // list.
  SendRushCardBI(owner, payout.paid, BI::OPS_EVENT_ACTION_POP_REWARD, symbol, std::to_string(_bonusIds.size()), false);
  SendRushCardBI(owner, payout.paid, BI::OPS_EVENT_ACTION_CLAIM_REWARD, symbol, std::to_string(same), false);
  if (animated) return;
  // No reward animation in the layout: the bonuses show (four at most, as the
  // animation pops them) and closing is allowed at once.
  for (int i = 0; i < 4; ++i) UpdateBonus();
  end();
}

// Allows closing and rebuilds the layout, because cells were added after the window was laid out.
void RushScratchCardRewardController::end() {
  _canClose = true;
  if (auto* rect = gameObject()->rectTransform()) engine::LayoutRebuilder::Rebuild(rect);
}

// Shows the next waiting bonus, first in, first out. Calls beyond the last bonus do nothing, so
// four calls with two bonuses make two cells.
void RushScratchCardRewardController::UpdateBonus() {
  if (_bonusIds.empty() || _bonusNums.empty()) return;
  const int id = _bonusIds.front();
  const int num = _bonusNums.front();
  _bonusIds.erase(_bonusIds.begin());
  _bonusNums.erase(_bonusNums.begin());
  MakeBonusCell(kind_, _bonusParent ? _bonusParent->gameObject() : nullptr, id, num);
  // shown_ records the bonus even when its cell could not be made, for instance without a parent
  // in the layout.
  shown_.emplace_back(id, num);
}

// The cell names run crosswise: a symbol's reward uses the BonusRewardCell layout, and a bonus, in
// MakeBonusCell, uses the RewardCell one. Keep this in mind when changing either layout.
engine::Behaviour* RushScratchCardRewardController::MakeRewardItemCell(RushKind kind, engine::GameObject* parent,
                                                                       int rewardId, int num) {
  auto* cell = RushScratchCardBonusRewardCellController::Create(RushScratchCardBonusRewardCellController::Layout(kind),
                                                                parent);
  if (cell) cell->Init(rewardId, num);
  return cell;
}

engine::Behaviour* RushScratchCardRewardController::MakeBonusCell(RushKind kind, engine::GameObject* parent,
                                                                  int rewardId, int num) {
  auto* cell = RushScratchCardRewardCellController::Create(RushScratchCardRewardCellController::Layout(kind), parent);
  if (cell) cell->Init(rewardId, num);
  return cell;
}

// Opens the window empty. The caller has to follow with Init, which fills it and lets it be closed
// in the end.
template <RushKind K>
RushScratchCardRewardControllerOf<K>* RushScratchCardRewardControllerOf<K>::Open() {
  RegisterRushCardAnimationEvents();
  return UIManager::Instance()->OpenWindow<RushScratchCardRewardControllerOf>(Path(K), UIWindowType::PopupTip);
}

template <RushKind K>
void RushScratchCardRewardControllerOf<K>::Init(int cardInfoId, const std::vector<int>& bonusIds,
                                                const std::vector<int>& bonusNums,
                                                const std::vector<std::pair<int, int>>& rewards,
                                                std::function<void()> onClose) {
  RushCardPayout payout;
  payout.cardInfoId = cardInfoId;
  // This form gets no paid flag from its caller, so it asks the model at this moment; the Open
  // that takes a payout uses the flag stored there.
  payout.paid = RushCardAccess(K).IsPaid();
  payout.rewards = rewards;
  payout.bonusIds = bonusIds;
  payout.bonusNums = bonusNums;
  RushScratchCardRewardController::Init(K, payout, std::move(onClose));
}

template <RushKind K>
RushScratchCardRewardControllerOf<K>* RushScratchCardRewardControllerOf<K>::Open(const RushCardPayout& payout,
                                                                                 std::function<void()> onClose) {
  auto* w = Open();
  if (!w) {
    if (onClose) onClose();
    return nullptr;
  }
  // The qualified name is needed: this class's own Init has other parameters and hides the base's.
  w->RushScratchCardRewardController::Init(K, payout, std::move(onClose));
  return w;
}

// The kind argument is ignored, as K already fixes which cell class is made.
template <RushKind K>
engine::Behaviour* RushScratchCardRewardControllerOf<K>::MakeRewardItemCell(RushKind, engine::GameObject* parent,
                                                                            int rewardId, int num) {
  auto* cell = RushScratchCardBonusRewardCellOf<K>::Create(parent);
  if (cell) cell->Init(rewardId, num);
  return cell;
}

template <RushKind K>
engine::Behaviour* RushScratchCardRewardControllerOf<K>::MakeBonusCell(RushKind, engine::GameObject* parent,
                                                                       int rewardId, int num) {
  auto* cell = RushScratchCardRewardCellOf<K>::Create(parent);
  if (cell) cell->Init(rewardId, num);
  return cell;
}

// The template bodies stand in this source file, so other files can link only against the kinds
// instantiated here. A new rush with its own reward window needs a line too.
template class RushScratchCardRewardControllerOf<RushKind::Color>;
template class RushScratchCardRewardControllerOf<RushKind::Dessert>;
template class RushScratchCardRewardControllerOf<RushKind::Level>;

// ---- reward cells ----

engine::GameObject* InstantiateRushCell(const std::string& layout, engine::GameObject* parent) {
  // A layout without the parent node yields no cell. Callers get null and skip Init.
  if (!parent) return nullptr;
  // Through the resources manager (a bundle's copy when there is one), not forced, kept in its cache.
  auto asset = CorvaneKit::Asset::ResourcesManager::Instance()->LoadResource<CorvaneKit::Asset::LayoutAsset>(
      layout, false, true);
  return asset ? asset->Instantiate(parent) : nullptr;
}

std::string RushScratchCardBonusRewardCellController::Layout(RushKind kind) {
  return "UI/" + RushCardAccess(kind).Folder() + "/LevelRushScratchCardBonusRewardCell";
}

std::string RushScratchCardRewardCellController::Layout(RushKind kind) {
  return "UI/" + RushCardAccess(kind).Folder() + "/LevelRushScratchCardRewardCell";
}

// The view type decides which concrete controller is attached, so the two cell kinds share this
// code.
template <class View>
RushScratchCardCellController<View>* RushScratchCardCellController<View>::Create(const std::string& layout,
                                                                                  engine::GameObject* parent) {
  if constexpr (std::is_same_v<View, LevelRushScratchCardBonusRewardCellView>)
    return CreateAs<RushScratchCardBonusRewardCellController>(layout, parent);
  else
    return CreateAs<RushScratchCardRewardCellController>(layout, parent);
}

template <class View>
void RushScratchCardCellController<View>::Init(int rewardId, int num) {
  // Init can come before the cell has bound its view, so it is bound here when that has not
  // happened yet.
  if (!_view.gameObject) _view.FindChildren(transform(), false);
  _config = GameConfigManager::Instance()->GetRewardConfig(rewardId);
  _num = num;
  // For an unknown reward the cell stays as laid out, RewardId() gives 0 and nothing flies off
  // when it is destroyed.
  if (!_config) return;
  const std::string amount = Config::RewardsConfig::ParseRewardNumText(_config.get(), num);
  // The two views name their amount text differently; the rest of the cell is the same.
  if constexpr (std::is_same_v<View, LevelRushScratchCardBonusRewardCellView>) {
    RushWindow::SetLocalizedText(_view.__TextTextMesh, amount);
  } else {
    RushWindow::SetLocalizedText(_view.__NumTextTextMesh, amount);
  }
  // The atlas comes from the reward's own config here, not from the common reward atlas that the
  // card windows use.
  if (_view.__IconImageImage) _view.__IconImageImage->SetSprite(_config->AtlasPath.Get(), _config->Image.Get());
}

template <class View>
int RushScratchCardCellController<View>::RewardId() const {
  return _config ? _config->Id.Get() : 0;
}

// The cell's end starts the reward's flight to its counter, so closing the reward window is what
// sends the rewards off.
template <class View>
void RushScratchCardCellController<View>::OnDestroy() {
  if (!_config) return;
  // Moved out and cleared, so a second call would find no config and start no second flight.
  const auto config = std::move(_config);
  _config = nullptr;
  const int type = config->Type.Get();
  const int num = _num;
  // The balances changed when the card paid out; the counters catch up as the reward lands.
  auto landed = [type, num] {
    auto* bus = EventDispatcher::Instance();
    switch (static_cast<Config::RewardType>(type)) {
      case Config::RewardType::Boost: bus->DispatchEvent(std::make_shared<RefreshBoostStoreEvent>()); break;
      case Config::RewardType::Coin:
        bus->DispatchEvent(std::make_shared<CoinChangedEvent>(::ui::CurrencyBalances::Coins(), num, true, false));
        break;
      case Config::RewardType::Gem:
        bus->DispatchEvent(std::make_shared<DiamondChangeEvent>(::ui::CurrencyBalances::Diamonds(), num));
        break;
      default: break;
    }
  };
  // With no counter to fly to nothing flies and `landed` does not run.
  const engine::Vector3 at = transform()->Position();
  ::ui::EffectManager::Instance()->FlyReward(config->Id.Get(), num, {at.x, at.y}, kFlyTime, std::move(landed));
}

// The two views a cell can have; the member definitions above are compiled for these only.
template class RushScratchCardCellController<LevelRushScratchCardBonusRewardCellView>;
template class RushScratchCardCellController<LevelRushScratchCardRewardCellView>;

// Closes the window once end() has allowed it, then tells the card to go on.
void RushScratchCardRewardController::OnCloseClick() {
  if (!_canClose) return;
  // The callback is moved to a local before the close, so it does not depend on the window's
  // members afterwards, and the cleared member keeps a second tap from running it again. It runs
  // last, so whatever it opens comes after this window has closed.
  auto onClose = std::move(_onClose);
  _onClose = nullptr;
  CloseWindowWithinUIMgr(true, false);
  if (onClose) onClose();
}

// ---- help ----

RushScratchCardHelpController* RushScratchCardHelpController::Open(RushKind kind) {
  return UIManager::Instance()->OpenWindow<RushScratchCardHelpController>(
      RushCardAccess(kind).Folder() + "/LevelRushScratchCardHelp", UIWindowType::PopupTip);
}

void RushScratchCardHelpController::PrivateAwake() {
  view_.FindChildren(transform(), true);
  // A tap on the root button closes the help; there is no lock or delay.
  OnClick(view_.RootButton, [this] { Close(); });
}

}  // namespace Corvane
