#include "activity/halloween2020/Halloween2020Stages.h"

#include <algorithm>
#include <cmath>

#include "activity/album/GalleryActivityModel.h"
#include "activity/config/ActivityTableRecords.h"
#include "activity/halloween2020/Halloween2020ActivityBI.h"
#include "activity/halloween2020/Halloween2020RewardWindows.h"
#include "activity/halloween2020/Halloween2020UiCommon.h"
#include "activity/ui/LevelEventPopups.h"
#include "activity/halloween2020/Halloween2020Windows.h"
#include "app/AtlasUtils.h"
#include "app/AudioManager.h"
#include "app/GameEvents.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/LocalizationManager.h"
#include "config/LocalizedText.h"
#include "config/gallery/GalleryConfigManager.h"
#include "economy/CommonUtilsRewards.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "ui/ExtendMethods.h"
#include "ui/UIManager.h"
#include "ui/widgets/UIBlockTarget.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2020StagesController, Halloween2020StagesController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2020MainUITipRewardController, Halloween2020MainUITipRewardController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2020RewardStateController, Halloween2020RewardStateController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2020TipController, Halloween2020TipController);

namespace Corvane {

namespace {

Halloween2020ActivityModel& M() { return *Halloween2020ActivityModel::Instance(); }

using halloween2020ui::At;
using halloween2020ui::Child;
using halloween2020ui::Show;
std::string Localized(std::string_view key) { return LocalizationManager::Instance().GetLocalizedString(key); }
void SetTextOf(engine::Text* t, const std::string& s) {
  if (t) t->SetText(s);
}

}  // namespace

// ---- stage cell ------------------------------------------------------------------------------

Halloween2020StageCell::Halloween2020StageCell(engine::GameObject* n, engine::Button* b, engine::Transform* tip,
                                               engine::Animator* a)
    : node(n), button(b), TipTr(tip), animator(a) {}

void Halloween2020StageCell::Init(std::shared_ptr<ActivityStage> s, std::function<void(Halloween2020StageCell&)> onClick) {
  stage = std::move(s);
  onClick_ = std::move(onClick);
  if (button) button->onClick.Add([this] { OnClick(); });
}

void Halloween2020StageCell::Refresh(int state) {
  shownState = state;
  if (state == 0) {
    Show(node.Get(), true);
    if (button) button->interactable = true;
    PlayNormal();
  } else if (state == 1) {
    Show(node.Get(), true);
    if (button) button->interactable = true;
  } else {
    Show(node.Get(), false);
    if (button) button->interactable = false;
    if (RewardView) RewardView->gameObject()->SetActive(false);
  }
}

void Halloween2020StageCell::PlayNormal() { ExtendMethods::Play(animator.Get(), "GiftCell1_normal"); }
void Halloween2020StageCell::PlayClick() { ExtendMethods::Play(animator.Get(), "GiftCell1_click"); }
void Halloween2020StageCell::PlayCanStageBeClaimed() { ExtendMethods::Play(animator.Get(), "GiftCell1_Complete"); }

void Halloween2020StageCell::OnClick() {
  if (!stage || M().IsStageClaimed(stage->Id())) return;
  if (!RewardView && TipTr) {
    auto layout = activityui::LoadLayout("UI/" + M().GetResFolder() + "/" + Halloween2020StagesController::kTipLayout);
    if (engine::GameObject* go = layout ? activityui::InstantiateLayout(*layout, TipTr.Get()) : nullptr) {
      RewardView = go->GetOrAddComponent<Halloween2020MainUITipRewardController>();
      RewardView->Init(*stage);
      go->SetActive(false);
    }
  }
  if (RewardView && !RewardView->gameObject()->ActiveSelf()) PlayClick();
  if (onClick_) onClick_(*this);
}

// ---- stages controller -----------------------------------------------------------------------

void Halloween2020StagesController::Awake() {
  if (built_) return;
  built_ = true;
  engine::Transform* root = transform();
  m_progress = At<engine::Slider>(root, "ProgressSlider");
  if (m_progress) m_progress->SetValue(0);
  const auto& stages = M().Sheets().Stages();
  if (engine::Transform* group = Child(root, "__GiftGroup")) {
    const int count = group->ChildCount();
    for (int n = 1; n <= count; ++n) {
      engine::Transform* cellNode = group->Find("**GiftCell" + std::to_string(n));
      if (!cellNode) continue;
      std::shared_ptr<ActivityStage> stage;
      for (const auto& s : stages)
        if (s && s->Id() == n) stage = s;
      if (!stage) {
        M().LogError("Halloween2020Stages: gift cell " + std::to_string(n) + " has no stage; it stays hidden");
        cellNode->gameObject()->SetActive(false);
        continue;
      }
      auto cell = std::make_unique<Halloween2020StageCell>(
          cellNode->gameObject(), cellNode->gameObject()->GetComponent<engine::Button>(), cellNode->Find("__Tip"),
          cellNode->gameObject()->GetComponent<engine::Animator>());
      cell->Init(stage, [this](Halloween2020StageCell& c) { ShowTip(c); });
      m_stages.push_back(std::move(cell));
    }
  }
  AddListener("GALLERY_REFRESH_ACTIVITY_MAIN_UI", EventListener([this](BaseEvent& e) {
                auto* g = dynamic_cast<GalleryRefreshMainUIEvent*>(&e);
                CheckStages(!(g && g->SpecialValue), true);
              }));
  AddListener("ACTIVITY_STAGE_COMPLETED", EventListener([this](BaseEvent& e) {
                auto* s = dynamic_cast<ActivityStageCompletedEvent*>(&e);
                if (s && static_cast<int>(s->ActivityType) == static_cast<int>(M().ActivityType)) CheckStages(true, true);
              }));
  AddListener("EventHalloween2020MainUIPrepared", EventListener([this](BaseEvent&) { CheckStages(true, true); }));
  AddListener("EventHalloween2020MainUIRefresh", EventListener([this](BaseEvent&) { CheckStages(false, true); }));
}

void Halloween2020StagesController::CheckStages(bool openRewardUI, bool firstRewardBreak) {
  if (!gameObject() || !gameObject()->ActiveInHierarchy()) return;
  StartRoutine(CheckStagesRoutine(openRewardUI, firstRewardBreak));
}

engine::Routine Halloween2020StagesController::CheckStagesRoutine(bool openRewardUI, bool firstRewardBreak) {
  int count = M().MyCardsCount();
  Halloween2020StageCell* first = nullptr;
  for (auto& cell : m_stages) {
    if (first) {
      cell->Refresh(0);
      continue;
    }
    const int id = cell->stage->Id();
    int state = 0;
    if (M().IsStageClaimed(id)) state = 2;
    else if (M().CanStageBeClaimed(id)) state = 1;
    cell->Refresh(state);
    if (firstRewardBreak && state == 1) {
      first = cell.get();
      count = std::min(count, cell->stage->NeedCard());
    }
  }
  auto album = M().GetGalleryActivityModel();
  const int total = album ? static_cast<int>(album->Cards().size()) : 0;
  const float value = total > 0 ? static_cast<float>(count) / static_cast<float>(total) : 0.f;
  if (engine::Slider* slider = m_progress.Get()) {
    if (slider->Value() > value) slider->SetValue(value);
    engine::TweenTo<float>(slider, [slider] { return slider->Value(); }, [slider](float v) { slider->SetValue(v); },
                           value, 0.2f);
  }
  co_await engine::WaitForSeconds{0.2};
  if (!openRewardUI || !first) co_return;
  first->PlayCanStageBeClaimed();
  const int stageId = first->stage->Id();
  co_await engine::WaitForSeconds{0.2};
  Halloween2020GiftRewardController::Open(stageId);
}

void Halloween2020StagesController::ShowTip(Halloween2020StageCell& tapped) {
  for (auto& cell : m_stages) {
    Halloween2020MainUITipRewardController* tip = cell->RewardView.Get();
    if (!tip) continue;
    engine::GameObject* go = tip->gameObject();
    const bool show = cell.get() == &tapped ? !go->ActiveSelf() : false;
    go->SetActive(show);
    if (!show) continue;
    Halloween2020ActivityBI::ShowMainUITip(true);
    if (auto* rect = dynamic_cast<engine::RectTransform*>(tip->transform()))
      UIBlockTarget::Create(rect, [this](engine::RectTransform*) { CloseTips(); });
  }
}

bool Halloween2020StagesController::CloseTips() {
  for (auto& cell : m_stages)
    if (cell->RewardView) cell->RewardView->gameObject()->SetActive(false);
  return true;
}

// ---- stage tip -------------------------------------------------------------------------------

engine::Transform* Halloween2020MainUITipRewardController::Entry(int i) const {
  return Child(transform(), "Root/RewardsContent/**Tip" + std::to_string(i + 1));
}

void Halloween2020MainUITipRewardController::Init(const ActivityStage& stage) {
  for (int i = 0; i < 3; ++i) Show(Entry(i), false);
  const auto& types = stage.RewardType();
  const auto& counts = stage.RewardCount();
  int i = 0;
  for (; i < static_cast<int>(types.size()) && i < static_cast<int>(counts.size()) && i < 3; ++i)
    UpdateRewardTips(Entry(i), types[i], counts[i]);
  if (stage.RewardCard() >= 0 && i < 3) {
    engine::Transform* cell = Entry(i);
    if (!cell) return;
    Show(cell, true);
    if (auto* icon = At<engine::Image>(cell, "__IconImage")) {
      const auto& dict = GalleryConfigManager::Instance()->ActivityCardConfigsDict;
      auto it = dict.find(stage.RewardCard());
      if (it != dict.end() && it->second) AtlasUtils::SetAtlas(icon, M().GetAtlasPath(), it->second->ImageName());
      if (auto* rect = dynamic_cast<engine::RectTransform*>(icon->transform())) {
        const engine::Vector2 size = rect->Size();
        if (size.x > 0 && size.y > 0) {
          const float s = std::min(81.f / size.x, 61.f / size.y);
          rect->SetLocalScale({s, s, 1});
        }
      }
    }
    SetTextOf(At<engine::Text>(cell, "__QuantityText"), "1");
    Show(Child(cell, "__MultipleState"), false);
  }
}

bool Halloween2020MainUITipRewardController::UpdateRewardTips(engine::Transform* cell, int rewardId, int cnt) {
  if (!cell) return false;
  auto kind = GameConfigManager::Instance()->GetRewardConfig(rewardId);
  if (!kind) return false;
  Show(cell, true);
  if (auto* icon = At<engine::Image>(cell, "__IconImage")) AtlasUtils::SetAtlas(icon, AtlasUtils::common, kind->Image());
  SetTextOf(At<engine::Text>(cell, "__QuantityText"), Config::RewardsConfig::ParseRewardNumText(kind.get(), cnt));
  Show(Child(cell, "__MultipleState"), false);
  return true;
}

// ---- reward state ----------------------------------------------------------------------------

void Halloween2020RewardStateController::Awake() { Bind(); }

void Halloween2020RewardStateController::Bind() {
  if (bound_) return;
  bound_ = true;
  m_animator = gameObject()->GetComponent<engine::Animator>();
  if (m_animator) m_animator->SetEnabled(false);
  m_locked = At<engine::Image>(transform(), kLocked);
  if (engine::Transform* t = Child(transform(), kAvailable)) m_claim = t->gameObject();
  if (engine::Transform* t = Child(transform(), kClaimed)) m_claimed = t->gameObject();
  m_defaultPosition = transform()->LocalPosition();
  if (m_locked) {
    engine::Transform* t = m_locked->transform();
    m_startPosition = t->LocalPosition();
    m_startScale = t->LocalScale();
    m_startEuler = t->LocalEulerAngles();
    m_startSprite = m_locked->sprite();
  }
}

void Halloween2020RewardStateController::SetState(int state, bool animation, bool audio) {
  Bind();
  m_state = state;
  m_endState = -1;
  if (state == 0) UpdateState();
  else if (state >= 1 && state <= 3) PlayAnimation(state - 1, audio, animation ? 0.f : 1.f);
}

void Halloween2020RewardStateController::PlayAnimation(int type, bool audio, float normalized) {
  static const char* const kStates[3] = {kLocked, kAvailable, kClaimed};
  engine::Animator* animator = m_animator.Get();
  if (animator) animator->SetEnabled(true);
  engine::Ref<Halloween2020RewardStateController> self = this;
  const bool played = animator && ExtendMethods::Play(animator, kStates[type], 0, normalized, [self](engine::Animator* a) {
                        if (!self) return;
                        if (a) a->SetEnabled(false);
                        self->CheckStateTransition();
                      });
  if (!played) {
    if (animator) animator->SetEnabled(false);
    CheckStateTransition();
    return;
  }
  if (normalized == 0.f && audio) {
    if (type == 0) AudioManager::PlaySound("sfx_bp_lockopenrow");
    else if (type == 2) AudioManager::PlaySound("sfx_bp_tick");
  }
}

void Halloween2020RewardStateController::CheckStateTransition() {
  if (m_endState == -1) UpdateState();
  else SetState(m_endState, true, false);
}

void Halloween2020RewardStateController::Transition(int state, int endState) {
  Bind();
  if (state != endState && state != 0) {
    m_state = state;
    m_endState = endState;
    PlayAnimation(state - 1, true, 0.f);
    return;
  }
  SetState(endState, true, state != 0);
}

void Halloween2020RewardStateController::UpdateState() {
  Bind();
  if (engine::Animator* a = m_animator.Get(); a && a->Enabled()) {
    a->Advance(2.f);
    a->SetEnabled(false);
  }
  Show(m_claim.Get(), m_state == 2);
  Show(m_claimed.Get(), m_state == 3);
  if (m_locked) {
    Show(m_locked->gameObject(), m_state == 0);
    if (m_state == 0) {
      engine::Transform* t = m_locked->transform();
      t->SetLocalPosition(m_startPosition);
      t->SetLocalScale(m_startScale);
      t->SetLocalEulerAngles(m_startEuler);
      m_locked->color = engine::Color{1, 1, 1, 1};
      m_locked->SetSprite(m_startSprite);
    }
  }
  ValidatePosition(m_state);
}

void Halloween2020RewardStateController::SetFakeNode(engine::RectTransform* root, engine::RectTransform* fake,
                                                     engine::RectTransform* view) {
  Bind();
  m_root = root;
  m_fake = fake;
  m_view = view;
  m_rootAnimator = root ? root->gameObject()->GetComponent<engine::Animator>() : nullptr;
  UpdateState();
}

void Halloween2020RewardStateController::ValidatePosition(int state) {
  engine::RectTransform* parent = state == 0 ? m_root.Get() : m_fake.Get();
  if (!parent) return;
  engine::Transform* self = transform();
  if (self->Parent() != parent) self->SetParent(parent, true);
  if (parent == m_root.Get()) {
    self->SetLocalPosition(m_defaultPosition);
    m_rootAnimator = m_root->gameObject()->GetComponent<engine::Animator>();
    return;
  }
  if (!m_root) return;
  const engine::Vector3 world = m_root->TransformPoint(m_defaultPosition);
  engine::Transform* space = m_view ? static_cast<engine::Transform*>(m_view.Get()) : parent;
  engine::Vector3 local = space->InverseTransformPoint(world);
  if (space != parent) local = parent->InverseTransformPoint(space->TransformPoint(local));
  self->SetLocalPosition(local);
}

// ---- info tip --------------------------------------------------------------------------------

namespace {
engine::Ref<Halloween2020TipController> g_current;
engine::Ref<engine::Transform> g_root;
}  // namespace

const std::vector<std::string>& Halloween2020TipController::m_resNames() {
  static const std::vector<std::string> names{"Halloween2020TipText",      "Halloween2020TipButton",
                                              "Halloween2020TipRewards",   "Halloween2020TipMysteryBox",
                                              "Halloween2020TipRearRewards", "Halloween2020TipText"};
  return names;
}

Halloween2020TipController* Halloween2020TipController::Current() { return g_current.Get(); }
engine::Transform* Halloween2020TipController::Root() { return g_root.Get(); }

Halloween2020TipController* Halloween2020TipController::Create(engine::Transform* parent, int type, int textConst,
                                                               int reward) {
  if (type < 0 || type >= 6) {
    M().LogError("Failed to create tip with unknow tip type <b>[" + std::to_string(type) + "]</b>");
    return nullptr;
  }
  if (Halloween2020TipController* open = g_current.Get()) open->ShowHide(false, false);
  if (!g_root && parent) {
    engine::Transform* holder = nullptr;
    for (engine::Transform* t = parent; t; t = t->Parent())
      if (t->gameObject()->GetComponent<engine::ScrollRect>()) {
        holder = t;
        break;
      }
    g_root = holder ? holder->Parent() : parent->Parent();
  }
  Halloween2020TipController* tip = UIActivityComponent::Create(parent, m_resNames()[type], false, true);
  if (!tip) return nullptr;
  g_current = tip;
  tip->type = type;
  tip->owner = parent;
  tip->SetTextConstAndReward(textConst, reward);
  return tip;
}

void Halloween2020TipController::Awake() { Bind(); }

void Halloween2020TipController::Bind() {
  if (bound_) return;
  bound_ = true;
  engine::Transform* t = transform();
  m_text = At<engine::Text>(t, "ContentGroup/Text");
  m_superText = At<engine::Text>(t, "ContentGroup/SuperText");
  if (m_superText) m_superText->gameObject()->SetActive(false);
  m_button = At<engine::Button>(t, "Button");
  m_content = m_rearContent = Child(t, "ContentGroup/PropsGroup");
  m_rewardTemplate = m_rearTemplate = Child(t, "ContentGroup/PropsGroup/IconGroup");
  m_randomContent = Child(t, "Image/RewardIconGroup");
  if (m_button) {
    engine::Ref<Halloween2020TipController> self = this;
    m_button->onClick.Add([self] {
      if (!self) return;
      engine::Destroy(self->gameObject());
      Halloween2020BuyController::Open();
    });
  }
}

void Halloween2020TipController::SetTextConstAndReward(int textConst_, int reward) {
  Bind();
  textConst = textConst_;
  m_reward = reward;
  switch (type) {
    case 0:
    case 5: FillText(); break;
    case 1: FillButton(); break;
    case 2: FillRewards(); break;
    case 3: FillRandomRewards(); break;
    case 4: FillRotatingRewards(); break;
    default: break;
  }
}

void Halloween2020TipController::FillText() {
  if (textConst == 0 || (!m_text && !m_superText)) return;
  const std::string key = M().GetConst(textConst);
  if (type == 0) {
    if (m_text) {
      m_text->gameObject()->SetActive(true);
      m_text->SetText(ExtendMethods::FormatText(Localized(key)));
    }
    if (m_superText) m_superText->gameObject()->SetActive(false);
    return;
  }
  if (m_superText) {
    m_superText->gameObject()->SetActive(true);
    m_superText->SetText(
        ExtendMethods::FormatText(Localized(key), M().maxLevel(), M().GetLevelUpCoins(M().maxLevel() + 1)));
  }
  if (m_text) m_text->gameObject()->SetActive(false);
}

void Halloween2020TipController::FillButton() {
  if (m_button) m_button->gameObject()->SetActive(M().state() == 1);
}

void Halloween2020TipController::FillRewardRow(engine::Transform* group, engine::Transform* templ, int chest,
                                               float lastWidth) {
  if (!group) return;
  const auto pairs = M().GetRewardsPair(chest);
  const int n = static_cast<int>(pairs.size());
  const int nodes = std::max(n, group->ChildCount());
  auto it = pairs.begin();
  for (int i = 0; i < nodes; ++i) {
    engine::Transform* node = i < group->ChildCount() ? group->GetChild(i) : nullptr;
    if (!node && templ) node = engine::Instantiate(templ->gameObject(), group->gameObject())->transform();
    if (!node) continue;
    node->gameObject()->SetActive(i < n);
    if (i >= n) continue;
    auto* icon = At<engine::Image>(node, "PropsIcon");
    auto* count = At<LocalizeText>(node, "PropsIcon/QuantityText");
    CommonUtils::SetRewardIconAndCountAuto(icon, it->first, it->second.first, count, false, it->second.second, "x");
    if (icon) icon->SetNativeSize();
    engine::Transform* plus = Child(node, "PlusImage");
    Show(plus, i != n - 1);
    if (i == n - 1) {
      auto* rect = dynamic_cast<engine::RectTransform*>(node);
      auto* plusRect = plus ? dynamic_cast<engine::RectTransform*>(plus) : nullptr;
      const float plusWidth = plusRect ? plusRect->Size().x : 0.f;
      if (rect) rect->SetSizeWithCurrentAnchors(true, (lastWidth >= 0 ? lastWidth : rect->Size().x) - plusWidth);
    }
    ++it;
  }
}

void Halloween2020TipController::FillRewards() { FillRewardRow(m_content.Get(), m_rewardTemplate.Get(), m_reward, -1); }

void Halloween2020TipController::FillRandomRewards() {
  engine::Transform* group = m_randomContent.Get();
  if (!group) return;
  const auto pairs = M().GetRewardsPair(m_reward);
  auto it = pairs.begin();
  for (int i = 0; i < group->ChildCount(); ++i) {
    engine::Transform* node = group->GetChild(i);
    const bool shown = it != pairs.end();
    node->gameObject()->SetActive(shown);
    if (!shown) continue;
    CommonUtils::SetRewardIconAndCountAuto(At<engine::Image>(node, "IconImage"), it->first, it->second.first,
                                           At<LocalizeText>(node, "QuantityText"), false, it->second.second, "x");
    ++it;
  }
}

void Halloween2020TipController::FillRotatingRewards() {
  m_sequence.Kill();
  if (!m_rearContent || !m_rearTemplate) return;
  // The tip cycles through the chests of the track's golden column.
  if (m_rewardList.empty())
    for (const auto& row : M().config().rewards)
      if (row && row->goldenReward() < 0) m_rewardList.push_back(-row->goldenReward());
  if (m_rewardList.empty()) {
    m_rearContent->gameObject()->SetActive(false);
    return;
  }
  auto read = [](int id, float fallback) {
    const float v = M().GetConstFloat(id);
    return v > 0 ? v : fallback;
  };
  m_fadeIn = read(200, 0.2f);
  m_stay = read(201, 1.4f);
  m_fadeOut = read(202, 0.4f);
  m_currentReward = 0;
  engine::CanvasGroup* group = m_rearContent->gameObject()->GetOrAddComponent<engine::CanvasGroup>();
  engine::Ref<Halloween2020TipController> self = this;
  m_sequence = engine::Sequence::Create();
  m_sequence.ThenCall([self] {
    if (self) self->SwitchRotatingReward();
  });
  m_sequence.Then(engine::TweenTo<float>(group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; },
                                           1.f, m_fadeIn)
                        .Curve(engine::Ease::InQuad));
  m_sequence.Wait(m_stay);
  m_sequence.Then(engine::TweenTo<float>(group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; },
                                           0.f, m_fadeOut)
                        .Curve(engine::Ease::OutQuad));
  m_sequence.BindTo(this);
  m_sequence.Repeat(-1);
}

