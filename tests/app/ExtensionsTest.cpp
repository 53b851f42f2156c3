/*
 * Tests the helper functions for node trees, components, text conversion, durations and dates, and
 * collections. The node tests share a small tree built in SetUp, whose creation order fixes the
 * search results, and the others call the helpers directly on tables of inputs. A common thread is
 * how bad input is met: null nodes give null or do nothing, text that is not a number gives zero,
 * while bad colour text and empty stacks or queues throw.
 */
#include "app/Extensions.h"

#include <gtest/gtest.h>

#include <limits>
#include <list>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "support/engine/WorldTest.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace extensions_test {

using engine::GameObject;
using engine::Vector3;

namespace {

// Has no behaviour of its own; it only gives the component searches a type to find.
class Tag : public engine::Behaviour {};

// Turns nodes into their names so that the order of a visit can be compared as text.
std::vector<std::string> Names(const std::vector<GameObject*>& list) {
  std::vector<std::string> out;
  for (GameObject* go : list) out.push_back(go->Name());
  return out;
}

// Root
//   A
//     Target (deep)   with Target (nested) below it
//   Target (direct)
//   C                 carries Tag
class NodeTreeTest : public testsupport::WorldTest {
 protected:
  // Children are listed in the order they are created, so A, the direct Target and C must be made
  // in this order. The pre-order results expected below depend on it.
  void SetUp() override {
    WorldTest::SetUp();
    root = GameObject::Create("Root");
    a = GameObject::Create("A", root);
    deep = GameObject::Create("Target", a);
    nested = GameObject::Create("Target", deep);
    direct = GameObject::Create("Target", root);
    c = GameObject::Create("C", root);
    c->AddComponent<Tag>();
  }
  // Plain pointers into the world, set again for each test; the fixture does not own the nodes.
  GameObject *root, *a, *deep, *nested, *direct, *c;
};

TEST_F(NodeTreeTest, SearchesRunInPreOrderAndSkipTheStartingNode) {
  EXPECT_EQ(NodeVisitor::FindChild(root, "Target"), deep);  // deeper under an earlier child wins
  // The starting node is never a match itself, and the next line shows that names are compared
  // with regard to case.
  EXPECT_EQ(NodeVisitor::FindChild(root, "Root"), nullptr);
  EXPECT_EQ(NodeVisitor::FindChild(root, "target"), nullptr);
  EXPECT_EQ(NodeVisitor::FindChildInCondition(root, [&](GameObject* go) { return go == c; }), c);
  EXPECT_EQ(NodeVisitor::FindComponentInChildren<Tag>(root), c->GetComponent<Tag>());
  // The only Tag sits on C, a sibling of A, so a search below A must not find it.
  EXPECT_EQ(NodeVisitor::FindComponentInChildren<Tag>(a), nullptr);

  std::vector<GameObject*> found;
  NodeVisitor::FindChildren(root, "Target", found);
  EXPECT_EQ(found, (std::vector<GameObject*>{deep, nested, direct}));  // a match inside a match too

  std::vector<GameObject*> visited;
  NodeVisitor::VisitChildren(root, [&](GameObject* go) { visited.push_back(go); });
  // The three Target entries are deep, nested and direct: the whole subtree of A is visited before
  // its next sibling.
  EXPECT_EQ(Names(visited), (std::vector<std::string>{"A", "Target", "Target", "Target", "C"}));

  found.clear();
  // C has no children, so nothing is found. These variants start from a component and search below
  // the object it belongs to.
  ScriptVisitor::FindChildren(c->GetComponent<Tag>(), "Target", found);
  EXPECT_TRUE(found.empty());
  EXPECT_EQ(ScriptVisitor::FindChild(a->transform(), "Target"), deep);
}

TEST_F(NodeTreeTest, EmptyNodesFindNothingAndDoNothing) {
  std::vector<GameObject*> found;
  EXPECT_EQ(NodeVisitor::FindChild(nullptr, "Target"), nullptr);
  EXPECT_EQ(NodeVisitor::FindComponentInChildren<Tag>(nullptr), nullptr);
  NodeVisitor::FindChildren(nullptr, "Target", found);
  // The callback would push into found, so the list staying empty also proves that it was never
  // called.
  NodeVisitor::VisitChildren(nullptr, [&](GameObject* go) { found.push_back(go); });
  NodeVisitor::RemoveAllChildren(nullptr);
  EXPECT_EQ(ScriptVisitor::FindChild(nullptr, "A"), nullptr);
  EXPECT_EQ(Node_Instantiate::Instantiate(nullptr), nullptr);
  EXPECT_TRUE(found.empty());
  EXPECT_EQ(Node_Script::GetOrCreateComponent<Tag>(nullptr), nullptr);
  EXPECT_EQ(Component_Extension::SafeGetComponent<Tag>(nullptr), nullptr);
  EXPECT_EQ(Script_Script::AddComponent<Tag>(nullptr), nullptr);
  // This call and the next have no result to check; the test only requires that they return
  // without failing.
  TransformExtension::ChangeParent(nullptr, root->transform(), true);
  TransformExtension::Reset(nullptr);
  EXPECT_EQ(TransformExtension::GetActiveChildCount(nullptr), 0);
}

TEST_F(NodeTreeTest, RemoveAllChildrenDestroysAtTheEndOfTheFrame) {
  NodeVisitor::RemoveAllChildren(root);
  EXPECT_EQ(root->ChildCount(), 3);  // still listed until the frame ends
  Step();
  EXPECT_EQ(root->ChildCount(), 0);
}

TEST_F(NodeTreeTest, InstantiateCopiesTheSubtreeAndPlacesIt) {
  // Copies A with everything below it, then sets the copy's local position and rotation from the
  // two arguments.
  GameObject* copy = Node_Instantiate::Instantiate(a, {1, 2, 3}, engine::Quaternion::Euler({0, 0, 90}));
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, a);
  EXPECT_NE(NodeVisitor::FindChild(copy, "Target"), nullptr);
  EXPECT_EQ(copy->transform()->LocalPosition(), Vector3(1, 2, 3));
  // Angles are compared approximately because they pass through a quaternion and may come back
  // slightly off, while the position is stored as given and can be compared exactly.
  EXPECT_TRUE(engine::Approximately(copy->transform()->LocalEulerAngles(), {0, 0, 90}));
}

