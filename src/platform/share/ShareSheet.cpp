/*
 * Records each share request together with a copy of its attachment's bytes, in one function-local
 * state that the control functions also use. An unavailable sheet refuses the request before
 * anything is read or recorded.
 */
#include "platform/share/ShareSheet.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/EveryReset.h"
#include "engine/Log.h"

namespace CorvaneKit::Share {
namespace {

// Attachments larger than this are not shared (no share picture comes near it).
constexpr std::uintmax_t kMaxAttachmentBytes = 32u << 20;

struct State {
  bool available = true;
  std::vector<SharedItem> shared;
};

State& St() {
  static State state;
  // The static initializer registers the reset hook once, on first use; the comma expression only
  // supplies a value for it.
  static const bool hooked [[maybe_unused]] = (engine::AddEveryResetHook([] { state = State{}; }), true);
  return state;
}

bool ReadAttachment(const std::string& path, std::vector<uint8_t>& out) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  // The error is tested first because the size means nothing when the query failed. A file of
  // exactly 33,554,432 bytes still passes.
  if (ec || size > kMaxAttachmentBytes) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

}  // namespace

bool ShareSheet::Share(const ShareSheetRequest& request) {
  State& s = St();
  if (!s.available) {
    engine::Debug::LogWarning("ShareSheet: this device has no share sheet");
    return false;
  }
  SharedItem item{request, {}, false};
  if (!request.filePath.empty()) {
    item.fileRead = ReadAttachment(request.filePath, item.file);
    if (!item.fileRead) {
      // A read that fails midway may have left bytes behind; clearing them keeps an item with
      // fileRead false empty.
      item.file.clear();
      engine::Debug::LogWarning("ShareSheet: the attachment " + request.filePath + " cannot be read; shared without it");
    }
  }
  engine::Debug::Log("ShareSheet: title \"" + request.title + "\", subject \"" + request.subject + "\", text \"" +
                     request.text + "\", file \"" + request.filePath + "\"");
  s.shared.push_back(std::move(item));
  return true;
}

void ShareSheet::SetAvailable(bool available) { St().available = available; }
bool ShareSheet::Available() { return St().available; }
// This is the live record, not a copy: later shares extend it, and Clear or a reset empties it.
const std::vector<SharedItem>& ShareSheet::Shared() { return St().shared; }
void ShareSheet::Clear() { St().shared.clear(); }

}  // namespace CorvaneKit::Share
