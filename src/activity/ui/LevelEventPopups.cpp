/*
 * Fills and wires the level events' smaller pieces of interface: reward cells, bundle offers, gift
 * cells, lobby button gains, tip bubbles and the lucky-days icon. Most of it is free functions
 * that take a root object and a child path, so windows with different layouts can share them.
 * Lookups go through a few null-tolerant helpers, which turn a missing child into a skipped step.
 * Configuration rows and prices come from the game tables, and icons from the atlases. Apart from
 * the views' bound fields no state is kept here; timing state stays with the caller.
 */
#include "activity/ui/LevelEventPopups.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "activity/ui/LevelEventRewardWindow.h"
#include "app/AtlasUtils.h"
#include "app/AudioManager.h"
#include "assets/SafeNames.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/LocalizedText.h"
#include "config/LocalizationManager.h"
#include "economy/CommonUtilsRewards.h"
#include "economy/CommonUtilsUpgrade.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/anim/Skeleton.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "ui/ExtendMethods.h"

namespace Corvane::leveleventui {

namespace {

// An empty path means the root itself. A null root, a missing child and a missing component all
// come back as null, so one test by the caller covers the three cases.
template <class C>
C* At(engine::GameObject* root, std::string_view path) {
  engine::GameObject* go = root ? (path.empty() ? root : root->Find(path)) : nullptr;
  return go ? go->GetComponent<C>() : nullptr;
}

void SetTextAt(engine::GameObject* root, std::string_view path, const std::string& text) {
  if (auto* t = At<engine::Text>(root, path)) t->SetText(text);
}

void SetActiveAt(engine::GameObject* root, std::string_view path, bool on) {
  ShowObject(root ? root->Find(path) : nullptr, on);
}

}  // namespace

// SetActive is called only on a real change, so this may run repeatedly with the same value. The
// comparison uses the object's own flag, not whether its parents are active.
void ShowObject(engine::GameObject* go, bool on) {
  if (go && go->ActiveSelf() != on) go->SetActive(on);
}

// The handler is added to the button's click event rather than replacing what is there, so wire a
// given button once. Without a button at the path, `fn` is dropped.
void WireIfButton(engine::GameObject* root, std::string_view path, std::function<void()> fn) {
  if (auto* button = At<engine::Button>(root, path)) button->onClick.Add(std::move(fn));
}

// A form outside 0 and 1 takes the first sound, so form 2 plays the same clip as form 0.
void PlayRewardSound(int form) {
  static constexpr const char* kSounds[2] = {"sfx_bp_getreward", "sfx_bp_boxreward"};
  AudioManager::PlaySound(kSounds[form >= 0 && form < 2 ? form : 0]);
}

engine::Text* TextAtPath(engine::GameObject* root, std::string_view path) { return At<engine::Text>(root, path); }

// ---- get-reward windows ----

const char* ChestGroup(int chestType) { return kChestGroups[chestType >= 0 && chestType < 3 ? chestType : 0]; }

// The form decides which children are declared, so test a field before use: form 0 leaves the quit
// button and chest groups unbound, form 1 leaves the confirm button unbound, and another form
// binds nothing.
GetRewardView::GetRewardView(int form) : form_(form) {
  if (form == 0) {
    Bind("ConfirmButton", ConfirmButton);
    Bind("Content", Content);
  } else if (form == 1) {
    Bind("QuitButton", QuitButton);
    Bind("Content", Content);
    for (int i = 0; i < 3; ++i) Bind(kChestGroups[i], ChestGroups[i]);
  }
}

// Finds the form from the name of an instantiated layout, after cutting one "(Clone)" suffix. With
// layouts {"A", "B"}, "B(Clone)" becomes "B" and gives 1. An unknown name gives 0, which a caller
// can't tell from a match with the first layout.
int FormOfLayout(const std::string& rootName, const char* const* layouts, int count) {
  constexpr std::string_view kClone = "(Clone)";
  std::string_view name = rootName;
  if (name.ends_with(kClone)) name.remove_suffix(kClone.size());
  for (int form = 0; form < count; ++form)
    if (name == layouts[form]) return form;
  return 0;
}

void ClearChildren(engine::GameObject* content) {
  if (!content) return;
  while (content->transform()->ChildCount() > 0) {
    engine::GameObject* child = content->transform()->GetChild(0)->gameObject();
    // Detaching is what lowers ChildCount and ends the loop; it doesn't depend on when Destroy
    // takes effect. Cells added right afterwards therefore don't share the parent with old ones.
    child->transform()->SetParent(nullptr, false);
    engine::Destroy(child);
  }
}

void ShowReward(engine::GameObject* cell, int rewardId, int amount) {
  // The common reward display writes the amount too: "x" and the count, or a time reward's duration.
  CommonUtils::SetRewardIconAndCountAuto(At<engine::Image>(cell, "IconImage"), rewardId, amount,
                                         At<LocalizeText>(cell, "QuantityText"), false, -1, "x");
}

void FillRewardCells(engine::GameObject* content, const CorvaneKit::Asset::LayoutAsset& cell,
                     const std::map<int, int>& rewards) {
  // Cells are appended in ascending reward id, the map's order, after whatever children exist.
  // Call ClearChildren first when refilling. A copy that can't be instantiated is skipped and the
  // rest still follow.
  if (!content) return;
  for (const auto& [id, amount] : rewards)
    if (engine::GameObject* copy = activityui::InstantiateLayout(cell, content->transform())) ShowReward(copy, id, amount);
}

// Reuses the slots already in the layout: child i gets the map's entry i, and rewards beyond the
// last slot aren't shown. With hideNegative a negative id still uses up its slot. For {-1: 5, 101:
// 2} and three slots, slot 0 is hidden, slot 1 shows reward 101 with amount 2, and slot 2 is
// hidden.
void FillRewardSlots(engine::GameObject* content, const std::map<int, int>& rewards, bool hideNegative) {
  if (!content) return;
  auto it = rewards.begin();
  for (int i = 0; i < content->transform()->ChildCount(); ++i) {
    engine::GameObject* slot = content->transform()->GetChild(i)->gameObject();
    const bool used = it != rewards.end() && !(hideNegative && it->first < 0);
    ShowObject(slot, used);
    if (used) ShowReward(slot, it->first, it->second);
    if (it != rewards.end()) ++it;
  }
}

// ---- purchases ----

std::string GoldenTicketPrice(const Config::ShopConfig* ticket, const int* configuredShopItem) {
  // Without a shop row the configured item number stands in for the price, so 42 reads "ID 42";
  // with neither, the text is empty.
  if (ticket) return CommonUtils::GetLocalizedPriceString(ticket);
  return configuredShopItem ? "ID " + std::to_string(*configuredShopItem) : std::string();
}

LevelBundleCellView::LevelBundleCellView() {
  Bind("Root/IconImage", IconImage);
  Bind("Root/BuyButton", BuyButton);
  Bind("Root/BuyButton/PriceText", PriceText);
  Bind("Root/QuantityText", QuantityText);
  Bind("Root/SaleTag", SaleTag);
  Bind("Root/SaleTag/SaleText", SaleText);
  Bind("Root/DescriptionText", DescriptionText);
}

std::shared_ptr<Config::ShopConfig> FillLevelBundleCell(const LevelBundleCellView& cell, const LevelBundleFace& bundle,
                                                        int titleIndex,
                                                        const std::function<void(const std::string&)>& logError) {
  // An unknown shop item is reported but doesn't stop the fill: the cell gets an empty price, and
  // the null result tells the caller that there is no row to buy.
  auto shop = GameConfigManager::Instance()->GetShopConfig(bundle.shopItemId);
  if (!shop && logError)
    logError("Bundle [" + std::to_string(bundle.id) + "] has invalid shop item config [" +
             std::to_string(bundle.shopItemId) + "]");
  if (engine::Image* icon = cell.IconImage.Get()) {
    // The old sprite is cleared first, so a reused cell can't keep another bundle's icon and the
    // check below sees only what this call has set. When both names are empty, the icon is simply
    // hidden without a log entry.
    icon->SetSprite(std::shared_ptr<engine::Sprite>());
    // The names come from the server: only names inside the resources are looked up.
    if (CorvaneKit::Asset::IsSafeRelativePath(bundle.atlas) && CorvaneKit::Asset::IsSafeRelativePath(bundle.image))
      AtlasUtils::SetAtlas(icon, bundle.atlas, bundle.image, false);
    else if (!bundle.atlas.empty() || !bundle.image.empty())
      engine::Debug::LogError("Bundle [" + std::to_string(bundle.id) + "] icon [" + bundle.atlas + "/" + bundle.image +
                              "] is no resource name");
    icon->gameObject()->SetActive(static_cast<bool>(icon->sprite()));
  }
  auto setText = [](const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
  };
  setText(cell.PriceText, shop ? CommonUtils::GetLocalizedPriceString(shop.get()) : std::string());
  setText(cell.QuantityText, std::to_string(bundle.coins));
  setText(cell.SaleText, bundle.discount);
  // An empty discount counts as blank too, since all_of is true for an empty range, so the tag is
  // hidden for "" as well as for "  ". The unsigned char parameter matters: isspace is undefined
  // for negative char values.
  const bool blank =
      std::all_of(bundle.discount.begin(), bundle.discount.end(), [](unsigned char c) { return std::isspace(c); });
  ShowObject(cell.SaleTag.Get(), !blank);
  // The index is clamped to the three titles, so -1 uses the first and 5 the last.
  setText(cell.DescriptionText,
          LocalizationManager::Instance().GetLocalizedString(kBundleTitles[std::clamp(titleIndex, 0, 2)]));
  return shop;
}

// ---- stage gifts ----

void ShowGiftRewardCell(engine::GameObject* cell, int rewardId, int count) {
  auto row = GameConfigManager::Instance()->GetRewardConfig(rewardId);
  // An unknown reward id leaves the cell untouched, including its active state, so a reused cell
  // keeps its previous look.
  if (!cell || !row) return;
  cell->SetActive(true);
  if (engine::Image* image = At<engine::Image>(cell, "__Image")) AtlasUtils::SetCommonAtlas(image, row->Image(), true);
  SetTextAt(cell, "__Text", Config::RewardsConfig::ParseRewardNumText(row.get(), count));
}

// ---- lobby buttons ----

bool PlayGainAnimation(engine::GameObject* button, std::string_view label, std::string_view icon,
                       std::string_view state, int count, bool hideIconAtEnd) {
  engine::GameObject* text = button ? button->Find(label) : nullptr;
  auto* animator = button ? button->GetComponent<engine::Animator>() : nullptr;
  if (!text || !animator) return false;
  // The count is widened before its sign is turned, because negating the lowest int would
  // overflow. -3 gives "-3", 3 gives "+3" and 0 gives "+0".
  SetTextAt(button, label, (count < 0 ? "-" : "+") + std::to_string(count < 0 ? -static_cast<int64_t>(count) : count));
  text->SetActive(true);
  SetActiveAt(button, icon, true);
  // The callback can run after this call has returned and the button is gone. It therefore holds a
  // checked reference and its own copies of the paths, as the string views may no longer point at
  // live text.
  engine::Ref<engine::GameObject> root(button);
  const std::string labelPath(label), iconPath(icon);
  auto hide = [root, labelPath, iconPath, hideIconAtEnd](engine::Animator*) {
    if (!root) return;
    SetActiveAt(root.Get(), labelPath, false);
    if (hideIconAtEnd) SetActiveAt(root.Get(), iconPath, false);
  };
  // If the state can't be played, the label is hidden here directly, so it doesn't stay on screen.
  // The false result then means that no animation is running.
  if (ExtendMethods::Play(animator, state, hide)) return true;
  hide(animator);
  return false;
}

// ---- tips bubbles ----

engine::GameObject* PlaceTipBubble(engine::Transform* bubble, engine::Transform* root, engine::GameObject* button,
                                   std::function<void()> onDismiss) {
  auto* rect = dynamic_cast<engine::RectTransform*>(bubble);
  // A bubble that is no RectTransform is only moved under the root. It gets no shield, and
  // `onDismiss` is dropped without being called, so a null result means no dismissal will be
  // reported.
  if (!rect) {
    if (bubble && root) bubble->SetParent(root, true);
    return nullptr;
  }
  rect->gameObject()->GetOrAddComponent<engine::GraphicRaycaster>();
  return activityui::ShieldTip(rect, root, button ? button->transform() : nullptr, std::move(onDismiss));
}

// ---- lucky-days icon ----

void LuckyDaysApplyState(engine::GameObject* icon, bool active, engine::Animator* animator,
                         engine::SkeletonFigure* skeleton, const std::string& appearState) {
  if (!icon) return;
  // Visibility is switched through the icon's own canvas, added on first use, so the object itself
  // stays active while it isn't drawn.
  auto* canvas = icon->GetComponent<engine::Canvas>();
  if (!canvas) canvas = icon->AddComponent<engine::Canvas>();
  canvas->SetEnabled(active);
  if (!active) return;
  if (animator) {
    animator->SetEnabled(true);
    // Each sound is tied to its own effect: it plays only if the animator state started or the
    // skeleton was rebuilt. Both can play in one call.
    if (animator->Play(appearState, 0.0f)) AudioManager::PlaySound("sfx_bpstart_double");
  }
  if (skeleton && skeleton->Rebuild()) AudioManager::PlaySound("sfx_bp_doublebar");
}

// The caller owns `last` and starts it negative, which lets the first call pass. `last` moves only
// when a call passes: after a pass at 10.0, a call at 10.6 gives false, and one at 11.2 gives true
// and counts the next second from 11.2. Unscaled time keeps this independent of the game's time
// scale.
bool LuckyDaysSecondPassed(float& last) {
  const double now = engine::Time::UnscaledTime();
  if (last >= 0 && now - last < 1.0) return false;
  last = static_cast<float>(now);
  return true;
}

// ---- golden-props notice ----

void GoldenPropsWireConfirm(engine::GameObject* root, std::string_view path, std::function<void()> fn) {
  WireIfButton(root, path, std::move(fn));
}

void PlayClip(const char* clip) { AudioManager::PlaySound(clip); }

// ---- currency layouts ----

EventCurrencyView::EventCurrencyView() {
  // One path can fill several fields, each with a different component of the same node, so the
  // field's type decides what is fetched.
  Bind("", RectTransform, Animator);
  Bind("__QuantityText", QuantityTextTransform, QuantityTextRectTransform, QuantityTextTextMesh);
  Bind("__DoubleGroup", DoubleGroupTransform, DoubleGroupRectTransform, DoubleGroupImage);
  Bind("__DoubleGroup/__DoubleText", DoubleTextTransform, DoubleTextRectTransform, DoubleTextTextMesh);
}

bool EventCurrencyView::FindChildren(engine::Transform* root, bool resetPosition) { return BindAll(root, resetPosition); }

EventFlyCurrencyView::EventFlyCurrencyView() {
  Bind("", RectTransform, Image);
}

bool EventFlyCurrencyView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

}  // namespace Corvane::leveleventui
