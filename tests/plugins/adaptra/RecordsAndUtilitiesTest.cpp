/*
 * Pins down the small records and helpers of the plug-in layer: records read from string arrays
 * and written as JSON, delimited texts, number mapping, emoji removal, object pools and collection
 * searches. The tests use no fixture and build their inputs inline, so each can be read alone. Two
 * things outlive a single test: the per-type pools behind ObjectPool::Get and the global log
 * handler, which the one test that sets it also clears.
 */
#include <gtest/gtest.h>

#include <list>
#include <map>
#include <nlohmann/json.hpp>

#include "plugins/adaptra/CollectionExtensions.h"
#include "plugins/adaptra/ObjectPool.h"
#include "plugins/adaptra/PluginStructs.h"
#include "plugins/adaptra/PluginUtil.h"
#include "support/engine/WorldTest.h"

namespace records_and_utilities_test {
using namespace Adaptra;
using namespace Adaptra::PluginStructs;

namespace {

using Strings = std::vector<std::string>;

TEST(PluginRecordsTest, TextFormsAndTheUnitKeyKeptFromItsFirstUse) {
  EXPECT_EQ(SDKError(8, -1, "boom").ToString(), "[SDKPluginError err(8), channelErrno(-1), errmsg(boom)]");
  EXPECT_EQ(SDKError().err, 0);
  EXPECT_EQ(PluginDefine("id", "FaceBook", "1.0").ToString(),
            "[PluginDefine pluginId(id), pluginType(FaceBook), pluginVersion(1.0))]");

  AdsUnitDefine unit("key", "MAX", AD_Type::Interstitial);
  EXPECT_TRUE(unit.m_DestorySelf);
  // The first call builds the key from the unit's text, "@" and the plug-in, and keeps it. The
  // change of m_PluginParam below therefore does not alter it, and anything filed under "key@MAX"
  // can still be found.
  EXPECT_EQ(unit.GetKey(), "key@MAX");
  unit.m_PluginParam = "other";
  EXPECT_EQ(unit.GetKey(), "key@MAX");
}

TEST(PluginRecordsTest, ProductInfoDecodesGroupsOfFiveAndRefusesShortOrBadOnes) {
  ProductInfo p;
  p.productId = "gem1";
  p.productType = 1;
  p.price = 199;
  p.description = "d";
  p.title = "t";
  const Strings one = p.Encode();
  EXPECT_EQ(one, (Strings{"gem1", "1", "199", "d", "t"}));

  // With "head" in front, the group fills places 1 to 5 of six, the shortest array that can be
  // read from index 1.
  Strings shifted = {"head"};
  shifted.insert(shifted.end(), one.begin(), one.end());
  auto back = ProductInfo::Decode(shifted, 1);  // exactly startIndex + 5 texts
  ASSERT_TRUE(back);
  EXPECT_EQ(back->ToString(), p.ToString());
  // Without the last text only four remain from index 1, so there is no record at all, not a
  // partly filled one.
  EXPECT_FALSE(ProductInfo::Decode(Strings(shifted.begin(), shifted.end() - 1), 1));
  // The second text must be a number; "type" makes the whole group fail.
  EXPECT_FALSE(ProductInfo::Decode(Strings{"a", "type", "1", "d", "t"}, 0));

  Strings two = one;
  two.insert(two.end(), one.begin(), one.end());
  two.push_back("tail");
  // Eleven texts give two groups of five; the single "tail" left over makes no third record.
  EXPECT_EQ(ProductInfo::DecodeMany(two, 0).size(), 2u);
}

TEST(PluginRecordsTest, UserInfoReadsAsFarAsTheArrayReachesAndSkipsBadPermissions) {
  auto log = std::make_shared<testsupport::CapturingLogHandler>();
  engine::Debug::SetHandler(log);
  // Reading starts at index 1, past the leading "x". The permissions are one text split at commas:
  // from "1,x,4" the 1 and 4 are kept and the x is only logged.
  auto info = UserInfo::Decode(Strings{"x", "id", "name", "tok", "a@b", "2", "1,x,4"}, 1);
  // Cleared before the first ASSERT, which would leave the function early and keep the handler
  // installed.
  engine::Debug::SetHandler(nullptr);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->userId, "id");
  EXPECT_EQ(info->email, "a@b");
  EXPECT_EQ(info->status, 2);
  EXPECT_EQ(info->userPermissions, (std::vector<int>{1, 4}));
  EXPECT_TRUE(log->Contains("x is not a valid permission number"));

