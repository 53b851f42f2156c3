/*
 * Shows the day's bonus chain as a scrolling row of cells with a progress bar, a countdown and a
 * watch button. PrivateAwake makes sure a chain exists and builds a cell for each bonus found in
 * the configuration; the cells then stay fixed for the window's life. A finished video claims
 * through the model, which owns the progress, and CliamBonus animates the row and the bar.
 * AfterProgressTween then either refreshes the window or closes it when the chain has ended.
 * Update keeps the countdown and the button current about once a second.
 */
#include "plugins/adrewards/TVRewardUIController.h"

#include <algorithm>
#include <string>

#include "analytics/RMBI.h"
#include "config/CommonUtilsTime.h"
#include "config/LocalizedText.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Selectable.h"
#include "plugins/adlogic/AdLogicManager.h"
#include "plugins/adrewards/MainSceneAdRewardModel.h"
#include "plugins/adrewards/TVRewardPropCellViewController.h"
#include "plugins/adrewards/views/TVRewardUIView.h"
#include "storage/StoragePromptRecords.h"
#include "ui/CommonGetRewardController.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "world/checks/WorldCheckModel.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::TVRewardUIController, TVRewardUIController);

namespace Corvane {

namespace {

using Bi = RMBI::BiEventRM9;
using ConfigHub::Ad::Bonus;
constexpr auto kPosition = RewardedVideoPositionEnum::E_MainScene;
// The content's x positions of the layout (cells 170 apart).
constexpr float kFirstX = -369.2f;
constexpr float kFifthX = -513.0f;
constexpr float kCellStep = 170.0f;
constexpr float kFocusBase = 167.0f;

void SetShown(engine::GameObject* go, bool shown) {
  if (go && go->ActiveSelf() != shown) go->SetActive(shown);
}

TVRewardBonus ToCell(const Bonus& b) { return {b.Id(), b.Rewardid(), b.Min(), b.Max(), b.IsGold()}; }

// The result points into the list, so it is valid only while the caller keeps the list alive. An
// absent list and an unknown id both give null.
const Bonus* FindIn(const std::optional<std::vector<Bonus>>& list, int id) {
  if (!list) return nullptr;
  auto it = std::find_if(list->begin(), list->end(), [id](const Bonus& b) { return b.Id() == id; });
  return it == list->end() ? nullptr : &*it;
}

// With `from` the content jumps there first and the tween starts from that place; without it the
// tween starts from where the content is now. Only x changes.
void MoveContentX(engine::Transform* content, std::optional<float> from, float to) {
  if (!content) return;
  if (from) {
    engine::Vector3 p = content->LocalPosition();
    p.x = *from;
    content->SetLocalPosition(p);
  }
  engine::MoveXTo(content, to, TVRewardUIController::kScrollSeconds, engine::Space::Local);
}

}  // namespace

// A reference to the flag kept by WorldCheckModel, so writing through it changes the shared state,
// which outlives the window.
bool& TVRewardUIController::IsThisLoginAutoOpened() { return WorldCheckModel::TVRewardAutoOpened(); }

TVRewardUIController* TVRewardUIController::Open(NextRoutine next, bool fromLobbyQueue) {
  auto* window = UIManager::Instance()->OpenWindow<TVRewardUIController>(TVRewardUIView::AssetPath4UIWindow,
                                                                         UIWindowType::PopupTip);
  if (!window) return nullptr;
  // Set after OpenWindow has returned, so code that runs during the opening, such as PrivateAwake,
  // must not rely on m_next or fromQueue_.
  window->m_next = std::move(next);
  window->fromQueue_ = fromLobbyQueue;
  return window;
}

TVRewardUIController::TVRewardUIController() : _view(std::make_unique<TVRewardUIView>()) {}
TVRewardUIController::~TVRewardUIController() = default;

void TVRewardUIController::PrivateAwake() {
  _view->FindChildren(transform(), true);
  engine::Ref<TVRewardUIController> self = this;
  if (engine::Button* close = _view->CloseButtonButton.Get()) close->onClick.Add([self] {
      if (auto* w = self.Get()) w->OnCloseClick();
    });
  if (engine::Button* watch = _view->WatchButtonButton.Get()) watch->onClick.Add([self] {
      if (auto* w = self.Get()) w->OnPlayClick();
    });
  if (engine::Transform* t = _view->__NormalStateTransform.Get()) _adButtonTextObj = t->gameObject();
  if (engine::Transform* t = _view->__DisablelStateTransform.Get()) _adButtonDisabledTextObj = t->gameObject();

  MainSceneAdRewardModel* model = MainSceneAdRewardModel::Instance();
  CorvaneKit::Storage::StorageCookMainSceneRewardAd* storage = model->GetStorage();
  // GetStorage has applied the resets by now, so an empty list means that a new chain has to be
  // drawn before the cells are built. Without a save there are no cells at all.
  if (storage && storage->BonusList.Count() == 0) model->CreateBonusList();
  const auto& bonuses = ConfigHub::Ad::AdConfigManager::Instance().GetConfig<Bonus>(ConfigHub::CacheOperate::None, -1);
  engine::Transform* content = _view->ScrollViewScrollRectContent.Get();
  const int claimed = storage ? storage->ClaimedCount() : 0;
  if (storage) {
    for (int i = 0; i < storage->BonusList.Count(); ++i) {
      const Bonus* bonus = FindIn(bonuses, storage->BonusList[i]);
      // A saved id that the configuration no longer knows gets no cell; the positions of the
      // others still follow the saved list.
      if (!bonus) continue;
      TVRewardPropCellViewController* cell = TVRewardPropCellViewController::Create(content);
      if (!cell) continue;
      cell->InitData(i + 1, ToCell(*bonus));
      _bonusCells.push_back(cell);
      if (i < claimed) cell->ShowFinishState();
      else cell->ShowDoingState();
    }
  }
  Refresh();
  // FocusX has a value from 5 upwards, which makes the dereference below valid. At exactly 5 the
  // row first jumps to its start and then scrolls; beyond 5 it scrolls from where the layout put
  // it.
  if (claimed >= 5 && content) {
    if (claimed == 5) MoveContentX(content, kFirstX, kFifthX);
    else MoveContentX(content, std::nullopt, *FocusX(claimed));
  }
  UpdateTime();
  // The time was just written, so the first refresh in Update is due a second from now.
  timeAccumulator_ = -1.0f;
}

// Where the row should rest when the window opens. Below 5 claims it need not move; at 5 the fixed
// position is used; then each claim shifts it one cell further: 6 gives 167 - 6 * 170 = -853 and 7
// gives -1023.
std::optional<float> TVRewardUIController::FocusX(int claimedCount) {
  if (claimedCount < 5) return std::nullopt;
  if (claimedCount == 5) return kFifthX;
  return kFocusBase - kCellStep * static_cast<float>(claimedCount);
}

// Where the row goes after a claim. The first three claims keep it at the start, the fourth moves
// it to -513, and later ones step one cell from the present position: from -513 to -683, then to
// -853. It depends on currentX, so it must be asked with a row at rest.
float TVRewardUIController::NextX(int claimedCount, float currentX) {
  if (claimedCount < 4) return kFirstX;
  if (claimedCount == 4) return kFifthX;
  return currentX - kCellStep;
}

void TVRewardUIController::Update() {
  // A per-second refresh from the frame time.
  timeAccumulator_ += engine::Time::DeltaTime();
  if (timeAccumulator_ > 0) {
    // Taking one second off, instead of setting a fixed value, keeps the remainder: 0.02 becomes
    // -0.98, so the refreshes do not drift. A long frame still causes one refresh per Update.
    timeAccumulator_ -= 1.0f;
    UpdateTime();
  }
}

void TVRewardUIController::Refresh() {
  // Record() does not apply the reset, so this read cannot itself turn a completed chain into a
  // new one while the old cells are on screen.
  CorvaneKit::Storage::StorageCookMainSceneRewardAd* storage = MainSceneAdRewardModel::Record();
  const int claimed = storage ? storage->ClaimedCount() : 0;
  for (size_t k = 0; k < _bonusCells.size(); ++k) {
    if (static_cast<int>(k) < claimed) _bonusCells[k]->ShowFinishState();
    else _bonusCells[k]->ShowDoingState();
  }
  // No cells: the bar stays empty rather than dividing by zero.
  if (engine::Slider* bar = _view->ProgressBarSlider.Get())
    bar->SetValue(_bonusCells.empty() ? 0.f : static_cast<float>(claimed) / static_cast<float>(_bonusCells.size()));
  RefreshWatchButton();
}

// The button and its two captions always change together. It is also called from UpdateTime,
// because availability can change with time while the window is simply open.
void TVRewardUIController::RefreshWatchButton() {
  const bool available = MainSceneAdRewardModel::Instance()->IsMainSceneAdAvailable();
  if (engine::Button* watch = _view->WatchButtonButton.Get()) watch->interactable = available;
  SetShown(_adButtonTextObj.Get(), available);
  SetShown(_adButtonDisabledTextObj.Get(), !available);
}

void TVRewardUIController::UpdateTime() {
  if (LocalizeText* text = _view->__TimeTextTextMesh.Get())
    text->SetText(CommonUtils::FormatLongToTimeStr(MainSceneAdRewardModel::Instance()->GetLeftTimeToReset(), false));
  RefreshWatchButton();
}

void TVRewardUIController::OnPlayClick() {
  AdLogicManager* rules = AdLogicManager::Instance();
  // The count includes the video about to start: after two watched videos the event says 3. It is
  // sent on the tap, before it is known whether a video will play.
  RMBI::SendGameEvent(Bi::GAME_EVENT_TAP_WATCHADS_WATCH_BUTTON,
                      std::to_string(rules->GetRewardedVideoWatchCount(kPosition) + 1));
  // The claim belongs to the model; the window (if still there) only animates it.
  engine::Ref<TVRewardUIController> self = this;
  // Counted now and captured by value, because the window and its cells may be gone when the video
  // reports back.
  const int cells = static_cast<int>(_bonusCells.size());
  rules->TryShowRewardedVideo(kPosition, [self, cells](bool isFinished, std::string) {
    if (!isFinished) return;
    if (auto* window = self.Get()) {
      window->CliamBonus();
      return;
    }
    // The window is gone, so the claim is made here with the same reward display and event as in
    // CliamBonus, but without the animation. The player gets the bonus either way.
    if (auto claimed = MainSceneAdRewardModel::Instance()->ClaimNext(cells)) {
      CommonGetRewardController::OpenAutoClaim({{claimed->rewardId, claimed->amount}});
      RMBI::SendGameEvent(Bi::GAME_EVENT_WATCHADS_BONUS_CLAIM, std::to_string(claimed->rewardId),
                          std::to_string(claimed->amount), std::to_string(claimed->claimedCount));
    }
  });
}

void TVRewardUIController::CliamBonus() {
  std::optional<MainSceneAdRewardModel::Claimed> claimed =
      MainSceneAdRewardModel::Instance()->ClaimNext(static_cast<int>(_bonusCells.size()));
  // The model changed nothing, so nothing is shown, reported or animated.
  if (!claimed) return;
  CommonGetRewardController::OpenAutoClaim({{claimed->rewardId, claimed->amount}});
  RMBI::SendGameEvent(Bi::GAME_EVENT_WATCHADS_BONUS_CLAIM, std::to_string(claimed->rewardId),
                      std::to_string(claimed->amount), std::to_string(claimed->claimedCount));
  ToNextBonus(claimed->claimedCount);
  if (engine::Slider* bar = _view->ProgressBarSlider.Get()) {
    // The bar's goal is the claimed share of the cells: 2 claimed of 5 gives 0.4. The row scrolls
    // at the same time, started by the line above.
    const float goal = static_cast<float>(claimed->claimedCount) / static_cast<float>(_bonusCells.size());
    engine::Ref<TVRewardUIController> self = this;
    engine::TweenTo<float>(bar, [bar] { return bar->Value(); }, [bar](const float& v) { bar->SetValue(v); }, goal,
                           kProgressSeconds)
        .WhenDone([self] {
          if (auto* window = self.Get()) window->AfterProgressTween();
        });
  } else {
    // Without a bar there is no tween to wait for, but the closing or refreshing step must still
    // happen.
    AfterProgressTween();
  }
}

void TVRewardUIController::AfterProgressTween() {
  MainSceneAdRewardModel* model = MainSceneAdRewardModel::Instance();
  // Asking may start the next turn (the chain was completed).
  const bool roundLeft = model->IsRoundAvailable();
  // Read after IsRoundAvailable, because that call may reset the chain and Record() would not. A
  // count of 0 right after a claim means a new chain has begun, whose bonuses are not the ones
  // shown, so the window closes instead of refreshing.
  CorvaneKit::Storage::StorageCookMainSceneRewardAd* storage = MainSceneAdRewardModel::Record();
  if (!roundLeft || (storage && storage->ClaimedCount() == 0)) {
    OnCloseClick();
    return;
  }
  Refresh();
}

void TVRewardUIController::ToNextBonus(int claimedCount) {
  engine::Transform* content = _view->ScrollViewScrollRectContent.Get();
  if (!content) return;
  // The step is measured from the content's present local x, which NextX uses from the fifth claim
  // on.
  MoveContentX(content, std::nullopt, NextX(claimedCount, content->LocalPosition().x));
}

void TVRewardUIController::ResetToFirstBonus() {
  MoveContentX(_view->ScrollViewScrollRectContent.Get(), std::nullopt, kFirstX);
}

void TVRewardUIController::OnCloseClick() {
  // The routine is moved out before the close and started after it, on the UI root, so it does not
  // depend on this window. Clearing m_next also keeps a second close from starting it again.
  NextRoutine next = std::move(m_next);
  m_next = nullptr;
  CloseWindowWithinUIMgr(true, fromQueue_);
  if (next)
    if (UIRoot* root = UIRoot::Instance()) root->StartRoutine(next());
}

}  // namespace Corvane
