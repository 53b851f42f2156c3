/*
 * Draws achievement progress in two places that share one row component: a scrolling list with
 * claim buttons, and a notice holding a single row without them. The list window creates a row per
 * saved record and hands it an id; the row binds its children in Start, then reads what it draws
 * from the achievement model, so no progress is cached in it. SetData has to reach a row before
 * Start runs. The notice shows the model's first pending achievement, and its destruction runs the
 * callback it was opened with.
 */
#include "tasks/ui/AchievementWindows.h"

#include <any>
#include <utility>

#include "account/share/ShareModel.h"
#include "app/AudioManager.h"
#include "assets/ResourcesManager.h"
#include "config/GameTables.h"
#include "config/LocalizationManager.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "storage/StorageCook.h"
#include "storage/StorageLeaderboardRecords.h"
#include "storage/StorageManager.h"
#include "tasks/AchievementModel.h"
#include "tasks/ui/DailyTaskWindows.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "ui/effects/CommonUtilsMotion.h"

namespace Corvane {

namespace {

using CorvaneKit::Storage::StorageCook;
using CorvaneKit::Storage::StorageManager;

AchievementModel& Model() { return *AchievementModel::Instance(); }

template <class T>
engine::Ref<T> Bind(engine::GameObject* root, const std::string& path) {
  engine::GameObject* node = root ? root->Find(path) : nullptr;
  return engine::Ref<T>(node ? node->GetComponent<T>() : nullptr);
}

engine::Ref<engine::Transform> Node(engine::GameObject* root, const std::string& path) {
  engine::GameObject* node = root ? root->Find(path) : nullptr;
  return engine::Ref<engine::Transform>(node ? node->transform() : nullptr);
}

void SetShown(engine::Component* c, bool shown) {
  if (c && c->gameObject()->ActiveSelf() != shown) c->gameObject()->SetActive(shown);
}

void SetText(engine::Text* text, const std::string& value) {
  if (text) text->SetText(value);
}

std::string Localized(const std::string& key) { return LocalizationManager::Instance().GetLocalizedString(key); }

// Waits 0.2 seconds before the closing tween. Window and panel are passed as Refs by value because
// the coroutine outlives the call that started it; if the window is gone when the tween ends,
// close does nothing.
engine::Routine CloseLater(engine::Ref<Notice1Controller> self, engine::Ref<engine::Transform> panel) {
  co_await engine::WaitForSeconds{0.2};
  auto close = [self] {
    if (auto* w = self.Get()) w->CloseWindowWithinUIMgr(true, false);
  };
  if (panel)
    CommonUtils::TweenClose(panel.Get(), close);
  else
    close();
}

}  // namespace

// ---- a row ----

void AchievementsItemController::SetData(AchievementsUIController* parent, std::string dataId, bool isInList) {
  // Only stores the values. Start chooses which children to bind from IsInList, so a call after
  // Start would neither bind the claim parts nor redraw.
  Parent = engine::Ref<AchievementsUIController>(parent);
  DataId = std::move(dataId);
  IsInList = isInList;
}

void AchievementsItemController::Start() {
  engine::GameObject* root = gameObject();
  DesText = Bind<engine::Text>(root, "Desc");
  if (IsInList) {
    ClamButton = Bind<engine::Button>(root, "Button");
    ClamButtonText = Bind<engine::Text>(root, "Button/Text");
    SetText(ClamButtonText.Get(), UIRoot::LocalizePlainText("&key.UI_button_claim_text"));
    engine::Ref<AchievementsItemController> self(this);
    if (ClamButton)
      ClamButton->onClick.Add([self] {
        if (auto* row = self.Get()) row->OnClaimClick();
      });
    RewardSp = Bind<engine::Image>(root, "Diamond");
    RewardText = Bind<engine::Text>(root, "Number");
  }
  IconImage = Bind<engine::Image>(root, "Image");
  StarNode = Node(root, "star");
  for (int n = 1; n <= 8; ++n) StarSpTransform[n] = Node(root, "star/star" + std::to_string(n));
  ProgresText = Bind<engine::Text>(root, "Slider/Fill Area/Number");
  ProgresBar = Bind<engine::Slider>(root, "Slider");
  bound_ = true;
  ReloadFromData();
}

bool AchievementsItemController::CanClaim() const { return Model().CanClaimStage(DataId); }

void AchievementsItemController::ReloadFromData() {
  if (!bound_) return;
  const auto row = Model().GetConfig(DataId);
  const auto info = Model().GetProgresInfo(DataId);
  const int star = info.at("currentStar");
  const int progress = info.at("progress");
  const int need = info.at("needNum");

  if (IsInList) {
    const bool more = star < Model().GetMaxStarLevel(DataId);
    SetShown(RewardSp.Get(), more);
    SetShown(RewardText.Get(), more);
    if (more) SetText(RewardText.Get(), std::to_string(Model().GetRewardRewardNum(DataId)));
  }

  if (row)
    SetText(DesText.Get(), LocalizationManager::Instance().GetLocalizedStringWithFormat(row->Desc(), std::to_string(need)));
  if (IconImage) IconImage->SetSprite(Model().GetIconSpriteFrame(DataId));

  SetText(ProgresText.Get(), std::to_string(progress) + "/" + std::to_string(need));
  // A list row fills the stars already held, while the notice counts the stage it announces as
  // filled too. With currentStar 2 the list fills stars 1 and 2, the notice stars 1 to 3.
  const int filled = IsInList ? star : star + 1;
  for (auto& [n, slot] : StarSpTransform) {
    if (!slot) continue;
    if (n > Model().GetMaxStarNum(DataId)) {
      slot->gameObject()->SetActive(false);
      continue;
    }
    slot->gameObject()->SetActive(true);
    if (engine::GameObject* full = slot->gameObject()->Find("star")) full->SetActive(n <= filled);
  }

  if (IsInList) {
    const bool claim = CanClaim();
    SetShown(ClamButton.Get(), claim);
    // The first claimable row to redraw registers itself and later ones leave it alone; the window
    // scrolls to it after opening. This runs for list rows only, as the notice passes no parent.
    if (auto* window = Parent.Get(); window && !window->FirstClamItem && claim)
      window->FirstClamItem = engine::Ref<AchievementsItemController>(this);
  }
  // TaskBarValue gives a full bar for progress against a count of 0, so a need of 0 is caught here
  // and leaves the bar empty.
  if (ProgresBar) ProgresBar->SetValue(need > 0 ? TaskBarValue(static_cast<float>(progress), need) : 0.f);
}

// The reward number is read before the claim, since the model may report another stage's number
// afterwards. Diamonds fly only for a positive amount, which also keeps the cast to unsigned from
// wrapping.
void AchievementsItemController::OnClaimClick() {
  AudioManager::PlaySound("sfx_button_s");
  const int shown = Model().GetRewardRewardNum(DataId);
  Model().ClaimReward(DataId);
  if (RewardSp && shown > 0) CommonUtils::AotuFlyDiamonds(RewardSp->transform(), static_cast<uint32_t>(shown));
  ReloadFromData();
}

// ---- the window ----

AchievementsUIController::View::View() {
  // Bind only pairs a path with a Ref here; no root is known yet, so the Refs stay empty until
  // FindChildren runs.
  Bind("AchievementsUI", Panel);
  Bind("AchievementsUI/Scroll View", ScrollView);
  Bind("AchievementsUI/Scroll View/Viewport/Content", Content);
  Bind("AchievementsUI/close", CloseButton);
}
bool AchievementsUIController::View::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

void AchievementsUIController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  panel_ = _view.Panel;
  Content = _view.Content;
  engine::Ref<AchievementsUIController> self(this);
  if (engine::Button* close = _view.CloseButton.Get())
    close->onClick.Add([self] {
      if (auto* w = self.Get()) w->OnClickClose();
    });
}

