#pragma once
// The strip of album stages in a level event's main window: a bar of the
// event album's owned cards and one gift cell per stage ("**GiftCell<n>"
// under "__GiftGroup" shows stage n). A cell shows its stage ahead (0),
// reached (1) or claimed (2); a tap on an unclaimed stage toggles a pop-up
// with its rewards. A check stops the bar at the first reached stage, plays
// its "complete" animation and opens the stage's gift window, which claims
// it. Every check runs its own routine (checks do not cancel each other; one
// stopped by the window's close leaves the later ones free); a stage's gift
// window opens at most once per panel, so overlapping checks never claim it
// twice. Each event
// names its parts in a traits type:
//   Model, Config, kTipLayout, kPrepared, kRefresh (the main window's
//   events), OpenGift(stageId), ShowTipAnalytics().
// The pop-up alone (TipReward) needs Model and TipRewardView; an event may
// also name kScaleCardBySprite (fit the card by its sprite, not its rect),
// SetRewardIcon(icon, image) and SetCardIcon(icon, album, image). A gift cell
// alone (StageCell) needs Model, TipReward and kTipLayout; an event may also
// name kStageCell (its StageCellEdition) and MakeTip(path, parent).
// Main thread only.
#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "activity/album/GalleryActivityModel.h"
#include "activity/config/ActivityTableRecords.h"
#include "activity/ui/NodeLookup.h"
#include "activity/ui/UIActivityComponent.h"
#include "app/AtlasUtils.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/gallery/GalleryConfigManager.h"
#include "config/gallery/GalleryConfigRecords.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "gallery/GalleryCardSprites.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/CodeGenView.h"
#include "ui/ExtendMethods.h"
#include "ui/widgets/UIBlockTarget.h"

