/*
 * Runs the battle pass window and the smaller key window from which the golden pass is bought.
 * Opening the pass window takes over the pending level-ups from the pass model, builds one list
 * cell per record entry, then fills the bar level by level before settling on the record's real
 * experience. Claims go through the model, while animator states on each cell show the result. The
 * key window starts a purchase and closes; the pass window learns of success through an event and
 * redraws its golden rewards. Shared state is the pass record, isHasGolden and _levelUpList, and
 * the last two must be set before cells are drawn.
 */
#include "activity/halloween2021/Halloween2021PassWindow.h"

#include <any>
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "activity/battlepass/CommonBattlePassActivityModel.h"
#include "activity/easter2020/Easter2020UiCommon.h"
#include "activity/halloween2021/Halloween2021ActivityBI.h"
#include "activity/halloween2021/Halloween2021Define.h"
#include "activity/halloween2021/Halloween2021Model.h"
#include "activity/halloween2021/Halloween2021PassGuide.h"
#include "activity/halloween2021/Halloween2021Spin.h"
#include "activity/ui/LayoutUnder.h"
#include "app/AudioManager.h"
#include "app/BaseEvent.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "economy/CommonUtilsUpgrade.h"
#include "economy/store/StoreUIModel.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiTree.h"
#include "sdk/DeviceHelper.h"
#include "sdk/NativeBridge.h"
#include "storage/StorageStreakPassRecords.h"
#include "ui/NoticeController.h"
#include "ui/UIManager.h"
#include "ui/effects/CommonUtilsMotion.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2021BattlePassMainUIController, Halloween2021BattlePassMainUIController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2021DiamondKeyController, Halloween2021DiamondKeyController);

