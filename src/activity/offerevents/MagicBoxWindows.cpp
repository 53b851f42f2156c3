/*
 * Draws the magic box sale in three places: the main window, the lobby button and the pendant that
 * previews the star just won. All three read the shared record and the package rows through
 * MagicBoxActivityModel and draw nothing when the record or its row is missing. The code here
 * writes only LastShowLevel, which decides whether the window plays a level-up or presents the
 * current row plainly. In a level-up, and in the pendant's fill, control leaves Refresh or
 * RefreshUI, waits for the animation receiver's callback and then goes on with the second half.
 * Each piece also polls the model about once a second for the time left and the event's state.
 */
#include "activity/offerevents/MagicBoxWindows.h"

#include <algorithm>
#include <memory>

#include "activity/offerevents/MagicBoxModel.h"
#include "activity/offerevents/OfferWindowHelpers.h"
#include "app/CommonUtilsDeferred.h"
#include "assets/ResourcesManager.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/LocalizationManager.h"
#include "config/LocalizedText.h"
#include "economy/store/StoreUIModel.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Skeleton.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/CommonUtilsLayout.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "ui/effects/CommonUtilsMotion.h"
#include "app/AudioManager.h"
#include "storage/StorageOfferEventRecords.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::MagicalSaleMainUIController, MagicalSaleMainUIController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::MagicBoxButtonController, MagicBoxButtonController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::MagicalSaleAnimationEventReceiver, MagicalSaleAnimationEventReceiver);
ENGINE_REGISTER_COMPONENT_AS(Corvane::MagicalSaleFloatingObjectController, MagicalSaleFloatingObjectController);

