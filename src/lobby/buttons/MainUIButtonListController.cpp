/*
 * Runs a lobby button list: it builds the buttons from a table of creators, sorts them, and drops
 * them on request or once they are destroyed. Awake binds the parts and builds the first buttons,
 * Start sorts them, and later events repeat Refresh and then SortOrder. _buttons holds the buttons
 * by type, while order_ keeps the types as of the last sort and may lag behind it, so readers
 * filter it. The saved seen-flags are read when sorting and written when the list is destroyed.
 */
#include "lobby/buttons/MainUIButtonListController.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "app/EventDispatcher.h"
#include "economy/LevelUiSeams.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Selectable.h"
#include "lobby/buttons/ScrollViewExtension.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "ui/CodeGenView.h"

using CorvaneKit::Storage::StorageCook;
using CorvaneKit::Storage::StorageManager;

namespace Corvane {
namespace {

constexpr const char* kActivityUpdate = "ACTIVITY_UPDATE";
constexpr const char* kDownloadFinish = "DOWNLOAD_FINISH";

// Pinned buttons first, then those not yet seen, then the seen ones.
int SortValue(int type, bool top, bool seen) {
  // For type 215 the value is 15 when pinned, 115 when not yet seen and 215 when seen. The three
  // groups stay apart as long as the types of one list span less than 100: types 201 to 217 give 1
  // to 17, 101 to 117 and 201 to 217.
  if (top) return type - 200;
  return seen ? type : type - 100;
}

}  // namespace

// ---- creator table ----

MainUIButtonListController::CreatorTable::CreatorTable(std::string listName, std::vector<int> neverBuilt)
    : listName_(std::move(listName)), neverBuilt_(std::move(neverBuilt)) {}

// An empty creator removes the entry and still returns true; false is kept for types that are
// never built.
bool MainUIButtonListController::CreatorTable::Register(int type, Creator creator) {
  if (std::find(neverBuilt_.begin(), neverBuilt_.end(), type) != neverBuilt_.end()) {
    engine::Debug::LogError(listName_ + ": button type " + std::to_string(type) + " is never built");
    return false;
  }
  if (creator)
    creators_[type] = std::move(creator);
  else
    creators_.erase(type);
  return true;
}

// Replaces the whole table, so creators added by features are gone afterwards; the never-built
// types stay in force.
void MainUIButtonListController::CreatorTable::Reset(const std::map<int, Creator>& builtIns) {
  creators_ = builtIns;
}

// ---- lookups ----

bool MainUIButtonListController::Held::Alive() const { return object && (!hasSelf || self); }

// Looking a button up also tidies: an entry whose button has died is erased, so the next Refresh
// can build that type again. The returned pointer holds until the entry is erased, so routines
// look it up again after a wait.
MainUIButtonListController::Held* MainUIButtonListController::FindHeld(int type) {
  auto it = _buttons.find(type);
  if (it == _buttons.end()) return nullptr;
  if (!it->second.Alive()) {
    // The feature destroyed its button without a remove event.
    _buttons.erase(it);
    return nullptr;
  }
  return &it->second;
}

IMainUIScrollListButton* MainUIButtonListController::GetButtonByType(int type) {
  Held* held = FindHeld(type);
  return held ? held->button : nullptr;
}

bool MainUIButtonListController::GetButtonVisibleByType(int type) {
  Held* held = FindHeld(type);
  return held && held->object->ActiveSelf();
}

// Being const, this skips dead entries instead of erasing them. It also skips types that were
// removed after the last sort and are still in order_.
std::vector<int> MainUIButtonListController::OrderedTypes() const {
  std::vector<int> types;
  for (int type : order_) {
    auto it = _buttons.find(type);
    if (it != _buttons.end() && it->second.Alive()) types.push_back(type);
  }
  return types;
}

ScrollViewExtension* MainUIButtonListController::ScrollView() const { return _scrollViewExtension.Get(); }
engine::Transform* MainUIButtonListController::Content() const { return _parent.Get(); }

// ---- lifecycle ----

namespace {

// The list's parts under its group, at the paths its setup names.
class ListBindings : public CodeGenView {
 public:
  engine::Ref<engine::GameObject> ScrollView;
  engine::Ref<engine::GameObject> Content;
  engine::Ref<engine::Button> ToTopButton;
  engine::Ref<engine::Button> ToBottomButton;
  // There is no root to search yet, so the fields stay empty until FindChildren runs.
  ListBindings(const char* scrollView, const char* content, const char* toTop, const char* toBottom) {
    Bind(scrollView, ScrollView);
    Bind(content, Content);
    Bind(toTop, ToTopButton);
    Bind(toBottom, ToBottomButton);
  }
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override {
    return BindAll(root, resetPosition);
  }
};

}  // namespace

void MainUIButtonListController::Awake() {
  // Setup and Creators are virtual, which is why this work is done here and not in the base
  // constructor, where the overrides would not be reached yet.
  mShutdown = false;
  const ListSetup& setup = Setup();
  ListBindings parts(setup.scrollView, setup.content, setup.toTopButton, setup.toBottomButton);
  parts.FindChildren(transform(), false);
  if (engine::GameObject* scroll = parts.ScrollView.Get()) {
    auto* extension = scroll->GetOrAddComponent<ScrollViewExtension>();
    _scrollViewExtension = extension;
    if (engine::Button* b = parts.ToTopButton.Get()) extension->SetPreviousButton(b);
    if (engine::Button* b = parts.ToBottomButton.Get()) extension->SetNextButton(b);
    extension->SetScrollScrollOffset(setup.scrollOffset);
  }
  if (engine::GameObject* content = parts.Content.Get()) _parent = content->transform();
  // The creators are taken once, when the list wakes; a feature that registers later reaches the
  // lists that wake after it.
  _buttonCreateFuncs = Creators().All();
  // When the list refreshes first, an update event sent by a creator does not reach it; in the
  // other order it would start a second Refresh inside the first.
  if (setup.refreshBeforeListening) {
    Refresh();
    Listen();
  } else {
    Listen();
    Refresh();
  }
}

// Refresh does not sort, so without this the buttons would have no order until the first event.
void MainUIButtonListController::Start() { SortOrder(); }

void MainUIButtonListController::OnApplicationQuit() { mShutdown = true; }

void MainUIButtonListController::OnDestroy() {
  // The app is quitting: nothing is marked (a hidden list hears no quit notice).
  if (mShutdown || engine::Application::QuitRequested()) return;
  StopListening();
  // The flags are written at the end of the list's life, so a new button keeps its place among the
  // unseen ones for the whole visit.
  MarkSeen();
}

void MainUIButtonListController::MarkSeen() {
  StorageCook* cook = StorageManager::LoadedStorage<StorageCook>();
  if (!cook) {
    if (!_buttons.empty()) engine::Debug::LogError("button list: no save loaded, the shown buttons stay unseen");
    return;
  }
  try {
    // The stored key is used because the button itself may already be destroyed at this point.
    for (const auto& [type, held] : _buttons) {
      bool seen = false;
      // A flag that is already true is not written again.
      if (cook->MainUIButtonListSort.TryGetValue(held.key, seen) && seen) continue;
      cook->MainUIButtonListSort.Set(held.key, true);
    }
  } catch (const std::exception& ex) {
    engine::Debug::LogError(std::string("button list: marking the shown buttons as seen failed: ") + ex.what());
  }
}

void MainUIButtonListController::Listen() {
  // The flag keeps a second call from registering the same handlers twice, which would run them
  // twice per event.
  if (listening_) return;
  listening_ = true;
  auto* bus = EventDispatcher::Instance();
  bus->AddEventListener(kActivityUpdate, this, &MainUIButtonListController::OnUpdateEvent);
  bus->AddEventListener(kDownloadFinish, this, &MainUIButtonListController::OnDownloadFinish);
  bus->AddEventListener(Setup().updateEvent, this, &MainUIButtonListController::OnUpdateEvent);
  bus->AddEventListener(Setup().removeEvent, this, &MainUIButtonListController::OnRemoveEvent);
}

void MainUIButtonListController::StopListening() {
  if (!listening_) return;
  listening_ = false;
  // The dispatcher may be torn down before the list; then there is nothing left to unregister
  // from.
  if (!EventDispatcher::HasInstance()) return;
  auto* bus = EventDispatcher::Instance();
  bus->RemoveEventListener(kActivityUpdate, this, &MainUIButtonListController::OnUpdateEvent);
  bus->RemoveEventListener(kDownloadFinish, this, &MainUIButtonListController::OnDownloadFinish);
  bus->RemoveEventListener(Setup().updateEvent, this, &MainUIButtonListController::OnUpdateEvent);
  bus->RemoveEventListener(Setup().removeEvent, this, &MainUIButtonListController::OnRemoveEvent);
}

// ---- events ----

void MainUIButtonListController::OnUpdateEvent(BaseEvent&) {
  Refresh();
  SortOrder();
}

void MainUIButtonListController::OnDownloadFinish(BaseEvent&) { StartRoutine(DelayedRefresh()); }

// The refresh waits for the end of the frame, so it does not run inside the dispatch of the
// download event.
engine::Routine MainUIButtonListController::DelayedRefresh() {
  co_await engine::EndOfFrame{};
  Refresh();
  SortOrder();
}

void MainUIButtonListController::OnRemoveEvent(BaseEvent& evt) {
  const int type = RemovedType(evt);
  if (type < 0) return;
  RemoveButtonFromListByType(type);
  SortOrder();
}

// ---- refresh, sort, remove ----

void MainUIButtonListController::Refresh() {
  engine::Transform* content = _parent.Get();
  if (!content) return;
  for (const auto& [type, create] : _buttonCreateFuncs) {
    if (FindHeld(type) || !AllowedInScene(type) || !create) continue;
    IMainUIScrollListButton* button = create(content);
    if (!button) continue;
    engine::GameObject* object = button->ButtonGameObject();
    // Without an object the entry could be neither checked for life nor destroyed on removal, so
    // it is not kept.
    if (!object) {
      engine::Debug::LogError("button list: the button of type " + std::to_string(type) + " has no object");
      continue;
    }
    Held held;
    held.button = button;
    held.object = object;
    // The interface is not itself an engine object, so the cast finds out whether the button is
    // one. hasSelf records the answer: later an empty self means a destroyed button if hasSelf is
    // true, and nothing at all if it is false.
    if (auto* asObject = dynamic_cast<engine::Object*>(button)) {
      held.self = asObject;
      held.hasSelf = true;
    }
    held.key = button->Key();
    _buttons[type] = std::move(held);
  }
}

// For callers that need the button now. Refresh builds all the missing buttons, not just this
// type, hence the sort after it. The result is still null when the creator declines.
IMainUIScrollListButton* MainUIButtonListController::BuiltButtonByType(int type) {
  if (!GetButtonByType(type)) {
    Refresh();
    SortOrder();
  }
  return GetButtonByType(type);
}

// Three passes in effect: drop the dead and compute the values, sort them, then write the
// positions back. For example, pinned 210, unseen 215 and seen 201 have the values 10, 115 and 201
// and get the indices 0, 1 and 2.
void MainUIButtonListController::SortOrder() {
  StorageCook* cook = StorageManager::LoadedStorage<StorageCook>();
  std::vector<std::pair<int, int>> values;  // sort value, type
  for (auto it = _buttons.begin(); it != _buttons.end();) {
    Held& held = it->second;
    if (!held.Alive()) {
      it = _buttons.erase(it);
      continue;
    }
    held.key = held.button->Key();
    bool seen = false;
    // Without a loaded save, seen stays false and the buttons that are not pinned sort as unseen.
    if (cook) cook->MainUIButtonListSort.TryGetValue(held.key, seen);
    const int value = SortValue(it->first, held.button->IsTop(), seen);
    held.button->SetSortOrder(value);
    values.emplace_back(value, it->first);
    ++it;
  }
  // Pairs compare by value and then by type, so equal values still give the same order each time.
  std::sort(values.begin(), values.end());
  order_.clear();
  int index = 0;
  for (const auto& [value, type] : values) {
    // The type is sure to be found, because the values were gathered from the entries left in the
    // map; operator[] therefore adds no empty entry.
    Held& held = _buttons[type];
    // The held buttons go first, in sort order, so Index is the content child
    // the scroll view targets; buttons the content holds besides (the event
    // button list's own) follow them.
    if (engine::Transform* t = held.button->ButtonTransform()) t->SetSiblingIndex(index);
    held.button->SetIndex(index++);
    order_.push_back(type);
  }
}

// Does not sort: the other buttons keep their old indices until the next SortOrder, which
// OnRemoveEvent calls right after this.
void MainUIButtonListController::RemoveButtonFromListByType(int type) {
  auto it = _buttons.find(type);
  if (it == _buttons.end()) return;
  if (engine::GameObject* object = it->second.object.Get()) engine::Destroy(object);
  _buttons.erase(it);
}

// ---- scrolling and guides ----

void MainUIButtonListController::ScrollToIndex(int index, float smoothTime) {
  if (ScrollViewExtension* extension = _scrollViewExtension.Get())
    extension->ScrollTo(index, smoothTime, Setup().scrollOffset);
}

void MainUIButtonListController::ScrollToButtonByType(int type, std::function<void()> action) {
  // When the list does not hold the button, the action is dropped and never runs.
  Held* held = FindHeld(type);
  if (!held) return;
  StartRoutine(ScrollToButtonRoutine(type, std::move(action)));
}

engine::Routine MainUIButtonListController::ScrollToButtonRoutine(int type, std::function<void()> action) {
  co_await engine::EndOfFrame{};
  // The button may have gone during the wait, so it is looked up again by type. The action below
  // runs even then.
  if (Held* held = FindHeld(type)) ScrollToIndex(held->button->Index(), 0.01f);
  // The pause is longer than the 0.01 s smooth time given to the scroll, which leaves the list
  // time to settle before the action.
  co_await engine::WaitForSeconds{0.15};
  if (action) action();
}

engine::Routine MainUIButtonListController::StartButtonGuide(int step, int tutorialId, int type) {
  co_await engine::WaitForSeconds{0.5};
  // A button that vanished during the half second ends the routine without a guide.
  Held* held = FindHeld(type);
  if (!held) co_return;
  // The callback can outlive the list's entry, so it captures its own Ref to the object instead of
  // the Held pointer.
  engine::Ref<engine::GameObject> target = held->object;
  WorldGuideData data;
  data.step = step;
  data.tutorialId = tutorialId;
  data.isSave = true;
  data.hasCircle = true;
  data.radiusScale = 1.0f;
  data.target = target.Get();
  // A tap inside the target acts as a tap on the button.
  data.callbackInside = [target] {
    engine::GameObject* object = target.Get();
    if (!object) return;
    if (auto* button = object->GetComponentInChildren<engine::Button>()) button->Press();
  };
  LevelUiServices::Guides().TryShowWorldGuide(data, false);
}

}  // namespace Corvane