TEST_F(NodeTreeTest, ChangeParentKeepsTheWorldPlacementOrResets) {
  GameObject* holder = GameObject::Create("Holder");
  holder->transform()->SetLocalPosition({10, 0, 0});
  holder->transform()->SetLocalScale({2, 2, 2});
  c->transform()->SetLocalPosition({1, 1, 0});

  // With false the world placement is kept, so the local values have to change. The holder is
  // scaled by 2, so the local scale must become 0.5 for the object to keep its size.
  TransformExtension::ChangeParent(c->transform(), holder->transform(), false);
  EXPECT_EQ(c->Parent(), holder);
  EXPECT_TRUE(engine::Approximately(c->transform()->Position(), {1, 1, 0}));
  EXPECT_TRUE(engine::Approximately(c->transform()->LocalScale(), {0.5f, 0.5f, 0.5f}));

  // Gives the reset below a rotation to clear, besides the position and scale left over from the
  // first move.
  c->transform()->SetLocalEulerAngles({0, 0, 30});
  Node_Hierarchy::ChangeParent(c, root, true);
  EXPECT_EQ(c->Parent(), root);
  EXPECT_EQ(c->transform()->LocalPosition(), Vector3(0, 0, 0));
  EXPECT_EQ(c->transform()->LocalScale(), Vector3::One());
  EXPECT_TRUE(engine::Approximately(c->transform()->LocalEulerAngles(), {0, 0, 0}));

  // An empty parent moves the object to the top level, keeping its world placement.
  c->transform()->SetLocalPosition({4, 0, 0});
  // Root is moved while C is still its child, so C stands at 4 + 1 = 5 in the world, and it must
  // still be there after leaving the parent.
  root->transform()->SetLocalPosition({1, 0, 0});
  TransformExtension::ChangeParent(c->transform(), nullptr, false);
  EXPECT_EQ(c->Parent(), nullptr);
  EXPECT_TRUE(engine::Approximately(c->transform()->Position(), {5, 0, 0}));

  // Passing a vector instead of the flag places the object at that local position under the new
  // parent.
  Node_Hierarchy::ChangeParent(c, holder, Vector3{3, 4, 5});
  EXPECT_EQ(c->Parent(), holder);
  EXPECT_EQ(c->transform()->LocalPosition(), Vector3(3, 4, 5));

  c->transform()->SetLocalScale({3, 3, 3});
  TransformExtension::Reset(c->transform());
  EXPECT_EQ(c->transform()->LocalScale(), Vector3::One());
  EXPECT_EQ(c->transform()->LocalPosition(), Vector3(0, 0, 0));
}

