// The loopback server's shared pictures: an upload is kept whole under a name
// of the server's own inside its upload folder and answered with an https
// address; a kind it does not take, an empty or oversized file and a request
// without login are refused and leave nothing behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "ServerStoreFixture.h"
#include "game_server/GameServer.h"
#include "game_server/Settings.h"
#include "game_server/Uploads.h"
#include "tools/GameServerClient.h"

namespace game_server_upload_test {
using namespace GameServerTesting;

namespace {

namespace fs = std::filesystem;
using Loopback::Handlers;

// The server takes this as its apiSecret, and RawClient and DeviceLogin are handed the same
// constant, so both ends of the HTTP test agree.
constexpr const char* kSecret = "test-only-upload-secret";

// Sets both fields even when they are empty, so the request always holds a file message. The case
// without any file therefore uses a default CUploadFile instead of this helper.
P::CUploadFile Upload(const std::string& type, const std::string& data) {
  P::CUploadFile request;
  request.mutable_file()->set_file_type(type);
  request.mutable_file()->set_file_data(data);
  return request;
}

// Every regular file below `folder`, by path relative to it.
std::vector<std::string> FilesBelow(const fs::path& folder) {
  // A folder that was never created sets `ec` and ends the loop at once, so it counts as holding
  // no files. The refusal tests rely on this, as a refused upload need not create the folder.
  std::vector<std::string> files;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::end(it); it.increment(ec))
    if (it->is_regular_file()) files.push_back(fs::relative(it->path(), folder).generic_string());
  return files;
}

// Binary mode keeps each byte as stored. A file that cannot be opened reads as an empty string,
// which then fails the comparison with the uploaded picture.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class GameServerUploadTest : public toolstest::ServerStoreFixture {
 protected:
  GameServerUploadTest() : ServerStoreFixture("upload") {}
  // The base class sets up first and these settings are changed afterwards. The handlers have to
  // follow later changes to `settings` too: one test switches the upload folder between two calls
  // of Send.
  void SetUp() override {
    ServerStoreFixture::SetUp();
    settings.databasePath = (dir / "server.sqlite").string();
    settings.uploadBaseUrl = "https://cdn.example.test/shared/";
  }
  // Calls the handler directly, without HTTP or a token. The player id is passed in as if login
  // had settled it, and 0 means nobody is logged in.
  Handlers::Outcome Send(const P::CUploadFile& request, std::uint64_t player) {
    return handlers->Handle("CUploadFile", request, player, 100);
  }
  // No uploadFolder is set by this fixture, so the expected place is derived from databasePath: a
  // folder `uploads` beside the database file.
  fs::path Folder() const { return dir / "uploads"; }
};

TEST_F(GameServerUploadTest, APictureIsKeptWholeUnderAFreshNameAndAnsweredWithItsHttpsAddress) {
  // The explicit length takes exactly four bytes from the literal. The whole is 4 + 5000 + 2 =
  // 5006 bytes, with values above 0x7F at both ends, so handling it as text or cutting it short
  // would show in the comparison.
  const std::string jpeg = std::string("\xFF\xD8\xFF\xE0", 4) + std::string(5000, '\x7F') + "\xFF\xD9";
  std::vector<std::string> names;
  // The same bytes go up twice on purpose: a name computed from the content alone would come out
  // equal both times and fail the check after the loop.
  for (int i = 0; i < 2; ++i) {
    auto outcome = Send(Upload("jpg", jpeg), alice);
    ASSERT_EQ(outcome.code, P::SUCCESS) << outcome.message;
    auto* reply = dynamic_cast<P::SUploadFile*>(outcome.reply.get());
    ASSERT_NE(reply, nullptr);
    const std::string prefix = "https://cdn.example.test/shared/";
    // rfind with position 0 can only match at the very start, so this is a starts-with test.
    ASSERT_EQ(reply->file_rul().rfind(prefix, 0), 0u) << reply->file_rul();
    names.push_back(reply->file_rul().substr(prefix.size()));
    // The name is 32 lowercase hex digits and the kind, with no slash in it, so it can serve as
    // the file's name in the folder as well as the end of the address.
    EXPECT_TRUE(std::regex_match(names.back(), std::regex("[0-9a-f]{32}\\.jpg"))) << names.back();
    EXPECT_EQ(ReadAll(Folder() / names.back()), jpeg);
  }
  EXPECT_NE(names[0], names[1]) << "a second upload never overwrites the first";
  EXPECT_EQ(FilesBelow(Folder()).size(), 2u) << "no part files left";

  // The largest file taken.
  EXPECT_EQ(Send(Upload("png", std::string(Loopback::kMaxUploadBytes, 'p')), bob).code, P::SUCCESS);
}

