#pragma once
// TFormBrixaSave, the savegame editor's window: it opens a save file, lists its profiles,
// inserts a profile by name, sets a profile's highest level and writes the file back.
//
// A file the editor cannot take as a save (too short, too long, unreadable) is never
// overwritten without asking: the floppy button and an insertion ask first, and "&Ende"
// leaves it alone unless the user's changes would be lost, when it asks the same.

#include <filesystem>
#include <string>

#include "savefile/save_data.h"
#include "ui/form.h"

namespace editor {

class TFormBrixaSave : public ui::Form {
 public:
  // startFile: the save file the game uses; the editor opens it at start when it is there.
  explicit TFormBrixaSave(ui::Platform& platform, std::filesystem::path startFile = {});

  // Runs once, when the window is first shown.
  void FormShow();

  void ButtonLoadClick();
  void ComboBoxNameChange();
  void ComboBoxNameExit();
  void ComboBoxLevelChange();
  void ComboBoxLevelExit();
  void BitBtn1Click();
  void ButtonEndeClick();
  void ButtonInfoClick();
  // The window closes (by "&Ende" or the close box): the credits first, once.
  void FormClose();

  savefile::TSaveData SaveData;
  // The file that loading and saving use.
  std::filesystem::path CurrentFileName;
  int SelectedSlot = 0;
  bool FileLoaded = false;
  bool CreditsOnClose = true;
  // The file at CurrentFileName is something other than a save record of exactly 1056 bytes;
  // writing over it destroys it, so that needs the user's word.
  bool FileRefused = false;
  // A level or a profile the user gave is in memory only: neither written nor declined to be
  // written over a refused file.
  bool UnsavedChanges = false;

 private:
  // Reads CurrentFileName into SaveData (zeros when refused) and lists its profiles.
  void LoadCurrentFile();
  // Writes SaveData to CurrentFileName, a refused file only after the user agreed; a failure
  // shows "Fehler beim Speichern.". False when nothing was written.
  bool Save();
  void ShowOpenFile();

  std::filesystem::path startFile_;
  bool shown_ = false;
};

// The level a level text stands for: "Training" is 0, "1" .. "10" are themselves; -1 for any
// other text.
int LevelOfText(const std::string& text);

}  // namespace editor