namespace Corvane {

namespace albumstages {

using uinode::At;
using uinode::Child;
using uinode::Show;

// The album's refresh ("GALLERY_REFRESH_ACTIVITY_MAIN_UI": open the gift
// window unless its special flag is set) and a completed stage of event type
// `activityType` ("ACTIVITY_STAGE_COMPLETED": open it) call `check`.
void ListenToAlbum(activityui::ListenerSet& listeners, int activityType, std::function<void(bool openRewardUI)> check);

// One entry of a stage's reward pop-up: the icon, the amount and the
// multiplier badge (hidden here). Bound where it sits, its position kept.
class TipRewardTipView : public CodeGenView {
 public:
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Transform> __IconImageTransform;
  engine::Ref<engine::RectTransform> __IconImageRectTransform;
  engine::Ref<engine::Image> __IconImageImage;
  engine::Ref<engine::Transform> __QuantityTextTransform;
  engine::Ref<engine::RectTransform> __QuantityTextRectTransform;
  engine::Ref<engine::Text> __QuantityTextTextMesh;
  engine::Ref<engine::Transform> __MultipleStateTransform;
  engine::Ref<engine::RectTransform> __MultipleStateRectTransform;
  engine::Ref<engine::GameObject> __MultipleStateGameObject;
  engine::Ref<engine::Transform> __MultipleTextTransform;
  engine::Ref<engine::RectTransform> __MultipleTextRectTransform;
  engine::Ref<engine::Text> __MultipleTextTextMesh;
  TipRewardTipView() {
    Bind("", RectTransform);
    Bind("__IconImage", __IconImageTransform, __IconImageRectTransform, __IconImageImage);
    Bind("__QuantityText", __QuantityTextTransform, __QuantityTextRectTransform, __QuantityTextTextMesh);
    Bind("__MultipleState", __MultipleStateTransform, __MultipleStateRectTransform, __MultipleStateGameObject);
    Bind("__MultipleState/__MultipleText", __MultipleTextTransform, __MultipleTextRectTransform,
         __MultipleTextTextMesh);
  }
  bool FindChildren(engine::Transform* root, bool resetPosition = false) override {
    return BindAll(root, resetPosition);
  }
};

// The parts of an entry view the pop-up fills; an event whose entry view
// names them otherwise specializes this.
template <class TipView>
struct TipParts {
  static engine::GameObject* Entry(TipView& v) { return v.gameObject.Get(); }
  static engine::Image* Icon(TipView& v) { return v.__IconImageImage.Get(); }
  static engine::Text* Quantity(TipView& v) { return v.__QuantityTextTextMesh.Get(); }
  static engine::GameObject* Badge(TipView& v) { return v.__MultipleStateGameObject.Get(); }
};

// A stage's reward pop-up: its animator and the entries
// "Root/RewardsContent/**Tip1" to "**Tip3", each with its own entry view.
template <class TipView>
class TipRewardView : public CodeGenView {
 public:
  static constexpr int kTips = 3;
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Animator> Animator;
  engine::Ref<engine::Transform> xxTip1Transform, xxTip2Transform, xxTip3Transform;
  TipView xxTip1View, xxTip2View, xxTip3View;
  TipRewardView() {
    Bind("", RectTransform, Animator);
    Bind("Root/RewardsContent/**Tip1", xxTip1Transform);
    Bind("Root/RewardsContent/**Tip2", xxTip2Transform);
    Bind("Root/RewardsContent/**Tip3", xxTip3Transform);
  }
  bool FindChildren(engine::Transform* root, bool resetPosition = false) override {
    bool ok = BindAll(root, resetPosition);
    for (int i = 0; i < kTips; ++i)
      if (engine::Transform* node = TipTransform(i)) ok = Tip(i).FindChildren(node, false) && ok;
    return ok;
  }
  // Entry i (0..2): its node (null when the layout lacks it) and its view.
  engine::Transform* TipTransform(int i) const {
    const engine::Ref<engine::Transform>* nodes[kTips] = {&xxTip1Transform, &xxTip2Transform, &xxTip3Transform};
    return i >= 0 && i < kTips ? nodes[i]->Get() : nullptr;
  }
  TipView& Tip(int i) { return i == 0 ? xxTip1View : i == 1 ? xxTip2View : xxTip3View; }
  const TipView& Tip(int i) const { return i == 0 ? xxTip1View : i == 1 ? xxTip2View : xxTip3View; }
};

// A stage's reward pop-up: up to three entries (item rewards, then the card).
// T::TipRewardView names the event's view type.
template <class T>
class TipReward : public engine::Behaviour {
 public:
  using View = typename T::TipRewardView;
  using TipView = std::remove_reference_t<decltype(std::declval<View&>().Tip(0))>;
  TipReward() = default;
  // A copy binds its own pop-up at its first use.
  TipReward(const TipReward& other) : engine::Behaviour(other) {}
  const View& view() const { return _view; }
  // Entry i's node (0..2); null when the layout lacks it.
  engine::Transform* Entry(int i) {
    Bind();
    return _view.TipTransform(i);
  }
  void Init(const ActivityStage& stage) {
    Bind();
    for (int i = 0; i < View::kTips; ++i) Show(Entry(i), false);
    const auto& types = stage.RewardType();
    const auto& counts = stage.RewardCount();
    int i = 0;
    for (; i < static_cast<int>(types.size()) && i < static_cast<int>(counts.size()) && i < View::kTips; ++i)
      UpdateRewardTips(Tip(i), types[static_cast<size_t>(i)], counts[static_cast<size_t>(i)]);
    if (stage.RewardCard() < 0 || i >= View::kTips || !Entry(i)) return;
    TipView& cell = *Tip(i);
    Show(Entry(i), true);
    if (engine::Image* icon = Parts::Icon(cell)) {
      // The card's picture from the event album's own atlas, fitted into 81x61.
      const auto& dict = _configManager()->ActivityCardConfigsDict;
      auto it = dict.find(stage.RewardCard());
      const auto& album = T::Model::Instance()->GalleryActivityConfig;
      const bool found = it != dict.end() && it->second && album;
      if (found) SetCardIcon(icon, *album, it->second->ImageName());
      if constexpr (ScaleCardBySprite()) {
        if (found) FitBySprite(icon);
      } else if (auto* rect = dynamic_cast<engine::RectTransform*>(icon->transform())) {
        const engine::Vector2 size = rect->Size();
        if (size.x > 0 && size.y > 0) {
          const float s = std::min(81.f / size.x, 61.f / size.y);
          rect->SetLocalScale({s, s, 1});
        }
      }
    }
    if (engine::Text* text = Parts::Quantity(cell)) text->SetText("1");
    if (engine::GameObject* badge = Parts::Badge(cell)) badge->SetActive(false);
  }
  // The card gallery's configuration (the album cards' images).
  static GalleryConfigManager* _configManager() { return GalleryConfigManager::Instance(); }
  // False (entry left hidden) for an unknown reward id or a missing entry.
  bool UpdateRewardTips(TipView* cell, int rewardId, int cnt) {
    if (!cell || !Parts::Entry(*cell)) return false;
    auto kind = GameConfigManager::Instance()->GetRewardConfig(rewardId);
    if (!kind) return false;
    Parts::Entry(*cell)->SetActive(true);
    if (engine::Image* icon = Parts::Icon(*cell)) {
      if constexpr (requires { T::SetRewardIcon(icon, kind->Image()); }) T::SetRewardIcon(icon, kind->Image());
      else AtlasUtils::SetAtlas(icon, AtlasUtils::common, kind->Image());
    }
    if (engine::Text* text = Parts::Quantity(*cell))
      text->SetText(Config::RewardsConfig::ParseRewardNumText(kind.get(), cnt));
    if (engine::GameObject* badge = Parts::Badge(*cell)) badge->SetActive(false);
    return true;
  }

