// The save's JSON text: written straight from the records, it must be the
// bytes earlier builds wrote (their files are the fixtures), so that a save of
// either reads in the other; and a stored save of an earlier build loads and
// is written back unchanged.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <memory>
#include <random>
#include <regex>
#include <string>

#include "engine/BuildPaths.h"
#include "engine/Preferences.h"
#include "sdk/Ciphers.h"
#include "sdk/settings/ConfigurationController.h"
#include "storage/JsonReader.h"
#include "storage/StorageBase.h"
#include "storage/StorageCommon.h"
#include "storage/StorageContainers.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "support/engine/WorldTest.h"

namespace storage_save_text {

using namespace CorvaneKit::Storage;
using engine::Preferences;

// Every kind of member, with the values whose text is easy to get wrong.
class TextInner : public StorageBase {
 public:
  Field<int> Level{this, "level"};
  StringField Note{this, "note"};
};

class TextRecord : public StorageBase {
 public:
  Field<bool> Flag{this, "flag"};
  Field<int32_t> Small{this, "small"};
  Field<int64_t> Big{this, "big"};
  Field<uint32_t> Count{this, "count"};
  Field<uint64_t> Huge{this, "huge"};
  Field<float> Ratio{this, "ratio"};
  Field<float> Tiny{this, "tiny"};
  Field<float> NotANumber{this, "notANumber"};
  Field<double> Precise{this, "precise"};
  Field<double> Whole{this, "whole"};
  StringField Plain{this, "plain"};
  StringField Escaped{this, "escaped"};
  StringField Script{this, "script"};
  StringField Broken{this, "broken"};
  StringField Absent{this, "absent"};
  StringField Empty{this, "empty"};
  Nested<TextInner> Inner{this, "inner"};
  StorageDictionary<std::string, std::string> Names{this, "names"};
  StorageDictionary<int, int> ByNumber{this, "byNumber"};
  StorageRecordDictionary<std::string, TextInner> Records{this, "records"};
  StorageDictionary<std::string, int> Nothing{this, "nothing"};
  StorageList<float> Floats{this, "floats"};
  StorageList<double> Doubles{this, "doubles"};
  StorageList<bool> Flags{this, "flags"};
  StorageList<std::string> Texts{this, "texts"};
  StorageRecordList<TextInner> List{this, "list"};
  StorageList<int> NoItems{this, "noItems"};
};

void FillTextRecord(TextRecord& r) {
  r.Flag = true;
  r.Small = std::numeric_limits<int32_t>::min();
  r.Big = std::numeric_limits<int64_t>::min();
  r.Count = std::numeric_limits<uint32_t>::max();
  r.Huge = std::numeric_limits<uint64_t>::max();
  r.Ratio = 0.1f;
  r.Tiny = 1e-45f;
  r.NotANumber = std::nanf("");
  r.Precise = 0.1 + 0.2;
  r.Whole = 1e21;
  r.Plain = "chef_01 (level 5)";
  r.Escaped = std::string("quote \" back \\ slash / tab \t nl \n cr \r bs \b ff \f ctl \x01 \x1f del \x7f nul ") +
              '\0' + " end";
  r.Script = "Cr\xc3\xa8" "me br\xc3\xbb" "l\xc3\xa9" "e \xe2\x9c\x93 \xe6\x97\xa5\xe6\x9c\xac \xf0\x9f\x8d\xb0";
  r.Broken = "bad \xff\xfe mid \xc3" "( overlong \xc0\xaf" " surrogate \xed\xa0\x80" " tail \xe2\x82";
  r.Absent.SetNull();
  r.Empty = "";
  r.Inner->Level = 7;
  r.Inner->Note = "inner \"note\"";
  r.Names.Set("plain", "value");
  r.Names.Set("k\"ey\\", "v\nal");
  r.Names.Set("\xc3\xa9t\xc3\xa9", "\xe2\x82\xac");
  r.Names.Set("", "empty key");
  r.ByNumber.Set(-5, 1);
  r.ByNumber.Set(0, 2);
  r.ByNumber.Set(2147483647, 3);
  auto inner = std::make_shared<TextInner>();
  inner->Level = 3;
  r.Records.Set("one", inner);
  r.Records.Set("none", nullptr);
  for (float f : {1.0f, -0.0f, 100.5f, 1e20f, 3.4028235e38f, 1.17549435e-38f, 0.3f, 16777217.0f, -2.5e-7f,
                  std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()})
    r.Floats.Add(f);
  for (double d : {0.0, -1.5, 1e-300, 5e-324, 1.7976931348623157e308, 123456789012345678.0, 1e16, 1e15})
    r.Doubles.Add(d);
  r.Flags.Add(true);
  r.Flags.Add(false);
  r.Texts.Add("a");
  r.Texts.Add("");
  r.Texts.Add("\xe2\x9c\x93\"");
  r.List.Add(inner);
  r.List.Add(nullptr);
}

// A played save: a few members of each root record set.
void FillPlayedSave(StorageCommon& common, StorageCook& cook) {
  common.PlayerId = 1234567890123ull;
  common.Name = "Chef \"Ana\"";
  common.FacebookName = "Cr\xc3\xa8" "me";
  common.Abtests.Set("menu", "b");
  common.Email.SetNull();
  auto data = cook.UpgradeData->MapData(2);
  data->UpgradeLevels.Set("oven", 2);
  data->NewUpgradeIntroduce.Set("oven", true);
  auto result = std::make_shared<StorageCookLevelResult>();
  result->Success = true;
  data->LevelResults.Set("2001", result);
  auto restaurant = std::make_shared<StorageRestaurantData>();
  restaurant->IsOpenAnimationPlayed = true;
  cook.RestaurantData.Set(20001, restaurant);
  cook.RechargedValues.Add(4.99f);
  cook.RechargedValues.Add(0.99f);
  cook.LastTaskCookingRewardFetched.Add(true);
  cook.ReunlockLevelIds.Add("1011");
  cook.LastAddEnergyTime = -1;
  cook.MaxLevel = 2400;
}

std::string TextFixture(const std::string& name) {
  std::ifstream in(std::string(build_paths::TestFixturesDir()) + "/storage/" + name, std::ios::binary);
  EXPECT_TRUE(in) << name;
  return std::string{std::istreambuf_iterator<char>(in), {}};
}

CorvaneKit::Util::RijndaelManager SaveCipher() {
  const auto& settings = ConfigurationController::Instance();
  return {settings.RijndaelKey(), settings.RijndaelIV()};
}

// The local save's stamp is the time of the save; the rest must match byte for byte.
std::string WithoutStamp(const std::string& text) {
  return std::regex_replace(text, std::regex("\"updatedAt\":[0-9]+"), "\"updatedAt\":0");
}

class StorageSaveTextTest : public testsupport::WorldTest {
 protected:
  StorageManager* M() { return StorageManager::Instance(); }
  StorageCommon& Common() { return M()->GetStorage<StorageCommon>(); }
  StorageCook& Cook() { return M()->GetStorage<StorageCook>(); }
  void Init() { M()->Init({std::make_shared<StorageCommon>(), std::make_shared<StorageCook>()}); }
  std::string StoredSaveText() {
    auto bytes = CorvaneKit::Base64::Decode(Preferences::GetString(StorageManager::storageKey));
    if (!bytes) return "not Base64";
    auto text = SaveCipher().DecryptStringFromBytes(*bytes);
    return text ? *text : "not deciphered";
  }
};

TEST_F(StorageSaveTextTest, RecordTextIsTheBytesEarlierBuildsWrote) {
  TextRecord record;
  FillTextRecord(record);
  for (bool writeNulls : {false, true}) {
    SCOPED_TRACE(writeNulls ? "with nulls" : "without nulls");
    const std::string expected = TextFixture(writeNulls ? "record-text-server.json" : "record-text-local.json");
    EXPECT_EQ(record.ToText(writeNulls), expected);
    // The document form is the one the text reads as.
    Json doc;
    std::string error;
    ASSERT_TRUE(ParseJson(expected, doc, error)) << error;
    EXPECT_EQ(record.ToJson(writeNulls), doc);
  }
}

TEST_F(StorageSaveTextTest, SaveMapTextIsTheBytesEarlierBuildsWrote) {
  Init();
  FillPlayedSave(Common(), Cook());
  EXPECT_EQ(M()->ToJson(), TextFixture("save-map-text-server.json"));
  ASSERT_TRUE(M()->SaveToLocal());
  EXPECT_EQ(WithoutStamp(StoredSaveText()), WithoutStamp(TextFixture("save-map-text-local.json")));
}

// A save stored by an earlier build is read into the records, and the next
// save stores the same text again (with the text left out of it, which reads
// as its default, now written).
TEST_F(StorageSaveTextTest, EarlierStoredSaveLoadsAndIsWrittenBackUnchanged) {
  const std::string earlier = TextFixture("save-map-text-local.json");
  auto bytes = SaveCipher().EncryptStringToBytes(earlier);
  ASSERT_TRUE(bytes) << bytes.error;
  Preferences::SetString(StorageManager::storageKey, CorvaneKit::Base64::Encode(*bytes));
  ASSERT_TRUE(Preferences::Save());
  Init();
  EXPECT_EQ(Common().PlayerId(), 1234567890123ull);
  EXPECT_EQ(Common().Name(), "Chef \"Ana\"");
  EXPECT_EQ(Common().FacebookName(), "Cr\xc3\xa8me");
  EXPECT_EQ(Common().Email(), "");
  EXPECT_EQ(Cook().MaxLevel(), 2400);
  EXPECT_EQ(Cook().LastAddEnergyTime(), -1);
  ASSERT_EQ(Cook().RechargedValues.Count(), 2);
  EXPECT_EQ(Cook().RechargedValues[0], 4.99f);
  EXPECT_EQ(Cook().UpgradeData->MapData(2)->UpgradeLevels[std::string("oven")], 2);
  ASSERT_TRUE(M()->SaveToLocal());
  const std::string absentEmail = "\"deviceId\":\"\",";
  std::string expected = WithoutStamp(earlier);
  ASSERT_NE(expected.find(absentEmail), std::string::npos);
  expected.insert(expected.find(absentEmail) + absentEmail.size(), "\"email\":\"\",");
  EXPECT_EQ(WithoutStamp(StoredSaveText()), expected);
}

// Texts and floats beyond the fixtures: each written value is the one the
// document's dump gives for it (bytes biased to what needs escaping or is not
// UTF-8; float bit patterns of every class).
TEST_F(StorageSaveTextTest, ValuesAreWrittenAsTheDocumentDumpWritesThem) {
  std::mt19937 random(20261230);
  const char special[] = {'"', '\\', '\n', '\x01', '\x1f', '\x7f', '\x80', '\xbf', '\xc3', '\xa9', '\xe2', '\xf0',
                          '\xff', 'a', ' ', '/'};
  for (int i = 0; i < 3000; ++i) {
    std::string text(random() % 12, ' ');
    for (char& c : text) c = random() % 2 ? special[random() % sizeof special] : static_cast<char>(random() % 256);
    std::string written;
    {
      detail::TextWriter out(written);
      out.String(text);
    }
    ASSERT_EQ(written, Json(text).dump(-1, ' ', false, Json::error_handler_t::replace)) << "case " << i;
  }
  for (int i = 0; i < 3000; ++i) {
    const uint32_t bits = static_cast<uint32_t>(random());
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    std::string written;
    {
      detail::TextWriter out(written);
      out.Number(value);
    }
    // The float's shortest decimal form, as a double.
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    double shortest = 0;
    std::from_chars(buf, end, shortest);
    ASSERT_EQ(written, Json(std::isfinite(value) ? shortest : value).dump()) << "bits " << bits;
  }
}

}  // namespace storage_save_text
