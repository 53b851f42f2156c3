/*
 * Shows the event's windows and lobby button, filling them from the model and refreshing their
 * countdowns about once a second. Loading the discount window opens the next step in the model;
 * closing it leads to the main window, which displays the step while it runs and sends its extra
 * diamonds along with a purchase. Both windows keep the step in discountIndex_, where -1 means
 * none, and its end time in discountLeftTime_. The level-end window adds diamonds to the piggy,
 * and the reward window takes the extra amount left in the record.
 */
#include "activity/piggybank/PiggyBank2022Windows.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "activity/piggybank/PiggyBank2022Model.h"
#include "activity/piggybank/PiggyBankWindows.h"
#include "analytics/RMBI.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "config/CommonUtilsTime.h"
#include "config/GameTables.h"
#include "economy/currency/DiamondModel.h"
#include "economy/store/StoreUIModel.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "level/core/LevelCollection.h"
#include "lobby/buttons/MainUIActivityButtonListController.h"
#include "lobby/buttons/MainUIButtonListEvents.h"
#include "lobby/main/MainUIController.h"
#include "storage/StoragePiggyCardRecords.h"
#include "ui/NoticeController.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "ui/effects/CommonUtilsMotion.h"
#include "ui/widgets/SkeletonAnimationTriggers.h"
#include "world/ClientMgr.h"
#include "world/map/RestaurantUtils.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::PiggyBank2022MainUIController, PiggyBank2022MainUIController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::PiggyBank2022WarningController, PiggyBank2022WarningController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::PiggyBank2022GiveAwayController, PiggyBank2022GiveAwayController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::PiggyBank2022LeadController, PiggyBank2022LeadController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::PiggyBank2022HelpController, PiggyBank2022HelpController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::PiggyBank2022RewardAniController, PiggyBank2022RewardAniController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::PiggyBank2022AnimationEvent, PiggyBank2022AnimationEvent);
ENGINE_REGISTER_COMPONENT_AS(Corvane::PiggyBank2022RewardController, PiggyBank2022RewardController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::PiggyBank2022ButtonController, PiggyBank2022ButtonController);