 protected:
  // Binds the pop-up now (an event that binds it on its Awake).
  void BindView() { Bind(); }
  // Entry i's view (0..2); null when the layout lacks the entry.
  TipView* TipAt(int i) {
    Bind();
    return Tip(i);
  }

 private:
  using Parts = TipParts<TipView>;
  static constexpr bool ScaleCardBySprite() {
    if constexpr (requires { T::kScaleCardBySprite; }) return T::kScaleCardBySprite;
    else return false;
  }
  template <class Album>
  static void SetCardIcon(engine::Image* icon, const Album& album, const std::string& image) {
    if constexpr (requires { T::SetCardIcon(icon, album, image); }) T::SetCardIcon(icon, album, image);
    else icon->SetSprite(GalleryActivityRes::CardSprite(album, image));
  }
  // The card's own picture fitted into 81x61 (an icon without a sprite keeps its scale).
  static void FitBySprite(engine::Image* icon) {
    const auto& sprite = icon->sprite();
    if (!sprite || sprite->size.x <= 0 || sprite->size.y <= 0) return;
    const float s = std::min(81.0f / sprite->size.x, 61.0f / sprite->size.y);
    icon->transform()->SetLocalScale({s, s, 1});
  }
  TipView* Tip(int i) { return _view.TipTransform(i) ? &_view.Tip(i) : nullptr; }
  // Bound once, at the first use (the layout is complete by then).
  void Bind() {
    if (bound_) return;
    bound_ = true;
    _view.FindChildren(transform(), false);
  }
  View _view;
  bool bound_ = false;
};

// A gift cell's animator clips, the same for every event.
struct StageClips {
  static constexpr const char* kNormal = "GiftCell1_normal";
  static constexpr const char* kClick = "GiftCell1_click";
  static constexpr const char* kComplete = "GiftCell1_Complete";
  static constexpr const char* kOpened = "GiftCell1_Opened";
};

// How an event's gift cells differ from the common ones; an event names its
// own as T::kStageCell.
struct StageCellEdition {
  // A refresh shows the cell of an unclaimed stage and lets it be tapped again
  // (off: it only plays the normal clip; a claimed cell stays hidden).
  bool reactivate = true;
  // The clips start on the animator itself, at their beginning.
  bool clipsOnAnimator = false;
  // A claimed stage's cell is wired too (off: Init shows it claimed, untappable).
  bool wireClaimed = true;
  // A tap plays the click clip even when no tip could be made.
  bool clickWithoutTip = false;
};

// One gift cell of the strip. A tap on an unclaimed stage makes its tip once
// (hidden), plays the click clip unless the tip is shown and hands the cell
// to the owner's `onClick`, which shows or hides the tips.
template <class T>
class StageCell {
 public:
  using Tip = typename T::TipReward;
  StageCell(engine::Transform* n, engine::Button* b, engine::Transform* tip, engine::Animator* a)
      : transform(n), TipTr(tip), Button(b), Animator(a) {}
  std::shared_ptr<ActivityStage> stage;
  engine::Ref<engine::Transform> transform;
  engine::Ref<engine::Transform> TipTr;
  engine::Ref<Tip> RewardView;
  engine::Ref<engine::Button> Button;
  engine::Ref<engine::Animator> Animator;
  int shownState = 0;
  // The event model.
  static typename T::Model* activity() { return T::Model::Instance(); }