void Halloween2020TipController::SwitchRotatingReward() {
  if (!m_rearContent) return;
  if (auto* group = m_rearContent->gameObject()->GetComponent<engine::CanvasGroup>()) group->alpha = 0;
  if (m_currentReward >= static_cast<int>(m_rewardList.size())) m_currentReward = 0;
  const int chest = m_rewardList[static_cast<size_t>(m_currentReward++)];
  auto* templ = dynamic_cast<engine::RectTransform*>(m_rearTemplate.Get());
  FillRewardRow(m_rearContent.Get(), m_rearTemplate.Get(), chest, templ ? templ->Size().x : -1);
}

void Halloween2020TipController::Start() {
  if (placed_) return;
  placed_ = true;
  engine::Ref<Halloween2020TipController> self = this;
  m_blocker = leveleventui::PlaceTipBubble(transform(), g_root.Get(), m_button ? m_button->gameObject() : nullptr, [self] {
    if (self) self->ShowHide(false, true);
  });
  ShowHide(true, true);
}

void Halloween2020TipController::ShowHide(bool show, bool sound) {
  if (!show && g_current.Get() == this) g_current = nullptr;
  if (!show && m_blocker) engine::Destroy(m_blocker.Get());
  UIActivityComponent::ShowHide(show, sound);
}

void Halloween2020TipController::OnDestroy() {
  m_sequence.Kill();
  if (g_current.Get() == this) g_current = nullptr;
  UIActivityComponent::OnDestroy();
}

}  // namespace Corvane