TEST_F(GameServerUploadTest, RefusedUploadsLeaveNothingAndNoPathComesFromTheRequest) {
  struct Case {
    const char* what;
    P::CUploadFile request;
    std::uint64_t player;
  };
  // Its file field is never touched, which differs from a file whose kind and data are empty.
  P::CUploadFile noFile;
  const std::vector<Case> cases = {
      {"an unknown kind", Upload("exe", "MZ"), alice},
      {"a kind that is a path", Upload("../../escape", "x"), alice},
      {"a kind with a folder", Upload("jpg/../../x", "x"), alice},
      {"no kind", Upload("", "x"), alice},
      {"an empty file", Upload("jpg", ""), alice},
      {"a file one byte too large", Upload("jpg", std::string(Loopback::kMaxUploadBytes + 1, 'j')), alice},
      {"no file at all", noFile, alice},
      {"no player", Upload("jpg", "x"), 0},
  };
  // All cases, the missing login included, share one code here and carry no reply. Over HTTP a
  // missing login gets a different code, as that is answered for the token.
  for (const Case& c : cases) {
    auto outcome = Send(c.request, c.player);
    EXPECT_EQ(outcome.code, P::PARAMETER_ERROR) << c.what;
    EXPECT_EQ(outcome.reply, nullptr) << c.what;
  }
  EXPECT_TRUE(FilesBelow(dir.parent_path() / "escape").empty());
  EXPECT_TRUE(FilesBelow(Folder()).empty());
}

TEST_F(GameServerUploadTest, AServerThatKeepsNoUploadsSaysSoInsteadOfStoringAnywhere) {
  // An in-memory database has no folder to put uploads beside, so the derived upload folder is
  // empty and the server has nowhere to store them.
  settings.databasePath = ":memory:";
  EXPECT_EQ(Loopback::UploadFolder(settings), "");
  auto outcome = Send(Upload("jpg", "x"), alice);
  // The request itself is valid, so the code differs from the PARAMETER_ERROR that refused files
  // get.
  EXPECT_EQ(outcome.code, P::UNKNOWN_ERROR);
  EXPECT_NE(outcome.message.find("no uploads"), std::string::npos) << outcome.message;

  // An explicit uploadFolder is enough by itself: the database is still in memory, yet the same
  // request now succeeds.
  settings.uploadFolder = (dir / "elsewhere").string();
  EXPECT_EQ(Send(Upload("jpg", "x"), alice).code, P::SUCCESS);
  EXPECT_EQ(FilesBelow(dir / "elsewhere").size(), 1u);
}

TEST(GameServerUploadSettings, TheAddressMustBeHttpsAndTheFolderAPath) {
  std::string error;
  auto parsed = Loopback::ParseSettings(R"({"apiSecret":"s","uploadBaseUrl":"https://cdn.test/p","uploadFolder":"up"})",
                                        error);
  ASSERT_TRUE(parsed) << error;
  // The parser adds the missing final slash, so a file name can be appended directly to the base
  // address.
  EXPECT_EQ(parsed->uploadBaseUrl, "https://cdn.test/p/");
  EXPECT_EQ(parsed->uploadFolder, "up");
  EXPECT_EQ(Loopback::ParseSettings(R"({"apiSecret":"s"})", error)->uploadBaseUrl.rfind("https://", 0), 0u);
  // In turn: plain http, https without a host, a number in place of text, and a folder that is
  // given but empty.
  for (const char* bad : {R"({"apiSecret":"s","uploadBaseUrl":"http://cdn.test/"})",
                          R"({"apiSecret":"s","uploadBaseUrl":"https://"})", R"({"apiSecret":"s","uploadBaseUrl":7})",
                          R"({"apiSecret":"s","uploadFolder":""})"}) {
    EXPECT_FALSE(Loopback::ParseSettings(bad, error)) << bad;
  }
}

// Over the wire as the game sends it: logged in, the body compressed.
TEST(GameServerUploadHttp, TheGamesCompressedUploadNeedsALogin) {
  // mkdtemp writes the chosen name into this buffer, so it must be a writable array.
  char pattern[] = "/tmp/game_server_upload_http.XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const fs::path dir = pattern;
  {
    Loopback::GameServer::Options options;
    // Port 0 lets the system pick a free one; Start returns the port really in use.
    options.settings.port = 0;
    options.settings.databasePath = (dir / "server.sqlite").string();
    options.settings.apiSecret = kSecret;
    std::string error;
    auto server = Loopback::GameServer::Create(options, error);
    ASSERT_NE(server, nullptr) << error;
    const int port = server->Start();
    ASSERT_GT(port, 0);
    RawClient client(port, kSecret);
    const std::string picture(20000, 'q');

    // An empty token is refused before anything is stored; the last argument asks for the
    // compressed body.
    EXPECT_EQ(client.Send(Upload("jpg", picture), "", true).code, P::TOKEN_EXPIRE_ERROR);
    EXPECT_TRUE(FilesBelow(dir / "uploads").empty());

    const auto login = client.Send(DeviceLogin("uploader", kSecret)).As<P::SLogin>();
    Reply reply = client.Send(Upload("jpg", picture), login.token(), true);
    ASSERT_EQ(reply.code, 0) << reply.errmsg;
    const std::string url = reply.As<P::SUploadFile>().file_rul();
    EXPECT_EQ(url.rfind("https://localhost/uploads/", 0), 0u) << url;
    // The text after the last slash is the stored file's name. Equality with the 20000 plain bytes
    // shows that the body was unpacked before it was kept.
    EXPECT_EQ(ReadAll(dir / "uploads" / url.substr(url.rfind('/') + 1)), picture);
  }
  // The inner block has ended by now, so the server is destroyed before its database and uploads
  // are deleted.
  fs::remove_all(dir);
}

}  // namespace

}  // namespace game_server_upload_test