void AchievementsUIController::OnOpenWindow(const Args&) {
  if (panel_) CommonUtils::TweenOpen(panel_.Get());
  // Cleared before the rows are rebuilt, because a row registers itself only while this is empty;
  // a leftover from an earlier opening could keep the new rows out.
  FirstClamItem = {};
  ReloadFromData();
  engine::Ref<AchievementsUIController> self(this);
  // The window goes in as a parameter, not a capture: parameters are copied into the coroutine
  // frame, while captures would die with this temporary lambda. The waits let the new rows run
  // Start, which sets FirstClamItem, and take their places before a position is read.
  StartRoutine([](engine::Ref<AchievementsUIController> w) -> engine::Routine {
    co_await engine::EndOfFrame{};
    co_await engine::NextFrame{};
    auto* window = w.Get();
    if (!window || !window->FirstClamItem || !window->Content) co_return;
    engine::Transform* row = window->FirstClamItem->transform();
    const engine::Vector3 p = row->LocalPosition();
    float height = 0;
    if (auto* rect = dynamic_cast<engine::RectTransform*>(row)) height = rect->Size().y;
    // Moves the content by the opposite of the row's offset, less half the row's height. A row at
    // y -300 with height 100 puts the content at -50 + 300 = 250. StopMovement then ends any
    // scrolling that would carry it away from there.
    window->Content->SetLocalPosition({-p.x, -(height / 2) - p.y, 1});
    if (engine::ScrollRect* rect = window->_view.ScrollView.Get()) rect->StopMovement();
  }(self));
}

