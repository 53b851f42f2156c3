#pragma once
// What the level events' hub pop-ups have in common (the Halloween 2020 and
// Christmas 2020 hubs): reward cells of the get-reward windows and their
// chest groups, a level-bundle cell, the golden ticket's price text, a stage
// gift's reward cell, the coins gained on a lobby button, the lucky-days
// icon, the golden-props notice and the currency layouts' bindings.
//
// Texts and images are found by path; a missing child silences only the step
// that needs it. Atlas and sprite names of bundles come from the server and
// are looked up only when they name something inside the resources. Main
// thread only.
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "activity/ui/UIActivityComponent.h"
#include "activity/ui/UIActivityWindow.h"
#include "config/LocalizedText.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Skeleton.h"
#include "engine/ui/Graphic.h"
#include "ui/CodeGenView.h"

namespace CorvaneKit::Asset {
class LayoutAsset;
}
namespace Corvane::Config {
class ShopConfig;
}
namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Corvane::leveleventui {

// ---- get-reward windows ----

// The chest groups of a box reward window, by chest type.
inline constexpr const char* kChestGroups[3] = {"FixedRewardGroup1", "FixedRewardGroup2", "RandomRewardGroup"};
// The group of a chest type; the first group for an unknown type (negative, 3 or more).
const char* ChestGroup(int chestType);
// Destroys every child of `content`.
void ClearChildren(engine::GameObject* content);
// One reward on a cell with "IconImage" and "QuantityText" ("x" and the amount).
void ShowReward(engine::GameObject* cell, int rewardId, int amount);
// One copy of `cell` under `content` per reward, in the map's order.
void FillRewardCells(engine::GameObject* content, const CorvaneKit::Asset::LayoutAsset& cell,
                     const std::map<int, int>& rewards);
// Child i of `content` shows the i-th reward (`hideNegative`: not one with a
// negative id); the other children are hidden.
void FillRewardSlots(engine::GameObject* content, const std::map<int, int>& rewards, bool hideNegative);

// ---- purchases ----

// The golden ticket's store price; without the store item "ID " and the
// configured shop id, or nothing when no id is configured.
std::string GoldenTicketPrice(const Config::ShopConfig* ticket, const int* configuredShopItem);

// The fields of a level bundle that its cell shows.
struct LevelBundleFace {
  int id = 0;
  int shopItemId = 0;
  int coins = 0;
  std::string discount;
  std::string image;
  std::string atlas;
};
template <class Row>
LevelBundleFace FaceOf(const Row& row) {
  const auto& counts = row.rewardItemCountList();
  return {row.id(), row.shopItemId(), counts.empty() ? 0 : counts.front(), row.discount(), row.Image(), row.atlasPath()};
}
// The bundle titles, small to large.
inline constexpr const char* kBundleTitles[3] = {"&key.UI_tokentbundle_small_title",
                                                 "&key.UI_tokentbundle_medium_title",
                                                 "&key.UI_tokentbundle_large_title"};
// A level bundle's cell (the Christmas store's cell layout, a Halloween
// store page): buy button and price, icon, coin count, sale tag and title.
class LevelBundleCellView : public CodeGenView {
 public:
  engine::Ref<engine::Button> BuyButton;
  engine::Ref<engine::Text> PriceText, QuantityText, SaleText, DescriptionText;
  engine::Ref<engine::Image> IconImage;
  engine::Ref<engine::GameObject> SaleTag;
  LevelBundleCellView();
  // A cell binds in place (it is a part of its list).
  bool FindChildren(engine::Transform* root, bool resetPosition = false) override {
    return BindAll(root, resetPosition);
  }
};
// Fills a bound bundle cell with the title kBundleTitles[clamp(titleIndex,
// 0, 2)]. The bundle's store item, or null (`logError` is told).
std::shared_ptr<Config::ShopConfig> FillLevelBundleCell(const LevelBundleCellView& cell, const LevelBundleFace& bundle,
                                                        int titleIndex,
                                                        const std::function<void(const std::string&)>& logError);

// ---- stage gifts ----

// A gift reward cell ("__Image", "__Text"): shown with the reward's picture
// and amount text when the reward table knows the id, else left as it is.
void ShowGiftRewardCell(engine::GameObject* cell, int rewardId, int count);

// ---- lobby buttons ----

// "+n" ("-n" below 0) on `label` with `icon` shown while the button's
// `state` plays; at its end the label (and, with `hideIconAtEnd`, the icon)
// hides. False (nothing shown) without the label, the animator or the state.
bool PlayGainAnimation(engine::GameObject* button, std::string_view label, std::string_view icon,
                       std::string_view state, int count, bool hideIconAtEnd);

// ---- tips bubbles ----

// Places a tips bubble: anchored at (0, 0), moved under `root` (when given)
// keeping its place on screen, with a touch barrier over the screen. A touch
// on `button` (or inside it) reaches it, other touches on the bubble are
// swallowed, a touch anywhere else reaches what lies there and, a frame
// later, runs `onDismiss`. The barrier's object, or null without one.
engine::GameObject* PlaceTipBubble(engine::Transform* bubble, engine::Transform* root, engine::GameObject* button,
                                   std::function<void()> onDismiss);

// ---- lucky-days icon ----

// The lucky-days badge placed in the event's layouts: hidden (its canvas
// off) while lucky days are off; when they start, its appear animation and
// sound; the time left at most once a second of real time. TDerived names
// its layout (resName) and its timer's path (kTimerPath); the model offers
// luckyDaysActived(), luckyDaysRewardRate() and GetLuckyDaysLastTimeString().
// One step of the icon: canvas on exactly while `active`; on a start the
// appear state and the skeleton's start, each with its sound.
void LuckyDaysApplyState(engine::GameObject* icon, bool active, engine::Animator* animator,
                         engine::SkeletonFigure* skeleton, const std::string& appearState);
// True (and `last` moved to now) once a second of real time passed since `last` (or it is negative).
bool LuckyDaysSecondPassed(float& last);
engine::Text* TextAtPath(engine::GameObject* root, std::string_view path);

template <class TModel, class TConfig, class TDerived>
class LuckyDaysIcon : public UIActivityComponent<TModel, TConfig, TDerived> {
 public:
  void Awake() override {
    engine::GameObject* go = this->gameObject();
    m_timer = TextAtPath(go, TDerived::kTimerPath);
    m_count = TextAtPath(go, "BGImage/Text");
    m_animator = go->GetComponent<engine::Animator>();
    m_skeletonAnimator = go->GetComponent<engine::SkeletonFigure>();
    bound_ = true;
    if (engine::Text* count = m_count.Get()) count->SetText("X" + std::to_string(Model().luckyDaysRewardRate()));
    m_lastActive = !Model().luckyDaysActived();
    Step();
  }
  void Update() override { Step(); }
  void OnDisable() override { m_lastActive = false; }

 private:
  static TModel& Model() { return *TModel::Instance(); }
  void Step() {
    if (!bound_) return;
    const bool active = Model().luckyDaysActived();
    if (active != m_lastActive) {
      m_lastActive = active;
      LuckyDaysApplyState(this->gameObject(), active, m_animator.Get(), m_skeletonAnimator.Get(),
                          std::string(TDerived::resName) + "_appear");
      m_time = -1;
    }
    if (!active || !m_timer || !LuckyDaysSecondPassed(m_time)) return;
    m_timer->SetText(Model().GetLuckyDaysLastTimeString());
  }

  engine::Ref<engine::Text> m_timer, m_count;
  engine::Ref<engine::Animator> m_animator;
  engine::Ref<engine::SkeletonFigure> m_skeletonAnimator;
  bool m_lastActive = false;
  bool bound_ = false;
  float m_time = -1;
};

// ---- golden-props notice ----

void GoldenPropsWireConfirm(engine::GameObject* root, std::string_view path, std::function<void()> fn);
void PlayClip(const char* clip);

// The notice after a delivered golden ticket: its confirm button
// ("ROOT/BottomGroup/ConfirmButton") works once the appear animation ended;
// its close tells the event's windows EVENT_BUY_GOLDEN_TICKET [true] once.
template <class TModel, class TConfig, class TDerived>
class GoldenPropsNotice : public UIActivityWindow<TModel, TConfig, TDerived> {
  using Base = UIActivityWindow<TModel, TConfig, TDerived>;

 public:
  static constexpr const char* kConfirm = "ROOT/BottomGroup/ConfirmButton";
  void PrivateAwake() override {
    engine::Ref<TDerived> self(static_cast<TDerived*>(this));
    GoldenPropsWireConfirm(this->gameObject(), kConfirm, [self] {
      if (self) self->Hide(true, true);
    });
  }
  void OnOpenWindow(const UIWindow::Args& args) override {
    Base::OnOpenWindow(args);
    this->inputState(false);
    PlayClip("sfx_bell_get");
  }
  void OnAnimation(bool show, bool destroy) override {
    Base::OnAnimation(show, destroy);
    if (show && this->gameObject()) this->inputState(true);
  }
  void OnCloseWindow(bool destroy) override {
    Base::OnCloseWindow(destroy);
    if (sent_) return;
    sent_ = true;
    Base::Dispatch(TModel::EVENT_BUY_GOLDEN_TICKET, {true});
  }

 private:
  bool sent_ = false;
};

// ---- currency layouts ----

// A coin counter: the amount and a doubled amount in its own group.
class EventCurrencyView : public CodeGenView {
 public:
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Animator> Animator;
  engine::Ref<engine::Transform> QuantityTextTransform;
  engine::Ref<engine::RectTransform> QuantityTextRectTransform;
  engine::Ref<LocalizeText> QuantityTextTextMesh;
  engine::Ref<engine::Transform> DoubleGroupTransform;
  engine::Ref<engine::RectTransform> DoubleGroupRectTransform;
  engine::Ref<engine::Image> DoubleGroupImage;
  engine::Ref<engine::Transform> DoubleTextTransform;
  engine::Ref<engine::RectTransform> DoubleTextRectTransform;
  engine::Ref<LocalizeText> DoubleTextTextMesh;
  EventCurrencyView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// A flying coin: its root image.
class EventFlyCurrencyView : public CodeGenView {
 public:
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Image> Image;
  EventFlyCurrencyView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

}  // namespace Corvane::leveleventui
