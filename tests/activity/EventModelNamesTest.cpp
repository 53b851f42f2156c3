// Every event model's name, base resource folder and own resource folder for
// an entry with a sub type. The name is "BaseActivity" but for the Christmas
// 2020 and Halloween 2020 models, whose windows open from the base folder;
// the others open from the folder they name themselves, which must not pick
// up the base's name.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "activity/battlepass/CommonBattlePassActivityModel.h"
#include "activity/christmas2020/Christmas2020ActivityModel.h"
#include "activity/collectrank/CollectionRankActivityModel.h"
#include "activity/combomaster/ComboMasterActivityModel.h"
#include "activity/easter2020/Easter2020ActivityModel.h"
#include "activity/express/ExpressCompeteModel.h"
#include "activity/flipcard/ThanksgivingActivityModel.h"
#include "activity/halloween2020/Halloween2020ActivityModel.h"
#include "activity/halloween2021/Halloween2021Model.h"
#include "activity/halloweencandy/HalloweenCandyModel.h"
#include "activity/monthcard/MonthCardActivityModel.h"
#include "activity/monthcard/WeeklyDiamondsActivityModel.h"
#include "activity/offerevents/MagicBoxModel.h"
#include "activity/offerevents/OfferEventModels.h"
#include "activity/piggybank/LegendPiggyBankModel.h"
#include "activity/piggybank/PiggyBank2022Model.h"
#include "activity/piggybank/PiggyBankActivityModel.h"
#include "activity/roguelike/RogueLikeActivityModel.h"
#include "activity/rush/ColorRushActivityModel.h"
#include "activity/rush/DessertRushActivityModel.h"
#include "activity/rush/HamburgerRushActivityModel.h"
#include "activity/streak/MysteryBoxActivityModel.h"
#include "activity/streak/WinStreakActivityModel.h"
#include "activity/streak/WinStreakTimeBuffActivityModel.h"
#include "activity/treasure/EndlessTreasureModel.h"
#include "activity/xmas/XmasBellActivityModel.h"
#include "activity/xmas/XmasSnowActivityModel.h"
#include "engine/World.h"

