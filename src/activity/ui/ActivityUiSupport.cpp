/*
 * Supplies the non-template helpers that event windows and components build on: making layout
 * copies, recording bus listeners, switching input, playing animations and tweens, and shielding
 * pop-up tips. Layouts pass from LoadLayout to InstantiateLayout, and ReadyMadeCells uses that
 * same path to stock hidden copies. ListenerSet pairs each listener's identity, used to find it,
 * with the bus token, used to unregister it. The remaining functions keep no state of their own
 * and work on the objects handed to them, most of them accepting null.
 */
#include "activity/ui/ActivityUiSupport.h"

#include <algorithm>
#include <cctype>

#include "activity/ui/UIActivityComponent.h"
#include "activity/ui/UIActivityWindow.h"
#include "app/AudioManager.h"
#include "app/BaseEvent.h"
#include "assets/LoadedAsset.h"
#include "assets/ResourcesManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/CommonUtilsLayout.h"
#include "ui/ExtendMethods.h"
#include "ui/UIRoot.h"
#include "ui/UIManager.h"
#include "ui/effects/CommonUtilsMotion.h"
#include "ui/widgets/UIBlockTarget.h"

namespace Corvane::activityui {

using CorvaneKit::Asset::LayoutAsset;
using CorvaneKit::Asset::ResourcesManager;

// ---- resources ----

std::shared_ptr<LayoutAsset> LoadLayout(const std::string& path) {
  return ResourcesManager::Instance()->LoadResource<LayoutAsset>(path, false, true);
}

engine::GameObject* InstantiateLayout(const LayoutAsset& layout, engine::Transform* parent) {
  engine::GameObject* copy = layout.Instantiate(nullptr);
  if (!copy) return nullptr;
  // Parts made after their window opened get their texts localized as the window's did.
  UIRoot::LocalizePlainTexts(copy);
  if (parent) CommonUtils::AddChild(parent, copy->transform());
  return copy;
}

std::string LoadFailedMessage(const std::string& path) { return "Load resource <b>[" + path + "]</b> failed."; }

// ---- listeners ----

void ListenerSet::Add(const std::string& eventName, EventListener listener) {
  // A missing listener (no object, no callback) is not recorded.
  if (eventName.empty() || !listener.Alive() || Has(eventName, listener.Identity())) return;
  // Read before the listener is moved into the bus call below; a moved-from listener could no
  // longer be relied on for its identity.
  const EventListenerIdentity identity = listener.Identity();
  const EventListenerToken token = EventDispatcher::Instance()->AddEventListener(eventName, std::move(listener));
  m_listeners[eventName].push_back({identity, token});
}

void ListenerSet::Remove(const std::string& eventName, const EventListenerIdentity& listener) {
  auto it = m_listeners.find(eventName);
  if (it == m_listeners.end()) return;
  auto& entries = it->second;
  auto found = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.identity == listener; });
  if (found == entries.end()) return;
  // The record is dropped even when the bus is gone, so Has and Count stay right.
  if (EventDispatcher::HasInstance()) EventDispatcher::Instance()->RemoveEventListener(eventName, found->token);
  entries.erase(found);
  // No name keeps an empty list, which lets RemoveAll treat an empty map as having nothing to
  // unregister.
  if (entries.empty()) m_listeners.erase(it);
}

// Also run by the destructor; a second call finds the map empty and returns.
void ListenerSet::RemoveAll() {
  if (m_listeners.empty()) return;
  if (EventDispatcher::HasInstance()) {
    EventDispatcher* bus = EventDispatcher::Instance();
    for (const auto& [name, entries] : m_listeners)
      for (const Entry& e : entries) bus->RemoveEventListener(name, e.token);
  }
  m_listeners.clear();
}

bool ListenerSet::Has(const std::string& eventName, const EventListenerIdentity& listener) const {
  auto it = m_listeners.find(eventName);
  if (it == m_listeners.end()) return false;
  return std::any_of(it->second.begin(), it->second.end(), [&](const Entry& e) { return e.identity == listener; });
}

// Counts registrations, not distinct listeners: one listener recorded under two names counts as 2.
std::size_t ListenerSet::Count() const {
  std::size_t n = 0;
  for (const auto& [name, entries] : m_listeners) n += entries.size();
  return n;
}

