#pragma once
// What the lobby's two feature-button lists share. A list keeps a table from
// its button types to creators that the features register; each refresh asks
// the creator of every missing type (ascending) to build its button under the
// list's content, and each sort orders the held buttons: pinned first (type -
// 200), then not yet seen (type - 100), then seen (type), where "seen" is the
// button's Key marked true in StorageCook::MainUIButtonListSort. Leaving the
// lobby (any destruction but an app quit) marks every held button as seen.
// A list does nothing per frame; its buttons' features raise remove events.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "lobby/buttons/IMainUIScrollListButton.h"

class BaseEvent;

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Corvane {

class ScrollViewExtension;

class MainUIButtonListController : public engine::Behaviour {
 public:
  // Builds a type's button under `content` and returns it, or returns none
  // when the feature has nothing to show now (it is asked again next refresh).
  using Creator = std::function<IMainUIScrollListButton*(engine::Transform* content)>;

  // A list's registered creators. Types the list never builds are refused.
  class CreatorTable {
   public:
    CreatorTable(std::string listName, std::vector<int> neverBuilt);
    // Sets (or, with an empty function, clears) the creator of `type`; false
    // and a logged error for a type of the never-built set.
    bool Register(int type, Creator creator);
    const std::map<int, Creator>& All() const { return creators_; }
    // Back to the creators this issue's own buttons register.
    void Reset(const std::map<int, Creator>& builtIns);

   private:
    std::string listName_;
    std::vector<int> neverBuilt_;
    std::map<int, Creator> creators_;
  };

  // The list's button of `type`, or none.
  IMainUIScrollListButton* GetButtonByType(int type);
  // The list's button of `type`, built first (a refresh and a sort) when the
  // list misses it; none while its feature has nothing to show. For lobby
  // objects that show a listed feature's button and must not make a second.
  IMainUIScrollListButton* BuiltButtonByType(int type);
  // True when the list holds a button of `type` whose object is itself active.
  bool GetButtonVisibleByType(int type);
  // When held: at the end of this frame scrolls to the button's Index, then
  // after 0.15 s runs `action` (may be empty). When not held nothing happens.
  void ScrollToButtonByType(int type, std::function<void()> action);
  // Starts the list's button guide when its conditions hold.
  virtual bool TryShowGuide() = 0;
  // Builds the missing buttons.
  void Refresh();
  // Re-sorts the held buttons and moves them into that order under the content.
  void SortOrder();
  // Destroys and forgets the button of `type`, when present.
  void RemoveButtonFromListByType(int type);

  // The held types, in the list's current order (after the last sort).
  std::vector<int> OrderedTypes() const;
  int ButtonCount() const { return static_cast<int>(_buttons.size()); }
  ScrollViewExtension* ScrollView() const;
  engine::Transform* Content() const;

 protected:
  struct ListSetup {
    const char* scrollView;
    const char* content;
    const char* toTopButton;
    const char* toBottomButton;
    int scrollOffset;
    const char* updateEvent;
    const char* removeEvent;
    bool refreshBeforeListening;
  };
  struct Held {
    IMainUIScrollListButton* button = nullptr;
    // Guard `button`: its object, and the button itself when it is an engine object.
    engine::Ref<engine::GameObject> object;
    engine::Ref<engine::Object> self;
    bool hasSelf = false;
    std::string key;  // kept for the seen flags
    bool Alive() const;
  };

  virtual const ListSetup& Setup() const = 0;
  virtual const CreatorTable& Creators() const = 0;
  // Whether the list builds `type` in the current scene.
  virtual bool AllowedInScene(int /*type*/) const { return true; }
  // The button type of a remove event of this list's own class, or -1.
  virtual int RemovedType(BaseEvent& evt) const = 0;

  // Scrolls to the child `index` with the list's offset.
  void ScrollToIndex(int index, float smoothTime);
  // The live held button of `type` (forgets one whose object is gone).
  Held* FindHeld(int type);
  engine::Routine StartButtonGuide(int step, int tutorialId, int type);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

  std::map<int, Held> _buttons;
  std::map<int, Creator> _buttonCreateFuncs;
  engine::Ref<ScrollViewExtension> _scrollViewExtension;
  engine::Ref<engine::Transform> _parent;
  bool mShutdown = false;

 private:
  void Listen();
  void StopListening();
  void OnUpdateEvent(BaseEvent& evt);
  void OnDownloadFinish(BaseEvent& evt);
  void OnRemoveEvent(BaseEvent& evt);
  void MarkSeen();
  engine::Routine DelayedRefresh();
  engine::Routine ScrollToButtonRoutine(int index, std::function<void()> action);
  bool listening_ = false;
  std::vector<int> order_;
};

}  // namespace Corvane