namespace Corvane {

namespace {

using namespace easter2020ui;
using Pass = CommonBattlePassActivityModel;

// Dereferenced without a check, so the pass model must exist before either window makes use of it.
Pass& P() { return *Pass::Instance(); }

// These two paths start at a reward cell's own root; the ones below them start at the window's
// root.
constexpr const char* kFreeGroup = "Root/FreePassGroup";
constexpr const char* kGoldenGroup = "Root/GoldPassGroup";
constexpr const char* kFrontCell = "Root/Halloween2021BattlePassMainUIFrontCell";
constexpr const char* kMiddleGroup = "Root/MiddleGroup";
constexpr const char* kDouble = "Root/TopGroup/LevelProgressGroup/CurrencyIcon/__DoubleImage";
constexpr const char* kLevelMax = "Root/TopGroup/LevelProgressGroup/LevelGroup/__LevelMax";
constexpr const char* kTimer = "Root/TopGroup/TimerGroup/UIBG/__TimerText";
constexpr const char* kBuyButton = "Root/PassBuyAreaGroup/ButtonGroup/BuyButton";

// A missing group, or one without an Animator, is passed over quietly, so callers can hand in the
// result of a failed Find.
void PlayState(engine::GameObject* group, const char* state) {
  if (!group) return;
  if (auto* animator = group->GetComponent<engine::Animator>()) animator->Play(state, 0.0f);
}

// Maps a reward's record state to the animator state that PlayState takes; a state other than
// claimable or claimed shows as "normal".
const char* StateName(int state) {
  switch (state) {
    case Pass::CANGET: return "AvailableState";
    case Pass::GETFINISH: return "ClaimedState";
    default: return "normal";
  }
}

// A missing node yields a default vector. That does no harm later, since SetLocalPosition skips
// the same missing node.
engine::Vector3 LocalPosition(engine::GameObject* root, std::string_view path) {
  engine::GameObject* node = root ? root->Find(path) : nullptr;
  return node ? node->transform()->LocalPosition() : engine::Vector3{};
}

// The left-bottom corner's offset from its anchors, as a layout rectangle has it.
engine::Vector2 OffsetMin(const engine::RectTransform& r) {
  // With anchored x 100, width 400 and pivot 0.5, the left edge is 100 - 400 * 0.5 = -100.
  return {r.anchoredPosition.x - r.sizeDelta.x * r.pivot.x, r.anchoredPosition.y - r.sizeDelta.y * r.pivot.y};
}

// Moves the left-bottom corner, the right-top one staying.
void SetOffsetMin(engine::RectTransform& r, engine::Vector2 v) {
  // Size and anchored position must change together to hold the right-top corner. Moving a left
  // edge from -100 to -40 (anchored x 100, width 400, pivot 0.5) gives d = 60, width 340 and
  // anchored x 130; the right edge stays at 300.
  const engine::Vector2 old = OffsetMin(r);
  const engine::Vector2 d{v.x - old.x, v.y - old.y};
  r.sizeDelta = {r.sizeDelta.x - d.x, r.sizeDelta.y - d.y};
  r.anchoredPosition = {r.anchoredPosition.x + d.x * (1 - r.pivot.x), r.anchoredPosition.y + d.y * (1 - r.pivot.y)};
}

void SetLocalPosition(engine::GameObject* root, std::string_view path, engine::Vector3 p) {
  if (engine::GameObject* node = root ? root->Find(path) : nullptr) node->transform()->SetLocalPosition(p);
}

// The icon and "x" amount of one reward of a cell: a reward-table item by its
// own sprite, else a decoration card by the pass's reward-image row.
void ShowCellReward(engine::GameObject* group, int id, int count) {
  engine::Image* icon = ImageAt(group, "PropsGroup/__IconImage");
  auto reward = GameConfigManager::Instance()->GetRewardConfig(id);
  if (reward) {
    // A reward row without an atlas falls back to the common one. The icon takes its native size
    // only if the sprite was set, so a failed load leaves the layout's size alone.
    if (icon && icon->SetSprite(reward->AtlasPath().empty() ? "UICommon/UICommon" : reward->AtlasPath(), reward->Image()))
      icon->SetNativeSize();
    // The count is raised to at least 0 before the cast, because a negative number would wrap to a
    // huge unsigned one.
    SetText(group, "PropsGroup/__QuantityText",
            "x" + Config::RewardsConfig::ParseRewardNumTextByRewardId(id, static_cast<uint32_t>(std::max(0, count))));
    return;
  }
  // An id found in neither table leaves the cell's icon and text as the layout has them.
  const auto& images = P().Config().GetRewardImage();
  if (auto it = images.find(id); it != images.end() && it->second) {
    auto cfg = P().Config().GetActivityConfig();
    if (icon && cfg) icon->SetSprite(cfg->AtlasPath(), it->second->Name());
    SetText(group, "PropsGroup/__QuantityText", "x" + std::to_string(count));
  }
}

}  // namespace

// ---- the pass window ---------------------------------------------------------------------------

Halloween2021BattlePassMainUIController* Halloween2021BattlePassMainUIController::Open(bool isAuto) {
  return UIManager::Instance()->OpenWindow<Halloween2021BattlePassMainUIController>(kLayout, UIWindowType::PopupTip,
                                                                                    {isAuto});
}

// Bind pairs layout paths with fields here; the nodes themselves are found once PrivateAwake calls
// FindChildren with the window's transform.
Halloween2021BattlePassMainUIView::Halloween2021BattlePassMainUIView() {
  const std::string bar = "Root/TopGroup/LevelProgressGroup/ProgressBar";
  Bind(bar, ProgressBarTransform, ProgressBarSlider);
  Bind("Root/TopGroup/CloseButton", CloseButtonTransform, CloseButtonButton);
  Bind(kTimer, __TimerTextTransform, __TimerTextRectTransform, __TimerTextTextMesh);
  const std::string cards = "Root/MiddleGroup/CardsGroup";
  Bind(cards, CardsGroupTransform, CardsGroupScrollRect);
  Bind(cards + "/Viewport", CardsGroupScrollRectViewport);
  Bind(cards + "/Viewport/Content", CardsGroupScrollRectContent);
  Bind(kBuyButton, BuyButtonTransform, BuyButtonButton);
  const std::string purchased = "Root/PassBuyAreaGroup/ButtonGroup/PurchasedButton/PurchasedButton";
  Bind(purchased, PurchasedButtonTransform, PurchasedButtonButton);
  Bind(purchased + "/AlreadyActivatedButton", AlreadyActivatedButtonTransform, AlreadyActivatedButtonButton);
  Bind(std::string(kFrontCell) + "/GoldPassGroup", GoldPassGroupTransform, GoldPassGroupButton);
  Bind(std::string(kFrontCell) + "/FreePassGroup", FreePassGroupTransform, FreePassGroupButton);
}

// Prepares the window in a fixed order: view fields, pending levels and golden ownership first,
// then the cells that depend on them, then the bar animation that looks those cells up.
void Halloween2021BattlePassMainUIController::PrivateAwake() {
  _view.FindChildren(transform(), false);
  // Must come before InitRewardCells, since UpdateRewardCell reads _levelUpList to hold back
  // levels whose animation has not played yet.
  InitLevelUpOrder();
  ShowDouble();
  if (Halloween2021Model::Instance()->luckyDaysActived()) AudioManager::PlaySound("sfx_bpstart_double");
  engine::GameObject* root = gameObject();
  _levelProgressBar = _view.ProgressBarSlider;
  _levelText = TextAt(root, "Root/TopGroup/LevelProgressGroup/LevelGroup/LevelBG/__LevelText");
  _progressText = TextAt(root, "Root/TopGroup/LevelProgressGroup/__ProgressText");
  // Also needed before the cells are built: it decides between the golden reward's own state and
  // "LockedState".
  isHasGolden = P().IsHasGoldenRoll();
  engine::Ref<Halloween2021BattlePassMainUIController> self(this);
  // A button the layout lacks was logged by the binding.
  if (_view.CloseButtonButton)
    _view.CloseButtonButton->onClick.Add([self] {
      if (self) self->OnCloseClick();
    });
  if (_view.BuyButtonButton)
    _view.BuyButtonButton->onClick.Add([self] {
      if (self) self->OnBuyGoldenClick();
    });
  if (_view.BuyButtonTransform) _view.BuyButtonTransform->gameObject()->SetActive(!isHasGolden);
  if (_view.__TimerTextTextMesh) _view.__TimerTextTextMesh->SetText(P().GetLeftTimeStr(Pass::ActivityState::None));
  // Listening starts here, before OnOpenWindow, so the orientation event sent from there reaches
  // this window.
  Listen(true);
  P().InitGuideData();
  // These are the layout's unshifted positions. PlaceForOrientation works from them each time, so
  // repeated rotations do not add up.
  originFrontCellPos = LocalPosition(root, kFrontCell);
  GuideStep1Pos = LocalPosition(root, "Root/GameGuide/__Step1");
  GuideStep2Pos = LocalPosition(root, "Root/GameGuide/__Step2");
  GuideStep3Pos = LocalPosition(root, "Root/GameGuide/__Step3");
  InitRewardCells();
  // With no pending levels the bar goes straight to the record's values; otherwise the animation
  // runs first and ends in UpdateExp.
  if (_levelUpList.empty()) UpdateExp();
  else CheckPlayLevelAnimation();
  tickTime = 1;
  isActivityClose = false;
  // The flag is false on opening and true in OnCloseClick, so the two events form a pair around
  // the window's life.
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<BaseEvent>(kCurrencyEvent, std::vector<std::any>{false}));
}