TEST_F(NodeTreeTest, ActiveChildCountCountsOwnFlagsUpTo255) {
  deep->SetActive(false);
  a->SetActive(false);
  EXPECT_EQ(TransformExtension::GetActiveChildCount(root->transform()), 2);  // direct and C
  // The only direct child of A is deep, which is switched off; nested still has its own flag on
  // but is not a direct child, so it does not count.
  EXPECT_EQ(TransformExtension::GetActiveChildCount(a->transform()), 0);

  struct Case {
    int children, active;
    int expected;
  };
  // The count stops at 255: 256 active children give 255. Having more than 255 children does not
  // matter by itself, as 300 children with 7 active still give 7.
  for (const Case& k : {Case{255, 10, 10}, Case{256, 256, 255}, Case{300, 7, 7}}) {
    GameObject* big = GameObject::Create("Big");
    // The first k.active children stay on and the rest are switched off, so the active ones come
    // first in the list.
    for (int i = 0; i < k.children; ++i) GameObject::Create("Child", big)->SetActive(i < k.active);
    EXPECT_EQ(TransformExtension::GetActiveChildCount(big->transform()), k.expected) << k.children;
  }
}

TEST_F(NodeTreeTest, ComponentHelpersGetOrAdd) {
  Tag* tag = Node_Script::GetOrCreateComponent<Tag>(a);
  ASSERT_NE(tag, nullptr);
  EXPECT_EQ(Node_Script::GetOrCreateComponent<Tag>(a), tag);
  EXPECT_EQ(Node_Script::SafeGetComponent<Tag>(deep), nullptr);
  EXPECT_EQ(Component_Extension::GetOrCreateComponent<Tag>(a->transform()), tag);
  EXPECT_EQ(Component_Extension::SafeGetComponent<Tag>(tag), tag);
  EXPECT_EQ(Script_Script::GetComponent<Tag>(a->transform()), tag);
  // AddComponent adds a new component even when one of that type is present, unlike
  // GetOrCreateComponent, so the object ends up with two.
  Tag* second = Script_Script::AddComponent<Tag>(tag);
  EXPECT_NE(second, tag);
  EXPECT_EQ(a->GetComponents<Tag>().size(), 2u);
}

// ---- texts ----

TEST(StringExtensionTest, EmptyTexts) {
  EXPECT_TRUE(StringExtension::IsEmptyString(""));
  // The word "none" in lower case counts as empty. A blank or a different spelling does not.
  EXPECT_TRUE(StringExtension::IsEmptyString("none"));
  EXPECT_FALSE(StringExtension::IsEmptyString(" "));
  EXPECT_FALSE(StringExtension::IsEmptyString("None"));
}

TEST(StringExtensionTest, IntegerConversionsGiveZeroForWhatDoesNotParse) {
  struct Case {
    const char* text;
    int64_t toInt;
  };
  // Commas are skipped once a digit has been read, so "1,,000" gives 1000 but ",5" gives 0. A sign
  // may stand on either side, and a fraction is accepted only if it is all zeros. 2147483648 is
  // one above the int range and gives 0 rather than wrapping or being clamped.
  const std::vector<Case> ints = {
      {"1,234", 1234}, {"12.00", 12},        {"12.5", 0},  {"2147483648", 0}, {"-2147483648", INT32_MIN},
      {" -5 ", -5},    {"5-", -5},           {"+5", 5},    {"abc", 0},        {"", 0},
      {",5", 0},       {"1,,000", 1000},     {"5e2", 0},   {"(5)", 0},        {"--5", 0},
  };
  for (const Case& c : ints) EXPECT_EQ(StringExtension::ToInt(c.text), c.toInt) << c.text;

  EXPECT_EQ(StringExtension::ToByte("255"), 255);
  // Each width checks its own range, and one step past either end gives 0, here and in the wider
  // types below.
  EXPECT_EQ(StringExtension::ToByte("256"), 0);
  EXPECT_EQ(StringExtension::ToByte("-1"), 0);
  EXPECT_EQ(StringExtension::ToByte("1,0"), 0);  // no separators for bytes
  EXPECT_EQ(StringExtension::ToByte("-0"), 0);
  EXPECT_EQ(StringExtension::ToSbyte("-128"), -128);
  EXPECT_EQ(StringExtension::ToShort("32,767"), 32767);
  EXPECT_EQ(StringExtension::ToShort("32768"), 0);
  EXPECT_EQ(StringExtension::ToUShort("65535"), 65535);
  EXPECT_EQ(StringExtension::ToUInt("4,294,967,295"), 4294967295u);
  EXPECT_EQ(StringExtension::ToUInt("-1"), 0u);
  EXPECT_EQ(StringExtension::ToLong("-9223372036854775808"), INT64_MIN);
  EXPECT_EQ(StringExtension::ToLong("9223372036854775808"), 0);
  EXPECT_EQ(StringExtension::ToULong("18446744073709551615"), UINT64_MAX);
  EXPECT_EQ(StringExtension::ToULong("18446744073709551616"), 0u);
}