namespace Corvane {

namespace {

using BiEventRM9 = RMBI::BiEventRM9;
using List = MainUIActivityButtonListController;
using Define = PiggyBank2022Define;

PiggyBank2022ActivityModel* Model() { return PiggyBank2022ActivityModel::Instance(); }

using piggyparts::OnClick;
using piggyparts::OpenNotice;
using piggyparts::SetShown;
using piggyparts::SetText;

// Shows or hides the parent of a widget (the group a text sits in).
template <class T>
void SetParentShown(const engine::Ref<T>& component, bool shown) {
  auto* c = component.Get();
  engine::Transform* parent = c ? c->transform()->Parent() : nullptr;
  // A missing widget, or one without a parent, is passed over.
  if (parent) parent->gameObject()->SetActive(shown);
}

template <class T>
bool Below(int index, const std::vector<T>& list) {
  // The value for no step, -1, fails this test, so callers need no separate check for it.
  return index >= 0 && static_cast<std::size_t>(index) < list.size();
}

// Does no range check of its own: call it only with an index that Below has accepted for the same
// list.
template <class T>
T At(const std::vector<T>& list, int index) {
  return list[static_cast<std::size_t>(index)];
}

std::string ZeroDuration() { return CommonUtils::FormatLongToTimeStr(0, false); }

// Points into the configuration's own table, whose rows are replaced when it is read again, so
// look the row up anew for each use instead of storing the pointer.
const PiggyBank2022DiscountConfig* DiscountRow(const std::string& piggyId) {
  return PiggyBank2022ActivityModel::Configs().GetDiscountConfig(piggyId);
}

}  // namespace

// ---- main window ----

PiggyBank2022MainBindings::PiggyBank2022MainBindings() {
  Bind("PiggyBankMainUI/MiddleGroup/PiggyBankButton/DialogGroup/__AddGroup/__AddText", disCountAddDaimentsText);
  Bind("PiggyBankMainUI/MiddleGroup/DiscountGroup", mDiscountGruopNode);
  Bind("PiggyBankMainUI/MiddleGroup/DiscountGroup/__OldGroup/__OldNumberText", disCountValueText);
  Bind("PiggyBankMainUI/MiddleGroup/DiscountGroup/__TimeText", disCountTimeText);
  Bind("PiggyBankMainUI/MiddleGroup/DiscountGroup/__BG1", disCountTimeBGNode);
}

PiggyBank2022MainUIController* PiggyBank2022MainUIController::Open(bool isAuto) {
  auto* window =
      UIManager::Instance()->OpenWindow<PiggyBank2022MainUIController>(Define::LAYOUT_WIN_MAIN, UIWindowType::PopupTip);
  if (window) window->SetData(isAuto, {});
  PiggyBank2022BI::ShowMain(isAuto);
  return window;
}

void PiggyBank2022MainUIController::Start() { ReloadFromData(); }

// The flag matters to the analytics call in Open alone; the window itself behaves the same either
// way.
void PiggyBank2022MainUIController::SetData(bool /*isAuto*/, std::function<void()> next) { next_ = std::move(next); }

// Rebuilds the whole window, at the start and again when a step runs out. It takes the recorded
// step if that is usable and still running and otherwise falls back to the piggy's ordinary
// discount. Without a configuration, piggy or record, it leaves the window as it stands.
void PiggyBank2022MainUIController::ReloadFromData() {
  PiggyBank2022ActivityModel* model = Model();
  const PiggyBankActivityConfig* config = model->GetConfig();
  auto data = model->GetOneData();
  auto record = model->GetStorageActivityData();
  if (!config || !data || !record) return;
  const PiggyBank2022DiscountConfig* row = DiscountRow(config->Id());
  discountIndex_ = -1;
  if (row) {
    const int index = model->GetUseDiscountIndex();
    // The lists are read separately and may differ in length. With three LevelNumber entries but
    // two Discount entries, index 2 is refused and the ordinary discount is shown, so the At calls
    // below stay in range.
    const bool usable = Below(index, row->LevelNumber()) && Below(index, row->Discount()) &&
                        Below(index, row->DiamondNumber()) && Below(index, row->Time());
    discountIndex_ = usable && !model->CheckDiscountEndTime() ? index : -1;
  }
  const bool step = discountIndex_ >= 0;
  SetText(view_.disCountValueText, std::to_string(step ? At(row->Discount(), discountIndex_) : config->Discount()));
  SetParentShown(view_.disCountAddDaimentsText, step);
  if (step) {
    SetText(view_.disCountAddDaimentsText, std::to_string(At(row->DiamondNumber(), discountIndex_)));
    // Holds the step's end as a timestamp, despite the name; the time left is worked out from it
    // at each refresh.
    discountLeftTime_ = record->DiscountEndTime();
    // The clock may pass the end between the check above and this reading, hence the floor at
    // zero.
    SetText(view_.disCountTimeText,
            CommonUtils::FormatLongToTimeStr(std::max<int64_t>(0, discountLeftTime_ - model->GetTimeStamp()), false));
  }
  SetShown(view_.disCountTimeText, step);
  SetShown(view_.disCountTimeBGNode, step);

  const int fill = data->DiamondData();
  const int up = config->RewardUp();
  engine::Debug::Log("piggy bank 2022 main window: piggy " + config->Id() + " holds " + std::to_string(fill) + " of " +
                     std::to_string(up) + ", discount step " + std::to_string(discountIndex_));
  const piggyparts::MainState state =
      piggyparts::ShowMain(view_, *config, fill, model->GetRewardDiamondNumber() > 0, model->GetCurrentPrice());
  const bool leadOpen = UIManager::Instance()->GetUIWindow<PiggyBank2022LeadController>() != nullptr;
  // The introduction is for a piggy that has not had it, still has time left and is not yet full.
  // The test for an open lead window keeps a reload from putting a second one on top.
  if (!data->OldManOpenState() && model->GetOneDataEndTime() > 0 && fill < up && !leadOpen) {
    PiggyBank2022LeadController::Open(record->IsOpenFirstOldMan() ? PiggyBank2022LeadController::NewPiggyBan2022
                                                                  : PiggyBank2022LeadController::FirstOpen);
    // Set after the choice above, which reads it: the first introduction in this record uses
    // FirstOpen and later ones NewPiggyBan2022.
    record->IsOpenFirstOldMan = true;
  }
  // Sent on each reload, so the one made at a step's end reports these states again.
  if (state.canBuy) PiggyBank2022BI::CanBuy();
  if (state.full) PiggyBank2022BI::Full();
}

void PiggyBank2022MainUIController::Update() {
  PiggyBank2022ActivityModel* model = Model();
  const float dt = static_cast<float>(engine::Time::DeltaTime());
  // MainSecond runs the shared one-second tick with tickTime_ and tells whether a second has
  // passed or the window has been closed.
  const piggyparts::Second second = piggyparts::MainSecond(*model, *this, view_, tickTime_, dt, true);
  // Nothing below may touch the view once the window is closing.
  if (second == piggyparts::Second::Closed) return;
  if (second == piggyparts::Second::Passed && discountIndex_ >= 0) {
    const int64_t left = discountLeftTime_ - model->GetTimeStamp();
    // With exactly 0 left the model still counts the step as running, so this reload keeps it on
    // display at zero; the next second's reload then drops it and brings back the ordinary
    // discount.
    if (left < 1)
      ReloadFromData();
    else
      SetText(view_.disCountTimeText, CommonUtils::FormatLongToTimeStr(left, false));
  }
  // The count stops in the frame after it arrives.
  gift_.Advance(view_, dt, false);
}

void PiggyBank2022MainUIController::OnBtnBuy() {
  piggyparts::BuyOrTellOffline([this] {
    const PiggyBankActivityConfig* config = Model()->GetConfig();
    if (!config) return;
    // The running step's extra diamonds go with the purchase.
    int extra = 0;
    // Uses the step on display instead of asking the model again, so the extra diamonds match what
    // the player was shown. Without a step, Below refuses -1 and the extra stays 0.
    if (const PiggyBank2022DiscountConfig* row = DiscountRow(config->Id());
        row && Below(discountIndex_, row->DiamondNumber()))
      extra = At(row->DiamondNumber(), discountIndex_);
    // An extra of 0 is passed on as well, which makes Purchase overwrite any amount stored by an
    // earlier attempt.
    Model()->Purchase(config->ShopItemId(), extra);
  });
}

void PiggyBank2022MainUIController::OnBtnCanNotBuy() {
  const PiggyBankActivityConfig* config = Model()->GetConfig();
  if (!config) return;
  engine::GameObject* node = view_.mAniNode.Get();
  // With RewardDown at 200 and 150 in the piggy, the player is told that 50 are missing. The
  // message is attached to the animated node, or to the window itself when that node is not bound.
  piggyparts::TellMissing(*this, node ? node->transform() : transform(), config->RewardDown() - Model()->GetFill());
}

// ---- discount window ----

PiggyBank2022GiveAwayController::Bindings::Bindings() {
  Bind("Root", mAniNode);
  Bind("Root/__BackButton", CloseButton);
  Bind("Root/PromptButton", HelpButton);
  Bind("Root/BottomGroup/ConfirmButton", OKButton);
  Bind("Root/MiddleGroup/__DiscountChangeGroup", mDiscountGruopNode);
  Bind("Root/MiddleGroup/__DiscountChangeGroup/__OldGroup/__OldNumberText", disCountValueText);
  Bind("Root/MiddleGroup/__DiscountChangeGroup/__TimeText", disCountTimeText);
  // Carries the piggy's ordinary discount; SwapBlocks hides it when it shows
  // __DiscountChangeGroup.
  Bind("Root/MiddleGroup/__DiscountNullGroup", mDiscountGruopNode_Old);
  Bind("Root/MiddleGroup/__DiscountNullGroup/__OldGroup/__OldNumberText", disCountValueText_Old);
  Bind("Root/MiddleGroup/GiftBoxGroup/__TagText", addDiamondsValueText);
  Bind("Root/MiddleGroup/TimerGroup/__TimerText", TimeText);
  Bind("Root/MiddleGroup/DialogGroup/NumText", HasDiamondText);
}

PiggyBank2022GiveAwayController* PiggyBank2022GiveAwayController::Open() {
  return UIManager::Instance()->OpenWindow<PiggyBank2022GiveAwayController>(Define::LAYOUT_WIN_GIVEAWAY,
                                                                            UIWindowType::PopupTip);
}

void PiggyBank2022GiveAwayController::PrivateAwake() {
  // Has to come first: the buttons wired below are found by this call.
  view_.FindChildren(transform(), false);
  OnClick(view_.CloseButton, this, &PiggyBank2022GiveAwayController::OnBtnClose);
  OnClick(view_.HelpButton, this, &PiggyBank2022GiveAwayController::OnHelpBuy);
  OnClick(view_.OKButton, this, &PiggyBank2022GiveAwayController::OnBtnOK);
  SetParentShown(view_.addDiamondsValueText, true);
  PiggyBank2022BI::ShowRecommend();
}

void PiggyBank2022GiveAwayController::Start() { ReloadFromData(); }

// Meant to run once per opening, as Start does: SetOpenedDiscountNotice moves the record forward,
// so a second call would open the step after this one and cut the first short.
void PiggyBank2022GiveAwayController::ReloadFromData() {
  PiggyBank2022ActivityModel* model = Model();
  const PiggyBankActivityConfig* config = model->GetConfig();
  const PiggyBank2022DiscountConfig* row = config ? DiscountRow(config->Id()) : nullptr;
  auto record = model->GetStorageActivityData();
  if (!row || !record) return;
  // Loading is what starts the step: its countdown begins now.
  model->SetOpenedDiscountNotice(*row);
  // Read after the call above, so this is the step just opened and not the one before it.
  const int index = model->GetUseDiscountIndex();
  const bool usable = Below(index, row->LevelNumber()) && Below(index, row->Discount()) &&
                      Below(index, row->DiamondNumber());
  discountIndex_ = usable ? index : -1;
  if (discountIndex_ >= 0) {
    SetText(view_.disCountValueText, std::to_string(At(row->Discount(), discountIndex_)));
    // The end time as already capped by the model, again a timestamp and not a duration.
    discountLeftTime_ = record->DiscountEndTime();
    SetText(view_.addDiamondsValueText, std::to_string(At(row->DiamondNumber(), discountIndex_)));
    SetText(view_.disCountValueText_Old, std::to_string(config->Discount()));
    StartRoutine(SwapBlocks());
  }
  SetText(view_.HasDiamondText, std::to_string(model->GetFill()));
  // Stays false after the early return above, which keeps Update from running a countdown on a
  // window without data.
  isInit_ = true;
}

engine::Routine PiggyBank2022GiveAwayController::SwapBlocks() {
  // Gives the player a second to see the ordinary discount before the step's discount replaces it.
  co_await engine::WaitForSeconds{1.0};
  SetShown(view_.mDiscountGruopNode_Old, false);
  SetShown(view_.mDiscountGruopNode, true);
}

void PiggyBank2022GiveAwayController::Update() {
  if (!isInit_) return;
  // Counts down by frame time and lets the rest run when it drops below zero, then starts again at
  // one second.
  tickTime_ -= engine::Time::DeltaTime();
  if (tickTime_ >= 0) return;
  tickTime_ = 1;
  PiggyBank2022ActivityModel* model = Model();
  // Checked before the step because a step's end is capped at the piggy's end, so both can run out
  // together. In that case the window just closes; the step's branch below would go on to open the
  // main window for a piggy whose time is up.
  if (model->GetOneDataEndTime() < 1) {
    SetText(view_.TimeText, ZeroDuration());
    CloseWindowWithinUIMgr(true, true);
    return;
  }
  SetText(view_.TimeText, model->GetPiggyBankLeftTimeString());
  if (discountIndex_ < 0) return;
  const int64_t left = discountLeftTime_ - model->GetTimeStamp();
  if (left < 1) {
    // Cleared before closing, so a further Update on the closing window cannot open the main
    // window a second time.
    discountIndex_ = -1;
    OnBtnClose();
    return;
  }
  SetText(view_.disCountTimeText, CommonUtils::FormatLongToTimeStr(left, false));
}

// Reached from the close button and from the step's end alike. The main window is reported as
// opened automatically in both cases, since the player did not ask for it from the lobby.
void PiggyBank2022GiveAwayController::OnBtnClose() {
  CloseWindowWithinUIMgr(true, false);
  PiggyBank2022MainUIController::Open(true);
}

void PiggyBank2022GiveAwayController::OnHelpBuy() { PiggyBank2022HelpController::Open(); }

void PiggyBank2022GiveAwayController::OnPiggyBankButton() { piggyparts::PlayShake(); }

// ---- help ----

// ---- level-end fill window ----

bool PiggyBank2022RewardAniController::ShouldOpen() {
  // The first piggy bank takes the win while it is open and not full.
  return Model()->IsActivityOpened() && !PiggyBankRewardAniController::ShouldOpen();
}

PiggyBank2022RewardAniController* PiggyBank2022RewardAniController::Open(std::function<void()> next,
                                                                         LevelCollection* level) {
  return piggyparts::OpenFillWindow<PiggyBank2022RewardAniController>(Define::LAYOUT_WIN_REWARDANI, std::move(next),
                                                                      level);
}

void PiggyBank2022RewardAniController::AddRelay(engine::GameObject& root) {
  // The relay sits on the given root object and reaches this window through a plain pointer, so it
  // must not be used after the window is gone.
  root.AddComponent<PiggyBank2022AnimationEvent>()->parent = this;
}

int PiggyBank2022RewardAniController::Fill() { return Model()->GetFill(); }

// Adds this win's random diamonds to the piggy and returns how many went in. Without a
// configuration, or once the amount has reached RewardUp, nothing is added and the result is 0.
int PiggyBank2022RewardAniController::Drop() {
  PiggyBank2022ActivityModel* model = Model();
  auto* animator = view_.Animator.Get();
  // The animator is held still while the amount changes and started again afterwards.
  if (animator) animator->SetEnabled(false);
  const PiggyBankActivityConfig* config = model->GetConfig();
  const int dropped =
      config && model->GetRewardDiamondNumber() < config->RewardUp() ? model->AddRandomDiamondData(0) : 0;
  if (animator) {
    animator->SetEnabled(true);
    // Asked after the diamonds are added, since this very drop may be the one that fills the
    // piggy: 480 of 500 plus 20 plays the full animation at once.
    if (model->GetIsFull()) animator->Play(Define::ANI_PB_COLLECTION_FULL, 0.0f);
  }
  return dropped;
}

std::string PiggyBank2022RewardAniController::PiggyId() { return Model()->GetNowConfigId(); }

// ---- purchase reward ----

int PiggyBank2022RewardController::ShownExtra() {
  const int extra = std::max(0, Model()->GetShowAddDiamonds());
  // Taking the amount also clears it, so a second call returns 0. The copy used for the payment is
  // a separate field, which matters because this window is opened before the payment is made.
  Model()->ClearShowAddDiamonds();
  return extra;
}

// ---- lobby button ----

void PiggyBank2022ButtonController::OnShown() { PiggyBank2022BI::ShowLobby(); }

// Hiding the button is what reports the event's end; EndActivity itself drops the repeats.
void PiggyBank2022ButtonController::OnHidden() { PiggyBank2022BI::EndActivity(); }

// Opened by the player's tap, hence not reported as automatic.
void PiggyBank2022ButtonController::OnBtnPiggyBank2022() { PiggyBank2022MainUIController::Open(false); }

}  // namespace Corvane