void Dispatch(const std::string& eventName, std::vector<std::any> args) {
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<BaseEvent>(eventName, std::move(args)));
}

// ---- windows ----

engine::Transform* FindInputNode(engine::Transform* window, const std::string& path) {
  // The exact path wins; otherwise the whole path is tried in capitals, so "Root/Mask" falls back
  // to "ROOT/MASK", parent names included. The unsigned char parameter matters because toupper is
  // undefined for negative char values.
  if (!window) return nullptr;
  if (engine::Transform* t = window->Find(path)) return t;
  std::string upper = path;
  std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
  return window->Find(upper);
}

// Lowercasing comes first so that "(Clone)" matches the marker, and the loop removes repeated
// markers: "Common_Popup(Clone)(Clone)" becomes "common_popup" and matches.
bool IsCommonPopupController(const std::string& controllerName) {
  std::string name = controllerName;
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  constexpr std::string_view kClone = "(clone)";
  for (auto at = name.find(kClone); at != std::string::npos; at = name.find(kClone)) name.erase(at, kClone.size());
  return name == "common_popup";
}

engine::Animator* FindAnimator(UIWindow& window, WindowParts& parts) {
  if (!parts.m_animator) {
    engine::GameObject* go = window.gameObject();
    parts.m_animator = go ? go->GetComponent<engine::Animator>() : nullptr;
  }
  engine::Animator* anim = parts.m_animator.Get();
  // Worked out on every call, even when the animator comes from the cache, so the flag follows a
  // controller that was exchanged since. It is false without an animator or controller.
  parts.isCommonAnimator = anim && anim->Controller() && IsCommonPopupController(anim->Controller()->name);
  return anim;
}

// The first control present decides, in the order button, image, group. An image works the other
// way round from the others: while it is a raycast target it catches the taps, so input counts as
// off.
bool ReadInputState(engine::Button* inputMask, engine::Image* mask, engine::CanvasGroup* group) {
  if (inputMask) return inputMask->interactable;
  if (mask) return !mask->raycastTarget;
  if (group) return group->blocksRaycasts;
  return false;
}

// Must keep the order and polarity of ReadInputState, or a read would not return what was written.
// For an image, writing false sets raycastTarget to true, which reads back as false. The control's
// object is activated for either value.
void WriteInputState(engine::Button* inputMask, engine::Image* mask, engine::CanvasGroup* group, bool value) {
  if (inputMask) {
    inputMask->interactable = value;
    inputMask->gameObject()->SetActive(true);
  } else if (mask) {
    mask->raycastTarget = !value;
    mask->gameObject()->SetActive(true);
  } else if (group) {
    group->blocksRaycasts = value;
    group->gameObject()->SetActive(true);
  }
}

UIWindow* FirstOpenWindow(bool (*is)(UIWindow*)) {
  if (!UIManager::HasInstance()) return nullptr;
  // The first match follows the container's own iteration order. Entries whose window no longer
  // exists give null and are skipped.
  for (const auto& [path, window] : UIManager::Instance()->mMemoryWindows) {
    UIWindow* w = window.Get();
    if (w && w->mIsOpen && is(w)) return w;
  }
  return nullptr;
}

int32_t StateHash(const std::string& name) { return engine::Animator::StateHash(name); }

bool PlayState(engine::Animator* animator, int32_t hash, std::function<void()> done) {
  // When the state cannot be found, `done` is not called; the false result tells the caller to
  // carry on by itself.
  if (!animator || !animator->Controller() || !animator->Controller()->FindState(hash)) return false;
  return ExtendMethods::Play(animator, hash, 0, 0.0f, [done = std::move(done)](engine::Animator*) {
    if (done) done();
  });
}

void TweenOpen(engine::Transform* root, std::function<void()> done) {
  // With nothing to animate, `done` runs at once so that a caller waiting for the opening still
  // goes on.
  if (!root) {
    if (done) done();
    return;
  }
  CommonUtils::TweenOpen(root, std::move(done));
}
void TweenClose(engine::Transform* root, std::function<void()> done) { CommonUtils::TweenClose(root, std::move(done)); }

// ---- components ----

void SetActive(engine::Transform* t, bool active) {
  if (t && t->gameObject()) t->gameObject()->SetActive(active);
}