void Halloween2021BattlePassMainUIController::OnOpenWindow(const Args& /*args*/) {
  // Keeps the list area's unshifted left-bottom offset, the base for the notch shift in
  // PlaceForOrientation.
  if (engine::GameObject* middle = gameObject()->Find(kMiddleGroup))
    if (auto* rect = middle->rectTransform()) originScrollLeft = OffsetMin(*rect);
  // The guide receives the window itself as well as its anchor root, because it slides this
  // window's list.
  Halloween2021GuideController::Instance().Init(gameObject()->Find("Root/GameGuide"), this);
  CheckScrollViewPosition();
  if (CorvaneKit::DeviceHelper::IsFullScreenIOS()) {
    engine::Ref<Halloween2021BattlePassMainUIController> self(this);
    // The window reference is a parameter, not a capture: parameters are kept in the coroutine's
    // frame, while a lambda's captures would be gone with the temporary lambda once the routine
    // suspends.
    StartRoutine([](engine::Ref<Halloween2021BattlePassMainUIController> w) -> engine::Routine {
      co_await engine::EndOfFrame{};
      // The window may have been destroyed during the wait, so the reference is tested before the
      // event goes out. The event leads back to PlaceForOrientation through this window's own
      // listener.
      if (w) EventDispatcher::Instance()->DispatchEvent(std::make_shared<ScreenOrientationChangedEvent>());
    }(self));
  }
}

// Adds or removes the window's listeners as a set. listening_ makes a repeated call harmless, and
// the HasInstance test keeps a late OnDestroy from asking for a dispatcher that no longer exists.
void Halloween2021BattlePassMainUIController::Listen(bool on) {
  if (on == listening_ || !EventDispatcher::HasInstance()) return;
  listening_ = on;
  using W = Halloween2021BattlePassMainUIController;
  EventDispatcher* bus = EventDispatcher::Instance();
  if (on) {
    bus->AddEventListener(Pass::EVENT_BUY_GOLDEN, this, &W::OnBuyGoldenSucc);
    bus->AddEventListener("ACTIVITY_STATE_CHANGE", this, &W::OnActivityStateChangeEvent);
    bus->AddEventListener(kUpdateCurrencyEvent, this, &W::OnUpdateCurrencyEvent);
    if (CorvaneKit::DeviceHelper::IsFullScreenIOS())
      bus->AddEventListener("SCREEN_ORIENTATION_CHANGED", this, &W::OnScreenOrientationChanged);
  } else {
    bus->RemoveEventListener(Pass::EVENT_BUY_GOLDEN, this, &W::OnBuyGoldenSucc);
    bus->RemoveEventListener("ACTIVITY_STATE_CHANGE", this, &W::OnActivityStateChangeEvent);
    bus->RemoveEventListener(kUpdateCurrencyEvent, this, &W::OnUpdateCurrencyEvent);
    // Removed without repeating the device test made when it was added.
    bus->RemoveEventListener("SCREEN_ORIENTATION_CHANGED", this, &W::OnScreenOrientationChanged);
  }
}

// The listeners were registered with this object's raw pointer, so they have to go before it does.
void Halloween2021BattlePassMainUIController::OnDestroy() { Listen(false); }

// Copies the levels gained since the last showing and empties the model's list, so a later opening
// does not play the same level-ups again.
void Halloween2021BattlePassMainUIController::InitLevelUpOrder() {
  _levelUpList = P().LevelUpList();
  P().LevelUpList().clear();
}

void Halloween2021BattlePassMainUIController::ShowDouble() {
  SetActive(gameObject(), kDouble, Halloween2021Model::Instance()->luckyDaysActived());
}

engine::Transform* Halloween2021BattlePassMainUIController::Content() const {
  return _view.CardsGroupScrollRectContent.Get();
}

// Finds a cell by the name InitRewardCells gave it, such as "rewardCell_7" for level 7. The result
// is null when that cell was not built, and callers must allow for it.
engine::GameObject* Halloween2021BattlePassMainUIController::RewardCell(int level) const {
  return gameObject()->Find(std::string(kContent) + "/rewardCell_" + std::to_string(level));
}

engine::GameObject* Halloween2021BattlePassMainUIController::CellGroup(int level, const char* group) const {
  engine::GameObject* cell = RewardCell(level);
  return cell ? cell->Find(group) : nullptr;
}