void AchievementsUIController::ReloadFromData() {
  if (!Content) return;
  engine::GameObject* content = Content->gameObject();
  for (int i = Content->ChildCount() - 1; i >= 0; --i) engine::Destroy(Content->GetChild(i)->gameObject());
  StorageCook* cook = StorageManager::LoadedStorage<StorageCook>();
  if (!cook) return;
  for (const auto& [id, record] : cook->AchievementProgress) {
    engine::GameObject* row = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(AchievementsItemController::kLayout, content);
    if (!row) return;
    UIRoot::LocalizePlainTexts(row);
    row->AddComponent<AchievementsItemController>()->SetData(this, id, true);
  }
}

void AchievementsUIController::OnClickClose() {
  engine::Ref<AchievementsUIController> self(this);
  auto close = [self] {
    if (auto* w = self.Get()) w->CloseWindowWithinUIMgr(true, false);
  };
  if (panel_)
    CommonUtils::TweenClose(panel_.Get(), close);
  else
    close();
}

// ---- the notice ----

bool Notice1Controller::OpenIfDue(std::function<void()> next) {
  // With nothing pending no window is created. Otherwise next travels as a std::function<void()>
  // inside std::any, and OnOpenWindow must cast to exactly that type to get it back.
  if (Model().GetAllNeedNotifyList().empty()) return false;
  return UIManager::Instance()->OpenWindow(kPath, UIWindowType::Normal, {std::any(std::move(next))}) != nullptr;
}

Notice1Controller::View::View() {
  Bind("Notice1", Panel);
  Bind("Notice1/TitleText", DescText);
  Bind("Notice1/ButtonLayout/Button", CloseButton);
  Bind("Notice1/ButtonLayout/Button2", ShareButton);
  Bind("Notice1/AchievementsItem", AchievementsItem);
}
bool Notice1Controller::View::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

void Notice1Controller::PrivateAwake() {
  isPlayDefaultOpenAudio = false;
  isPlayDefaultCloseAudio = false;
  _view.FindChildren(transform(), true);
  panel_ = _view.Panel;
  engine::Ref<Notice1Controller> self(this);
  if (engine::Button* close = _view.CloseButton.Get())
    close->onClick.Add([self] {
      if (auto* w = self.Get()) w->OnCloseClick();
    });
  if (engine::Button* share = _view.ShareButton.Get())
    share->onClick.Add([self] {
      if (auto* w = self.Get()) ShareModel::Instance()->ShareAchievement(w->AchievementName);
    });
}

void Notice1Controller::OnOpenWindow(const Args& objs) {
  if (panel_) CommonUtils::TweenOpen(panel_.Get());
  AudioManager::PlaySound("sfx_newmap_unlock");
  // The pending list is read again here instead of being passed in, and only its first entry is
  // shown, so several pending achievements take several openings. The record is marked as soon as
  // the notice opens, not when it closes.
  const auto ids = Model().GetAllNeedNotifyList();
  if (!ids.empty()) {
    AchievementId = ids.front();
    if (auto* record = Model().Record(AchievementId)) record->AnimationPlayed = true;
    if (auto row = Model().GetConfig(AchievementId)) AchievementName = Localized(row->Title());
    SetText(_view.DescText.Get(), UIRoot::LocalizePlainText("&key.UI_achieve_unlocked"));
    if (engine::GameObject* item = _view.AchievementsItem.Get())
      item->GetOrAddComponent<AchievementsItemController>()->SetData(nullptr, AchievementId, false);
  }
  if (!objs.empty())
    if (const auto* next = std::any_cast<std::function<void()>>(&objs[0])) NextCheck = *next;
}

void Notice1Controller::OnCloseClick() {
  StartRoutine(CloseLater(engine::Ref<Notice1Controller>(this), panel_));
}

void Notice1Controller::OnDestroy() {
  // Tied to destruction rather than to the close button, so the chain goes on however the notice
  // went away. The callback is moved out of the member before it is called.
  if (auto next = std::move(NextCheck)) next();
}

}  // namespace Corvane