// With `instantiate` false the original itself is moved under `parent`, so it leaves its former
// place and can be adopted that way only once.
engine::GameObject* AdoptTemplate(engine::GameObject* original, engine::Transform* parent, bool instantiate) {
  if (!original || !parent) return nullptr;
  engine::GameObject* go = instantiate ? engine::Instantiate(original, nullptr) : original;
  if (go) CommonUtils::AddChild(parent, go->transform());
  return go;
}

void RunShowHide(engine::Transform* t, bool show, std::function<void()> done) {
  // A null transform ends here without calling `done`, unlike TweenOpen.
  if (!t) return;
  // A show that follows a hide, or the reverse, must first stop the running tween, or both would
  // drive the same transform.
  engine::Tweens::KillFor(t);
  if (show) CommonUtils::TweenOpen(t, std::move(done));
  else CommonUtils::TweenClose(t, std::move(done));
}

void PlayPanelSound(bool show) { AudioManager::PlaySound(show ? "sfx_panel_in" : "sfx_panel_out"); }

engine::GraphicRaycaster* FindRaycaster(engine::GameObject* go) {
  return go ? go->GetComponent<engine::GraphicRaycaster>() : nullptr;
}

engine::RectTransform* FindRectTransform(engine::GameObject* go) {
  return go ? dynamic_cast<engine::RectTransform*>(go->transform()) : nullptr;
}

engine::GameObject* ShieldTip(engine::RectTransform* tip, engine::Transform* root, engine::Transform* button,
                              std::function<void()> hide) {
  if (!tip) return nullptr;
  // Cleared before the tip changes parents, so the zero offset is measured under its old parent.
  tip->anchoredPosition = {0, 0};
  if (root) tip->SetParent(root, true);
  // A tip with a canvas of its own needs its own ray caster to be hit.
  engine::GameObject* go = tip->gameObject();
  if (go->GetComponent<engine::Canvas>() && !go->GetComponent<engine::GraphicRaycaster>())
    go->AddComponent<engine::GraphicRaycaster>();
  // Held as a reference because the button may be destroyed while the layer still exists. Its null
  // then skips the loop below, and the layer takes the tap.
  engine::Ref<engine::Transform> buttonRef(button);
  UIBlockTarget* layer = UIBlockTarget::Create(
      tip, [hide = std::move(hide)](engine::RectTransform*) {
        if (hide) hide();
      },
      [buttonRef](engine::RectTransform* hit) {
        // The layer takes the tap unless it lands on the tip's button.
        engine::Transform* b = buttonRef.Get();
        // Climbs from the node that was hit, so a label or icon inside the button counts as the
        // button: a hit on its direct child matches at the second step.
        for (engine::Transform* p = hit; b && p; p = p->Parent())
          if (p == b) return false;
        return true;
      },
      {});
  return layer ? layer->gameObject() : nullptr;
}

// Copies already handed out by Take have left the list and are not destroyed here.
void ReadyMadeCells::Clear() {
  for (auto& cell : cells_)
    if (cell) engine::Destroy(cell.Get());
  cells_.clear();
}

// Replaces the stock instead of topping it up: with 3 copies left and a count of 5, it ends with
// 5, not 8. Because clearing comes first, a failed load leaves the stock empty.
void ReadyMadeCells::Refill(const std::string& layoutPath, int count) {
  Clear();
  auto cell = LoadLayout(layoutPath);
  if (!cell) return;
  for (int i = 0; i < count; ++i) {
    engine::GameObject* go = InstantiateLayout(*cell, nullptr);
    if (!go) break;
    go->SetActive(false);
    engine::DontDestroyOnLoad(go);
    cells_.emplace_back(go);
  }
}

engine::GameObject* ReadyMadeCells::Take() {
  while (!cells_.empty()) {
    engine::Ref<engine::GameObject> cell = cells_.front();
    // Removed before the check, so destroyed copies are dropped on the way. Until then Count still
    // includes them and can exceed what Take is able to give. The copy returned is as Refill left
    // it, inactive unless changed since.
    cells_.erase(cells_.begin());
    if (cell) return cell.Get();
  }
  return nullptr;
}

}  // namespace Corvane::activityui
