// The level debug window and its command cell reach their children through
// their view bindings: each binds its whole layout (the window with its root
// moved to its local zero), and a child the layout lacks fails the bind
// naming the layout and the path.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DebugFixture.h"
#include "debug/GameDebugModel.h"
#include "engine/GameObject.h"
#include "support/engine/WindowBind.h"

namespace debugtest {
namespace {

using namespace Corvane;
using testsupport::WindowBind;
using testsupport::WindowOn;

// The cell binds where it is, when it is first filled.
WindowBind BindCell(const std::string& removed) {
  return testsupport::BindLayout(GameDebugUICellController::View::AssetPath, removed, false,
                                 [](engine::GameObject* go, WindowBind& out) {
                                   auto* cell = go->AddComponent<GameDebugUICellController>();
                                   cell->SetData(nullptr, DebugCfg("title", nullptr));
                                   testsupport::Record(cell->view(), out);
                                 });
}

class GameDebugBindingsTest : public DebugFixture {};

TEST_F(GameDebugBindingsTest, TheWindowAndItsCellBindTheirLayoutsThroughTheirViewsAndAMissingChildFailsTheBind) {
  const std::vector<testsupport::WindowCase> cases = {
      {"GameDebugUI", WindowOn<GameDebugUIController>(GameDebugUIController::View::AssetPath),
       "DebugUi/InputGroup/InputField2/Text", {"DebugUi/InputGroup/InputField2/Text"}},
      {"GameDebugUI", WindowOn<GameDebugUIController>(GameDebugUIController::View::AssetPath),
       "DebugUi/Title/close", {"DebugUi/Title/close"}},
      {"DebugCellUi", BindCell, "Text", {"Text"}},
  };
  for (const auto& c : cases) testsupport::ExpectBindsWholeAndFailsWithout(c);
}

}  // namespace
}  // namespace debugtest
