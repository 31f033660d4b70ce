#pragma once
// The real machine: an SDL2 window showing the display crisp at every size, the keyboard
// through SDL key and text events, the mouse on the keys the screen shows, the bell through SDL
// audio. The window keeps a few keys for itself: F11 and Alt+Enter (fullscreen), Ctrl+Shift+C
// (copy the screen as text), Ctrl+Shift+S (save the picture), Ctrl+Shift+E (save the wheel's
// outline), Ctrl+Shift+P (save the wheel's sheet), Ctrl+V and Shift+Insert (paste).
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/machine.h"

namespace ruota {

// No display could be opened.
struct DisplayUnavailable : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The wheel's outline as its two files, or why there is none (one line, for the title).
struct OutlineFiles {
  std::string svg;
  std::string dxf;
  std::string why_not;  // "" when there are files
  std::string what{};   // the tooth they are of, for the title after a save
};

// The wheel's sheet as its PDF, or why there is none (one line, for the title).
struct SheetFile {
  std::string pdf;
  std::string why_not;  // "" when there is a file
  std::string what{};   // the tooth it is of, for the title after a save
};

class SdlMachine : public Machine {
 public:
  // Opens the window; throws DisplayUnavailable when there is no display to open it on.
  static std::unique_ptr<SdlMachine> open();
  ~SdlMachine() override;

  void present(const Display& display, std::optional<CellPosition> typing_cursor) override;
  Key poll_key() override;
  void wait_for_key(std::optional<std::chrono::milliseconds> timeout) override;
  void beep() override;

  // What Ctrl+Shift+E saves: asked for when the key is pressed, while the program waits.
  void set_outline_files(std::function<OutlineFiles()> make);
  // What Ctrl+Shift+P saves, asked for in the same way.
  void set_sheet_file(std::function<SheetFile()> make);

 private:
  struct State;
  friend struct SdlMachineProbe;
  explicit SdlMachine(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
};

}  // namespace ruota
