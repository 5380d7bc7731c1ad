#pragma once
// The services the game takes from its platform: message boxes, modal forms, the screen,
// pictures, file choice and random numbers. Qt implements them with real windows; the
// headless backend with scripted answers.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/form.h"
#include "ui/pad_type.h"
#include "ui/picture.h"
#include "ui/sound.h"

namespace ui {

enum class Buttons { Ok, YesNo, YesNoCancel };

struct ScreenSize {
  int Width = 1024;
  int Height = 768;
};

class Platform {
 public:
  virtual ~Platform() = default;

  // A modal message box; returns mrOk, mrYes, mrNo or mrCancel. In texts "\r" is a line
  // break. Afterwards the modal form below it (if any) is activated again.
  int MessageBox(const std::string& caption, const std::string& text, Buttons buttons);

  // Shows a form modally until its ModalResult is set or it is closed (mrCancel).
  // The form is activated when it is shown and again whenever a box or form opened over
  // it closes.
  int ShowModal(Form& form);

  virtual ScreenSize Screen() const = 0;

  // The picture of a template sprite of the game's art, at its fixed size.
  virtual Picture TemplatePicture(std::string_view name) = 0;

  // A picture loaded from a file; nothing when the file is missing, unreadable, not a
  // picture, or implausibly large.
  virtual std::optional<Picture> LoadPicture(const std::string& path) = 0;

  // The picture scaled to width x height, made once so that drawing it never scales. The
  // see-through colour is still the bottom-left pixel's colour of the original. Headless
  // pictures have only a size, so this default only changes the size.
  virtual Picture StretchPicture(const Picture& picture, int width, int height);

  // A file-open dialog with a filter like "Bilder|*.bmp"; nothing when cancelled.
  virtual std::optional<std::string> FileOpen(const std::string& filter) = 0;

  // Pseudo-random numbers: Randomize seeds from the clock, Random(n) gives 0..n-1.
  virtual void Randomize() = 0;
  virtual int Random(int n) = 0;

  // A sound event of the game logic. Silent unless the platform plays or records sounds.
  virtual void PlaySound(Sound) {}

  // The types of the pads attached now, one entry per pad; none where there are no pads.
  virtual std::vector<PadType> PadTypes() const { return {}; }
  // Offers a pad's press to the form on top (Form::OnPadInput); true when it took it.
  virtual bool OfferPadInput(const PadType& type, int input);
  // Runs once the settings window has written the settings file: what follows the file
  // while the game runs (the pads) reads it again. Unset: nothing does.
  std::function<void()> OnSettingsWritten;

  // The form shown modally on top, or nullptr.
  Form* TopModal() const { return modalStack_.empty() ? nullptr : modalStack_.back().Shown; }

 protected:
  virtual int DoMessageBox(const std::string& caption, const std::string& text, Buttons buttons) = 0;
  // Runs the form's modal loop; returns when form.ModalResult is non-zero or the form was
  // closed by its close box (then mrCancel).
  virtual int DoShowModal(Form& form) = 0;
  // Sets the result of the form on top and runs its close handler, once. A backend calls it
  // while the window is still on the screen, so that a question the handler asks sits over
  // it; otherwise it runs when DoShowModal has returned.
  void CloseTop(int result);

 private:
  void ReactivateTop();
  struct Modal {
    Form* Shown;
    bool Closed;  // its close handler has run
  };
  std::vector<Modal> modalStack_;
};

}  // namespace ui