  // A tap does nothing once `owner` (when given) is gone.
  void Init(std::shared_ptr<ActivityStage> s, std::function<void(StageCell&)> onClick,
            engine::Ref<engine::Object> owner = nullptr) {
    stage = std::move(s);
    onClick_ = std::move(onClick);
    if (!stage) return;
    if (!kEdition.wireClaimed && activity()->IsStageClaimed(stage->Id())) {
      Refresh(2);
      return;
    }
    if (wired_ || !Button) return;
    wired_ = true;
    const bool guarded = owner.Get() != nullptr;
    Button->onClick.Add([this, guarded, owner] {
      if (!guarded || owner) OnClick();
    });
  }
  // The stage now: 0 ahead, 1 reached (claimable), 2 claimed.
  int StageState() const {
    auto& m = *activity();
    if (m.IsStageClaimed(stage->Id())) return 2;
    return m.CanStageBeClaimed(stage->Id()) ? 1 : 0;
  }
  // 0 normal, 1 claimable, anything else claimed.
  void Refresh(int state) {
    shownState = state;
    const bool open = state == 0 || state == 1;
    if (!open || kEdition.reactivate) {
      if (transform) transform->gameObject()->SetActive(open);
      if (Button) Button->interactable = open;
    }
    if (state == 0) PlayNormal();
    if (!open) HideTip();
  }
  void OnClick() {
    auto& m = *activity();
    if (!stage || m.IsStageClaimed(stage->Id())) return;
    if (!RewardView && TipTr) {
      const std::string path = "UI/" + m.GetResFolder() + "/" + T::kTipLayout;
      if (engine::GameObject* go = MakeTip(path, TipTr.Get())) {
        RewardView = go->GetOrAddComponent<Tip>();
        RewardView->Init(*stage);
        go->SetActive(false);
      }
    }
    if (RewardView ? !TipShown() : kEdition.clickWithoutTip) PlayClick();
    if (onClick_) onClick_(*this);
  }
  bool TipShown() const { return RewardView && RewardView->gameObject()->ActiveSelf(); }
  void HideTip() {
    if (RewardView) RewardView->gameObject()->SetActive(false);
  }
  void PlayNormal() { Play(StageClips::kNormal); }
  // The reached look (the stage's "complete" clip) and the opened gift's
  // clip; Refresh itself only shows a reached cell and hides a claimed one.
  void PlayCanBeClaimed() { Play(StageClips::kComplete); }
  void PlayClaimed() { Play(StageClips::kOpened); }
  void PlayClick() { Play(StageClips::kClick); }
  void PlayCanStageBeClaimed() { Play(StageClips::kComplete); }

 private:
  static constexpr StageCellEdition Edition() {
    if constexpr (requires { T::kStageCell; }) return T::kStageCell;
    else return {};
  }
  static constexpr StageCellEdition kEdition = Edition();
  // The event's own tip making (T::MakeTip), or the common layout load.
  static engine::GameObject* MakeTip(const std::string& path, engine::Transform* parent) {
    if constexpr (requires { T::MakeTip(path, parent); }) {
      return T::MakeTip(path, parent);
    } else {
      auto layout = activityui::LoadLayout(path);
      return layout ? activityui::InstantiateLayout(*layout, parent) : nullptr;
    }
  }
  void Play(const char* clip) {
    if constexpr (kEdition.clipsOnAnimator) {
      if (Animator) Animator->Play(clip, 0.0f);
    } else {
      ExtendMethods::Play(Animator.Get(), clip);
    }
  }
  std::function<void(StageCell&)> onClick_;
  bool wired_ = false;
};

// The first of `cells` (pointers) whose stage is reached; null when none.
template <class Cells>
auto FirstReached(const Cells& cells) -> decltype(&*cells.front()) {
  for (const auto& cell : cells)
    if (cell && cell->stage && cell->StageState() == 1) return &*cell;
  return nullptr;
}

// The reached cell plays its "complete" clip; after `wait` its stage's gift
// opens through `open` (where the caller keeps its own guards). The cell is
// not touched after the wait. Hosted on the caller's routine host.
template <class Cell, class Wait>
engine::Routine OpenReachedGift(Cell* cell, Wait wait, std::function<void(int stageId)> open) {
  cell->PlayCanStageBeClaimed();
  const int stageId = cell->stage->Id();
  co_await wait;
  if (open) open(stageId);
}

}  // namespace albumstages

template <class T, class Self>
class AlbumStagesPanel : public UIActivityComponent<typename T::Model, typename T::Config, Self> {
 public:
  using Cell = albumstages::StageCell<T>;

  // Starts a check routine while the panel is shown.
  void CheckStages(bool openRewardUI, bool firstRewardBreak) {
    if (!this->gameObject() || !this->gameObject()->ActiveInHierarchy()) return;
    this->StartRoutine(_CheckStages(openRewardUI, firstRewardBreak));
  }
  void ShowTip(Cell& tapped) {
    for (auto& cell : m_stages) {
      auto* tip = cell->RewardView.Get();
      if (!tip) continue;
      engine::GameObject* go = tip->gameObject();
      const bool show = cell.get() == &tapped ? !go->ActiveSelf() : false;
      go->SetActive(show);
      if (!show) continue;
      T::ShowTipAnalytics();
      this->StartRoutine(WatchOutside(tip));
    }
  }
  bool CloseTips() {
    for (auto& cell : m_stages) cell->HideTip();
    return true;
  }
  std::vector<std::unique_ptr<Cell>>& Stages() { return m_stages; }
  engine::Slider* Progress() const { return m_progress.Get(); }

