#pragma once
// The children each rush layout must hold: the paths the windows and cells
// of this folder look up, one binding per layout (the layout checks bind
// them against the shipped files).
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "ui/CodeGenView.h"

namespace Corvane::RushLayouts {

class Paths : public CodeGenView {
 public:
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override { return BindAll(root, resetPosition); }

 protected:
  explicit Paths(std::vector<std::string> paths) : refs_(paths.size()) {
    for (size_t i = 0; i < paths.size(); ++i) Bind(paths[i], refs_[i]);
  }
  static void Cards(std::vector<std::string>& p, bool paid) {
    for (int i = 1; i <= 16; ++i) {
      const std::string cell = "Root/UI/DrawGroup/DisplayGroup/DisplayCell" + std::to_string(i);
      for (const char* child : {"", "/__NormalImage", "/__SelectImage", "/__SelectImage/__IconImage",
                                "/__SelectImage/__NumberText"})
        p.push_back(cell + child);
    }
    const int legend = paid ? 4 : 5;
    for (int i = 1; i <= legend; ++i) {
      const std::string cell = std::string("Root/UI/IllustrateGroup/ExplainGroup/ExplainScratchCard") +
                               (paid ? "Pay" : "Normal") + "Cell" + std::to_string(i);
      p.push_back(cell + "/TargetGroup/TargetBG/__TragetIconImage");
      for (int k = 1; k <= 4; ++k) p.push_back(cell + "/RewardGroup/RewardBG/__PropGroup" + std::to_string(k) + "/__NumberText");
      for (int s = 1; s <= 3; ++s) p.push_back(cell + "/TargetGroup/StarGroup/__Star" + std::to_string(s) + "/__StarIconImage");
    }
    const std::string bonus = "Root/UI/BounsGroup/BounsRewardGroup/";
    std::vector<std::string> groups;
    if (paid)
      for (int i = 1; i <= 4; ++i) groups.push_back(bonus + "BounsRewardScratchCardPayCell" + std::to_string(i));
    else
      groups.push_back(bonus + "BounsRewardScratchCardNormalCell");
    for (const auto& g : groups)
      for (const char* child : {"/__SelectPropGroup", "/__SelectPropGroup/__NumberText", "/__DisablePropGroup",
                                "/__DisablePropGroup/__NumberText"})
        p.push_back(g + child);
    p.push_back("Root/UI/DrawGroup/CommonHandGuide");
    p.push_back("Root/UI/ButtomGroup/CloseButton");
    p.push_back("Root/UI/ButtomGroup/HelpButton");
    if (paid) p.push_back("Root/UI/__BuyButton/__Label");
  }

