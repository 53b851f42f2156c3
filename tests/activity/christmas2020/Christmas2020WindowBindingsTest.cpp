// The Christmas 2020 windows reach their children through their view
// bindings: each binds its whole layout with the root moved to its local
// zero, and a child the layout lacks fails the bind naming the layout and the
// path while the window carries on.
#include <gtest/gtest.h>

#include <vector>

#include "Christmas2020Fixture.h"
#include "activity/christmas2020/Christmas2020LevelUpBuy.h"
#include "activity/christmas2020/Christmas2020HubWindows.h"
#include "activity/christmas2020/Christmas2020LackOfResources.h"
#include "activity/christmas2020/Christmas2020LevelWidgets.h"
#include "activity/christmas2020/Christmas2020LevelWindows.h"
#include "activity/christmas2020/Christmas2020MainWindow.h"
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
       {"ROOT/BgImage/MainGroup/__DoubleGroup", "ROOT/BgImage/MainGroup/__DoubleGroup",
        "ROOT/BgImage/MainGroup/__DoubleGroup/BGImage/__Text", "ROOT/BgImage/MainGroup/__DoubleGroup/BGImage/__Text",
        "ROOT/BgImage/MainGroup/__DoubleGroup/BGImage/__Text", "ROOT/BgImage/MainGroup/__DoubleGroup/__TimeText",
        "ROOT/BgImage/MainGroup/__DoubleGroup/__TimeText", "ROOT/BgImage/MainGroup/__DoubleGroup/__TimeText"}},
      {"Christmas2020StartUI", WindowOn<Christmas2020LevelRetryController>(ui + "Christmas2020StartUI"),
       "ROOT/BgImage/BottomGroup/__PlayButton",
       {"ROOT/BgImage/BottomGroup/__PlayButton", "ROOT/BgImage/BottomGroup/__PlayButton",
        "ROOT/BgImage/BottomGroup/__PlayButton", "ROOT/BgImage/BottomGroup/__PlayButton"}},
      // A target and a prop are bound as a node and as a button.
      {"Christmas2020StartUI", WindowOn<Christmas2020StartUIController>(ui + "Christmas2020StartUI"),
       "ROOT/BgImage/MainGroup/UsePropsGroup/PropsGroup/Prop3",
       {"ROOT/BgImage/MainGroup/UsePropsGroup/PropsGroup/Prop3",
        "ROOT/BgImage/MainGroup/UsePropsGroup/PropsGroup/Prop3"}},
      // The tree's tap and the digit strip with its viewport and content.
      {"Christmas2020WinStreaks", WindowOn<Christmas2020WinStreaksController>(ui + "Christmas2020WinStreaks"),
       "ROOT/MiddleGroup/btnTree", {"ROOT/MiddleGroup/btnTree", "ROOT/MiddleGroup/btnTree"}},
      {"Christmas2020WinStreaks", WindowOn<Christmas2020WinStreaksController>(ui + "Christmas2020WinStreaks"),
       "ROOT/MiddleGroup/TreeGroup/TreeScheduleGroup/BG/NumScroll",
       {"ROOT/MiddleGroup/TreeGroup/TreeScheduleGroup/BG/NumScroll",
        "ROOT/MiddleGroup/TreeGroup/TreeScheduleGroup/BG/NumScroll",
        "ROOT/MiddleGroup/TreeGroup/TreeScheduleGroup/BG/NumScroll/Viewport",
        "ROOT/MiddleGroup/TreeGroup/TreeScheduleGroup/BG/NumScroll/Viewport/Content"}},
      {"Christmas2020WinStreaksBoxGetReward",
       WindowOn<Christmas2020WinStreaksBoxGetRewardController>(ui + "Christmas2020WinStreaksBoxGetReward"), "ROOT",
       {"ROOT", "ROOT"}},
      {"Christmas2020LevelCompletedUI",
       WindowOn<Christmas2020LevelCompletedUIController>(ui + "Christmas2020LevelCompletedUI"),
       "LevelCompletedUI/Button/ExitButton", {"LevelCompletedUI/Button/ExitButton", "LevelCompletedUI/Button/ExitButton"}},
      {"Christmas2020LevelCompletedUI",
       WindowOn<Christmas2020LevelCompletedUIController>(ui + "Christmas2020LevelCompletedUI"),
       "LevelCompletedUI/UI/Levelfloor/__BGImage2",
       {"LevelCompletedUI/UI/Levelfloor/__BGImage2", "LevelCompletedUI/UI/Levelfloor/__BGImage2",
        "LevelCompletedUI/UI/Levelfloor/__BGImage2"}},
      {"Christmas2020TokenStore", WindowOn<Christmas2020LevelUpBuyController>(ui + "Christmas2020TokenStore"),
       "Root/TopGroup/CloseButton", {"Root/TopGroup/CloseButton"}},
      {"Christmas2020NewMoreguest", WindowOn<Christmas2020NewMoreguestController>(ui + "Christmas2020NewMoreguest"),
       "Moreguest/MinUI/WatchVideo/VideoButton/OKText", {"Moreguest/MinUI/WatchVideo/VideoButton/OKText"}},
      // The bundle cell binds in place (it is a part of the list); its
      // binding is the one the Halloween 2020 store's pages share.
      {"Christmas2020TokenStoreCommodityCell",
       [ui](const std::string& removed) {
         return testsupport::BindLayout(ui + "Christmas2020TokenStoreCommodityCell", removed, false,
                                        [](engine::GameObject* go, testsupport::WindowBind& out) {
                                          Christmas2020LevelUpBuyCellController::View view;
                                          view.FindChildren(go->transform(), false);
                                          testsupport::Record(view, out);
                                        });
       },
       "Root/BuyButton", {"Root/BuyButton", "Root/BuyButton/PriceText"}},
      {"Christmas2020LackOfResources",
       WindowOn<Christmas2020LackOfResourcesController>(ui + "Christmas2020LackOfResources"),
       "ROOT/MiddleGroup/__ToLevel",
       {"ROOT/MiddleGroup/__ToLevel", "ROOT/MiddleGroup/__ToLevel", "ROOT/MiddleGroup/__ToLevel/ButtonLevel",
        "ROOT/MiddleGroup/__ToLevel/ButtonLevel"}},
      // The home screen binds the hubs' shared view and its own children:
      // the tree button goes with its counter.
      {"Christmas2020MainUI", WindowOn<Christmas2020MainUIController>(Christmas2020MainUIView::AssetPath),
       "ROOT/BackgroundImage/Button",
       {"ROOT/BackgroundImage/Button", "ROOT/BackgroundImage/Button/NumBG",
        "ROOT/BackgroundImage/Button/NumBG/__NumText"}},
      {"Christmas2020MainUI", WindowOn<Christmas2020MainUIController>(Christmas2020MainUIView::AssetPath),
       "ROOT/BackgroundImage/PassBuyAreaGroup/ButtonGroup/BuyButton",
       {"ROOT/BackgroundImage/PassBuyAreaGroup/ButtonGroup/BuyButton"}},
      // The get-reward window binds the children of the form its layout is.
      {"Christmas2020GetReward", WindowOn<Christmas2020GetRewardController>(ui + "Christmas2020GetReward"),
       "ConfirmButton", {"ConfirmButton"}},
      {"Christmas2020BoxGetReward", WindowOn<Christmas2020GetRewardController>(ui + "Christmas2020BoxGetReward"),
       "RandomRewardGroup", {"RandomRewardGroup"}},
      {"Christmas2020FixedGetReward", WindowOn<Christmas2020GetRewardController>(ui + "Christmas2020FixedGetReward"),
       "Root/QuitButton", {"Root/QuitButton"}},
      // The help window binds the rules' background effect, and its own binding in it.
      {"Christmas2020MainHelp", WindowOn<Christmas2020MainHelpController>(ui + "Christmas2020MainHelp"),
       "Root/RulesGroup/BGeffect", {"Root/RulesGroup/BGeffect"}},
      {"Christmas2020GiftReward", WindowOn<Christmas2020GiftRewardController>(ui + "Christmas2020GiftReward"),
       "__ROOT/BottomGroup/__ConfirmButton",
       {"__ROOT/BottomGroup/__ConfirmButton", "__ROOT/BottomGroup/__ConfirmButton", "__ROOT/BottomGroup/__ConfirmButton",
        "__ROOT/BottomGroup/__ConfirmButton"}},
      {"Christmas2020Notice", WindowOn<Christmas2020StartNoticeController>(ui + "Christmas2020Notice"),
       "ROOT/BottomGroup/PlayButton", {"ROOT/BottomGroup/PlayButton", "ROOT/BottomGroup/PlayButton/Label"}},
  };
  for (const auto& c : cases) testsupport::ExpectBindsWholeAndFailsWithout(c);
}

}  // namespace
}  // namespace christmas2020test