  // Unlike ProductInfo, a short array is accepted: two texts fill the id and name, and the rest
  // keep their defaults. Only an array with nothing to read gives no record.
  auto partial = UserInfo::Decode(Strings{"id", "name"}, 0);
  ASSERT_TRUE(partial);
  EXPECT_EQ(partial->userName, "name");
  EXPECT_TRUE(partial->userToken.empty());
  EXPECT_FALSE(UserInfo::Decode({}, 0));
}

TEST(PluginRecordsTest, AnalyticsRecordsSerialiseTheirPublicFields) {
  PaymentInfo pay;
  pay.productId = "p";
  pay.count = 2;
  DataStatPurchase purchase;
  // CopyPaymentInfo has to return a reference to purchase; on a returned copy the revenue would be
  // lost and the check for 5 below would fail.
  purchase.CopyPaymentInfo(pay).revenue = 5;
  const auto json = nlohmann::json::parse(ToJson(purchase));
  EXPECT_EQ(json["productId"], "p");
  EXPECT_EQ(json["count"], 2);
  EXPECT_EQ(json["revenue"], 5);
  // Compares the whole object, so an extra field fails the test just as a missing one does.
  EXPECT_EQ(nlohmann::json::parse(ToJson(DataStatLogin{"u1"})), nlohmann::json({{"userId", "u1"}}));
}

TEST(PluginUtilTest, StructTextsSplitAndJoinAtTheirDelimiters) {
  // The literal is put together from pieces because a hex escape takes in every hex digit after
  // it: "\x01b" would be one character, 0x1b, and not a delimiter followed by b.
  const std::string text = std::string("a\x01\x01") + "b\x01" + "c";
  const Strings parts = Util::DecodeStructString(text);
  // Two delimiters in a row enclose an empty element, which must survive for later fields to keep
  // their places.
  EXPECT_EQ(parts, (Strings{"a", "", "b", "c"}));
  EXPECT_EQ(Util::EncodeStructString(parts), text);
  // An empty text gives no elements, not one empty element, and the empty list below joins back to
  // an empty text.
  EXPECT_TRUE(Util::DecodeStructString("").empty());
  EXPECT_EQ(Util::DecodeEngineMessage("m\x02n"), (Strings{"m", "n"}));
  EXPECT_EQ(Util::EncodeStructString({}), "");
}

TEST(PluginUtilTest, Float01MapsOntoTheOrderedBounds) {
  struct Case {
    float value;
    int a, b, expected;
  };
  // The bounds are put in order first, so 0.5 between 10 and 0 gives 5. A small share counts as a
  // whole step: 0.01 of 0 to 10 is 0.1 and gives 1. 1.5 stops at the upper bound 10, but -0.5 goes
  // below the lower one to -5. NaN gives the lower bound, and a result too small for int becomes
  // the smallest int.
  const Case cases[] = {
      {0.5f, 10, 0, 5},  {0.01f, 0, 10, 1}, {1.5f, 0, 10, 10}, {0.0f, 3, 7, 3}, {1.0f, 3, 7, 7},
      {-0.5f, 0, 10, -5}, {std::nanf(""), 2, 9, 2}, {-1e30f, 0, 10, std::numeric_limits<int>::min()},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Util::Float01MapToInteger(c.value, c.a, c.b), c.expected) << c.value << " " << c.a << " " << c.b;
}

TEST(PluginUtilTest, EmojiOutsideTheBasicPlaneAreRemoved) {
  // The first symbol is a four-byte UTF-8 sequence and goes; the star takes three bytes, lies
  // inside the basic plane and stays. The spaces on both sides of the removed one remain, hence
  // two in a row.
  EXPECT_EQ(Util::RemoveEmojiFromString("chef \xF0\x9F\x8D\xB3 ok \xE2\x98\x85"), "chef  ok \xE2\x98\x85");
  EXPECT_EQ(Util::RemoveEmojiFromString(""), "");
  EXPECT_EQ(Util::RemoveEmojiFromString("cut\xF0\x9F"), "cut");  // a truncated sequence at the end
}

struct Pooled {
  int value = 0;
};
// Used to see a new pool appear, so its pool must not be requested anywhere before that check.
struct OtherPooled {};

TEST(ObjectPoolTest, PoolsAreOnePerTypeAndShrinkToHalf) {
  auto& pool = ObjectPool::Get<Pooled>();
  // Counted after the first request for this type, so the checks do not depend on how many pools
  // other code has made.
  const std::size_t pools = ObjectPool::PoolCount();
  EXPECT_EQ(&ObjectPool::Get<Pooled>(), &pool);
  EXPECT_EQ(ObjectPool::PoolCount(), pools);
  ObjectPool::Get<OtherPooled>();
  EXPECT_EQ(ObjectPool::PoolCount(), pools + 1);

  std::vector<std::unique_ptr<Pooled>> objects;
  for (int i = 0; i < 5; ++i) objects.push_back(pool.AllocTyped());
  objects[4]->value = 42;
  // Freed in order, so the object holding 42 goes in last and comes out first.
  for (auto& o : objects) pool.Free(std::move(o));
  EXPECT_EQ(pool.AllocTyped()->value, 42);  // the most recently freed, not reset
  // The object taken above was destroyed with its pointer, which leaves four cached; this one
  // makes five again.
  pool.Free(std::make_unique<Pooled>());
  // Halving rounds down: 5 becomes 2, then 1. The static ObjectPool::Shrink() reaches this pool
  // too and takes it from 1 to 0.
  pool.Shrink();
  EXPECT_EQ(pool.CachedCount(), 2u);
  pool.Shrink();
  EXPECT_EQ(pool.CachedCount(), 1u);
  ObjectPool::Shrink();
  EXPECT_EQ(pool.CachedCount(), 0u);
}

TEST(ObjectPoolTest, TheUntypedPoolCachesOnlyItsOwnType) {
  // A pool of the test's own, not the shared one, so its cache starts empty.
  ObjectPoolImp<Pooled> typed;
  IObjectPool& pool = typed;

  pool.Free(PooledObject(std::make_unique<OtherPooled>()));  // another type: ignored
  pool.Free(PooledObject());                                   // nothing: ignored
  EXPECT_EQ(pool.CachedCount(), 0u);

  auto mine = std::make_unique<Pooled>();
  mine->value = 7;
  // Taken before the move, after which mine is null.
  const Pooled* address = mine.get();
  pool.Free(PooledObject(std::move(mine)));
  EXPECT_EQ(pool.CachedCount(), 1u);

  PooledObject again = pool.Alloc();  // the cached object, as it was
  EXPECT_EQ(again.Get<Pooled>(), address);
  EXPECT_EQ(again.Get<Pooled>()->value, 7);
  // Asking for the wrong type gives null, not a miscast pointer.
  EXPECT_EQ(again.Get<OtherPooled>(), nullptr);
  EXPECT_EQ(pool.CachedCount(), 0u);

  PooledObject fresh = pool.Alloc();  // none cached: a new one
  ASSERT_NE(fresh.Get<Pooled>(), nullptr);
  EXPECT_EQ(fresh.Get<Pooled>()->value, 0);
}

TEST(CollectionExtensionsTest, SearchesAndCopies) {
  const std::vector<int> nums = {3, 5, 5};
  const std::vector<int> none;
  EXPECT_EQ(IEnumerableExtensions::IndexOfEx(nums, 5), 1);
  EXPECT_EQ(IEnumerableExtensions::IndexOfEx(nums, 9), -1);
  EXPECT_EQ(IEnumerableExtensions::IndexOfEx(none, 5), -1);
  EXPECT_EQ(IEnumerableExtensions::IndexOfEx(nums, [](const int& x) { return x > 4; }), 1);
  // An empty predicate matches nothing in a search, but in Select below it keeps every element.
  EXPECT_EQ(IEnumerableExtensions::IndexOfEx(nums, IEnumerableExtensions::JudgeDelegate<int>{}), -1);
  EXPECT_TRUE(IEnumerableExtensions::CheckContains(std::list<int>{1, 2}, 2));
  EXPECT_FALSE(IEnumerableExtensions::CheckContains(none, 2));

  EXPECT_EQ(IEnumerableExtensions::Select(nums, [](const int& x) { return x > 3; }), (std::vector<int>{5, 5}));
  EXPECT_EQ(IEnumerableExtensions::Select(nums, IEnumerableExtensions::JudgeDelegate<int>{}), nums);
  // The template arguments are spelled out because nullptr gives the compiler nothing to deduce
  // the predicate from.
  EXPECT_EQ((IEnumerableExtensions::Select<std::vector<int>, std::string>(
                nums, nullptr, [](const int& x) { return std::to_string(x); })),
            (Strings{"3", "5", "5"}));
  // Taken by pointer, so that null can stand for an empty collection. The repeated 5 is stored
  // once, giving two elements from three.
  EXPECT_EQ(IEnumerableExtensions::ToHashSet(&nums).size(), 2u);
  EXPECT_TRUE(IEnumerableExtensions::ToHashSet<std::vector<int>>(nullptr).empty());
  EXPECT_EQ(IEnumerableExtensions::ToArrayEx(std::list<int>{1, 2}), (std::vector<int>{1, 2}));

  // An index below zero or at the size, here 3, gives the default; 2 is the last valid one.
  EXPECT_EQ(ArrayExtensions::GetWithDefault(&nums, -1, 7), 7);
  EXPECT_EQ(ArrayExtensions::GetWithDefault(&nums, 3, 7), 7);
  EXPECT_EQ(ArrayExtensions::GetWithDefault(&nums, 2, 7), 5);
  EXPECT_EQ(ArrayExtensions::GetWithDefault<int>(nullptr, 0, 7), 7);
  EXPECT_EQ(ArrayExtensions::Append<int>(nullptr, 1), (std::vector<int>{1}));
  EXPECT_EQ(ArrayExtensions::AppendEnumerable(&nums, std::list<int>{8}), (std::vector<int>{3, 5, 5, 8}));
  EXPECT_TRUE(ArrayExtensions::ToList<int>(nullptr).empty());

  EXPECT_EQ(ListExtensions::Append(nullptr, std::vector<int>{1, 2}), (std::vector<int>{1, 2}));
  std::vector<int> self = {0};
  // Comparing addresses shows that this form extends the given list in place and returns it, while
  // the one with null above starts a new list.
  EXPECT_EQ(&ListExtensions::Append(self, nums), &self);
  EXPECT_EQ(self, (std::vector<int>{0, 3, 5, 5}));
}

TEST(CollectionExtensionsTest, DebugTextListsOneElementPerLine) {
  const std::vector<int> ids = {1, 2};
  // Each element is followed by a comma and a newline, the last one too. A null collection prints
  // the same frame with nothing inside.
  EXPECT_EQ(IEnumerableExtensions::ToStringEx(&ids, "ids"), "ids = {\n\t1,\n\t2,\n}");
  EXPECT_EQ(IEnumerableExtensions::ToStringEx<std::vector<int>>(nullptr, "ids"), "ids = {\n}");
  EXPECT_EQ(IEnumerableExtensions::ToStringEx<std::vector<int>>(&ids, "n", [](const int& x) { return "#" + std::to_string(x); }),
            "n = {\n\t#1,\n\t#2,\n}");
}

}  // namespace

}  // namespace records_and_utilities_test
