// The buff offer between levels: caps, the two draw rules, the choice only
// from the offer, the unlock and the redraw, and the shield's uses.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "RogueLikeFixture.h"
#include "config/LocaleConfigManager.h"
#include "config/LocalizationManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace rogueliketest {
namespace rogue_like_buff_offer_test {

class RogueLikeBuffOfferTest : public RogueLikeFixture {
 protected:
  std::vector<int> Offer() { return M().GetRandomBuffs(); }
  static std::vector<int> Sorted(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v;
  }
};

TEST_F(RogueLikeBuffOfferTest, AnOfferHoldsFourDistinctUncappedBuffs) {
  for (int seed = 1; seed <= 20; ++seed) {
    engine::Random::InitState(seed);
    M().RandomBuffs(2);
    const auto offer = Offer();
    ASSERT_EQ(offer.size(), 4u) << seed;
    auto sorted = Sorted(offer);
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << seed;
  }
  // Owned as often as its limit, a buff is neither drawn nor filled up.
  Record().Buffs.Set(4, 1);
  Record().Buffs.Set(1, 2);
  Record().Buffs.Set(3, 3);
  M().RandomBuffs(2);
  EXPECT_EQ(Sorted(Offer()), (std::vector<int>{2, 5}));
  // A level without an offer row gets none, and no choice opens there.
  M().RandomBuffs(3);
  EXPECT_TRUE(Offer().empty());
  EXPECT_FALSE(M().TryOpenBuffSelect());
}

TEST_F(RogueLikeBuffOfferTest, TheRandomTypeRuleBorrowsAnotherGroupAndTracesIt) {
  Json cfg = SampleConfig();
  cfg["activitytype"][0]["IsNewRule"] = true;
  RogueLikeConfigManager::Instance().InitConfig(cfg.dump());
  // Every slot draws level 2; slot k asks for type k. Drawing type 1's only
  // level-2 buff (5) takes the whole type out, its level-1 buff (1) included.
  Json buffs = SampleBuffs();
  buffs["levelbuff"][0]["GroupProbability"] = Json::array({0, 1});
  RogueLikeBuffConfigManager::Instance().InitConfigFromText(buffs.dump(), "test");
  M().RandomBuffs(2);
  const auto offer = Offer();
  ASSERT_FALSE(offer.empty());
  EXPECT_EQ(offer[0], 5);
  EXPECT_EQ(std::count(offer.begin(), offer.end(), 1), 0) << "type 1 left with its level-2 buff";
  EXPECT_NE(M().GetDebugInfo().find("randomtype : 1 , level : 2"), std::string::npos) << M().GetDebugInfo();
  // Slot 2 now asks for type 1 again: gone, so another group is taken.
  buffs["levelbuff"][0]["TpyeProbability2"] = Json::array({1});
  RogueLikeBuffConfigManager::Instance().InitConfigFromText(buffs.dump(), "test");
  M().RandomBuffs(2);
  EXPECT_NE(M().GetDebugInfo().find("randomtype : -1"), std::string::npos) << M().GetDebugInfo();
}

TEST_F(RogueLikeBuffOfferTest, TheGroupRuleBorrowsTheFirstGroupInTableOrder) {
  // No buff of groups 1 or 3: slots 1 and 3 borrow the first group holding
  // level 1, in the order the groups first appear (5 before 2).
  Json buffs = SampleBuffs();
  buffs["buff"] = Json::parse(R"([
      {"Id": 10, "BuffLevel": 1, "BuffGroup": 5, "BuffType": 4, "BuffRandomType": 1, "BuffGroupWeight": 1, "BuffMaxNumber": -1},
      {"Id": 11, "BuffLevel": 1, "BuffGroup": 2, "BuffType": 4, "BuffRandomType": 2, "BuffGroupWeight": 1, "BuffMaxNumber": -1},
      {"Id": 12, "BuffLevel": 1, "BuffGroup": 2, "BuffType": 4, "BuffRandomType": 2, "BuffGroupWeight": 1, "BuffMaxNumber": -1}])");
  buffs["levelbuff"][0]["GroupProbability"] = Json::array({1});
  RogueLikeBuffConfigManager::Instance().InitConfigFromText(buffs.dump(), "test");
  for (int seed = 1; seed <= 10; ++seed) {
    engine::Random::InitState(seed);
    M().RandomBuffs(2);
    const auto offer = Offer();
    ASSERT_EQ(offer.size(), 3u) << seed;
    EXPECT_EQ(offer[0], 10) << seed;
    EXPECT_EQ(Sorted(offer), (std::vector<int>{10, 11, 12})) << seed;
  }
}

TEST_F(RogueLikeBuffOfferTest, ABuffIsTakenOnlyFromTheOfferAndTheLockedSlotWaitsForTheUnlock) {
  Record().RandomBuffs.Clear();
  for (int id : {1, 2, 3, 4}) Record().RandomBuffs.Add(id);
  EXPECT_FALSE(M().SelectBuff(5));
  EXPECT_FALSE(M().SelectBuff(4));
  SetDiamonds(14);
  EXPECT_FALSE(M().UnlockLastBuff(true));
  EXPECT_EQ(windows, std::vector<std::string>{"store"});
  SetDiamonds(15);
  EXPECT_TRUE(M().UnlockLastBuff(true));
  EXPECT_EQ(DiamondModel::Instance()->DiamondNumber(), 0);
  EXPECT_TRUE(M().SelectBuff(4));
  EXPECT_EQ(M().GetHaveBuffCount(4), 1);
  EXPECT_TRUE(Record().HistoryBuffs.Contains(4));
  EXPECT_FALSE(Record().LastBuffUnlock());
  EXPECT_FALSE(M().SelectBuff(1)) << "one choice per offer";
  EXPECT_FALSE(M().RefreshRandomBuffs());
  EXPECT_FALSE(M().TryOpenBuffSelect());
}

