#include "game_server/Uploads.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <system_error>

#include "protocol/error_code.proto.h"
#include "game_server/Handlers.h"
#include "protocol/helpers.proto.h"
#include "sdk/Ciphers.h"

namespace Loopback {
namespace {

namespace fs = std::filesystem;
namespace P = CorvaneKit::Network::API::Protocol;
using google::protobuf::Message;

template <class T>
const T& As(const Message& message) {
  const T* typed = google::protobuf::DynamicCastToGenerated<T>(&message);
  if (!typed) throw std::logic_error("request of an unexpected type: " + message.GetTypeName());
  return *typed;
}

Handlers::Outcome Fail(P::ErrorCode code, std::string text) { return {code, std::move(text), nullptr}; }

bool IsKnownKind(std::string_view kind) {
  return std::find(kUploadKinds.begin(), kUploadKinds.end(), kind) != kUploadKinds.end();
}

}  // namespace

std::string UploadFolder(const Settings& settings) {
  if (!settings.uploadFolder.empty()) return settings.uploadFolder;
  if (settings.databasePath.empty() || settings.databasePath == ":memory:") return {};
  return (fs::path(settings.databasePath).parent_path() / "uploads").string();
}

bool IsUploadTaken(std::string_view fileType, std::size_t size, std::string& error) {
  if (!IsKnownKind(fileType)) {
    error = "file type not taken (jpg, jpeg or png)";
    return false;
  }
  if (size == 0) {
    error = "the file is empty";
    return false;
  }
  if (size > kMaxUploadBytes) {
    error = "the file is larger than " + std::to_string(kMaxUploadBytes) + " bytes";
    return false;
  }
  return true;
}

std::optional<std::string> StoreUpload(const std::string& folder, std::string_view fileType, std::string_view data,
                                       std::string& error) {
  if (!IsUploadTaken(fileType, data.size(), error)) return std::nullopt;
  if (folder.empty()) {
    error = "this server keeps no uploads";
    return std::nullopt;
  }
  const auto random = CorvaneKit::RandomBytes(16);
  if (!random) {
    error = "random source failed";
    return std::nullopt;
  }
  const std::string name = CorvaneKit::Hash::ToHex(*random) + "." + std::string(fileType);
  std::error_code ec;
  fs::create_directories(folder, ec);
  const fs::path target = fs::path(folder) / name;
  const fs::path part = fs::path(folder) / (name + ".part");
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    out.close();
    if (!out) {
      fs::remove(part, ec);
      error = "cannot write the upload";
      return std::nullopt;
    }
  }
  // Whole files only: a reader never sees one half written.
  fs::rename(part, target, ec);
  if (ec) {
    fs::remove(part, ec);
    error = "cannot store the upload";
    return std::nullopt;
  }
  return name;
}

Handlers::Outcome Handlers::UploadFile(const Message& message, std::uint64_t playerId, std::int64_t) {
  const auto& request = As<P::CUploadFile>(message);
  if (playerId == 0) return Fail(P::PARAMETER_ERROR, "login required");
  if (!request.has_file()) return Fail(P::PARAMETER_ERROR, "file missing");
  const P::File& file = request.file();
  std::string error;
  if (!IsUploadTaken(file.file_type(), file.file_data().size(), error)) return Fail(P::PARAMETER_ERROR, error);
  auto name = StoreUpload(UploadFolder(settings), file.file_type(), file.file_data(), error);
  if (!name) return Fail(P::UNKNOWN_ERROR, error);
  auto reply = std::make_unique<P::SUploadFile>();
  reply->set_file_rul(settings.uploadBaseUrl + *name);
  return {P::SUCCESS, {}, std::move(reply)};
}

}  // namespace Loopback
