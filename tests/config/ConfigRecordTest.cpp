/*
 * Reads JSON tables into records whose columns are declared as members, and checks what ends up in
 * each column. ReadRecords turns an array into rows, and a column keeps its declared default when
 * its key is absent, null or of the wrong type. Wrong types are collected in ConfigIssues, which
 * the tests share and which Take empties as it returns, so a leftover issue would upset the next
 * count. The last two tests cover what copies and threads share: the schema, but not the values.
 */
#include <gtest/gtest.h>

#include <thread>

#include "config/ConfigRecord.h"

namespace configtest {
namespace {

using namespace Corvane::Config;

// The JSON key is the text given to the column, not the member's name: X is read from "x".
class Inner : public ConfigRecord<Inner> {
 public:
  Column<float> X{this, "x"};
  Column<std::vector<int>> Ids{this, "Ids"};
};

class Row : public ConfigRecord<Row> {
 public:
  Column<int> Id{this, "Id"};
  // A default other than zero lets the tests tell a kept default from a value-initialised int.
  Column<int> Second{this, "SecondLevelPassType", -1};
  Column<int64_t> Big{this, "Big"};
  Column<std::string> Name{this, "Name"};
  Column<bool> Flag{this, "Flag"};
  Column<std::vector<std::string>> Tags{this, "Tags"};
  // The optional tells an absent list from a list that was given, which a plain vector such as
  // Tags cannot do.
  Column<std::optional<std::vector<int>>> Maybe{this, "Maybe"};
  Column<Inner> Nested{this, "Nested"};
  Column<std::vector<Inner>> Parts{this, "Parts"};
};

TEST(ConfigRecordTest, ColumnsMapByNameKeepDefaultsAndIgnoreUnknownKeys) {
  Json table = Json::parse(R"([
    {"Id": 7, "Big": 12345678901, "Name": "soup", "Flag": true, "Tags": ["a","b"], "Unknown": 3,
     "Nested": {"x": 1.5, "Ids": [1,2]}, "Parts": [{"x": 2}, {"Ids": [3]}], "Maybe": [4]},
    {"Id": null, "SecondLevelPassType": null, "Name": null},
    {"id": 9, "SecondLevelPassType": 2.0}
  ])");
  auto rows = ReadRecords<Row>(&table, "level");
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->size(), 3u);
  const Row& a = (*rows)[0];
  EXPECT_EQ(a.Id(), 7);
  EXPECT_EQ(a.Second(), -1) << "declared default when absent";
  // Beyond the range of 32 bits, so a narrowing read would show.
  EXPECT_EQ(a.Big(), 12345678901);
  EXPECT_EQ(a.Name(), "soup");
  EXPECT_TRUE(a.Flag());
  EXPECT_EQ(a.Tags(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(a.Maybe(), (std::vector<int>{4}));
  EXPECT_FLOAT_EQ(a.Nested().X(), 1.5f);
  EXPECT_EQ(a.Nested().Ids(), (std::vector<int>{1, 2}));
  ASSERT_EQ(a.Parts().size(), 2u);
  EXPECT_EQ(a.Parts()[1].Ids(), (std::vector<int>{3}));
  const Row& b = (*rows)[1];
  EXPECT_EQ(b.Id(), 0);
  EXPECT_EQ(b.Second(), -1) << "null keeps the default";
  EXPECT_FALSE(b.Maybe().has_value());
  const Row& c = (*rows)[2];
  EXPECT_EQ(c.Id(), 0) << "keys match exactly";
  EXPECT_EQ(c.Second(), 2) << "a whole number written as 2.0";
  // Neither the unknown key, the nulls nor 2.0 counts as an issue.
  EXPECT_EQ(ConfigIssues::Take().size(), 0u);

  auto folded = ReadRecords<Row>(&table, "level", true);
  EXPECT_EQ((*folded)[2].Id(), 9) << "case-insensitive tables";
}

TEST(ConfigRecordTest, WrongTypesAreReportedByTableAndColumnAndKeepTheDefault) {
  // Clears whatever earlier tests left, because the count of four below has to be exact.
  ConfigIssues::Take();
  Json table = Json::parse(R"([{"Id": "7", "Flag": 1, "Tags": [1], "Second": 1}, 5])");
  auto rows = ReadRecords<Row>(&table, "food");
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->size(), 1u) << "a row that is not an object is dropped";
  EXPECT_EQ((*rows)[0].Id(), 0);
  EXPECT_FALSE((*rows)[0].Flag());
  EXPECT_TRUE((*rows)[0].Tags().empty());
  auto issues = ConfigIssues::Take();
  // One each for the text in Id, the number in Flag, the number inside Tags and the row 5.
  // "Second" adds none: it is the member's name, while the column's key is "SecondLevelPassType",
  // so it is an unknown key.
  ASSERT_EQ(issues.size(), 4u);
  for (auto& issue : issues) EXPECT_EQ(issue.source, "food");
  bool namesColumn = false;
  for (auto& issue : issues) namesColumn |= issue.message.find("column \"Id\"") != std::string::npos;
  EXPECT_TRUE(namesColumn);

  Json notArray = Json::parse(R"({"Id": 1})");
  EXPECT_FALSE(ReadRecords<Row>(&notArray, "food"));
  EXPECT_EQ(ConfigIssues::Take().size(), 1u);
  EXPECT_FALSE(ReadRecords<Row>(nullptr, "food")) << "an absent table is none";
  Json empty = Json::array();
  EXPECT_TRUE(ReadRecords<Row>(&empty, "food")->empty()) << "an empty table is an empty list";
}

TEST(ConfigRecordTest, CopiesAreDeep) {
  Json table = Json::parse(R"([{"Id": 1, "Parts": [{"Ids": [1]}]}])");
  auto rows = ReadRecords<Row>(&table, "level");
  Row copy = (*rows)[0];
  copy.Id = 2;
  // Writes through two levels of nesting, where a shallow copy would change the original's list
  // too.
  copy.Parts.Mutable()[0].Ids.Mutable().push_back(5);
  EXPECT_EQ((*rows)[0].Id(), 1);
  EXPECT_EQ((*rows)[0].Parts()[0].Ids(), (std::vector<int>{1}));
  // A copy reads like an original: the schema is shared, not the values.
  copy.FromJson(Json::parse(R"({"Name": "copy"})"));
  EXPECT_EQ(copy.Name(), "copy");
  EXPECT_EQ((*rows)[0].Name(), "");
}

// Used by no other test, so its schema is first built inside the threads below. Using it earlier
// on one thread would take away the race this test is about.
class FirstUsedOnManyThreads : public ConfigRecord<FirstUsedOnManyThreads> {
 public:
  Column<int> A{this, "A"};
  Column<int> B{this, "B"};
  Column<std::string> C{this, "C"};
  Column<std::vector<Inner>> D{this, "D"};
};

TEST(ConfigRecordTest, RecordsFirstBuiltOnSeveralThreadsAtOnceReadEveryColumn) {
  const Json row = Json::parse(R"({"A": 1, "B": 2, "C": "c", "D": [{"x": 3}]})");
  std::vector<std::thread> threads;
  // Ints rather than bools: vector<bool> packs its elements into shared words, and threads writing
  // neighbouring elements would race.
  std::vector<int> ok(8, 0);
  for (int t = 0; t < 8; ++t)
    threads.emplace_back([&, t] {
      FirstUsedOnManyThreads record;
      record.FromJson(row);
      ok[t] = record.A() == 1 && record.B() == 2 && record.C() == "c" && record.D().size() == 1 &&
              record.D()[0].X() == 3.f;
    });
  // The results may be read only after the join, which orders the threads' writes before the
  // comparison.
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(ok, std::vector<int>(8, 1));
}

}  // namespace
}  // namespace configtest
