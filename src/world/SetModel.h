#pragma once
// The player's settings kept in the save: music and sounds off, and the
// triple-tap setting (a double tap on the desk needs three taps). Setting an
// audio switch saves it and applies it to the audio facade at once.
// Main thread only. The settings live in the save, so the process-wide model
// keeps no fields of its own: each property reads and writes the record.
#include "engine/Singleton.h"

namespace Corvane {

class SetModel : public Manager<SetModel> {
 public:
  // Brings the audio facade's music and sound switches in line with the
  // save: at start-up and whenever the lobby starts its music (the model is
  // made on the first call and lives for the process).
  static void Init();
  static bool MusicClose();
  static void MusicClose(bool value);
  static bool SoundClose();
  static void SoundClose(bool value);
  static bool TripleClick();
  static void TripleClick(bool value);
  // The taps that throw a food away in a level: 3 with TripleClick, else 2.
  static int DiscardTapCount() { return TripleClick() ? 3 : 2; }
};

}  // namespace Corvane