namespace event_model_names_test {
namespace {

using namespace Corvane;

// Every row uses the same sub type, and it is not empty so that it shows up as a suffix in the
// paths. The expected strings spell "Gold" out, so a change here means changing them too.
constexpr const char* kSub = "Gold";

// Holds copies, so the values stay valid after the world that owned the model is reset.
struct Names {
  std::string activityName;
  std::string resPath;
  std::string atlasPath;
  std::string folder;  // the model's own GetResFolder(), "" where it has none
};

// read is a function and not a value, so building the table creates no model; each one is made
// only when the loop reaches its row.
struct Row {
  const char* model;
  Names expected;
  std::function<Names()> read;
};

// A fresh instance of M with the sub type set before anything reads a path.
template <class M>
std::function<Names()> Read(std::function<std::string(M&)> folder = {}) {
  // folder is captured by value because the returned function runs long after Read has returned.
  return [folder] {
    // The first reset drops an instance left by earlier code, and the one below drops this one, so
    // its sub type cannot leak into the next row. The model reference is good only between the
    // two.
    engine::World::Reset();
    M& model = *M::Instance();
    model.SubActivityType = kSub;
    // Everything is read before the second reset. A row that passes no folder function leaves it
    // empty, which tests false and gives "".
    Names names{model.activityName, model.resPath(), model.atlasPath(), folder ? folder(model) : ""};
    engine::World::Reset();
    return names;
  };
}

// Being a template, this compiles only for models that have a GetResFolder(). Rows for the others
// pass nothing to Read and expect "".
template <class M>
std::string Folder(M& model) {
  return model.GetResFolder();
}

// What a model that keeps the base name must give. The resource path is the name plus the sub
// type, BaseActivity and Gold giving BaseActivityGold, and the atlas path is that plus "Atlas",
// written twice around a slash. Only the model's own folder differs from row to row.
Names Base(std::string folder = {}) {
  return {"BaseActivity", "BaseActivityGold", "BaseActivityGoldAtlas/BaseActivityGoldAtlas", std::move(folder)};
}

TEST(EventModelNamesTest, EachModelKeepsTheBaseNameUnlessItsWindowsOpenFromTheBaseFolder) {
  // The own folders follow no single rule, so each is written out. Christmas, Halloween and Easter
  // 2020 leave the sub type off, as in "Easter2020", while the win streak adds it, as in
  // "WinStreakGold". The snow and bell models share "Xmas/UIGold", and LimitOffersActivityModel's
  // folder says "LimitOffer", without the s. Only the first two rows change the name, and with it
  // the resource and atlas paths.
  const std::vector<Row> rows = {
      {"Christmas2020ActivityModel",
       {"Christmas2020", "Christmas2020Gold", "Christmas2020GoldAtlas/Christmas2020GoldAtlas", "Christmas2020"},
       Read<Christmas2020ActivityModel>(Folder<Christmas2020ActivityModel>)},
      {"Halloween2020ActivityModel",
       {"Halloween2020", "Halloween2020Gold", "Halloween2020GoldAtlas/Halloween2020GoldAtlas", "Halloween2020"},
       Read<Halloween2020ActivityModel>(Folder<Halloween2020ActivityModel>)},
      {"Easter2020ActivityModel", Base("Easter2020"), Read<Easter2020ActivityModel>(Folder<Easter2020ActivityModel>)},
      {"WinStreakActivityModel", Base("WinStreakGold"), Read<WinStreakActivityModel>(Folder<WinStreakActivityModel>)},
      {"MysteryBoxActivityModel", Base("MysteryBoxGold"),
       Read<MysteryBoxActivityModel>(Folder<MysteryBoxActivityModel>)},
      {"WinStreakTimeBuffActivityModel", Base(), Read<WinStreakTimeBuffActivityModel>()},
      {"ComboMasterActivityModel", Base("ComboMasterGold"),
       Read<ComboMasterActivityModel>(Folder<ComboMasterActivityModel>)},
      {"ThanksgivingActivityModel", Base("ThanksgivingGold"),
       Read<ThanksgivingActivityModel>(Folder<ThanksgivingActivityModel>)},
      {"XmasSnowActivityModel", Base("Xmas/UIGold"), Read<XmasSnowActivityModel>(Folder<XmasSnowActivityModel>)},
      {"XmasBellActivityModel", Base("Xmas/UIGold"), Read<XmasBellActivityModel>(Folder<XmasBellActivityModel>)},
      {"FiveOffersActivityModel", Base("FiveOffersGold"),
       Read<FiveOffersActivityModel>(Folder<FiveOffersActivityModel>)},
      {"LimitOffersActivityModel", Base("LimitOfferGold"),
       Read<LimitOffersActivityModel>(Folder<LimitOffersActivityModel>)},
      {"FoodFestivalActivityModel", Base("FoodFestivalGold"),
       Read<FoodFestivalActivityModel>(Folder<FoodFestivalActivityModel>)},
      {"FiveOffers2022ActivityModel", Base(), Read<FiveOffers2022ActivityModel>()},
      {"MagicBoxActivityModel", Base(), Read<MagicBoxActivityModel>()},
      {"HamburgerRushActivityModel", Base(), Read<HamburgerRushActivityModel>()},
      {"DessertRushActivityModel", Base(), Read<DessertRushActivityModel>()},
      {"ColorRushActivityModel", Base(), Read<ColorRushActivityModel>()},
      {"EndlessTreasureActivityModel", Base(), Read<EndlessTreasureActivityModel>()},
      {"CollectionRankActivityModel", Base(), Read<CollectionRankActivityModel>()},
      {"ExpressCompete2021ActivityModel", Base(), Read<ExpressCompete2021ActivityModel>()},
      {"HalloweenCandyModel", Base(), Read<HalloweenCandyModel>()},
      {"Halloween2021Model", Base(), Read<Halloween2021Model>()},
      {"RogueLikeActivityModel", Base(), Read<RogueLikeActivityModel>()},
      {"MonthCardActivityModel", Base(), Read<MonthCardActivityModel>()},
      {"WeeklyDiamondsActivityModel", Base(), Read<WeeklyDiamondsActivityModel>()},
      {"PiggyBankActivityModel", Base(), Read<PiggyBankActivityModel>()},
      {"PiggyBank2022ActivityModel", Base(), Read<PiggyBank2022ActivityModel>()},
      {"LegendPiggyBankActivityModel", Base(), Read<LegendPiggyBankActivityModel>()},
      {"CommonBattlePassActivityModel", Base(), Read<CommonBattlePassActivityModel>()},
  };
  for (const Row& row : rows) {
    // One read per row, which makes the model, copies its names and drops it. The checks below are
    // EXPECTs, so a wrong name does not hide a wrong path, and each failure prints the row's
    // model.
    const Names got = row.read();
    EXPECT_EQ(got.activityName, row.expected.activityName) << row.model;
    EXPECT_EQ(got.resPath, row.expected.resPath) << row.model;
    EXPECT_EQ(got.atlasPath, row.expected.atlasPath) << row.model;
    EXPECT_EQ(got.folder, row.expected.folder) << row.model;
  }
}

// The win streak's sprites come from its own folder's atlas, as the mystery
// box's do, whatever the base's name.
TEST(EventModelNamesTest, TheStreakAtlasesFollowTheirOwnFolders) {
  // Both models are used side by side here, so the world is reset once before them and once after
  // them, not around each as Read does.
  engine::World::Reset();
  WinStreakActivityModel::Instance()->SubActivityType = kSub;
  MysteryBoxActivityModel::Instance()->SubActivityType = "";
  // The folder name plus "Atlas" is written twice around a slash. The win streak shows it with the
  // sub type in the folder, and the mystery box below shows the bare folder name.
  EXPECT_EQ(WinStreakActivityModel::Instance()->GetAtlas(), "WinStreakGoldAtlas/WinStreakGoldAtlas");
  EXPECT_EQ(MysteryBoxActivityModel::Instance()->GetAtlas(), "MysteryBoxAtlas/MysteryBoxAtlas");
  // Drops the sub types set above, so a later test does not meet them on these shared instances.
  engine::World::Reset();
}

}  // namespace
}  // namespace event_model_names_test
