// The event button list on the lobby main window: it sits in the window's
// event list, and an event that the window's own lists also build shows one
// button, which the list's slot shares.
#include <gtest/gtest.h>

#include <string>

#include "activity/ui/ActivityButtonListController.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "lobby/buttons/MainUIActivityButtonListController.h"
#include "lobby/buttons/MainUICommonButtonListController.h"
#include "lobby/buttons/MainUIScrollListButton.h"
#include "lobby/main/MainUIFixture.h"
#include "ui/UIManager.h"

namespace Corvane {
namespace {

using List = ActivityButtonListController;
using EventList = MainUICommonButtonListController;
using OfferList = MainUIActivityButtonListController;

class SharedButton : public MainUIScrollListButton {
 public:
  std::string Key() override { return "shared"; }
};

class LoneButton : public engine::Behaviour {};

// A made button named `name` under `parent`, with component T.
template <class T>
T* Make(engine::Transform* parent, const char* name) {
  engine::GameObject* go = engine::GameObject::Create(name);
  go->transform()->SetParent(parent, false);
  return go->AddComponent<T>();
}

int CountIn(engine::Transform* root, const std::string& name) {
  int n = root->gameObject()->Name() == name ? 1 : 0;
  for (int i = 0; i < root->ChildCount(); ++i) n += CountIn(root->GetChild(i), name);
  return n;
}

class ActivityButtonListLobbyTest : public mainuitest::MainUIFixture {
 protected:
  void SetUp() override {
    MainUIFixture::SetUp();
    EventList::ResetCreators();
    OfferList::ResetCreators();
  }
  void TearDown() override {
    UIManager::Instance()->ClearAllWindows();
    Step();
    for (const char* slot : {"WinStreakButtonController", "PiggyBankButtonController", "LoneSlot"})
      List::UnregisterButton(slot);
    EventList::ResetCreators();
    OfferList::ResetCreators();
    MainUIFixture::TearDown();
  }
};

TEST_F(ActivityButtonListLobbyTest, EachEventShowsOneButtonAndTheListSitsInTheEventList) {
  bool open = true;
  // The win streak is built by the event list, the piggy bank by the offer
  // list; each slot's own maker would make a second copy.
  EventList::RegisterCreator(EventList::ButtonType::WinStreak, [&](engine::Transform* content) -> IMainUIScrollListButton* {
    return open ? Make<SharedButton>(content, "Streak") : nullptr;
  });
  OfferList::RegisterCreator(OfferList::ButtonType::PiggyBank, [&](engine::Transform* content) -> IMainUIScrollListButton* {
    return open ? Make<SharedButton>(content, "Piggy") : nullptr;
  });
  List::RegisterButton("WinStreakButtonController",
                       List::ListedButton(EventList::ButtonType::WinStreak, [&](engine::Transform* l) -> engine::Component* {
                         return open ? Make<SharedButton>(l, "Streak") : nullptr;
                       }));
  List::RegisterButton("PiggyBankButtonController",
                       List::ListedButton(OfferList::ButtonType::PiggyBank, [&](engine::Transform* l) -> engine::Component* {
                         return open ? Make<SharedButton>(l, "Piggy") : nullptr;
                       }));
  // An event only this list builds.
  List::RegisterButton("LoneSlot", [&](engine::Transform* l) -> engine::Component* {
    return open ? Make<LoneButton>(l, "Lone") : nullptr;
  });

  MainUIController* window = OpenMainUI();
  ASSERT_NE(window, nullptr);
  for (int i = 0; i < 3; ++i) EventDispatcher::Instance()->DispatchEvent(std::make_shared<ActivityUpdateEvent>());
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<DownloadFinishEvent>());
  Step(3);

  auto* list = window->gameObject()->GetComponentInChildren<List>(true);
  ASSERT_NE(list, nullptr);
  EventList* events = window->MainUICommonButtonListController.Get();
  OfferList* offers = window->MainUIActivityButtonListController.Get();
  ASSERT_TRUE(events && offers);
  EXPECT_EQ(list->transform(), events->Content()) << "the list fills the lobby's event list";
  EXPECT_EQ(window->gameObject()->GetComponentsInChildren<List>(true).size(), 1u);

  EXPECT_EQ(CountIn(window->transform(), "Streak"), 1);
  EXPECT_EQ(CountIn(window->transform(), "Piggy"), 1);
  EXPECT_EQ(CountIn(window->transform(), "Lone"), 1);
  EXPECT_EQ(list->SlotController("WinStreakButtonController"),
            dynamic_cast<engine::Component*>(events->GetButton(EventList::ButtonType::WinStreak)));
  EXPECT_EQ(list->SlotController("PiggyBankButtonController"),
            dynamic_cast<engine::Component*>(offers->GetButton(OfferList::ButtonType::PiggyBank)));
  auto* lone = list->SlotController("LoneSlot");
  ASSERT_NE(lone, nullptr);
  EXPECT_EQ(lone->transform()->Parent(), events->Content());
  // The list's own buttons come first, so its scroll targets (by Index) stay right.
  IMainUIScrollListButton* streak = events->GetButton(EventList::ButtonType::WinStreak);
  EXPECT_EQ(streak->Index(), streak->ButtonTransform()->GetSiblingIndex());
  EXPECT_EQ(streak->ButtonTransform()->GetSiblingIndex(), 0);
  EXPECT_EQ(lone->transform()->GetSiblingIndex(), 1);

  // Once the streak's button went away, the next pass takes the one the list makes anew.
  events->RemoveButtonFromList(EventList::ButtonType::WinStreak);
  Step();
  EXPECT_EQ(list->SlotController("WinStreakButtonController"), nullptr);
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<ActivityUpdateEvent>());
  Step(2);
  EXPECT_EQ(CountIn(window->transform(), "Streak"), 1);
  EXPECT_NE(list->SlotController("WinStreakButtonController"), nullptr);

  // An event that ends leaves no button and no empty slot filled.
  open = false;
  events->RemoveButtonFromList(EventList::ButtonType::WinStreak);
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<ActivityUpdateEvent>());
  Step(2);
  EXPECT_EQ(CountIn(window->transform(), "Streak"), 0);
  EXPECT_EQ(list->SlotController("WinStreakButtonController"), nullptr);
}

}  // namespace
}  // namespace Corvane