namespace Corvane {

namespace {

using namespace OfferEventUi;

using State = MagicBoxActivityModel::ActivityState;
// The top cell shows the amount of reward 101, the diamonds, beside the
// layout's fixed diamond icon.
constexpr int kTopRewardId = 101;
bool IsTopReward(int rewardId) { return rewardId == kTopRewardId; }

MagicBoxActivityModel* Model() { return MagicBoxActivityModel::Instance(); }

// Accepts null, so a text that the layout lacks is skipped and the rest of the view is still
// filled.
void SetText(LocalizeText* text, const std::string& value) {
  if (text) text->SetText(value);
}

// "{0}/{1}" of stars and a level's threshold, through the localization lookup.
std::string Rate(int stars, int upgrade) { return L(std::to_string(stars) + "/" + std::to_string(upgrade)); }

// Share of the bar to fill: 3 stars of 4 give 0.75. A threshold of zero or less counts as full,
// which also avoids the division. The result is not clamped, so 5 of 4 gives 1.25.
float Fraction(int stars, int upgrade) { return upgrade > 0 ? static_cast<float>(stars) / static_cast<float>(upgrade) : 1.f; }

// Null for a negative level or one past the last row, so callers test the pointer instead of the
// index. The pointer leads into `rows` and is valid only while that vector lives unchanged;
// callers therefore keep the rows in a local of their own.
const MagicBoxPackageListConfig* RowAt(const std::vector<MagicBoxPackageListConfig>& rows, int level) {
  return level >= 0 && level < static_cast<int>(rows.size()) ? &rows[static_cast<std::size_t>(level)] : nullptr;
}

}  // namespace

// ---- main window ----

MagicalSaleMainUIController* MagicalSaleMainUIController::Open() {
  return UIManager::Instance()->OpenWindow<MagicalSaleMainUIController>(MagicBoxDefine::WINDOW_PATH,
                                                                         UIWindowType::PopupTip);
}

// The children must be found first: the button references handed to OnTap, and everything Refresh
// writes to, are filled in by FindChildren.
void MagicalSaleMainUIController::PrivateAwake() {
  _view.FindChildren(transform());
  OnTap(_view.CloseButtonButton.Get(), this, [](MagicalSaleMainUIController& w) { w.OnClose(); });
  OnTap(_view.BuyButtonButton.Get(), this, [](MagicalSaleMainUIController& w) { w.OnBuy(); });
  Refresh();
}

// Texts, price and bar take the current level's values at once, even when a level-up follows; only
// the box, discount and rewards, drawn by Present, start from the old row. A missing record leaves
// the window as laid out, and a level without a row is logged as well.
void MagicalSaleMainUIController::Refresh() {
  auto record = Model()->GetStorageActivityData();
  if (!record) return;
  const auto rows = Model()->CurrentRows();
  const MagicBoxPackageListConfig* current = RowAt(rows, record->CurrentLevel());
  if (!current) {
    engine::Debug::LogError("magic box window: the package has no row for level " +
                            std::to_string(record->CurrentLevel()));
    return;
  }
  // The last row has no further level to reach, so the bar is shown full with the "max level" text
  // instead of a count. With 5 rows that is level 4.
  const bool top = MagicBoxActivityModel::IsMaxLevel(record->CurrentLevel(), rows);
  SetText(_view.__ExplainTextTextMesh.Get(),
          L(top ? MagicBoxDefine::KEY_MB_MAIN_DESCMAX : MagicBoxDefine::KEY_MB_MAIN_DESC));
  SetText(_view.__LabelText.Get(), Model()->GetCurrentPrice());
  auto* slider = _view.SliderSlider.Get();
  auto* bar = _view.__BarTextTextMesh.Get();
  if (top) {
    if (slider) slider->SetValueWithoutNotify(1);
    SetText(bar, L(MagicBoxDefine::KEY_MB_MAIN_LEVELMAX));
  } else {
    if (slider) slider->SetValueWithoutNotify(Fraction(record->CurrentStarts(), current->Upgrade()));
    SetText(bar, Rate(record->CurrentStarts(), current->Upgrade()));
  }
  // The level the window presented last. An index outside the rows gives null and leads to the
  // plain presentation below, since there is no old box to start from.
  const MagicBoxPackageListConfig* old = RowAt(rows, record->LastShowLevel());
  if (record->LastShowLevel() != record->CurrentLevel() && old) {
    // Stored before the animation starts, so the level-up plays once: a later Refresh at the same
    // level takes the plain path. If the box went from level 0 to 2 between two openings, level 0
    // is shown first and then level 2, without level 1.
    record->LastShowLevel = record->CurrentLevel();
    shownLevel_ = static_cast<int>(old - rows.data());
    // A level-up shows the old row's slots; only the plain presentation leaves them as laid out.
    Present(*old, MagicBoxDefine::ANI_BOX_IDLE, true);
    auto* boxAnimator = _view.__BoxGroupAnimator.Get();
    engine::Transform* boxGroup = boxAnimator ? boxAnimator->transform() : nullptr;
    if (boxGroup) {
      // The receiver is reused when the box group already has one, so repeated calls replace the
      // callback instead of stacking receivers.
      auto* receiver = boxGroup->gameObject()->GetComponent<MagicalSaleAnimationEventReceiver>();
      if (!receiver) receiver = boxGroup->gameObject()->AddComponent<MagicalSaleAnimationEventReceiver>();
      // The callback runs later, from an animation clip, when the window may already be gone. The
      // reference is resolved at that moment and a dead window is skipped.
      engine::Ref<MagicalSaleMainUIController> self(this);
      receiver->AniCallBack = [self] {
        if (auto* w = self.Get()) w->SwitchToCurrent();
      };
    }
    const bool animated = boxAnimator && boxAnimator->HasState("upgrade");
    if (animated) boxAnimator->Play("upgrade", 0.f);
    if (auto* rewards = _view.__RewardGroupAnimator.Get(); rewards && rewards->HasState("appear"))
      rewards->Play("appear", 0.f);
    // Without the upgrade animation there is no moment to wait for.
    if (!animated) SwitchToCurrent();
    return;
  }
  // Plain presentation: the level is unchanged or the old one has no row. Recording it here makes
  // the next gain start from this level.
  record->LastShowLevel = record->CurrentLevel();
  shownLevel_ = record->CurrentLevel();
  Present(*current, MagicBoxDefine::ANI_BOX_IDLE, false);
}

// Draws one row: discount, box skin and animation, reward slots, top count and bottom cells. It
// takes the row as an argument and never reads the record, which lets a level-up call it with the
// old row first and the current one later.
void MagicalSaleMainUIController::Present(const MagicBoxPackageListConfig& row, const char* boxAnimation,
                                          bool showSlots) {
  SetText(_view.__PercentageTextTextMesh.Get(), OfferEvents::LocalizedNumber(row.Discount()) + "%");
  engine::RectTransform* box = _view.__magicboxRectTransform.Get();
  if (auto* figure = box ? box->gameObject()->GetComponent<engine::SkeletonFigure>() : nullptr) {
    // The pose is reset only when the skin was really changed to; an unknown skin leaves the
    // figure as it was.
    if (auto* rig = figure->Rig(); rig && rig->ChooseSkin(row.SpineSkin())) rig->ResetToSetUpPose();
    if (auto* tracks = figure->Tracks()) {
      // Compared as text, because comparing two `const char*` would compare addresses. The opening
      // animation plays once and is followed by the idle loop; any other animation loops from the
      // start.
      const bool once = std::string_view(boxAnimation) == MagicBoxDefine::ANI_BOX_OPEN;
      tracks->Start(0, boxAnimation, !once);
      if (once) tracks->Queue(0, MagicBoxDefine::ANI_BOX_IDLE, true, 0);
    }
    figure->AdvanceNow(0);
    // The figure draws nothing of its own: the box picture shows the skin's box.
    if (const std::string* shown = figure->Rig() ? figure->Rig()->Showing("box") : nullptr)
      if (auto* image = figure->gameObject()->GetComponent<engine::Image>())
        image->SetSprite(MagicBoxDefine::UPGRADEPACKAGE_ATLAS, *shown);
  }
  const auto& ids = row.RewardIdList();
  const auto& counts = row.RewardCountList();
  // The two lists are paired by index, so only the part both cover is used: 4 ids with 3 counts
  // show 3 rewards.
  const std::size_t n = std::min(ids.size(), counts.size());
  if (engine::Transform* slots = _view.__RewardRectTransform.Get()) {
    for (int k = 0; k < slots->ChildCount(); ++k) {
      engine::Transform* slot = slots->GetChild(k);
      // Slots without a reward are hidden whatever `showSlots` says; the flag only decides whether
      // the filled ones are switched on. With 5 slots and 3 rewards, slots 3 and 4 go dark.
      if (static_cast<std::size_t>(k) >= n) {
        slot->gameObject()->SetActive(false);
        continue;
      }
      auto reward = Reward(ids[static_cast<std::size_t>(k)]);
      if (auto* image = slot->gameObject()->GetComponent<engine::Image>(); image && reward)
        image->SetSprite(kRewardAtlas, reward->MaxImage());
      if (showSlots) slot->gameObject()->SetActive(true);
    }
  }
  // The first entry of reward 101 supplies the number; a package without one shows "x0".
  int top = 0;
  for (std::size_t i = 0; i < n; ++i)
    if (IsTopReward(ids[i])) {
      top = counts[i];
      break;
    }
  SetText(_view.__NumberTextTextMesh.Get(), "x" + OfferEvents::LocalizedNumber(top));
  BuildBottomCells(row);
}

// One cell for each reward except the entry already shown on top. Only the first 101 is left out:
// ids 101, 7, 101 with counts 50, 2, 10 put 50 on top and build cells for 7 and for the second
// 101.
void MagicalSaleMainUIController::BuildBottomCells(const MagicBoxPackageListConfig& row) {
  engine::Transform* group = _view.__BottomGroupRectTransform.Get();
  if (!group) return;
  // A level-up presents two rows in turn, so the cells of the first must go or both sets would
  // stand side by side.
  CommonUtils::DestroyAllChildren(group);
  const auto& ids = row.RewardIdList();
  const auto& counts = row.RewardCountList();
  bool topTaken = false;
  for (std::size_t i = 0; i < std::min(ids.size(), counts.size()); ++i) {
    if (IsTopReward(ids[i]) && !topTaken) {
      topTaken = true;
      continue;
    }
    engine::GameObject* cell = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(MagicBoxDefine::REWARD_CELL_PATH, group->gameObject());
    if (!cell) {
      engine::Debug::LogError(std::string("[magic box] cannot build ") + MagicBoxDefine::REWARD_CELL_PATH);
      // Every cell uses the same layout, so the loop stops at the first failure instead of logging
      // it for each reward.
      return;
    }
    auto reward = Reward(ids[i]);
    SetText(Child<LocalizeText>(cell->transform(), "Text"),
            "x" + Config::RewardsConfig::ParseRewardNumText(reward.get(), counts[i]));
    if (auto* icon = Child<engine::Image>(cell->transform(), "Icon"); icon && reward)
      icon->SetSprite(kRewardAtlas, reward->MaxImage());
  }
}

// Second half of a level-up, called by the animation's callback or directly by Refresh when there
// is no upgrade animation. The record and rows are read again because Refresh's locals are gone by
// the time the callback runs.
void MagicalSaleMainUIController::SwitchToCurrent() {
  auto record = Model()->GetStorageActivityData();
  if (!record) return;
  const auto rows = Model()->CurrentRows();
  const MagicBoxPackageListConfig* current = RowAt(rows, record->CurrentLevel());
  if (!current) return;
  shownLevel_ = record->CurrentLevel();
  Present(*current, MagicBoxDefine::ANI_BOX_OPEN, true);
}

// The timer starts at 0, so the first frame fills in the time left at once; after that it runs
// about once a second. The model also reports the end once the package is bought, so the window
// closes itself within about a second of a purchase.
void MagicalSaleMainUIController::Update() {
  timer_ -= engine::Time::DeltaTime();
  if (timer_ > 0) return;
  timer_ = 1;
  SetText(_view.__TimerTextTextMesh.Get(), Model()->GetLeftTimeStr());
  if (Model()->CheckActivityEndTimeOut()) OnClose();
}

void MagicalSaleMainUIController::OnClose() { CloseWindowWithinUIMgr(true, false); }

void MagicalSaleMainUIController::OnBuy() {
  AudioManager::PlaySound("sfx_button_s");
  if (!StoreUIModel::HasNetwork()) {
    OfferEvents::OpenNotice("&key.UI_store_common_offlineerr_text", false);
    return;
  }
  // The shop item comes from the package id fixed in the record. Without a record or its config
  // nothing is sent to analytics and no purchase starts.
  auto record = Model()->GetStorageActivityData();
  const MagicBoxActivityConfig* config =
      record ? MagicBoxActivityModel::Configs().GetActivityConfigByID(record->CurrentPackageID()) : nullptr;
  if (!config) return;
  MagicBoxBI::Purchase();
  Model()->Purchase(config->ShopItemId());
}

// ---- lobby button ----

MagicBoxButtonController* MagicBoxButtonController::Create(engine::Transform* parent) {
  // The button exists only in the Open state; during the reward period none is built.
  if (!parent || Model()->CurrentState() != State::Open) return nullptr;
  engine::GameObject* go = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(MagicBoxDefine::BUTTON_PATH, parent->gameObject());
  if (!go) {
    engine::Debug::LogError(std::string("[magic box] cannot build ") + MagicBoxDefine::BUTTON_PATH);
    return nullptr;
  }
  UIRoot::LocalizePlainTexts(go);
  return go->AddComponent<MagicBoxButtonController>();
}

std::string MagicBoxButtonController::Key() { return Model()->ActivityId; }

void MagicBoxButtonController::Awake() {
  _view.FindChildren(transform());
  OnTap(_view.Button.Get(), this, [](MagicBoxButtonController& b) { b.OnClick(); });
  Refresh();
  MagicBoxBI::ShowLobby();
}

void MagicBoxButtonController::Update() {
  timer_ -= engine::Time::DeltaTime();
  if (timer_ > 0) return;
  timer_ = 1;
  Refresh();
}

void MagicBoxButtonController::Refresh() {
  if (Model()->CurrentState() != State::Open) {
    if (gameObject()->ActiveSelf()) gameObject()->SetActive(false);
    return;
  }
  // The column is laid out again only on the change from hidden to shown, not on every one-second
  // refresh.
  if (!gameObject()->ActiveSelf()) {
    gameObject()->SetActive(true);
    // The lobby's event column lays itself out again around the shown button.
    UIRoot::Instance()->StartRoutine(CommonUtils::SetActivityLayoutVertical());
  }
  SetText(_view.__TimerText.Get(), Model()->GetLeftTimeStr());
}

void MagicBoxButtonController::OnClick() {
  MagicalSaleMainUIController::Open();
  MagicBoxBI::ShowMain(false);
}

// ---- progress pendant ----

MagicBoxScheduleUIView::MagicBoxScheduleUIView() {
  Bind("", Animator);
  Bind("Root", RootButton);
  Bind("Root/BtnImage/BG", BGButton);
  Bind("Root/BtnImage/BoxGroup/__BoxIcon", BoxIcon);
  Bind("Root/BtnImage/Time/__TimerText", TimerText);
  Bind("Root/BtnImage/LevelProgress/Slider", Slider);
  Bind("Root/BtnImage/LevelProgress/__ProgressText", ProgressText);
}

MagicalSaleFloatingObjectController* MagicalSaleFloatingObjectController::Open(LevelCollection* levelCollection,
                                                                               engine::GameObject* parent,
                                                                               int sortingOrder) {
  engine::GameObject* go = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(MagicBoxDefine::PENDANT_PATH, parent);
  if (!go) {
    engine::Debug::LogError(std::string("[magic box] cannot build ") + MagicBoxDefine::PENDANT_PATH);
    return nullptr;
  }
  UIRoot::LocalizePlainTexts(go);
  auto* pendant = go->AddComponent<MagicalSaleFloatingObjectController>();
  if (auto* canvas = go->GetComponent<engine::Canvas>()) canvas->sortingOrder = sortingOrder;
  pendant->levelCollection_ = levelCollection;
  return pendant;
}

engine::Slider* MagicalSaleFloatingObjectController::ProgressSlider() const { return _view.Slider.Get(); }

std::string MagicalSaleFloatingObjectController::ProgressText() const {
  return _view.ProgressText ? _view.ProgressText->GetText() : std::string();
}

// This already starts the preview through RefreshUI, so the children must be bound before it.
void MagicalSaleFloatingObjectController::Awake() {
  // A layout without some child still shows what it has (the error names it).
  _view.FindChildren(transform(), true);
  RefreshUI();
}

// Changes the text alone; the bar is moved separately, so the number can show the new star while
// the bar is still on its way.
void MagicalSaleFloatingObjectController::SetProgress(int stars, int upgrade) {
  SetText(_view.ProgressText.Get(), Rate(stars, upgrade));
}

void MagicalSaleFloatingObjectController::SetBoxIcon(const MagicBoxPackageListConfig& row) {
  if (_view.BoxIcon) _view.BoxIcon->SetSprite(MagicBoxDefine::UPGRADEPACKAGE_ATLAS, row.Bg3());
}

// Acts on the slider's parent, which also holds the progress text, so bar and number vanish
// together.
void MagicalSaleFloatingObjectController::ShowProgressGroup(bool shown) {
  if (!_view.Slider) return;
  if (engine::Transform* group = _view.Slider->transform()->Parent()) group->gameObject()->SetActive(shown);
}

// Draws the state before the new star, then leaves the move to the animation's callback. At the
// last level there is nothing to fill, so the progress group is hidden and no callback is set.
void MagicalSaleFloatingObjectController::RefreshUI() {
  auto record = Model()->GetStorageActivityData();
  if (!record) return;
  const auto rows = Model()->CurrentRows();
  const int level = record->CurrentLevel();
  const MagicBoxPackageListConfig* current = RowAt(rows, level);
  if (!current) return;
  SetBoxIcon(*current);
  auto* receiver = gameObject()->GetComponent<MagicalSaleAnimationEventReceiver>();
  if (!receiver) receiver = gameObject()->AddComponent<MagicalSaleAnimationEventReceiver>();
  if (MagicBoxActivityModel::IsMaxLevel(level, rows)) {
    ShowProgressGroup(false);
    return;
  }
  if (_view.Animator && _view.Animator->HasState("MagicBoxScheduleUI_Open"))
    _view.Animator->Play("MagicBoxScheduleUI_Open", 0.f);
  const int stars = record->CurrentStarts();
  const int upgrade = current->Upgrade();
  const float start = Fraction(stars, upgrade);
  if (auto* slider = ProgressSlider()) slider->SetValueWithoutNotify(start);
  SetProgress(stars, upgrade);
  // Counts the won level's star on top of the stored ones for display only; the record is not
  // changed here.
  const int newCount = stars + 1;
  const int packageId = record->CurrentPackageID();
  engine::Ref<MagicalSaleFloatingObjectController> self(this);
  // Everything the fill needs is captured by value, so it shows the level and stars as they were
  // when the pendant was drawn, even if the record has moved on by then.
  receiver->AniCallBack = [self, start, newCount, rows, packageId, level] {
    auto* pendant = self.Get();
    if (!pendant) return;
    pendant->StartRoutine(pendant->Fill(start, newCount, rows, packageId, level));
  };
}

// `rows` is taken by value because the routine outlives its caller across each wait, and `row`
// points into that copy. Example with thresholds 3 and 8: 2 stars plus the new one make 3, so the
// bar runs from 0.67 to 1, drops to 0, and Upgrade goes on with level 1 and 3 stars.
engine::Routine MagicalSaleFloatingObjectController::Fill(float from, int newCount,
                                                          std::vector<MagicBoxPackageListConfig> rows, int packageId,
                                                          int level) {
  const MagicBoxPackageListConfig* row = RowAt(rows, level);
  if (!row) co_return;
  // Copied out of the row, so nothing below depends on the row once `rows` is moved into Upgrade.
  const int upgrade = row->Upgrade();
  SetProgress(newCount, upgrade);
  engine::Slider* slider = ProgressSlider();
  if (newCount < upgrade) {
    if (slider) co_await CommonUtils::DoProgressJump(slider, from, Fraction(newCount, upgrade), 1.2f);
    co_return;
  }
  if (slider) {
    co_await CommonUtils::DoProgressJump(slider, from, 1.f, 1.2f);
    slider->SetValueWithoutNotify(0);
  }
  co_await Upgrade(packageId, level + 1, newCount, std::move(rows));
}

// Second part of a completed level: after the pause the next box appears and the bar fills to its
// new share. Thresholds are cumulative, so the stars carry over instead of starting at zero: 3
// stars against a next threshold of 8 show "3/8" and fill the bar to 0.375. A level without a row
// ends the routine with the old box still shown.
engine::Routine MagicalSaleFloatingObjectController::Upgrade(int packageID, int level, int starts,
                                                             std::vector<MagicBoxPackageListConfig> packageLists) {
  co_await engine::WaitForSeconds{1.2};
  const MagicBoxPackageListConfig* row = MagicBoxActivityModel::Configs().GetPackageConfig(packageID, level);
  if (!row) co_return;
  SetBoxIcon(*row);
  // Reaching the last level leaves no threshold to show, so only the new box icon stays.
  if (MagicBoxActivityModel::IsMaxLevel(level, packageLists)) {
    ShowProgressGroup(false);
    co_return;
  }
  SetProgress(starts, row->Upgrade());
  if (engine::Slider* slider = ProgressSlider())
    co_await CommonUtils::DoProgressJump(slider, slider->Value(), Fraction(starts, row->Upgrade()), 0.5f);
  SetProgress(starts, row->Upgrade());
}

// Same one-second rhythm as the window, but at the event's end the pendant is hidden rather than
// closed.
void MagicalSaleFloatingObjectController::Update() {
  timer_ -= engine::Time::DeltaTime();
  if (timer_ > 0) return;
  timer_ = 1;
  SetText(_view.TimerText.Get(), Model()->GetLeftTimeStr());
  if (Model()->CheckActivityEndTimeOut()) gameObject()->SetActive(false);
}

}  // namespace Corvane
