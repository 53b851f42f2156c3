// The purchase animations of an album slot call their operations through the
// animation-event interface: any component that implements it answers, and
// each album cell kind answers with its own steps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activity/album/GalleryActivityModel.h"
#include "activity/album/GalleryAlbumCells.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/anim/AnimationClip.h"
#include "support/engine/WorldTest.h"

namespace albumtest {
namespace gallery_album_cells_test {

using namespace Corvane;

// A slot component that is no album cell but implements the interface.
class Probe : public engine::Behaviour, public PuzzleBuyCompleteAnimationEvent {
 public:
  // Both answers only note their own name, so the test can check which operation was called and in
  // what order.
  void mask_disappear() override { calls.push_back("mask_disappear"); }
  void BuyComplete() override { calls.push_back("BuyComplete"); }
  std::vector<std::string> calls;
};

class GalleryAlbumCellsTest : public testsupport::WorldTest {
 protected:
  // Sends the event by its function name to the slot, as a purchase clip would, without having to
  // load or play a clip. The result tells whether the event was answered.
  static bool Fire(engine::GameObject* slot, const char* function) {
    engine::AnimationEvent event;
    event.function = function;
    return engine::AnimationEvents::Send(slot, event);
  }
};

TEST_F(GalleryAlbumCellsTest, ThePurchaseClipsEventsReachEveryImplementerOfTheInterface) {
  // Registration ties the two event names to the interface and not to a cell class. That is why
  // the probe, which shares no album base with the cells, can be reached below.
  RegisterAlbumCellAnimationEvents();
  engine::GameObject* slot = engine::GameObject::Create("ThanksgivingGalleryCell1");
  auto* probe = slot->AddComponent<Probe>();
  EXPECT_TRUE(Fire(slot, "mask_disappear"));
  EXPECT_TRUE(Fire(slot, "BuyComplete"));
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"mask_disappear", "BuyComplete"}));
  engine::Destroy(slot);
  // Destroying an object takes effect as the world steps, so the step clears the slot away before
  // the test ends.
  Step();
}

TEST_F(GalleryAlbumCellsTest, EachCellKindAnswersTheMaskEventWithItsOwnSteps) {
  // The second value tells whether the slot's __DisabledState object is still active after the
  // mask event.
  struct Case {
    const char* kind;
    bool keepsMissingLook;
  };
  for (const Case& c : {Case{"GalleryThanksgivingCell", false}, Case{"GalleryChristmas2020Cell", true}}) {
    SCOPED_TRACE(c.kind);
    engine::GameObject* parent = engine::GameObject::Create("Content");
    // A sibling is put in first so that the slot starts at index 1. Without it the slot would
    // already be at index 0 and the check of its place would prove nothing.
    engine::GameObject::Create("Other")->transform()->SetParent(parent->transform());
    engine::GameObject* slot = engine::GameObject::Create("ThanksgivingGalleryCell2");
    slot->transform()->SetParent(parent->transform());
    engine::GameObject* missing = engine::GameObject::Create("__DisabledState");
    missing->transform()->SetParent(slot->transform());
    // The Christmas kind derives from the Thanksgiving kind, so one base pointer serves both and
    // the difference has to come from the overridden answer.
    GalleryThanksgivingCell* cell = std::string(c.kind) == "GalleryChristmas2020Cell"
                                        ? slot->AddComponent<GalleryChristmas2020Cell>()
                                        : slot->AddComponent<GalleryThanksgivingCell>();
    EXPECT_EQ(GalleryThanksgivingCell::_modelManager(), GalleryActivityModelManager::Instance());
    // Gives the cell the place it should go back to. The mask event then moves the slot from index
    // 1 to 0.
    cell->SetSlingIndex(0);
    EXPECT_TRUE(Fire(slot, "mask_disappear"));
    EXPECT_EQ(slot->transform()->GetSiblingIndex(), 0) << "back in its place";
    // The Thanksgiving cell switches the missing look off, while the Christmas cell leaves it on.
    EXPECT_EQ(missing->ActiveSelf(), c.keepsMissingLook);
    engine::Destroy(parent);
    Step();
  }
}

}  // namespace gallery_album_cells_test
}  // namespace albumtest
