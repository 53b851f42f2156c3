/*
 * Drives the goal and boost panels of a bell level's start window and the whole pause window. The
 * start panels are redrawn by Refresh from a start model that the caller owns, and clicks collect
 * boost ids in SelectedBoosts, which XmasStartBoosts joins with the win-streak buffs. The pause
 * window has two stages: a click on a boost flips a chosen flag, and only the continue button
 * takes the boosts from the inventory and applies them to the running level. Both windows share
 * one recommendation rule, IsRecommend. Init pauses the game and Close resumes it, so a way out
 * that skips Close must resume it in another way.
 */
#include "activity/xmas/XmasLevelBoosts.h"

#include <algorithm>
#include <any>
#include <utility>

#include "activity/level/ActivityLevelConfig.h"
#include "activity/level/ActivityLevelModel.h"
#include "activity/xmas/XmasBellActivityModel.h"
#include "analytics/RMBI.h"
#include "app/AudioManager.h"
#include "app/BaseEvent.h"
#include "app/EventDispatcher.h"
#include "config/GameTables.h"
#include "config/LocalizationManager.h"
#include "config/MapTables.h"
#include "config/WorldConfig.h"
#include "economy/LevelUiSeams.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "level/core/GameConsts.h"
#include "level/core/GameEventDispatcher.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelResult.h"
#include "level/core/LevelSeams.h"
#include "level/desk/DeskController.h"
#include "level/helpers/GameHelper.h"
#include "level/ui/ExitController.h"
#include "ui/Notice3Controller.h"
#include "ui/NoticeController.h"
#include "ui/TipBoxController.h"
#include "ui/UIManager.h"
#include "ui/effects/CommonUtilsMotion.h"
#include "world/BoostModel.h"
#include "world/ClientMgr.h"
#include "world/WorldModel.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::XmasPauseController, XmasPauseController);