TEST(StringExtensionTest, RealAndBooleanConversions) {
  EXPECT_FLOAT_EQ(StringExtension::ToFloat("1,5"), 0.f);  // no thousands separators
  EXPECT_FLOAT_EQ(StringExtension::ToFloat(" 1.5e2 "), 150.f);
  EXPECT_FLOAT_EQ(StringExtension::ToFloat("-.5"), -0.5f);
  EXPECT_FLOAT_EQ(StringExtension::ToFloat("5-"), 0.f);
  EXPECT_FLOAT_EQ(StringExtension::ToFloat("1e39"), 0.f);  // beyond a float
  // Doubles accept more forms than floats: parentheses mean a negative number, and thousands
  // separators and a trailing minus are read as well.
  EXPECT_DOUBLE_EQ(StringExtension::ToDouble("(1,234.5)"), -1234.5);
  // The two-byte prefix and the blank after it are skipped before the number is read.
  EXPECT_DOUBLE_EQ(StringExtension::ToDouble("\xC2\xA4 12"), 12.0);
  EXPECT_DOUBLE_EQ(StringExtension::ToDouble("12-"), -12.0);
  // Too large a value gives 0, not infinity. The two lines after it show that an unclosed
  // parenthesis and an exponent without digits fail as a whole instead of yielding the part that
  // was readable.
  EXPECT_DOUBLE_EQ(StringExtension::ToDouble("1e400"), 0.0);
  EXPECT_DOUBLE_EQ(StringExtension::ToDouble("(1"), 0.0);
  EXPECT_DOUBLE_EQ(StringExtension::ToDouble("1.5e"), 0.0);
  EXPECT_TRUE(StringExtension::ToBool(" True "));
  EXPECT_FALSE(StringExtension::ToBool("1"));
}

TEST(StringExtensionTest, DecimalConversionReadsTheFormsOfDoubleAndKeepsItsPlaces) {
  struct Case {
    const char* text;
    // Held as text because equality ignores the number of decimal places, while ToString shows
    // them: "1,234.50" has to keep its final zero.
    const char* value;
  };
  // Rounding half to even at the 28th place: 1.5 units become 2, 2.5 also become 2, 0.51 becomes 1
  // and exactly 0.5 becomes 0. In the row starting 7.92 the 29 digits are one above the largest
  // whole value, so one place is given up and the ending 50336 is rounded to 5034.
  const std::vector<Case> cases = {
      {"1,234.50", "1234.50"},
      {"(12)", "-12"},
      {"12-", "-12"},
      {"\xC2\xA4" "3", "3"},
      {"1e3", "1000"},
      {" 1.5e-2 ", "0.015"},
      {"abc", "0"},
      {"", "0"},
      {"(1", "0"},
      {"-0", "0"},
      {"79228162514264337593543950335", "79228162514264337593543950335"},  // the largest
      {"79228162514264337593543950336", "0"},                              // one more: too large
      {"1e29", "0"},
      {"1e400", "0"},
      // Beyond 28 places or 29 digits the last kept digit is rounded half to even.
      {"1.23456789012345678901234567891", "1.2345678901234567890123456789"},
      {"7.9228162514264337593543950336", "7.922816251426433759354395034"},
      {"0.00000000000000000000000000015", "0.0000000000000000000000000002"},
      {"0.00000000000000000000000000025", "0.0000000000000000000000000002"},
      {"0.000000000000000000000000000051", "0.0000000000000000000000000001"},
      {"0.00000000000000000000000000005", "0.0000000000000000000000000000"},
      {"1e-40", "0.0000000000000000000000000000"},
  };
  for (const Case& c : cases) EXPECT_EQ(StringExtension::ToDecimal(c.text).ToString(), c.value) << c.text;

  const Decimal128 amount = StringExtension::ToDecimal("1,234.50");
  EXPECT_EQ(amount.scale, 2);
  EXPECT_DOUBLE_EQ(amount.ToDouble(), 1234.5);
  // Equality goes by value, so 1234.50 with two places equals 1234.5 with one.
  EXPECT_EQ(amount, StringExtension::ToDecimal("1234.5"));
  EXPECT_FALSE(amount == StringExtension::ToDecimal("-1234.5"));
  // A zero compares equal to the default value whatever its sign or number of places.
  EXPECT_EQ(StringExtension::ToDecimal("-0.00"), Decimal128{});
}

