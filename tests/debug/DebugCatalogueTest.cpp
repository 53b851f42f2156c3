// The debug menu's catalogue of tabs, and the lenient number reading its
// commands share.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "DebugFixture.h"
#include "debug/DebugGeneralTabs.h"
#include "debug/DebugInstall.h"
#include "debug/DebugModel.h"
#include "debug/DebugUiController.h"
#include "gallery/GalleryUtils.h"

namespace debugcataloguetest {
namespace {

using Corvane::DebugInputError;
using Corvane::DebugModel;
using Corvane::DebugUiController;

// The menu's tabs, in order, as they must read.
const std::vector<std::string> kTitles = {
    "RogueLike", "BattlePass", "新手排行榜", "交叉推广", "ExcavateGame", "引导相关", "钻石周卡", "普通画册", "Bingo",
    "卡包商店", "成就", "广告", "ColorRush", "DessertRush", "HamburgerRush", "邀请", "LikeUs", "RateUs", "首冲礼包",
    "新手礼包", "关卡相关", "游戏基础数据", "任务", "存档相关", "隐私协议", "Debug信息相关", "分享", "推送", "DeepLink",
    "老玩家回归", "IDFA", "Facebook", "DailyBonus", "杂项", "活动通用", "新小猪2022", "小猪", "突袭猪", "PushBundle",
    "商城礼包", "升级礼包(UpgradePackage)", "LevelRush", "分层礼包", "画册活动", "EndlessTreasure", "月卡", "新分层",
    "新5联礼包2022", "去广告", "ab资源优化"};

class DebugCatalogueTest : public debugtest::DebugFixture {
 protected:
  // The menu gets one frame after opening, before its tab list is read.
  DebugUiController* OpenMenu() {
    DebugUiController* menu = DebugUiController::Open();
    Step();
    return menu;
  }
  // An unknown tab gives an empty list, so a missing tab shows up as a failed comparison and not
  // as a null access.
  static std::vector<std::string> CommandsOf(const std::string& tab) {
    std::vector<std::string> out;
    if (const Corvane::DebugTabCfg* cfg = DebugModel::Instance()->Tab(tab))
      for (const auto& command : cfg->Cfg) out.push_back(command.TitleStr);
    return out;
  }
};

// The expected titles are written out above by hand and compared with both the menu on screen and
// the catalogue's own list, so a change to either one shows.
TEST_F(DebugCatalogueTest, TheInstalledMenuListsTheFiftyTabsInOrderAtEveryOpen) {
  Corvane::InstallDebugTools();
  Corvane::InstallDebugTools();  // a second install registers nothing twice
  DebugUiController* menu = OpenMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(Captions(Find(menu, debugtest::kTabList)), kTitles);
  Tap(menu, "DebugUi/Title/close");
  // The menu is closed and opened again because building the list a second time must neither add
  // tabs nor reorder them.
  menu = OpenMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(Captions(Find(menu, debugtest::kTabList)), kTitles);
  EXPECT_EQ(DebugModel::Instance()->Tabs().size(), 50u);
  EXPECT_EQ(std::vector<std::string>(Corvane::kDebugCatalogueTitles.begin(), Corvane::kDebugCatalogueTitles.end()),
            kTitles);
}

TEST_F(DebugCatalogueTest, GeneralTabsListTheirCommandsInOrder) {
  // Registering comes first and Init second; only then are the tabs looked up. No menu window is
  // needed for this.
  Corvane::RegisterDebugCatalogue();
  DebugModel::Instance()->Init();
  EXPECT_EQ(CommandsOf("ab资源优化"),
            (std::vector<std::string>{"输出\nDownLoad下文件信息", "磁盘空间已满\n弹版"}));
  EXPECT_EQ(CommandsOf("游戏基础数据"),
            (std::vector<std::string>{"设置无限体力/秒", "设置蓝色碎片", "设置红色碎片", "设置钻石", "设置金币",
                                      "设置钥匙", "设置体力", "添加道具(free)(num,id)", "添加道具(diamond)(num,id)",
                                      "添加道具(paid)(num,id)", "消耗道具(num,id)", "发奖(id,num)",
                                      "设置厨具等级(等级,MAPID)"}));
  // The False in this title is the state of the lottery switch, so the expectation holds only if
  // the switch is off when the title is made.
  EXPECT_EQ(CommandsOf("卡包商店"), (std::vector<std::string>{"抽卡数据展示:False"}));
  EXPECT_EQ(CommandsOf("Debug信息相关"),
            (std::vector<std::string>{"关闭debug", "开关FPS", "关闭LOG输出", "测试资源清理"}));
}

TEST_F(DebugCatalogueTest, TheCardPackTitleKeepsTheSwitchOfTheMomentTheCatalogueIsMade) {
  Corvane::RegisterDebugCatalogue();
  Corvane::GalleryUtils::debugLottery = false;
  DebugModel::Instance()->Init();
  const Corvane::DebugTabCfg* tab = DebugModel::Instance()->Tab("卡包商店");
  // Checked before the first command is used by index below.
  ASSERT_TRUE(tab && tab->Cfg.size() == 1);
  tab->Cfg[0].ClickCallBack("", "");
  EXPECT_TRUE(Corvane::GalleryUtils::debugLottery);
  // The switch is on by now, and the title must still read False after a second Init.
  DebugModel::Instance()->Init();
  EXPECT_EQ(DebugModel::Instance()->Tab("卡包商店")->Cfg[0].TitleStr, "抽卡数据展示:False") << "not refreshed";
  // The second tap turns the static switch off again, which also keeps it from leaking into later
  // tests.
  tab->Cfg[0].ClickCallBack("", "");
  EXPECT_FALSE(Corvane::GalleryUtils::debugLottery);
}
using Corvane::DebugInput::Int;
using Corvane::DebugInput::TryInt;

// One table serves both readers: TryInt returns an empty optional exactly where Int throws. Blanks
// may surround the number but not stand between sign and digits, so a lone sign, a doubled sign
// and a sign followed by a blank are all refused.
TEST(DebugLenientInputTest, BlanksAndOneSignAroundAWhole32BitDecimal) {
  struct Case {
    const char* text;
    // Empty means the text is refused as a whole. A good beginning does not count: 5x is not read
    // as 5, nor 0x10 as 0. The limits are tested on both sides, with 2147483647 accepted and
    // 2147483648 refused rather than wrapped.
    std::optional<std::int32_t> value;
  };
  const std::vector<Case> cases = {
      {"12", 12},
      {"  12\t", 12},
      {"\n-3 ", -3},
      {"+4", 4},
      {" +0 ", 0},
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"abc", std::nullopt},
      {"1 2", std::nullopt},
      {"2.5", std::nullopt},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"0x10", std::nullopt},
      {"+", std::nullopt},
      {"-", std::nullopt},
      {"+-5", std::nullopt},
      {"--5", std::nullopt},
      {"++5", std::nullopt},
      {"- 5", std::nullopt},
      {"5x", std::nullopt},
  };
  for (const Case& c : cases) {
    // The quotes make leading and trailing blanks visible in a failure message.
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    EXPECT_EQ(TryInt(c.text), c.value);
    if (c.value) {
      EXPECT_EQ(Int(c.text), *c.value);
    } else {
      EXPECT_THROW(Int(c.text), DebugInputError);
    }
  }
}

}  // namespace
}  // namespace debugcataloguetest
