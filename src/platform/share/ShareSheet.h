#pragma once
// The platform's share sheet: the player picks an app to send a title, a
// subject, a text and one attached file with. This build has no sheet of its
// own; it records every request it would have shown, with the attached file's
// bytes as they were when the sheet opened (the app may overwrite the file
// later), and logs it so a person running the game sees what went out.
// A test reads the record and may switch the sheet off (a device without one).
// Main thread only.
#include <cstdint>
#include <string>
#include <vector>

namespace CorvaneKit::Share {

struct ShareSheetRequest {
  std::string title;
  std::string subject;
  std::string text;
  std::string filePath;  // attached file; may be empty
};

struct SharedItem {
  ShareSheetRequest request;
  std::vector<uint8_t> file;  // the attachment's bytes when shown
  bool fileRead = false;      // false: no attachment, or it could not be read
};

class ShareSheet {
 public:
  // Shows the sheet; false (logged) when the device has none. An attachment
  // that cannot be read is left off with a warning; the text still goes.
  static bool Share(const ShareSheetRequest& request);

  // --- control and record (tests, tools) ---
  static void SetAvailable(bool available);
  static bool Available();
  static const std::vector<SharedItem>& Shared();
  static void Clear();
};

}  // namespace CorvaneKit::Share
