// The lobby's one quick-play slot with several level events running: every
// event's button that is created empties the slot and takes it.
#include <gtest/gtest.h>

#include "activity/ui/LobbyQuickPlayButton.h"
#include "lobby/main/MainUIFixture.h"
#include "ui/views/MainUIView.h"

namespace Corvane {
namespace {

struct QuickPlayEventModel {
  bool open = true;
  bool IsActivityOpened() const { return open; }
};

template <int N>
struct QuickPlayEvent {
  struct Model {
    static QuickPlayEventModel* Instance() {
      static QuickPlayEventModel model;
      return &model;
    }
  };
  static inline const char* kLayout = nullptr;
  static inline int taps = 0;
  static void OnClick() { ++taps; }
};

using QuickSlotEventA = QuickPlayEvent<1>;
using QuickSlotEventB = QuickPlayEvent<2>;
class QuickSlotButtonA final : public LobbyQuickPlayButton<QuickSlotEventA, QuickSlotButtonA> {};
class QuickSlotButtonB final : public LobbyQuickPlayButton<QuickSlotEventB, QuickSlotButtonB> {};

class LobbyQuickPlaySlotTest : public mainuitest::MainUIFixture {
 protected:
  void SetUp() override {
    MainUIFixture::SetUp();
    QuickSlotEventA::kLayout = "UI/Halloween2020/Halloween2020QuickPlayButton";
    QuickSlotEventB::kLayout = "UI/Christmas2020/Christmas2020QuickPlayButton";
    for (QuickPlayEventModel* m : {QuickSlotEventA::Model::Instance(), QuickSlotEventB::Model::Instance()}) m->open = true;
    QuickSlotEventA::taps = QuickSlotEventB::taps = 0;
  }
  static engine::Transform* Slot() {
    MainUIController* lobby = MainUIController::GetUIWindow();
    return lobby ? lobby->View().__HalloweenButtonGroupTransform.Get() : nullptr;
  }
};

TEST_F(LobbyQuickPlaySlotTest, TheButtonCreatedLastTakesTheSlotFromAnotherRunningEvent) {
  ASSERT_NE(OpenMainUI(), nullptr);
  ASSERT_NE(Slot(), nullptr);
  EXPECT_EQ(QuickSlotButtonA::CreateButton() != nullptr, true);
  Step();
  ASSERT_EQ(Slot()->ChildCount(), 1);
  EXPECT_NE(Slot()->gameObject()->GetComponentInChildren<QuickSlotButtonA>(true), nullptr);

  // The second running event's button replaces the first one's.
  QuickSlotButtonB* b = QuickSlotButtonB::CreateButton();
  ASSERT_NE(b, nullptr);
  Step();
  ASSERT_EQ(Slot()->ChildCount(), 1);
  EXPECT_EQ(Slot()->GetChild(0), b->transform());
  EXPECT_EQ(Slot()->gameObject()->GetComponentInChildren<QuickSlotButtonA>(true), nullptr);

  // An event that is not open leaves the slot as it is.
  QuickSlotEventA::Model::Instance()->open = false;
  EXPECT_EQ(QuickSlotButtonA::CreateButton(), nullptr);
  Step();
  ASSERT_EQ(Slot()->ChildCount(), 1);
  EXPECT_EQ(Slot()->GetChild(0), b->transform());

  // The shown button opens its own event's start window, and hides once its event closes.
  b->OnClick();
  EXPECT_EQ(QuickSlotEventB::taps, 1);
  EXPECT_EQ(QuickSlotEventA::taps, 0);
  QuickSlotEventB::Model::Instance()->open = false;
  Step();
  EXPECT_FALSE(b->gameObject()->ActiveSelf());
}

TEST_F(LobbyQuickPlaySlotTest, WithoutTheLobbyWindowNoButtonIsMade) {
  EXPECT_EQ(QuickSlotButtonA::CreateButton(), nullptr);
}

}  // namespace
}  // namespace Corvane