TEST(StringExtensionTest, HexToColorReadsPairsAndFailsOnBadText) {
  // Each pair of hex digits is divided by 255, so 80 becomes 128 / 255, and a colour without an
  // alpha pair is fully opaque. Upper and lower case digits both work.
  EXPECT_EQ(StringExtension::HexToColor("FF8000"), (Color{1.f, 128 / 255.f, 0.f, 1.f}));
  EXPECT_EQ(StringExtension::HexToColor("ff800080"), (Color{1.f, 128 / 255.f, 0.f, 128 / 255.f}));
  EXPECT_EQ(StringExtension::HexToColor("0000FF8"), (Color{0.f, 0.f, 1.f, 1.f}));  // 7 characters: no alpha
  // Five characters cannot fill three pairs. In the last case the colour part is valid, but a bad
  // alpha pair still makes the whole call throw.
  EXPECT_THROW(StringExtension::HexToColor("12345"), std::invalid_argument);
  EXPECT_THROW(StringExtension::HexToColor("GG0000"), std::invalid_argument);
  EXPECT_THROW(StringExtension::HexToColor("000000ZZ"), std::invalid_argument);
}

TEST(TimeSpanExtensionsTest, DurationAndDateTexts) {
  // 90061 seconds are 25 hours, 1 minute and 1 second. This form lets the hours run past 24, while
  // the DHMS form below splits off a day and leaves 1 hour. Negative durations are shown as zero.
  EXPECT_EQ(TimeSpanExtensions::GetTimeStringByHourMinSec(90061), "25:01:01");
  EXPECT_EQ(TimeSpanExtensions::GetTimeStringByHourMinSec(-5), "00:00:00");
  EXPECT_EQ(TimeSpanExtensions::GetTimeStringByHourMinSec(360000), "100:00:00");
  EXPECT_EQ(TimeSpanExtensions::GetTimeStringBy_DHMS(90061), "1D:01:01:01");
  EXPECT_EQ(TimeSpanExtensions::GetTimeStringBy_DHMS(-1), "0D:00:00:00");
}

TEST(TimeSpanExtensionsTest, DateTextHoldsForEverySecondCount) {
  constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  // Seconds count from the start of 1970 and may be negative. The day has to be rounded down, not
  // towards zero: -1 is the last second of 1969/12/31, and -86400 is the first second of that same
  // day. The rows for both ends of the 64-bit range check that no step of the calculation
  // overflows. Month and day are not padded, the time is.
  const std::pair<int64_t, const char*> cases[] = {
      {0, "1970/1/1 00:00:00"},
      {1700000000, "2023/11/14 22:13:20"},
      {-1, "1969/12/31 23:59:59"},
      {-86400, "1969/12/31 00:00:00"},
      {-86401, "1969/12/30 23:59:59"},
      {951782400, "2000/2/29 00:00:00"},  // leap day of a century divisible by 400
      {-62135596800, "1/1/1 00:00:00"},
      {253402300799, "9999/12/31 23:59:59"},
      {kMax, "292277026596/12/4 15:30:07"},
      {kMin, "-292277022657/1/27 08:29:52"},
      {kMin + 1, "-292277022657/1/27 08:29:53"},
  };
  for (const auto& [sec, text] : cases) EXPECT_EQ(TimeSpanExtensions::GetDateTimeString(sec), text) << sec;
}

// ---- collections ----

