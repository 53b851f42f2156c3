// The Christmas 2020 windows reach their children through their view
// bindings: each binds its whole layout with the root moved to its local
// zero, and a child the layout lacks fails the bind naming the layout and the
// path while the window carries on.
#include <gtest/gtest.h>

#include <vector>

#include "Christmas2020Fixture.h"
#include "activity/christmas2020/Christmas2020LevelWindows.h"
#include "support/engine/WindowBind.h"

namespace christmas2020test {
namespace {

using testsupport::WindowOn;

class Christmas2020WindowBindingsTest : public Christmas2020Fixture {};

TEST_F(Christmas2020WindowBindingsTest, EachWindowBindsItsLayoutThroughItsViewAndAMissingChildFailsTheBind) {
  const std::string ui = "UI/Christmas2020/";
  const std::vector<testsupport::WindowCase> cases = {
      // The start and the retry windows share one layout; the lucky days'
      // texts go with their group.
      {"Christmas2020StartUI", WindowOn<Christmas2020StartUIController>(ui + "Christmas2020StartUI"),
       "ROOT/BgImage/MainGroup/__DoubleGroup",
       {"ROOT/BgImage/MainGroup/__DoubleGroup", "ROOT/BgImage/MainGroup/__DoubleGroup/BGImage/__Text",
        "ROOT/BgImage/MainGroup/__DoubleGroup/__TimeText"}},
      {"Christmas2020StartUI", WindowOn<Christmas2020LevelRetryController>(ui + "Christmas2020StartUI"),
       "ROOT/BgImage/BottomGroup/__PlayButton", {"ROOT/BgImage/BottomGroup/__PlayButton"}},
  };
  for (const auto& c : cases) testsupport::ExpectBindsWholeAndFailsWithout(c);
}

}  // namespace
}  // namespace christmas2020test