// Builds the list from the pass record: one cell per entry, then the rear cell with the spin
// button, then the content's width.
void Halloween2021BattlePassMainUIController::InitRewardCells() {
  engine::Transform* content = Content();
  auto r = P().GetActivityStorage();
  if (!content || !r) {
    engine::Debug::LogError("Halloween2021BattlePassMainUI: no list content or no pass record; the list stays empty");
    return;
  }
  for (const auto& cell : r->RewardLineCell) {
    if (!cell) continue;
    engine::GameObject* go = activityui::MakeLayout(
        content->gameObject(), kCellLayout,
        std::string("Halloween2021BattlePassMainUI: the cell layout does not load: ") + kCellLayout);
    // A layout that fails for one cell would fail for the rest too, so building stops here, before
    // the rear cell and the width.
    if (!go) return;
    // RewardCell searches by this exact name; changing it on one side breaks the lookup for claims
    // and animations.
    go->SetName("rewardCell_" + std::to_string(cell->Level()));
    UpdateRewardCell(*cell, go);
  }
  // Thirty entries and a rear cell 300 wide give 30 * kCellWidth + 300. If the rear layout is
  // missing, its share is simply left out.
  float width = kCellWidth * static_cast<float>(r->RewardLineCell.Count());
  if (engine::GameObject* rear = activityui::MakeLayout(content->gameObject(), kRearCellLayout, "")) {
    if (auto* rect = rear->rectTransform()) width += rect->sizeDelta.x;
    // With 30 entries the button becomes pressable once the record's level is 30. OpenSpin still
    // asks the model before opening the spin.
    const bool complete = r->Level() >= r->RewardLineCell.Count();
    SetInteractable(rear, "ConfirmGroup/ConfirmButton", complete);
    engine::Ref<Halloween2021BattlePassMainUIController> self(this);
    WireButton(rear, "ConfirmGroup/ConfirmButton", [self] {
      if (self) self->OpenSpin();
    });
  }
  // The list knows its length at once, so a scroll to a cell is inside its bounds from the first frame.
  if (auto* rect = dynamic_cast<engine::RectTransform*>(content)) rect->sizeDelta.x = width;
}

// Draws one cell from its record entry and the reward-line row of the same level. It serves both
// the first build and later redraws, so it has to be repeatable on the same object.
void Halloween2021BattlePassMainUIController::UpdateRewardCell(Cell& cell, engine::GameObject* tr) {
  if (!tr) return;
  auto r = P().GetActivityStorage();
  const int level = cell.Level();
  // Holds back cells above the level about to be animated. With {3, 4} pending, cell 3 is drawn
  // from the record while cell 4 looks unreached until its own fill ends.
  const bool masked = !_levelUpList.empty() && _levelUpList.front() < level;
  SetText(tr, "Root/LevelBG/LevelNormal/__LevelText", std::to_string(level));
  SetText(tr, "Root/LevelBG/__LevelDisable/__LevelText", std::to_string(level));
  const bool reached = !masked && r && r->Level() >= level;
  SetActive(tr, "Root/LevelBG/LevelNormal", reached);
  SetActive(tr, "Root/LevelBG/__LevelDisable", !reached);
  const auto& rows = P().Config().GetRewardLine();
  // The row is looked up by level as an index; a level outside the table gives null and takes the
  // error branch below.
  const auto row = level >= 0 && static_cast<size_t>(level) < rows.size() ? rows[static_cast<size_t>(level)] : nullptr;
  engine::GameObject* free = tr->Find(kFreeGroup);
  engine::GameObject* golden = tr->Find(kGoldenGroup);
  if (row) {
    ShowCellReward(free, row->FreeReward(), row->FreeRewardCount());
    ShowCellReward(golden, row->GoldenReward(), row->GoldenRewardCount());
    // The background shows only for a golden reward without a reward-table row, the kind
    // ShowCellReward draws from the reward-image table.
    SetActive(golden, "__BGImage", GameConfigManager::Instance()->GetRewardConfig(row->GoldenReward()) == nullptr);
  } else {
    engine::Debug::LogError("Halloween2021BattlePassMainUI: no reward-line row for level " + std::to_string(level));
  }
  // The buttons look the cell up by level when pressed: a redraw never adds a second claim.
  engine::Ref<Halloween2021BattlePassMainUIController> self(this);
  if (engine::Button* button = ButtonAt(tr, "Root/FreePassGroup/StateGroup/AvailableState")) {
    button->onClick.Clear();
    button->onClick.Add([self, level] {
      if (!self) return;
      // The record is read again at the press instead of keeping the cell reference. Indexing by
      // level relies on entry n carrying level n.
      auto record = P().GetActivityStorage();
      if (record && level >= 0 && level < record->RewardLineCell.Count() && record->RewardLineCell[level])
        self->OnGetFreeReward(*record->RewardLineCell[level], self->CellGroup(level, kFreeGroup));
    });
  }
  if (engine::Button* button = ButtonAt(tr, "Root/GoldPassGroup/StateGroup/AvailableState")) {
    button->onClick.Clear();
    button->onClick.Add([self, level] {
      if (!self) return;
      auto record = P().GetActivityStorage();
      if (record && level >= 0 && level < record->RewardLineCell.Count() && record->RewardLineCell[level])
        self->OnGetGoldenReward(*record->RewardLineCell[level], self->CellGroup(level, kGoldenGroup));
    });
  }
  // A held-back cell keeps its layout state here; OpenRewardCellGetButton sets it when the level's
  // turn comes.
  if (isHasGolden) {
    if (!masked) SetGoldenDataState(cell, tr);
  } else {
    // Without the golden pass the lock shows whatever the record says about the golden reward.
    PlayState(golden, "LockedState");
  }
  if (!masked) SetFreeDataState(cell, tr);
}