TEST(ListExtensionTest, StackAndQueue) {
  // One vector serves as both stack and queue: the back is the top of the stack and the front is
  // the head of the queue. From 1, 2, 3, Pop takes 3, Dequeue takes 1, and 2 is left.
  std::vector<int> list;
  ListExtension::Push(list, 1);
  ListExtension::Push(list, 2);
  ListExtension::Enqueue(&list, 3);
  EXPECT_EQ(ListExtension::StackPeek(list), 3);
  EXPECT_EQ(ListExtension::QueuePeek(list), 1);
  EXPECT_EQ(ListExtension::Pop(list), 3);
  EXPECT_EQ(ListExtension::Dequeue(list), 1);
  EXPECT_EQ(list, std::vector<int>{2});
  ListExtension::Push(static_cast<std::vector<int>*>(nullptr), 5);  // nothing for a missing list

  // Returns the text of the exception so that stack and queue failures can be told apart. Only
  // logic errors are caught; another exception type would escape and fail the test.
  auto message = [](auto call) {
    try {
      call();
    } catch (const std::logic_error& e) {
      return std::string(e.what());
    }
    return std::string("no failure");
  };
  std::vector<int> empty;
  EXPECT_EQ(message([&] { ListExtension::Pop(empty); }), "The Stack is empty.");
  EXPECT_EQ(message([&] { ListExtension::StackPeek(empty); }), "The Stack is empty.");
  // Taking from a missing list fails just like taking from an empty one, whereas pushing to it
  // above is silently ignored.
  EXPECT_EQ(message([&] { ListExtension::Pop(static_cast<std::vector<int>*>(nullptr)); }), "The Stack is empty.");
  EXPECT_EQ(message([&] { ListExtension::Dequeue(empty); }), "The Queue is empty.");
  EXPECT_EQ(message([&] { ListExtension::QueuePeek(empty); }), "The Queue is empty.");
}

TEST(CollectionExtensionsTest, LinkedListRemoveAll) {
  std::list<int> list{1, 2, 3, 4, 5, 6};
  LinkedListExtensions::RemoveAll(list, [](int v) { return v % 2 == 0; });
  EXPECT_EQ(list, (std::list<int>{1, 3, 5}));
}

TEST(CollectionExtensionsTest, DictionaryByValueTakesTheLatestKey) {
  std::map<int, std::string> dict{{1, "a"}, {2, "b"}, {3, "a"}};
  // The value "a" is stored under 1 and 3, and the last match in map order wins, so the result is
  // 3. RemoveByValue picks the same key and removes only that entry, leaving 1.
  EXPECT_EQ(DictionaryExtensions::FindKeyByValue(dict, std::string("a")), 3);
  // A value that is not found gives the key type's default, which a caller cannot tell apart from
  // a real key 0.
  EXPECT_EQ(DictionaryExtensions::FindKeyByValue(dict, std::string("z")), 0);
  EXPECT_TRUE(DictionaryExtensions::RemoveByValue(dict, std::string("a")));
  EXPECT_EQ(dict, (std::map<int, std::string>{{1, "a"}, {2, "b"}}));
  EXPECT_FALSE(DictionaryExtensions::RemoveByValue(dict, std::string("z")));

  // A key equal to the key type's default is still found and removed.
  std::map<std::string, int> byName{{"", 7}, {"x", 1}};
  EXPECT_TRUE(DictionaryExtensions::RemoveByValue(byName, 7));
  EXPECT_EQ(byName.size(), 1u);
}

TEST(CollectionExtensionsTest, AdaptraDefaults) {
  std::unordered_map<std::string, int> dict{{"a", 1}};
  EXPECT_EQ(Adaptra::DictionaryExtensions::GetDefault(dict, "a", 9), 1);
  EXPECT_EQ(Adaptra::DictionaryExtensions::GetDefault(dict, "b", 9), 9);
  // A missing dictionary is treated like a missing key and gives the fallback.
  EXPECT_EQ(Adaptra::DictionaryExtensions::GetDefault(static_cast<decltype(dict)*>(nullptr), "a", 9), 9);
  EXPECT_EQ(Adaptra::DictionaryExtensions::GetValue(dict, "a"), 1);
  // GetValue takes no fallback, so a missing key gives the default of the value type, which is 0
  // for int.
  EXPECT_EQ(Adaptra::DictionaryExtensions::GetValue(dict, "b"), 0);
}

}  // namespace

}  // namespace extensions_test
