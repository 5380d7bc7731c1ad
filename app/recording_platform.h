#pragma once
// The Qt platform of a recorded run (Brixa --record FILE): the real boxes and windows, with
// everything the player answers, picks and does in them told to the recorder, and one seed
// for the whole run, drawn from the clock and written into the recording. The save file the
// run starts from and every picture file picked are copied beside the recording under
// names relative to it, so the recording names nothing else on the player's machine.

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/recorder.h"
#include "ui/qt/qt_platform.h"

namespace game {
class TFormBrixa;
}
namespace ui::qt {
class GameWindow;
}

namespace app {

class RecordingPlatform : public ui::qt::QtPlatform {
 public:
  // Starts the recording FILE of a run on `saveFile`; nothing and `error` set when it
  // cannot be written (or would overwrite the save file). Needs a QApplication.
  static std::unique_ptr<RecordingPlatform> Open(const std::filesystem::path& file,
                                                 const std::filesystem::path& saveFile, std::string& error);

  // The game form's start-up is over.
  void Started() { recorder_.Action({"start"}); }
  // Records what the player does in the game window of `form`.
  void Attach(ui::qt::GameWindow& window, const game::TFormBrixa& form);
  // The run is over: the recording closes with the state it ended in.
  void Finish(game::TFormBrixa& form);

  // One seed for the whole run, as the replay has.
  void Randomize() override {}
  std::optional<std::string> FileOpen(const std::string& filter) override;
  // A pad press a window took (one binding the pads' buttons) is one of its actions.
  bool OfferPadInput(const ui::PadType& type, int input) override;

 protected:
  int DoMessageBox(const std::string& caption, const std::string& text, ui::Buttons buttons) override;
  int DoShowModal(ui::Form& form) override;

 private:
  explicit RecordingPlatform(const std::filesystem::path& file);
  // A name beside the recording: "bug.sim" gives "bug-SUFFIX".
  std::string BesideName(const std::string& suffix) const;

  std::filesystem::path folder_;
  std::string stem_;
  std::ofstream out_;
  Recorder recorder_;
  int picks_ = 0;
};

}  // namespace app
