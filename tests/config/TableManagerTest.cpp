/*
 * Checks how TableManager turns JSON into typed rows, and where it looks for that JSON. The first
 * test parses strings directly, without any files. The second writes a table to a temporary
 * resource root, reads it by list and by id, then adds a test folder holding another version of
 * the same table; which version is read after that depends on the build type.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ConfigTestSupport.h"
#include "config/TableManager.h"
#include "engine/Application.h"
#include "engine/Resources.h"

namespace configtest {

class SampleTable : public Corvane::Config::ConfigRecord<SampleTable>, public CorvaneKit::Config::TableBase {
 public:
  Corvane::Config::Column<int> Id{this, "Id"};
  Corvane::Config::Column<std::string> Name{this, "Name"};
  int GetID() const override { return Id(); }
};

namespace {

using CorvaneKit::Config::TableManager;

TEST(TableManagerTest, BareAndWrappedArraysReadAlike) {
  auto bare = TableManager::DeSerialize<SampleTable>(R"([{"Id": 1, "Name": "a"}, {"Id": 2}])");
  auto wrapped = TableManager::DeSerialize<SampleTable>(R"({"v": [{"Id": 1, "Name": "a"}, {"Id": 2}]})");
  ASSERT_EQ(bare.size(), 2u);
  ASSERT_EQ(wrapped.size(), 2u);
  EXPECT_EQ(bare[0].Name(), wrapped[0].Name());
  EXPECT_EQ(bare[1].Id(), wrapped[1].Id());
  EXPECT_TRUE(TableManager::DeSerialize<SampleTable>("[{").empty());
  // The namespace, then the class name without "Table", in lower case. The second test uses this
  // as the file name.
  EXPECT_EQ(TableManager::TableName<SampleTable>(), "configtest.sample");
}

TEST_F(ConfigTest, TablesLoadFromTheResourcesOrInDebugBuildsFromTheTestFolder) {
  const auto root = engine::Application::PersistentDataPath() / "tables";
  std::filesystem::create_directories(root / "Tables");
  // Two rows share id 3: GetTable keeps both, and GetTableByID returns the first. The temporary
  // stream closes at the end of the statement, so the file is complete before it is read.
  std::ofstream(root / "Tables" / "configtest.sample.json") << R"([{"Id": 3, "Name": "shipped"}, {"Id": 3, "Name": "second"}])";
  engine::Resources::SetBuiltInRoot(root);
  TableManager* tables = TableManager::Instance();
  tables->InitLocation("Tables");
  EXPECT_FALSE(tables->CheckDebugConfigDirExists());
  EXPECT_EQ(tables->GetTable<SampleTable>().size(), 2u);
  EXPECT_EQ(tables->GetTableByID<SampleTable>(3)->Name(), "shipped");
  EXPECT_FALSE(tables->GetTableByID<SampleTable>(4));
  EXPECT_TRUE(tables->GetTable<SampleTable>("Missing").empty());

  std::filesystem::create_directories(tables->TestConfigPath());
  std::ofstream(std::filesystem::path(tables->TestConfigPath()) / "configtest.sample.json") << R"([{"Id": 3, "Name": "test"}])";
  ASSERT_TRUE(tables->CheckDebugConfigDirExists());
#ifndef NDEBUG
  // Id 3 was already read as "shipped" above, so the rows of that earlier read must not be reused.
  EXPECT_EQ(tables->GetTableByID<SampleTable>(3)->Name(), "test");
#else
  EXPECT_EQ(tables->GetTableByID<SampleTable>(3)->Name(), "shipped") << "release builds never read the device folder";
#endif
}

}  // namespace
}  // namespace configtest