void Halloween2021BattlePassMainUIController::SetFreeDataState(const Cell& cell, engine::GameObject* tr) {
  PlayState(tr ? tr->Find(kFreeGroup) : nullptr, StateName(cell.FreeRewardState()));
}

void Halloween2021BattlePassMainUIController::SetGoldenDataState(const Cell& cell, engine::GameObject* tr) {
  PlayState(tr ? tr->Find(kGoldenGroup) : nullptr, StateName(cell.GoldenRewardState()));
}

void Halloween2021BattlePassMainUIController::SetLevelText(int level) {
  if (_levelText) _levelText->SetText(std::to_string(level));
}

// The value is a fraction of the bar, 0 to 1; the text is independent of it.
void Halloween2021BattlePassMainUIController::SetProgress(const std::string& text, float value) {
  if (_progressText) _progressText->SetText(text);
  if (_levelProgressBar) _levelProgressBar->SetValue(value);
}

// Shows the record's present level and experience at once, without animation. It is also the last
// step of the level-up sequence.
void Halloween2021BattlePassMainUIController::UpdateExp() {
  auto r = P().GetActivityStorage();
  if (!r) return;
  const int n = static_cast<int>(P().Config().GetRewardLine().size());
  SetLevelText(r->Level());
  // With 31 rows, levels 0 to 29 count as on the track, and from level 30 the bar stays full with
  // no target shown.
  const bool onTrack = r->Level() < n - 1;
  if (onTrack) {
    // Experience 30 out of 120 fills a quarter of the bar. A need of zero or less gives a full bar
    // and avoids the division.
    const int need = P().GetToNextLevelExp();
    SetProgress(std::to_string(r->Exp()) + "/" + std::to_string(need),
                need > 0 ? std::clamp(static_cast<float>(r->Exp()) / static_cast<float>(need), 0.f, 1.f) : 1.f);
  } else {
    SetProgress(std::to_string(r->Exp()), 1);
  }
  // The level number and the maximum sign trade places, so one of them shows at a time.
  if (_levelText) _levelText->gameObject()->SetActive(onTrack);
  SetActive(gameObject(), kLevelMax, !onTrack);
}

// Plays one pending level per call and calls itself when that fill ends. Once the list is empty, a
// last fill runs up to the record's current experience.
void Halloween2021BattlePassMainUIController::CheckPlayLevelAnimation() {
  auto r = P().GetActivityStorage();
  if (!r) return;
  if (!_levelUpList.empty()) {
    const int level = _levelUpList.front();
    // While the bar fills towards level 5, the number still reads 4.
    SetLevelText(level - 1);
    AudioManager::PlaySound("sfx_bp_levelbar");
    const auto& rows = P().Config().GetRewardLine();
    // A missing reward-line row counts as 0 coins: the bar still fills, with "0/0" as its text,
    // and the sequence goes on.
    const int coins = level >= 0 && static_cast<size_t>(level) < rows.size() && rows[static_cast<size_t>(level)]
                          ? rows[static_cast<size_t>(level)]->Coins()
                          : 0;
    fill_ = engine::TweenFromTo<float>(this, 0.f, 1.f, kLevelFillSeconds,
                                       [this, coins](const float& v) {
                                         // The text follows the bar: with 250 coins and v at 0.5
                                         // it reads "125/250".
                                         SetProgress(std::to_string(static_cast<int>(std::floor(coins * v))) + "/" +
                                                         std::to_string(coins),
                                                     v);
                                       })
                .Curve(engine::Ease::Linear)
                .WhenDone([this, level] {
                  AudioManager::PlaySound("sfx_bp_lvlockopen");
                  // The cells must exist by now, as both calls look them up by name; for a missing
                  // cell they change nothing.
                  OpenRewardCellLevel(level);
                  OpenRewardCellGetButton(level);
                  // The finished level leaves the list before the next call; otherwise the same
                  // level would be played without end.
                  if (!_levelUpList.empty()) _levelUpList.erase(_levelUpList.begin());
                  SetLevelText(level - 1);
                  CheckPlayLevelAnimation();
                });
    return;
  }
  const int need = P().GetToNextLevelExp();
  const int n = static_cast<int>(P().Config().GetRewardLine().size());
  // At the end of the track, or when no experience is needed, the last fill covers the whole bar.
  const float f = r->Level() < n - 1 && need > 0 ? std::clamp(static_cast<float>(r->Exp()) / need, 0.f, 1.f) : 1.f;
  // Nothing to fill, and the tween below would get a duration of zero, so the final values are set
  // directly.
  if (f <= 0) {
    UpdateExp();
    return;
  }
  // The fraction is also the duration in seconds, which keeps the speed constant: a bar ending at
  // 0.25 takes 0.25 s, a full one 1 s.
  fill_ = engine::TweenFromTo<float>(this, 0.f, f, f,
                                     [this](const float& v) {
                                       if (_levelProgressBar) _levelProgressBar->SetValue(v);
                                     })
              .Curve(engine::Ease::Linear)
              .WhenDone([this] { UpdateExp(); });
}

