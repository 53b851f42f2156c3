/*
 * Builds the nodes that a button list looks up by path and supplies creators whose answers a test
 * can change from one refresh to the next. A test fills a Feature, wraps it with CreatorOf, builds
 * a group and attaches the list to it; ChildNames then tells which buttons stand in the content
 * and in what order. The creators are registered per list class and outlive a single fixture, so
 * they are reset both before and after each test.
 */
#pragma once
// A lobby group node tree of the two button lists, features whose creators the
// tests switch on and off, and a loaded empty save.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/EventDispatcher.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "lobby/buttons/MainUIActivityButtonListController.h"
#include "lobby/buttons/MainUICommonButtonListController.h"
#include "lobby/buttons/MainUIScrollListButton.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "support/engine/WorldTest.h"
#include "support/game/LevelBoot.h"
#include "support/game/RecordingLevelUi.h"

namespace listtest {

using namespace Corvane;
using OfferList = MainUIActivityButtonListController;
using EventList = MainUICommonButtonListController;

// Key and top are plain fields that the creator fills after AddComponent, so they still have their
// defaults while the component is being added.
class FakeButton : public MainUIScrollListButton {
 public:
  std::string key;
  bool top = false;
  std::string Key() override { return key; }
  bool IsTop() override { return top; }
};

// A feature's answer to its creator, changeable between refreshes.
struct Feature {
  std::string key;
  bool show = true;
  bool top = false;
  // Counts each time the creator is asked, including the times it answers with no button.
  int calls = 0;
};

// Paths are relative to the group's node. The two lists share one tree shape and differ only in
// these names.
struct GroupPaths {
  const char* scrollView;
  const char* content;
  const char* toTop;
  const char* toBottom;
};
inline constexpr GroupPaths kOfferPaths{"__ActivitiesScrollView", "__ActivitiesScrollView/Viewport/Content",
                                        "ExtraGroup/ActivitiesGroupToTopButton",
                                        "ExtraGroup/ActivitiesGroupToBottomButton"};
inline constexpr GroupPaths kEventPaths{"__ScrollView", "__ScrollView/Viewport/Content",
                                        "ExtraGroup/ResidentGroupToTopButton", "ExtraGroup/ResidentGroupToBottomButton"};

class ButtonListFixture : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    testsupport::BootLevelServices(5'000'000);
    OfferList::ResetCreators();
    EventList::ResetCreators();
  }
  void TearDown() override {
    // A creator holds a bare pointer to its Feature, so it must not stay registered once the test
    // that owns the Feature is over.
    OfferList::ResetCreators();
    EventList::ResetCreators();
    WorldTest::TearDown();
  }

  static CorvaneKit::Storage::StorageCook& Cook() {
    return *CorvaneKit::Storage::StorageManager::LoadedStorage<CorvaneKit::Storage::StorageCook>();
  }
  // True only for a key stored with the value true, whereas Marked is content with the key being
  // there at all.
  static bool Seen(const std::string& key) {
    bool seen = false;
    return Cook().MainUIButtonListSort.TryGetValue(key, seen) && seen;
  }
  static bool Marked(const std::string& key) { return Cook().MainUIButtonListSort.ContainsKey(key); }

  // Group -> scroll view (vertical ScrollRect) -> Viewport -> Content, and
  // ExtraGroup with the two scroll buttons.
  static engine::GameObject* BuildGroup(const char* name, const GroupPaths& paths) {
    auto* group = engine::GameObject::Create(name, nullptr, true);
    auto* scroll = engine::GameObject::Create(paths.scrollView, group, true);
    scroll->rectTransform()->sizeDelta = {200, 500};
    auto* viewport = engine::GameObject::Create("Viewport", scroll, true);
    viewport->rectTransform()->sizeDelta = {200, 500};
    auto* content = engine::GameObject::Create("Content", viewport, true);
    // Twice the height of the viewport, which leaves 500 units to scroll.
    content->rectTransform()->sizeDelta = {200, 1000};
    auto* sr = scroll->AddComponent<engine::ScrollRect>();
    sr->horizontal = false;
    sr->content = content->rectTransform();
    sr->viewport = viewport->rectTransform();
    auto* extra = engine::GameObject::Create("ExtraGroup", group, true);
    for (const char* path : {paths.toTop, paths.toBottom}) {
      // Cuts the parent's name off: "ExtraGroup/ActivitiesGroupToTopButton" becomes
      // "ActivitiesGroupToTopButton". Both button paths must therefore begin with "ExtraGroup/".
      const std::string leaf = std::string(path).substr(std::string("ExtraGroup/").size());
      engine::GameObject::Create(leaf, extra, true)->AddComponent<engine::Button>();
    }
    return group;
  }

  static MainUIButtonListController::Creator CreatorOf(Feature* f) {
    // Captures the pointer and not a copy, so a change to the Feature takes effect the next time
    // the creator is called.
    return [f](engine::Transform* content) -> IMainUIScrollListButton* {
      ++f->calls;
      // Null is the answer of a feature that has no button to show; no node is created for it.
      if (!f->show) return nullptr;
      auto* go = engine::GameObject::Create(f->key, content->gameObject(), true);
      go->AddComponent<engine::Button>();
      auto* button = go->AddComponent<FakeButton>();
      button->key = f->key;
      button->top = f->top;
      return button;
    };
  }

  template <class List>
  static List* Attach(engine::GameObject* group) {
    return group->AddComponent<List>();
  }

  // The names of the content's children in order.
  static std::vector<std::string> ChildNames(MainUIButtonListController* list) {
    std::vector<std::string> names;
    engine::Transform* content = list->Content();
    for (int i = 0; i < content->ChildCount(); ++i) {
      engine::GameObject* child = content->GetChild(i)->gameObject();
      // A destroyed object can remain a child until the engine removes it, so those already marked
      // are left out.
      if (!child->IsDestroyPending()) names.push_back(child->Name());
    }
    return names;
  }

  static void Dispatch(std::shared_ptr<BaseEvent> evt) { EventDispatcher::Instance()->DispatchEvent(std::move(evt)); }

  testsupport::RecordingLevelUi ui;
};

}  // namespace listtest