  void Awake() override {
    if (built_) return;
    built_ = true;
    auto& m = M();
    engine::Transform* root = this->transform();
    m_progress = albumstages::At<engine::Slider>(root, "ProgressSlider");
    if (m_progress) m_progress->SetValue(0);
    CreateStages();
    albumstages::ListenToAlbum(this->m_listeners, static_cast<int>(m.ActivityType),
                               [this](bool openRewardUI) { CheckStages(openRewardUI, true); });
    this->AddListener(T::kPrepared, EventListener([this](BaseEvent&) { CheckStages(true, true); }));
    this->AddListener(T::kRefresh, EventListener([this](BaseEvent&) { CheckStages(false, true); }));
  }

 private:
  static typename T::Model& M() { return *T::Model::Instance(); }

  // One cell per "**GiftCell<n>" under "__GiftGroup", showing stage n.
  void CreateStages() {
    auto& m = M();
    engine::Transform* root = this->transform();
    const auto& stages = m.Sheets().Stages();
    if (engine::Transform* group = albumstages::Child(root, "__GiftGroup")) {
      const int count = group->ChildCount();
      for (int n = 1; n <= count; ++n) {
        engine::Transform* cellNode = group->Find("**GiftCell" + std::to_string(n));
        if (!cellNode) continue;
        std::shared_ptr<ActivityStage> stage;
        for (const auto& s : stages)
          if (s && s->Id() == n) stage = s;
        if (!stage) {
          m.LogError("Stages: gift cell " + std::to_string(n) + " has no stage; it stays hidden");
          cellNode->gameObject()->SetActive(false);
          continue;
        }
        auto cell = std::make_unique<Cell>(cellNode, cellNode->gameObject()->GetComponent<engine::Button>(),
                                           cellNode->Find("__Tip"), cellNode->gameObject()->GetComponent<engine::Animator>());
        cell->Init(stage, [this](Cell& c) { ShowTip(c); });
        m_stages.push_back(std::move(cell));
      }
    }
  }

  // The next tap outside the shown tip closes every stage tip. The watcher
  // comes once the tap that opened the tip has ended: it would take that
  // tap's release for a tap outside and close the tip at once.
  engine::Routine WatchOutside(engine::Ref<typename T::TipReward> tip) {
    do {
      co_await engine::NextFrame{};
    } while (engine::Input::TouchCount() > 0 || engine::Input::GetMouseButton(0));
    if (!tip || !tip->gameObject()->ActiveSelf()) co_return;
    engine::Ref<Self> me = static_cast<Self*>(this);
    if (auto* rect = dynamic_cast<engine::RectTransform*>(tip->transform()))
      UIBlockTarget::Create(rect, [me](engine::RectTransform*) {
        if (me) me->CloseTips();
      });
  }

  engine::Routine _CheckStages(bool openRewardUI, bool firstRewardBreak) {
    auto& m = M();
    int count = m.MyCardsCount();
    Cell* first = nullptr;
    for (auto& cell : m_stages) {
      if (first) {
        cell->Refresh(0);
        continue;
      }
      const int state = cell->StageState();
      cell->Refresh(state);
      if (firstRewardBreak && state == 1) {
        first = cell.get();
        count = std::min(count, cell->stage->NeedCard());
      }
    }
    auto album = m.GetGalleryActivityModel();
    const int total = album ? static_cast<int>(album->Cards().size()) : 0;
    const float value = total > 0 ? static_cast<float>(count) / static_cast<float>(total) : 0.f;
    if (engine::Slider* slider = m_progress.Get()) {
      if (slider->Value() > value) slider->SetValue(value);
      engine::TweenTo<float>(
          slider, [slider] { return slider->Value(); }, [slider](float v) { slider->SetValue(v); }, value, 0.2f);
    }
    co_await engine::WaitForSeconds{0.2};
    if (openRewardUI && first) {
      // A stage's gift window opens once per panel; it claims the stage.
      std::function<void(int)> open = [this](int stageId) {
        if (m_openedGifts.insert(stageId).second) T::OpenGift(stageId);
      };
      engine::Routine step = albumstages::OpenReachedGift(first, engine::WaitForSeconds{0.2}, std::move(open));
      co_await std::move(step);
    }
  }

  std::vector<std::unique_ptr<Cell>> m_stages;
  engine::Ref<engine::Slider> m_progress;
  bool built_ = false;
  std::set<int> m_openedGifts;
};

}  // namespace Corvane