void Halloween2021BattlePassMainUIController::OpenRewardCellLevel(int level) {
  engine::GameObject* tr = RewardCell(level);
  SetActive(tr, "Root/LevelBG/LevelNormal", true);
  SetActive(tr, "Root/LevelBG/__LevelDisable", false);
}

// Ends the held-back look of a newly reached cell. The free reward is shown as claimable outright,
// while the golden one follows its record state and stays untouched without the golden pass.
void Halloween2021BattlePassMainUIController::OpenRewardCellGetButton(int level) {
  engine::GameObject* tr = RewardCell(level);
  if (!tr) return;
  PlayState(tr->Find(kFreeGroup), "AvailableState");
  auto r = P().GetActivityStorage();
  if (isHasGolden && r && level >= 0 && level < r->RewardLineCell.Count() && r->RewardLineCell[level])
    SetGoldenDataState(*r->RewardLineCell[level], tr);
}

// Chooses which cell the list starts on: the first one with a claimable reward, otherwise the last
// one already claimed, otherwise the first cell.
void Halloween2021BattlePassMainUIController::CheckScrollViewPosition() {
  auto r = P().GetActivityStorage();
  engine::Transform* content = Content();
  // Before Step5 the list is left alone, because the guide slides it and expects its own start
  // position.
  if (!r || !content || r->GuideStep() < Pass::Step5) return;
  const bool owned = P().IsHasGoldenRoll();
  const int cells = r->RewardLineCell.Count();
  int i = 0;
  if (P().IsHasReward()) {
    for (int k = 0; k < cells; ++k) {
      const auto& c = r->RewardLineCell[k];
      // A claimable golden reward counts only for an owner, as others could not collect it.
      if (c && (c->FreeRewardState() == Pass::CANGET || (owned && c->GoldenRewardState() == Pass::CANGET))) {
        i = k;
        break;
      }
    }
    // The highest start index that still fills the view. If kVisibleCells were 5, then 30 cells
    // would cap the index at 25, and a reward in cell 28 would show near the right end.
    const int last = cells - kVisibleCells;
    if (last < 0) {
      // A track shorter than the list's window never scrolls left of its start.
      engine::Debug::LogError("Halloween2021BattlePassMainUI: configuration error: the reward line has " +
                              std::to_string(cells) + " cells, fewer than the " + std::to_string(kVisibleCells) +
                              " the list shows; not scrolled");
      i = 0;
    } else {
      i = std::min(last, i);
    }
  } else {
    // There is no break here, so the last match wins; if nothing has been claimed, the index stays
    // 0.
    for (int k = 0; k < cells; ++k) {
      const auto& c = r->RewardLineCell[k];
      if (c && (c->FreeRewardState() == Pass::GETFINISH || (owned && c->GoldenRewardState() == Pass::GETFINISH)))
        i = k;
    }
  }
  engine::Vector3 p = content->LocalPosition();
  // The content moves left as the index grows: index 4 puts it at -4 * kCellWidth.
  p.x = -kCellWidth * static_cast<float>(i);
  content->SetLocalPosition(p);
}

void Halloween2021BattlePassMainUIController::OnGetFreeReward(Cell& cell, engine::GameObject* group) {
  // Drops a press on a reward that is not claimable, such as a second tap after the claim has been
  // recorded.
  if (cell.FreeRewardState() != Pass::CANGET) return;
  // Copied out so that the callback below holds a plain number, not a reference to the cell.
  const int level = cell.Level();
  P().GetFreeRewardForCell(cell, [level] {
    auto r = P().GetActivityStorage();
    // Claiming level 0's free reward is what the guide waits for at Step3; other claims leave the
    // guide where it is.
    if (level == 0 && r && r->GuideStep() == Pass::Step3) {
      Halloween2021GuideController::Instance().OpenGuide();
      Halloween2021GuideController::Instance().ToNextStep();
    }
  });
  // The claimed look starts right after the request and does not depend on the callback above.
  PlayState(group, "finish");
  AudioManager::PlaySound("sfx_bp_tick");
  AudioManager::PlaySound("sfx_bp_getreward");
  // The second argument tells the two tracks apart: "0" for free here, "1" for golden in
  // OnGetGoldenReward.
  Halloween2021ActivityBI::SendGetBattlePassReward(std::to_string(level), "0");
}

void Halloween2021BattlePassMainUIController::OnGetGoldenReward(Cell& cell, engine::GameObject* group) {
  // Both conditions are needed, since a cell's golden state alone does not say whether the golden
  // pass is owned.
  if (!isHasGolden || cell.GoldenRewardState() != Pass::CANGET) return;
  P().GetGoldenRewardForCell(cell);
  PlayState(group, "finish");
  AudioManager::PlaySound("sfx_bp_tick");
  AudioManager::PlaySound("sfx_bp_getreward");
  Halloween2021ActivityBI::SendGetBattlePassReward(std::to_string(cell.Level()), "1");
}