 private:
  std::vector<engine::Ref<engine::GameObject>> refs_;
};

struct CardNormalMain : Paths {
  CardNormalMain() : Paths(Make(false)) {}
  static std::vector<std::string> Make(bool paid) {
    std::vector<std::string> p;
    Cards(p, paid);
    return p;
  }
};
struct CardPayMain : Paths {
  CardPayMain() : Paths(CardNormalMain::Make(true)) {}
};
struct CardReward : Paths {
  CardReward()
      : Paths({"RootPay/Button", "RootPay/BonusContent", "RootPay/ScratchCardGroup/BonusGiftGroup",
               "RootPay/ScratchCardGroup/SymbolsGroup/BGImage/IconImage"}) {}
};
struct CardRewardCell : Paths {
  CardRewardCell() : Paths({"__IconImage", "__Text"}) {}
};
struct NoChildren : Paths {
  NoChildren() : Paths({}) {}
};

struct HamburgerMain : Paths {
  HamburgerMain() : Paths(Make()) {}
  static std::vector<std::string> Make() {
    std::vector<std::string> p{"Root/UI_TOP/CloseButton", "Root/ShowGroup/HelpButton",
                               "Root/ShowGroup/TimerGroup/__TimerText", "Root/TextGroup/__DescriptionText",
                               "Root/ButtonGroup/PlayButton", "Root/ButtonGroup/PlayButton/__PlayText"};
    const std::string group = "Root/ShowGroup/ProgressGroup/ProgressGroup/";
    p.push_back(group + "ProgressBar");
    p.push_back(group + "LevelGroup/DessertStateGroup/__DessertStateImage");
    p.push_back(group + "LevelGroup/DessertStateGroup/vfx_effects");
    for (int i = 0; i < 3; ++i) {
      p.push_back(group + "LevelGroup/**LevelCell" + std::to_string(i) + "/__NumText");
      p.push_back(group + "LevelGroup/**LevelCell" + std::to_string(i) + "/GiftCell");
    }
    return p;
  }
};
struct HamburgerFailNotice : Paths {
  HamburgerFailNotice()
      : Paths({"Root/Background/TopGroup/CloseButton", "Root/Background/BottomGroup/PlayButton",
               "Root/Background/BottomGroup/ContinueButton"}) {}
};
struct HamburgerButton : Paths {
  HamburgerButton()
      : Paths({"__HolidaySaleButton", "__HolidaySaleButton/__SaleImage", "__HolidaySaleButton/__TimerText",
               "__HolidaySaleReminder"}) {}
};

struct LevelMain : Paths {
  LevelMain()
      : Paths({"Root/Background/TopGroup/CloseButton", "Root/Background/MainGroup/TimerGroup",
               "Root/Background/MainGroup/TimerGroup/__TimerText", "Root/Background/MainGroup/InformationButton",
               "Root/Background/MainGroup/ProgressGroup/ProgressBar",
               "Root/Background/MainGroup/ProgressGroup/ProgressBar/__ProgressText",
               "Root/Background/MainGroup/ProgressGroup/GiftGroupButton", "Root/Background/BottomGroup/PlayButton",
               "Root/Background/BottomGroup/OKButton"}) {}
};
struct LevelNotice : Paths {
  LevelNotice()
      : Paths({"Root/Background/TopGroup/CloseButton", "Root/Background/MainGroup/TimerGroup",
               "Root/Background/BottomGroup/PlayButton", "Root/Background/BottomGroup/ContinueButton",
               "Root/Background/MainGroup/Background/GiftGroup/Root/GiftBaseGroup/TipsNode",
               "Root/Background/MainGroup/Background/GiftGroup/__NumTexT", "Root/__AimGiftGroup"}) {}
};
struct LevelFailed : Paths {
  LevelFailed() : Paths({"Root/Background/TopGroup/CloseButton", "Root/Background/BottomGroup/ConfirmButton"}) {}
};
struct LevelReward : Paths {
  LevelReward() : Paths({"Button", "Content"}) {}
};
struct LevelRewardItem : Paths {
  LevelRewardItem() : Paths({"Text", "IconImage"}) {}
};
struct LevelButton : Paths {
  LevelButton()
      : Paths({"Root", "Root/Background/__IconImage", "Root/Background/__ScratchCardIconImage", "Root/__TimerGroup",
               "Root/__TimerGroup/__TimerText", "Root/__TimerGroup/__TimerTextEnd", "Root/__CardGroup",
               "Root/__CardGroup/__DescribeText"}) {}
};

// The color rush: the main window and the exit warning share the drawing
// board, the three gift cells and the bar.
struct ColorBoard : Paths {
  explicit ColorBoard(bool main) : Paths(Make(main)) {}
  static std::vector<std::string> Make(bool main) {
    std::vector<std::string> p{"Root/DrawingBoardGroup/QuitButton", "Root/DrawingBoardGroup/HelpButton",
                               "Root/DrawingBoardGroup/__DescriptionText", "Root/ProgressBarGroup/ProgressBar",
                               "Root/PlayButton", "Root/PlayButton/__PlayText"};
    for (int i = 1; i <= 3; ++i)
      for (const char* child : {"/__Icon", "/__NumText", "/GiftPackButton", "/GiftPackTipPoint"})
        p.push_back("Root/ProgressBarGroup/**GiftCell" + std::to_string(i) + child);
    for (const char* part : {"__LeftFoot", "__RightFoot", "__Tail", "__LeftHand", "__RightHand", "__Belly",
                             "__LeavesIcon", "__Face", "__BG"})
      p.push_back(std::string("Root/ColoringMainGroup/ColoringGroup/") + part);
    if (main) p.push_back("Root/TimerGroup/__TimeText");
    else p.push_back("Root/ExitButton");
    return p;
  }
};
struct ColorMain : ColorBoard {
  ColorMain() : ColorBoard(true) {}
};
struct ColorFail : ColorBoard {
  ColorFail() : ColorBoard(false) {}
};
struct ColorButton : Paths {
  ColorButton() : Paths({"Root/Button", "Root/Button/TimerGroup/__TimerText", "Root/Button/__ColoringReminder"}) {}
};
struct TipPrompt : Paths {
  TipPrompt() : Paths({"TipPrompt", "TipPrompt/Input/Image"}) {}
};
struct Badge : Paths {
  Badge()
      : Paths({"Root/BgImage/TipButton", "Root/BgImage/__IconImage", "Root/ProgressBar",
               "Root/ProgressBar/__ProgressText"}) {}
};
// The dessert rush's exit warning: the main window's stages with stay and leave.
struct DessertFail : Paths {
  DessertFail() : Paths(Make()) {}
  static std::vector<std::string> Make() {
    std::vector<std::string> p = HamburgerMain::Make();
    p.push_back("Root/ButtonGroup/ExitButton");
    return p;
  }
};

}  // namespace Corvane::RushLayouts