TEST_F(RogueLikeBuffOfferTest, AShieldCarriesItsUsesAndGoesWithTheLast) {
  Record().RandomBuffs.Add(1);
  ASSERT_TRUE(M().SelectBuff(1));
  EXPECT_EQ(M().GetBuffLeftTimes(1), 2);
  EXPECT_FALSE(M().ConsumeBuffLeftTimes(1, 1));
  EXPECT_EQ(M().GetBuffLeftTimes(1), 1);
  EXPECT_FALSE(M().ConsumeBuffLeftTimes(1, 0));
  EXPECT_TRUE(M().ConsumeBuffLeftTimes(1, 2));
  EXPECT_EQ(M().GetHaveBuffCount(1), 0);
  EXPECT_FALSE(M().ConsumeBuffLeftTimes(1, 1));
  // Another kind of buff carries no uses.
  M().RecordBuffLeftTimes(2, 1);
  EXPECT_EQ(M().GetBuffLeftTimes(2), 0);
}

TEST_F(RogueLikeBuffOfferTest, ABuffsTextShowsItsArgumentAsWritten) {
  LocalizationManager::Instance().SetCurrentLocale("en");
  Config::LocaleConfigManager::Instance()->InitConfigs();
  struct Case {
    int type;
    float arg1, arg2;
    const char* key;
    const char* text;
  } cases[] = {
      {5, 0.3f, 9.f, "RogueLike_buff_time_des", "+0.3 s level time"},
      {5, 10.f, 0.f, "RogueLike_buff_time_des", "+10 s level time"},
      {15, 2.5f, 0.f, "RogueLike_buff_doublecoin_des", "Double coins for 2.5 s"},
      {1, 9.f, 0.1f, "RogueLike_buff_time_des", "+0.1 s level time"},  // the second argument
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Config::RogueLike::Buff buff;
    buff.BuffType = c.type;
    buff.Arg1 = c.arg1;
    buff.Arg2 = c.arg2;
    buff.BuffDes = std::string(c.key);
    EXPECT_EQ(M().GetBuffDes(buff), c.text);
  }
}

// The buff's icon and background come from the event atlas; the native size is
// the caller's choice, and a missing background names itself in the log.
TEST_F(RogueLikeBuffOfferTest, BuffSpritesComeFromTheEventAtlasAndAMissingBackgroundIsLogged) {
  Json buffs = SampleBuffs();
  buffs["buff"][0]["BuffImage"] = "icon_1";
  buffs["buff"][0]["BuffImageBG"] = "bg_1";
  buffs["buff"][1]["BuffImage"] = "icon_absent";
  buffs["buff"][1]["BuffImageBG"] = "bg_absent";
  List(SampleConfig(), "rogue-1", buffs);
  engine::SpriteAtlas::ClearCache();
  engine::SpriteAtlas::SetMissingAtlasHandler([](std::string_view path) {
    const nlohmann::json sprites = {{{"name", "icon_1"}, {"size", {40, 30}}}, {{"name", "bg_1"}, {"size", {70, 60}}}};
    return path == "RogueLikeAtlas/RogueLikeAtlas" ? engine::SpriteAtlas::FromJson({{"sprites", sprites}}, std::string(path)) : nullptr;
  });
  struct Captured final : engine::LogHandler {
    void LogFormat(engine::LogType, std::string_view message) override { lines.emplace_back(message); }
    void LogException(const std::exception&, std::string_view) override {}
    std::vector<std::string> lines;
  };
  auto log = std::make_shared<Captured>();
  engine::Debug::SetHandler(log);

  auto* go = engine::GameObject::Create("image", nullptr, true);
  go->rectTransform()->sizeDelta = {10, 10};
  auto* image = go->AddComponent<engine::Image>();
  auto width = [&] { return go->rectTransform()->GetRect().width; };
  auto name = [&] { return image->sprite() ? image->sprite()->name : std::string("(none)"); };
  const auto shield = RogueLikeBuffConfigManager::Instance().BuffOf(1);
  const auto tip = RogueLikeBuffConfigManager::Instance().BuffOf(2);
  ASSERT_TRUE(shield && tip);

  // No row or no image: nothing happens.
  M().SetBuffSprite(nullptr, image, true);
  M().SetBuffBgSprite(shield.get(), nullptr, true);
  EXPECT_EQ(name(), "(none)");
  M().SetBuffSprite(shield.get(), image, false);
  EXPECT_EQ(name(), "icon_1");
  EXPECT_FLOAT_EQ(width(), 10) << "kept size";
  M().SetBuffBgSprite(shield.get(), image, true);
  EXPECT_EQ(name(), "bg_1");
  EXPECT_FLOAT_EQ(width(), 70) << "native size";
  EXPECT_TRUE(log->lines.empty());

  // Sprites the atlas lacks leave the image as it was; only the background is an error.
  M().SetBuffSprite(tip.get(), image, true);
  EXPECT_TRUE(log->lines.empty());
  M().SetBuffBgSprite(tip.get(), image, true);
  EXPECT_EQ(name(), "bg_1");
  ASSERT_EQ(log->lines.size(), 1u);
  EXPECT_EQ(log->lines[0], "BUFF背景图标未找到 bg_absent");

  engine::Debug::SetHandler(nullptr);
  engine::Destroy(go);
  engine::SpriteAtlas::SetMissingAtlasHandler({});
  engine::SpriteAtlas::ClearCache();
}

}  // namespace rogue_like_buff_offer_test
}  // namespace rogueliketest