void Halloween2021BattlePassMainUIController::OpenSpin() {
  // The model has the final say, even if the rear button was enabled when the list was built. A
  // refusal shows a notice with a localized text.
  if (P().IsCanPlaySpin()) {
    auto r = P().GetActivityStorage();
    Halloween2021ActivityBI::SendSpinExpNumber(std::to_string(r ? r->Exp() : 0));
    Halloween2021SpinController::Open(P().Config().GetSpinDic(), [] {});
    return;
  }
  NoticeUIData data;
  data.DescString = Localized("&key.UI_Halloween_2021_luckyspin_text");
  data.OKCallback = [] {};
  CommonUtils::OpenCommonConfirmWindow(std::move(data));
}

// Reports the current level, or 0 without a record, and opens the key window. Nothing is bought
// yet; success comes back later as EVENT_BUY_GOLDEN.
void Halloween2021BattlePassMainUIController::OnBuyGoldenClick() {
  auto r = P().GetActivityStorage();
  Halloween2021ActivityBI::SendBuyBattlePassGolden(std::to_string(r ? r->Level() : 0));
  Halloween2021DiamondKeyController::Open(false);
}

void Halloween2021BattlePassMainUIController::OnBuyGoldenSucc(BaseEvent& /*e*/) {
  if (_view.BuyButtonTransform) _view.BuyButtonTransform->gameObject()->SetActive(false);
  // Has to be set before the redraw that follows the unlock animation, because UpdateRewardCell
  // would otherwise put the lock back on the golden rewards.
  isHasGolden = true;
  PlayAllRewardCellsGoldenAni();
}

// Plays the unlock clip on the golden side of all cells at once and redraws them when the longest
// clip is over.
void Halloween2021BattlePassMainUIController::PlayAllRewardCellsGoldenAni() {
  auto r = P().GetActivityStorage();
  if (!r) return;
  float longest = 0;
  for (const auto& cell : r->RewardLineCell) {
    if (!cell) continue;
    engine::GameObject* golden = CellGroup(cell->Level(), kGoldenGroup);
    PlayState(golden, "unlock");
    // A cell without an animator or without this clip adds nothing, so with none at all the delay
    // is 0.
    if (auto* animator = golden ? golden->GetComponent<engine::Animator>() : nullptr)
      longest = std::max(longest, animator->ClipLength("unlock").value_or(0.f));
  }
  // Each golden reward then shows by its state (every reached level claimable).
  engine::CallAfter(longest, [this] {
    // This runs after the delay, so the record is fetched and tested again instead of reusing the
    // handle from above.
    auto record = P().GetActivityStorage();
    if (!record) return;
    for (const auto& cell : record->RewardLineCell)
      if (cell) UpdateRewardCell(*cell, RewardCell(cell->Level()));
  }).BindTo(this);
}

void Halloween2021BattlePassMainUIController::OnUpdateCurrencyEvent(BaseEvent& /*e*/) { UpdateExp(); }

// The lucky days may begin or end while the window is open, so the double sign is checked again on
// a state change.
void Halloween2021BattlePassMainUIController::OnActivityStateChangeEvent(BaseEvent& /*e*/) { ShowDouble(); }

void Halloween2021BattlePassMainUIController::OnScreenOrientationChanged(BaseEvent& /*e*/) {
  RefreshOnScreenOrientationChanged();
}

void Halloween2021BattlePassMainUIController::RefreshOnScreenOrientationChanged() {
  PlaceForOrientation(CorvaneKit::CorvaneNativeBridge::GetScreenOrientation());
}

// Moves the left-hand parts clear of the notch. Orientation 4 puts them back in their original
// places; other values shift them right by kNotchShift.
void Halloween2021BattlePassMainUIController::PlaceForOrientation(int orientation) {
  engine::GameObject* root = gameObject();
  const float shift = orientation == 4 ? 0 : kNotchShift;
  // Works on the saved positions, never on the current ones, so the same orientation twice gives
  // the same result. A shifted position gets z = 0.
  auto moved = [orientation, shift](engine::Vector3 p) {
    if (orientation == 4) return p;
    return engine::Vector3{p.x + shift, p.y, 0};
  };
  SetLocalPosition(root, kFrontCell, moved(originFrontCellPos));
  SetLocalPosition(root, "Root/GameGuide/__Step1", moved(GuideStep1Pos));
  SetLocalPosition(root, "Root/GameGuide/__Step2", moved(GuideStep2Pos));
  SetLocalPosition(root, "Root/GameGuide/__Step3", moved(GuideStep3Pos));
  // Only the left edge moves; the right one stays, so the list area becomes narrower by
  // kNotchShift instead of sliding sideways.
  if (engine::GameObject* middle = root->Find(kMiddleGroup))
    if (auto* rect = middle->rectTransform()) SetOffsetMin(*rect, {originScrollLeft.x + shift, originScrollLeft.y});
  auto r = P().GetActivityStorage();
  // Comes after the __Step anchors have moved, so that the guide's current step is laid out
  // against their new places.
  if (r) Halloween2021GuideController::Instance().UpdateStepState(r->GuideStep());
}