namespace Corvane {

namespace {

constexpr const char* kCommonAtlas = "UICommon/UICommon";
// The pause window listens to both of these store events and answers them with the same boost
// refresh.
constexpr const char* kRefreshBoostStore = "REFRESH_BOOST_STORE";
constexpr const char* kRefreshPurchaseStore = "REFRESH_PURCHASE_STORE";
constexpr const char* kNoNeed = "&key.UI_winstreak_tip_boost_noneed";

// Accepts null, so callers can pass optional layout nodes unchecked. SetActive is skipped when the
// node's own flag already has the wanted value.
void Show(engine::GameObject* go, bool on) {
  if (go && go->ActiveSelf() != on) go->SetActive(on);
}

// Binds `button` to `fn` while `owner` lives (a missing one is skipped).
void BindButton(engine::Button* button, engine::Behaviour* owner, std::function<void()> fn) {
  if (!button) return;
  // The guard watches the owner alone. Whatever else fn captures must live at least as long as the
  // owner.
  engine::Ref<engine::Behaviour> alive = owner;
  button->onClick.Add([alive, fn = std::move(fn)] {
    if (alive) fn();
  });
}

std::string Localized(std::string_view key) { return LocalizationManager::Instance().GetLocalizedString(key); }

// Tells the player that the boost is already on. The notice has neither cancel nor close button,
// which leaves confirming it as the way out.
void OpenNoNeed() {
  NoticeUIData data;
  data.DescString = Localized(kNoNeed);
  data.HasCancelButton = false;
  data.HasCloseButton = false;
  CommonUtils::OpenCommonConfirmWindow(std::move(data));
}

// The level travels as an int inside std::any, so the notice has to read it back as exactly an
// int.
void OpenUnlockNotice(int unlockLevel) {
  UIManager::Instance()->OpenWindow<Notice3Controller>(Notice3Controller::kPath, UIWindowType::PopupTip,
                                                       {std::any(unlockLevel)});
}

bool WinStreakBuff(BoostTypeEnum type) { return LevelUiServices::Events().WinStreakHasBuff(type); }

// A missing model, level or row reads as 0, the same as a level without a time limit.
int Timeout(const ActivityLevelStartModel* lsm) {
  const ActivityLevelModel* level = lsm ? lsm->TheLevelModel.get() : nullptr;
  return level && level->LevelCfg ? level->LevelCfg->Timeout() : 0;
}

// The world row whose coin and combo-coin icons the goal shows.
std::shared_ptr<Config::WorldConfig> CurrentWorld() {
  std::shared_ptr<WorldModel> world = ClientMgr::Instance()->WorldModel();
  // Null while there is no world model; the goal icons then keep the sprites of the layout.
  return world ? world->StaticData : nullptr;
}

// The node is shown even when the sprite name is empty, so a missing table value costs the special
// icon but not the icon as a whole.
void SetIcon(engine::GameObject* go, const std::string& sprite) {
  if (!go) return;
  Show(go, true);
  if (auto* image = go->GetComponent<engine::Image>(); image && !sprite.empty()) {
    // A sprite that does not load keeps the layout's icon.
    auto layoutIcon = image->sprite();
    if (!image->SetSprite(kCommonAtlas, sprite)) image->SetSprite(layoutIcon);
  }
}

}  // namespace

// ---- targets ----------------------------------------------------------------------------------

XmasLevelTargets::XmasLevelTargets(engine::Transform* node, const XmasLevelTargetRefs& refs, engine::Behaviour* owner)
    : transform(node), refs_(refs) {
  // Without a node, Text and the three targets stay unset, and the setters below return early on
  // that.
  if (!node) {
    engine::Debug::LogError("XmasLevelTargets: the layout has no targets node");
    return;
  }
  Text = refs_.GoalText;
  Target1 = refs_.Targets[0];
  Target2 = refs_.Targets[1];
  Target3 = refs_.Targets[2];
  // The handlers capture this object while the guard watches the owner. The object must therefore
  // stay at its address until the owner is gone.
  BindButton(refs_.Buttons[0].Get(), owner, [this] { OnClickTarget1(); });
  BindButton(refs_.Buttons[1].Get(), owner, [this] { OnClickTarget2(); });
  BindButton(refs_.Buttons[2].Get(), owner, [this] { OnClickTarget3(); });
}

// Keeps the bare pointer, because a later click on a target reads it for the tip text. The caller
// must keep the model alive or call Refresh again. Null leaves the nodes as they are and makes the
// tips empty.
void XmasLevelTargets::Refresh(const ActivityLevelStartModel* m) {
  model = m;
  if (!m) return;
  if (Text) Text->SetText(std::to_string(m->LevelPassValue));
  SetPassNode(m->ThePassType);
  SetFailedNode(m->TheFailedType);
  SetGlobalLimitNode(m->TheGlobalLimitType);
}

// Hides all four icons before showing one, so a panel reused for another level does not keep the
// earlier goal's icon. A type without a case leaves them all hidden.
void XmasLevelTargets::SetPassNode(int type) {
  if (!Target1) return;
  engine::GameObject* coin = refs_.Coin ? refs_.Coin->gameObject() : nullptr;
  engine::GameObject* comboCoins = refs_.ComboCoins ? refs_.ComboCoins->gameObject() : nullptr;
  for (engine::GameObject* icon : {refs_.Dish.Get(), refs_.Like.Get(), coin, comboCoins}) Show(icon, false);
  const auto world = CurrentWorld();
  switch (static_cast<LevelPassType>(type)) {
    case LevelPassType::Coin: SetIcon(coin, world ? world->LevelTopCoinImage() : std::string()); break;
    case LevelPassType::Dish: Show(refs_.Dish.Get(), true); break;
    case LevelPassType::Like: Show(refs_.Like.Get(), true); break;
    case LevelPassType::Combocoins: SetIcon(comboCoins, world ? world->ComboCoinIconImage() : std::string()); break;
    default: break;
  }
}

// With no failure rule the whole target disappears. Otherwise the target is shown first, its icons
// are cleared and the one for the rule is switched on.
void XmasLevelTargets::SetFailedNode(int type) {
  engine::Transform* node = Target2.Get();
  if (!node) return;
  if (static_cast<FailedType>(type) == FailedType::Non) {
    Show(node->gameObject(), false);
    return;
  }
  Show(node->gameObject(), true);
  for (engine::GameObject* icon : {refs_.Angry.Get(), refs_.Scorch.Get(), refs_.Throw.Get()}) Show(icon, false);
  switch (static_cast<FailedType>(type)) {
    case FailedType::Throw: Show(refs_.Throw.Get(), true); break;
    case FailedType::Scorch: Show(refs_.Scorch.Get(), true); break;
    case FailedType::Angry: Show(refs_.Angry.Get(), true); break;
    default: break;
  }
}

void XmasLevelTargets::SetGlobalLimitNode(int type) {
  engine::Transform* node = Target3.Get();
  if (!node) return;
  // 1: a time limit; otherwise the level ends with its customers.
  if (type == 1) {
    // The clock and the people icon share this target, so one is hidden when the other shows.
    Show(node->gameObject(), true);
    Show(refs_.Time.Get(), true);
    Show(refs_.People.Get(), false);
  } else {
    Show(node->gameObject(), false);
  }
}

// Targets count from 1, as on the screen. For example, target 1 of a Coin level with
// LevelPassValue 300 gives the coins text with "300" filled in. An unknown target or type gives an
// empty string.
std::string XmasLevelTargets::TipText(int target) const {
  if (!model) return {};
  LocalizationManager& locale = LocalizationManager::Instance();
  const std::string value = std::to_string(model->LevelPassValue);
  switch (target) {
    case 1:
      switch (static_cast<LevelPassType>(model->ThePassType)) {
        case LevelPassType::Coin: return locale.GetLocalizedStringWithFormat("&key.UI_target_goal_coins", value);
        case LevelPassType::Dish: return locale.GetLocalizedStringWithFormat("&key.UI_target_goal_dishes", value);
        case LevelPassType::Like: return locale.GetLocalizedStringWithFormat("&key.UI_target_goal_likes", value);
        case LevelPassType::Combocoins:
          return locale.GetLocalizedStringWithFormat("&key.UI_target_goal_combocoins", value);
        default: return {};
      }
    case 2:
      switch (static_cast<FailedType>(model->TheFailedType)) {
        case FailedType::Throw: return Localized("&key.UI_target_goal_no_throw_away");
        case FailedType::Scorch: return Localized("&key.UI_target_goal_no_burn");
        case FailedType::Angry: return Localized("&key.UI_target_goal_no_customer_leave");
        default: return {};
      }
    // Needs no check of the limit type, since SetGlobalLimitNode shows this target for a time
    // limit alone.
    case 3: return Localized("&key.UI_target_goal_times");
    default: return {};
  }
}

// Uses the clicked target's node as the anchor of the tip. No tip box, no tip.
void XmasLevelTargets::ShowTip(int target, engine::Transform* at) const {
  if (TipBoxController* tip = TipBoxController::Open()) tip->ShowTipMsg(TipText(target), at, 0, 0);
}

void XmasLevelTargets::OnClickTarget1() { ShowTip(1, Target1.Get()); }
void XmasLevelTargets::OnClickTarget2() { ShowTip(2, Target2.Get()); }
void XmasLevelTargets::OnClickTarget3() { ShowTip(3, Target3.Get()); }

// ---- boosts -----------------------------------------------------------------------------------

XmasLevelBoost::XmasLevelBoost(const XmasLevelBoostRefs& refs)
    : transform(refs.Node),
      Boost(refs.Boost),
      BoostLock(refs.BoostLock),
      NumberImage(refs.NumberImage),
      Checked(refs.Checked),
      Recommend(refs.Recommend),
      UnlimitedState(refs.UnlimitedState),
      NumberText(refs.NumberText) {
  // Placeholder until SetBoostState writes the count.
  if (NumberText) NumberText->SetText("+");
}

// The number badge and the check mark replace each other. This changes the picture only; the
// caller updates SelectedBoosts.
void XmasLevelBoost::OnSelected(bool select) {
  Show(NumberImage.Get(), !select);
  if (NumberText) Show(NumberText->gameObject(), !select);
  Show(Checked.Get(), select);
}

XmasLevelBoosts::XmasLevelBoosts(engine::Transform* node, const std::array<XmasLevelBoostRefs, 4>& slots,
                                 engine::Behaviour* owner)
    : transform(node) {
  // With no node Boosts stays empty, so Refresh draws no slot and OnClickBoost returns at its
  // index check.
  if (!node) {
    engine::Debug::LogError("XmasLevelBoosts: the layout has no boosts node");
    return;
  }
  if (engine::Transform* title = node->Find("TitleText")) TitleText = title->gameObject()->GetComponent<engine::Text>();
  if (!TitleText) engine::Debug::LogError("XmasLevelBoosts: the boosts node has no TitleText text");
  // Slot i belongs to kXmasBoosts[i]. ModelOf relies on that, so the slots must come in the same
  // order.
  for (int i = 0; i < 4; ++i) {
    const XmasLevelBoostRefs& slot = slots[static_cast<size_t>(i)];
    Boosts.emplace_back(slot);
    // A real click and a guide step run the same code and differ in the flag alone. Both capture
    // this object, so it must not move once it is built.
    auto action = [this, i] { OnClickBoost(i, true); };
    // A slot without a node still adds a null button and its action, which keeps both guide lists
    // in step with the slot index.
    engine::Button* button = slot.Node ? slot.Button.Get() : nullptr;
    BindButton(button, owner, [this, i] { OnClickBoost(i, false); });
    GuideButtons.emplace_back(button);
    GuideActions.emplace_back(action);
  }
}

// Goes from slot to type and then searches the model by type, so the order of model->Boosts does
// not matter. Null covers a missing model, an index outside the table and a boost the model lacks.
BoostModel* XmasLevelBoosts::ModelOf(int i) const {
  if (!model || i < 0 || i >= static_cast<int>(kXmasBoosts.size())) return nullptr;
  for (const auto& boost : model->Boosts)
    if (boost && boost->TheBoostType == kXmasBoosts[i]) return boost.get();
  return nullptr;
}

bool XmasLevelBoosts::IsSelected(int id) const {
  return std::find(SelectedBoosts.begin(), SelectedBoosts.end(), id) != SelectedBoosts.end();
}

// At most one of the four boosts is recommended, as the conditions exclude each other. A no-scorch
// level gets E_SupperCook whatever its goal. Otherwise a Coin goal gets E_DoubleProfit with
// timeout 0 and E_AddComboTime with timeout 60, and a Like goal gets E_InstantCook. A Dish or
// Combocoins goal without the scorch rule gets none.
bool XmasLevelBoosts::IsRecommend(int bt, const ActivityLevelStartModel* lsm) {
  if (!lsm) return false;
  const bool scorch = static_cast<FailedType>(lsm->TheFailedType) == FailedType::Scorch;
  const auto pass = static_cast<LevelPassType>(lsm->ThePassType);
  switch (static_cast<BoostTypeEnum>(bt)) {
    case BoostTypeEnum::E_SupperCook: return scorch;
    case BoostTypeEnum::E_DoubleProfit: return pass == LevelPassType::Coin && !scorch && Timeout(lsm) == 0;
    case BoostTypeEnum::E_InstantCook: return pass == LevelPassType::Like && !scorch;
    case BoostTypeEnum::E_AddComboTime: return pass == LevelPassType::Coin && !scorch && Timeout(lsm) > 0;
    default: return false;
  }
}

// Keeps the pointer for clicks and recommendations, so the model must outlive its use here or be
// replaced by another call. Null leaves the slots as last drawn.
void XmasLevelBoosts::Refresh(ActivityLevelStartModel* m) {
  model = m;
  if (!m) return;
  // Needs its own pass before drawing: an unlimited boost in the last slot also hides the
  // recommend mark of the first.
  bool hasAnyUnlimited = false;
  for (int i = 0; i < 4; ++i)
    if (BoostModel* b = ModelOf(i)) hasAnyUnlimited = hasAnyUnlimited || b->TheBoostState == BoostState::Unlimited;
  for (int i = 0; i < static_cast<int>(Boosts.size()); ++i) {
    BoostModel* b = ModelOf(i);
    if (!b) {
      // A boost the table lacks shows locked.
      Show(Boosts[i].BoostLock.Get(), true);
      for (auto* go : {Boosts[i].Boost.Get(), Boosts[i].NumberImage.Get(), Boosts[i].Checked.Get(),
                       Boosts[i].Recommend.Get(), Boosts[i].UnlimitedState.Get()})
        Show(go, false);
      continue;
    }
    // Runs before the drawing, which reads the state and count of this model.
    b->Refresh(false);
    SetBoostState(Boosts[i], *b, hasAnyUnlimited);
  }
}

void XmasLevelBoosts::SetBoostState(XmasLevelBoost& boost, const BoostModel& boostModel, bool hasAnyUnlimited) {
  // A selected slot keeps its check mark through a refresh. Drawing it as Enough would hide the
  // mark while the id is still in SelectedBoosts.
  if (IsSelected(static_cast<int>(boostModel.TheBoostType))) return;
  // A count of 0 shows "+", a count of 3 shows "3".
  if (boost.NumberText) boost.NumberText->SetText(boostModel.Count < 1 ? "+" : std::to_string(boostModel.Count));
  engine::GameObject* numberText = boost.NumberText ? boost.NumberText->gameObject() : nullptr;
  const bool recommend = IsRecommend(static_cast<int>(boostModel.TheBoostType), model);
  switch (boostModel.TheBoostState) {
    case BoostState::Locked:
      Show(boost.BoostLock.Get(), true);
      for (auto* go : {boost.Boost.Get(), boost.NumberImage.Get(), numberText, boost.Checked.Get(),
                       boost.Recommend.Get(), boost.UnlimitedState.Get()})
        Show(go, false);
      break;
    case BoostState::Enough:
      Show(boost.BoostLock.Get(), false);
      Show(boost.Boost.Get(), true);
      Show(boost.NumberImage.Get(), true);
      Show(numberText, true);
      Show(boost.Checked.Get(), false);
      Show(boost.UnlimitedState.Get(), false);
      Show(boost.Recommend.Get(), recommend);
      break;
    case BoostState::NeedBuy:
      Show(boost.BoostLock.Get(), false);
      Show(boost.Boost.Get(), true);
      Show(boost.NumberImage.Get(), true);
      Show(boost.Checked.Get(), false);
      Show(boost.UnlimitedState.Get(), false);
      Show(boost.Recommend.Get(), recommend);
      break;
    // Shows the check mark although the id is not in SelectedBoosts. A click then opens the notice
    // instead of removing the mark.
    case BoostState::Unlimited:
      Show(boost.BoostLock.Get(), false);
      Show(boost.Boost.Get(), true);
      Show(boost.Checked.Get(), true);
      Show(boost.UnlimitedState.Get(), true);
      Show(boost.NumberImage.Get(), false);
      Show(numberText, false);
      Show(boost.Recommend.Get(), false);
      break;
    // Leaves the nodes as they were, apart from the recommend mark handled below.
    case BoostState::UnlimitedInTime: break;
  }
  // Comes after the switch to overrule the mark that Enough and NeedBuy may just have shown.
  if (hasAnyUnlimited) Show(boost.Recommend.Get(), false);
}

// Unlimited and locked boosts end in a notice, before the selection is looked at. The flag for a
// guide step changes nothing.
void XmasLevelBoosts::OnClickBoost(int i, bool /*isGuide*/) {
  BoostModel* b = ModelOf(i);
  if (!b || i >= static_cast<int>(Boosts.size())) return;
  const int id = static_cast<int>(b->TheBoostType);
  switch (b->TheBoostState) {
    case BoostState::Unlimited: OpenNoNeed(); return;
    // A boost without a static row reports unlock level 0.
    case BoostState::Locked: OpenUnlockNotice(b->StaticData ? b->StaticData->UnlockLevel() : 0); return;
    default: break;
  }
  // Tested before the state, so a selected boost can be taken back even when its state is no
  // longer Enough.
  if (IsSelected(id)) {
    Boosts[i].OnSelected(false);
    SelectedBoosts.erase(std::remove(SelectedBoosts.begin(), SelectedBoosts.end(), id), SelectedBoosts.end());
    return;
  }
  // Selecting takes nothing from the inventory; it just records the id. In the NeedBuy state a
  // click selects nothing.
  if (b->TheBoostState == BoostState::Enough) {
    Boosts[i].OnSelected(true);
    SelectedBoosts.push_back(id);
  }
}

// ---- next level and start list ----------------------------------------------------------------

XmasNextLevelModels::XmasNextLevelModels() = default;
// The destructor and the moves are defined here, where ActivityLevelStartModel is complete, as
// deleting it through a unique pointer requires.
XmasNextLevelModels::~XmasNextLevelModels() = default;
XmasNextLevelModels::XmasNextLevelModels(XmasNextLevelModels&&) noexcept = default;
XmasNextLevelModels& XmasNextLevelModels::operator=(XmasNextLevelModels&&) noexcept = default;

// Each part is built from the one before: the row, the level model, the start model. When the bell
// model has no level, all three stay empty, so callers test before use.
XmasNextLevelModels XmasNextLevelModels::Build() {
  XmasNextLevelModels out;
  out.config = XmasBellActivityModel::Instance()->GetLevel();
  if (!out.config) return out;
  out.level = std::make_shared<ActivityLevelModel>(out.config);
  out.start = std::make_unique<ActivityLevelStartModel>(out.level);
  return out;
}

// The player's choices come first and in order, then the win-streak buffs that are not among them.
// Selected {A, B} with buffs {B, C} gives A, B, C, so a boost that is both chosen and granted is
// listed once.
std::vector<BoostTypeEnum> XmasStartBoosts(const std::vector<int>& selected) {
  std::vector<BoostTypeEnum> out;
  for (int id : selected) out.push_back(static_cast<BoostTypeEnum>(id));
  for (BoostTypeEnum buff : LevelUiServices::Events().WinStreakActivedBuffs())
    if (std::find(out.begin(), out.end(), buff) == out.end()) out.push_back(buff);
  return out;
}

// ---- pause ------------------------------------------------------------------------------------

namespace {

using PauseRow = seasonal::PauseBoostRow;

// The result points into the shared table, and SlotOf computes the slot from that address. Null
// means the pause window has no such boost.
const PauseRow* RowOf(BoostTypeEnum type) {
  for (const PauseRow& row : seasonal::PauseBoostRows())
    if (row.type == type) return &row;
  return nullptr;
}

// The HUD's quit warnings; without a HUD, the events' own warnings.
bool TryWarning(LevelCollection* level, std::function<void()> exit) {
  // A true result means that a warning took over and the exit callback is left to it; on false the
  // caller has to leave by itself.
  if (level && level->GameUICtr) return level->GameUICtr->TryWaringBeforeFailing(nullptr, std::move(exit), "quit");
  return LevelUiServices::Events().TryEventWarning(level, nullptr, std::move(exit), "quit");
}

}  // namespace

XmasPauseController::XmasPauseController() = default;
XmasPauseController::~XmasPauseController() = default;

XmasPauseController* XmasPauseController::Open(Corvane::LevelCollection* lc) {
  UIManager* ui = UIManager::Instance();
  // The common pause of an earlier level may hold the layout under its own controller.
  if (UIWindow* cached = ui->Cached(kPath); cached && !dynamic_cast<XmasPauseController*>(cached))
    ui->CloseWindow(kPath, true);
  auto* pause = ui->OpenWindow<XmasPauseController>(kPath, UIWindowType::PopupTip);
  // Init runs on a reused window too, so the title, the next level and the boosts belong to the
  // level passed in now.
  if (pause) pause->Init(lc, false);
  return pause;
}

// Finds the layout's nodes and wires the buttons. Nothing here depends on a level; that part
// follows in Init.
void XmasPauseController::PrivateAwake() {
  view_.FindChildren(transform(), true);
  mAniNode = view_.Pause;
  TitleText = view_.Title;
  if (TitleText) TitleText->SetText("");
  const auto& rows = seasonal::PauseBoostRows();
  // The row names the controller's member to fill. Slots and rows share one order, which SlotOf
  // also depends on.
  for (size_t slot = 0; slot < rows.size(); ++slot) this->*(rows[slot].node) = view_.Slots[slot].Node;
  // A missing button is logged by the bind.
  BindButton(view_.ContinueButton.Get(), this, [this] { OnClickContinue(); });
  BindButton(view_.ExitButton.Get(), this, [this] { OnClickExit(); });
  for (size_t slot = 0; slot < rows.size(); ++slot) {
    // The handler keeps a copy of the type, so it does not depend on the loop's variables.
    const BoostTypeEnum type = rows[slot].type;
    BindButton(view_.Slots[slot].Button.Get(), this, [this, type] { OnClickBoost(type); });
  }
  CakeButton = view_.UsePropGroup;
  Show(CakeButton.Get(), false);
}

// Adds or removes both store listeners as a pair. The flag makes repeated calls harmless, which
// matters because closing and destroying both switch listening off.
void XmasPauseController::Listen(bool on) {
  if (on == listening_) return;
  // At shutdown the dispatcher may be gone before the window. There is nothing left to unregister
  // from then, so the flag is simply cleared.
  if (!on && !EventDispatcher::HasInstance()) {
    listening_ = false;
    return;
  }
  EventDispatcher* bus = EventDispatcher::Instance();
  if (on) {
    // A guarded reference, because an event could still reach the callback after the window has
    // been destroyed. A closed window ignores the event as well.
    engine::Ref<XmasPauseController> self = this;
    auto refresh = [self](BaseEvent&) {
      if (self && self->mIsOpen) self->RefreshBoosts();
    };
    // Removal needs the token of its own event, hence one for each.
    boostToken_ = bus->AddEventListener(kRefreshBoostStore, refresh);
    purchaseToken_ = bus->AddEventListener(kRefreshPurchaseStore, refresh);
  } else {
    bus->RemoveEventListener(kRefreshBoostStore, boostToken_);
    bus->RemoveEventListener(kRefreshPurchaseStore, purchaseToken_);
  }
  listening_ = on;
}

void XmasPauseController::OnOpenWindow(const Args& args) {
  UIWindow::OnOpenWindow(args);
  // Close sets this flag and the handlers test it, so a reopened window would ignore clicks
  // without the reset.
  closing_ = false;
  if (mAniNode) CommonUtils::TweenOpen(mAniNode->transform());
  Listen(true);
}

void XmasPauseController::OnCloseWindow(bool destroy) {
  Listen(false);
  UIWindow::OnCloseWindow(destroy);
}

// Covers a window destroyed without a close; after a normal close the call changes nothing.
void XmasPauseController::OnDestroy() {
  Listen(false);
  UIWindow::OnDestroy();
}

// Without a level it stops after the next models are built: the game is not paused and the slots
// are not refreshed.
void XmasPauseController::Init(Corvane::LevelCollection* levelCollection, bool /*isRefresh*/) {
  LevelCollection = levelCollection;
  // The boosts need next.start for the unlock test and the recommendation, so it has to be there
  // before RefreshBoosts.
  next = XmasNextLevelModels::Build();
  if (!levelCollection) {
    engine::Debug::LogError("XmasPauseController: Init without a level");
    return;
  }
  if (TitleText) {
    if (static_cast<int>(levelCollection->ActivityType) == 10) {
      TitleText->SetText(Localized("&key.UI_activity_title_tournament"));
    } else {
      // A level on an activity timeline shows its activity level id, for instance 7 as "7" after
      // the prefix. Other levels show the display id of their copied row, or just the prefix when
      // there is none.
      const std::string id = levelCollection->IsUseActivityTimeline() ? std::to_string(levelCollection->ActivityLevelId)
                             : levelCollection->CopyConfig ? levelCollection->CopyConfig->DisplayID()
                                                           : std::string();
      TitleText->SetText(Localized("&key.UI_levelstart_level_empty") + id);
    }
  }
  // Close sends the matching resume event.
  GameEventDispatcher::Instance()->Dispatch(GameEventConst::C_GamePause);
  RefreshBoosts();
}

// The row holds a pointer to the flag in the level's result, which spares a switch over the types.
// No level, result or row counts as not used.
bool XmasPauseController::IsUsed(BoostTypeEnum type) const {
  const LevelResult* result = LevelCollection ? LevelCollection->LevelResult.get() : nullptr;
  const PauseRow* row = RowOf(type);
  return result && row && result->*(row->used);
}

bool XmasPauseController::IsChosen(BoostTypeEnum type) const {
  const PauseRow* row = RowOf(type);
  return row && this->*(row->chosen);
}

// Returns a reference so that callers can write the flag, and so has to name one even for a type
// without a row: that of the fourth row.
bool& XmasPauseController::ChosenFlag(BoostTypeEnum type) {
  const PauseRow* row = RowOf(type);
  return this->*((row ? row : &seasonal::PauseBoostRows()[3])->chosen);
}

const XmasPauseView::Slot* XmasPauseController::SlotOf(BoostTypeEnum type) const {
  const PauseRow* row = RowOf(type);
  // The distance from the table's start is the slot index: the third row gives 2 and so Slots[2].
  return row ? &view_.Slots[static_cast<size_t>(row - seasonal::PauseBoostRows().data())] : nullptr;
}

// Without a next level or a running level the boosts count as locked.
bool XmasPauseController::Unlocked(BoostTypeEnum type) const {
  return next.start && LevelCollection && GameHelper::CheckIsBoostUnlock(*LevelCollection, type);
}

// Starts again from what the level has used. A boost chosen but not yet confirmed is therefore
// dropped when a store event arrives during the pause.
void XmasPauseController::RefreshBoosts() {
  bool hasAnyUnlimited = false;
  for (BoostTypeEnum type : kXmasBoosts) hasAnyUnlimited = hasAnyUnlimited || WinStreakBuff(type);
  for (BoostTypeEnum type : kXmasBoosts) {
    const bool used = IsUsed(type);
    ChosenFlag(type) = used;
    RefreshSlot(SlotOf(type), used, type, hasAnyUnlimited);
  }
}

void XmasPauseController::RefreshSlot(const XmasPauseView::Slot* slot, bool used, BoostTypeEnum type,
                                      bool hasAnyUnlimited) {
  if (!slot || !slot->Node) return;
  const bool unlocked = Unlocked(type);
  // A used boost shows the check mark in place of its number. A locked one hides all of that and
  // shows the lock.
  if (unlocked) {
    Show(slot->BoostLock.Get(), false);
    if (engine::Text* number = slot->NumberText.Get()) number->SetText(std::to_string(GameHelper::GetBoostCount(type)));
    Show(slot->Number.Get(), !used);
    Show(slot->Checked.Get(), used);
    Show(slot->Recommend.Get(), XmasLevelBoosts::IsRecommend(static_cast<int>(type), next.start.get()));
    Show(slot->Mark.Get(), !used);
    Show(slot->MarkChecked.Get(), used);
  } else {
    for (const auto* child : {&slot->Number, &slot->Checked, &slot->Recommend, &slot->Mark, &slot->MarkChecked})
      Show(child->Get(), false);
    Show(slot->BoostLock.Get(), true);
  }
  // Done for locked slots too and after the block above, so that a buff on one boost hides the
  // recommend marks of all.
  const bool buff = WinStreakBuff(type);
  Show(slot->UnlimitedState.Get(), buff);
  if (buff || hasAnyUnlimited) Show(slot->Recommend.Get(), false);
}

// Chooses or releases a boost for the rest of the level. Nothing is taken here; OnClickContinue
// does that.
void XmasPauseController::OnClickBoost(BoostTypeEnum type) {
  if (!LevelCollection || closing_) return;
  const XmasPauseView::Slot* slot = SlotOf(type);
  if (!Unlocked(type)) {
    OpenUnlockNotice(seasonal::PauseBoostUnlockLevel(*LevelCollection, type));
    return;
  }
  // A reference into the controller, so the flip below is what OnClickContinue later reads.
  bool& chosen = ChosenFlag(type);
  if (IsUsed(type)) {
    // A boost used in this level stays on.
    if (WinStreakBuff(type)) OpenNoNeed();
  } else if (GameHelper::GetBoostCount(type) > 0) {
    // Needs at least one in the inventory. With a count of 0 the flag stays false and the marks
    // below are redrawn unchanged.
    chosen = !chosen;
    if (slot) Show(slot->Number.Get(), !chosen);
    if (slot) Show(slot->Checked.Get(), chosen);
  }
  if (slot) Show(slot->Mark.Get(), !chosen);
  if (slot) Show(slot->MarkChecked.Get(), chosen);
}

// Applies the choices row by row, then closes. A second click during the closing animation is
// ignored, so a boost is not taken twice.
void XmasPauseController::OnClickContinue() {
  if (closing_) return;
  Corvane::LevelCollection* level = LevelCollection;
  if (!level) {
    Close();
    return;
  }
  bool firstThree = false;
  bool comboTime = false;
  for (const PauseRow& row : seasonal::PauseBoostRows()) {
    // RefreshBoosts also sets the flag for boosts already used in this level; they are skipped
    // here so they are not taken again.
    if (!(this->*(row.chosen)) || IsUsed(row.type)) continue;
    // A boost the inventory cannot give is not applied.
    if (!seasonal::TakePauseBoost(*level, row, "XmasPauseController", "it is not applied")) {
      // The flag goes back so that it does not claim a boost that was not given.
      this->*(row.chosen) = false;
      continue;
    }
    switch (row.type) {
      // The kitchen is already running, so the desk has to be switched over in the middle of the
      // level.
      case BoostTypeEnum::E_SupperCook:
        if (level->DeskCtr) level->DeskCtr->SwitchToSuperCookHalfway();
        firstThree = true;
        break;
      case BoostTypeEnum::E_InstantCook:
        if (level->DeskCtr) level->DeskCtr->SwitchToInstantCookHalfway();
        firstThree = true;
        break;
      case BoostTypeEnum::E_AddComboTime:
        if (level->GameUICtr) level->GameUICtr->RefreshBoostIconVisible();
        comboTime = true;
        break;
      default: firstThree = true; break;
    }
  }
  // E_AddComboTime has already refreshed the HUD's icons in the loop. This covers the other
  // boosts, and with none applied there is no refresh.
  if (firstThree && !comboTime && level->GameUICtr) level->GameUICtr->RefreshBoostIconVisible();
  Close();
}

// Blocks further clicks, resumes the game, then plays the closing animation. The game is therefore
// running again before the window has gone.
void XmasPauseController::Close() {
  closing_ = true;
  GameEventDispatcher::Instance()->Dispatch(GameEventConst::C_GameResume);
  // The animation may end after the window was destroyed, so the callback checks the reference
  // first.
  engine::Ref<XmasPauseController> self = this;
  auto close = [self] {
    if (self) self->CloseWindowWithinUIMgr(false, false);
  };
  if (mAniNode) CommonUtils::TweenClose(mAniNode->transform(), close);
  else close();
}

// The sound plays even when the click is then ignored.
void XmasPauseController::OnClickExit() {
  AudioManager::PlaySound("sfx_button_s");
  Corvane::LevelCollection* level = LevelCollection;
  if (!level || closing_) return;
  const int activity = static_cast<int>(level->ActivityType);
  // Only bell levels (24) and levels without an activity (0) go on to the exit window.
  if (activity != 24 && activity != 0) return;
  // Captures the level itself, not the controller, so it can still run from a warning after this
  // window has closed. The level must still exist then.
  auto openExit = [level] {
    if (auto* exit = UIManager::Instance()->OpenWindow<ExitController>(ExitController::kPath, UIWindowType::Normal))
      exit->Init(level, {});
  };
  if (!TryWarning(level, openExit)) openExit();
}

}  // namespace Corvane