// Counts down by frame time and does its work about once a second, when the timer text is
// refreshed and the activity's end is checked.
void Halloween2021BattlePassMainUIController::Update() {
  tickTime -= engine::Time::DeltaTime();
  if (tickTime > 0) return;
  if (_view.__TimerTextTextMesh) _view.__TimerTextTextMesh->SetText(P().GetLeftTimeStr(Pass::ActivityState::None));
  tickTime = 1;
  // isActivityClose lets the end of the activity close the window once, not again on each later
  // tick.
  if (!P().IsActivityOpened() && !isActivityClose) {
    isActivityClose = true;
    OnCloseClick();
  }
}

// Shared by the close button and the timer. closing_ ensures that the events and the close request
// go out once, even if both happen or the button is tapped twice.
void Halloween2021BattlePassMainUIController::OnCloseClick() {
  if (closing_) return;
  closing_ = true;
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<BaseEvent>(Halloween2021Define::EVENT_COMMONBATTLEPASS_CLOSE));
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<BaseEvent>(kCurrencyEvent, std::vector<std::any>{true}));
  CloseWindowWithinUIMgr(true, false);
}

// ---- the key window ----------------------------------------------------------------------------

Halloween2021DiamondKeyController* Halloween2021DiamondKeyController::Open(bool isAuto) {
  return UIManager::Instance()->OpenWindow<Halloween2021DiamondKeyController>(kLayout, UIWindowType::PopupTip, {isAuto});
}

Halloween2021DiamondKeyView::Halloween2021DiamondKeyView() {
  const std::string cells = "Root/MiddleGroup/DiamondKeyCell";
  // Binds one cell's number text; cell 3 gives
  // "Root/MiddleGroup/DiamondKeyCell3/BGImage/__NumText". The path prefix is captured by
  // reference, which is fine while the lambda is used only within this constructor.
  auto number = [this, &cells](int cell, engine::Ref<engine::Transform>& t, engine::Ref<engine::RectTransform>& r,
                               engine::Ref<engine::Text>& text) {
    const std::string path = cells + std::to_string(cell) + "/BGImage/__NumText";
    Bind(path, t, r, text);
  };
  number(1, __NumTextTransform, __NumTextRectTransform, __NumTextTextMesh);
  number(2, __NumTextTransform_3fbe5657, __NumTextRectTransform_3fbe5657, __NumTextTextMesh_3fbe5657);
  number(3, __NumTextTransform_d1351423, __NumTextRectTransform_d1351423, __NumTextTextMesh_d1351423);
  number(4, __NumTextTransform_22cc49c7, __NumTextRectTransform_22cc49c7, __NumTextTextMesh_22cc49c7);
  const std::string small = cells + "5/SmallGroup/__ImageSmall";
  Bind(small, __ImageSmallTransform, __ImageSmallRectTransform, __ImageSmallImage);
  number(5, __NumTextTransform_5d8d1374, __NumTextRectTransform_5d8d1374, __NumTextTextMesh_5d8d1374);
  Bind("Root/BottomGroup/CloseButton", CloseButtonTransform, CloseButtonButton);
  Bind("Root/BottomGroup/OkButton", OkButtonTransform, OkButtonButton);
  const std::string price = "Root/BottomGroup/OkButton/__PriceText";
  Bind(price, __PriceTextTransform, __PriceTextRectTransform, __PriceTextText);
}

// The buttons are wired before the shop row is looked up, so the window can still be closed when
// that row is missing and the function returns early.
void Halloween2021DiamondKeyController::PrivateAwake() {
  _view.FindChildren(transform(), false);
  engine::Ref<Halloween2021DiamondKeyController> self(this);
  // A button the layout lacks was logged by the binding.
  if (_view.CloseButtonButton)
    _view.CloseButtonButton->onClick.Add([self] {
      if (self) self->OnCloseClick();
    });
  if (_view.OkButtonButton)
    _view.OkButtonButton->onClick.Add([self] {
      if (self) self->OnBuyGoldenClick();
    });
  auto shop = P().GetShopConfig();
  if (!shop) {
    engine::Debug::LogError("Halloween2021DiamondKey: the golden pass has no shop row; no price shows");
    return;
  }
  // The store's localized price when it knows the product, else "$" and the row's price.
  if (_view.__PriceTextText) _view.__PriceTextText->SetText(CommonUtils::GetLocalizedPriceString(shop.get()));
}

// Hands the shop row's product to the store and closes the window without waiting for the outcome.
// The pass window, not this one, reacts to a completed purchase.
void Halloween2021DiamondKeyController::OnBuyGoldenClick() {
  if (auto shop = P().GetShopConfig()) {
    BIIAPExtra extra;
    extra.placement = static_cast<BIIAPExtra::Placement>(43);
    StoreUIModel::Instance()->Purchase(shop->Id(), &extra);
  } else {
    engine::Debug::LogError("Halloween2021DiamondKey: the golden pass has no shop row; nothing bought");
  }
  // Reached with or without a shop row, so a press on the button closes the window in both cases.
  CloseWindowWithinUIMgr(true, false);
}

void Halloween2021DiamondKeyController::OnCloseClick() { CloseWindowWithinUIMgr(true, false); }

}  // namespace Corvane
