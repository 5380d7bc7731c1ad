#pragma once
// The platform services under Qt: real message boxes, modal dialogs built from form models,
// the file-open dialog, the screen, the game's painted pictures and pictures from files.
// Needs a QApplication for everything but TemplatePicture, LoadPicture and the random numbers.

#include <QSize>
#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "ui/display_options.h"
#include "ui/platform.h"

class QWidget;

namespace ui::qt {

class QtPlatform : public Platform {
 public:
  QtPlatform();

  // The logical screen: the physical one (or the window's client area) divided by the
  // display's scale factor, see display_scale.h.
  ScreenSize Screen() const override;
  // How the game is shown; set before the game lays itself out (FormCreate), because the
  // logical screen follows from it.
  void SetDisplayOptions(const ui::DisplayOptions& options) { display_ = options; }
  const ui::DisplayOptions& Display() const { return display_; }
  // Painted once per name and then shared; the empty picture and unknown names give a named
  // picture without size or pixels.
  Picture TemplatePicture(std::string_view name) override;
  std::optional<Picture> LoadPicture(const std::string& path) override;
  Picture StretchPicture(const Picture& picture, int width, int height) override;
  std::optional<std::string> FileOpen(const std::string& filter) override;
  void Randomize() override;  // Seed(ClockSeed())
  void Seed(std::uint32_t seed) { rng_.seed(seed); }
  // A seed from the clock, different for every run.
  static std::uint32_t ClockSeed();
  int Random(int n) override;

  // The window that owns boxes and dialogs when no modal window is active (usually the game
  // window); without one they are centred on the screen.
  void SetMainWindow(QWidget* window) { mainWindow_ = window; }

  // Told of every action of the player in a modal window before it reaches the form, as a
  // line of a brixa-sim `dialog` block.
  std::function<void(const std::vector<std::string>&)> OnFormAction;

  // The attached pads, asked whenever a window lists them; unset: none.
  std::function<std::vector<PadType>()> PadList;
  std::vector<PadType> PadTypes() const override { return PadList ? PadList() : std::vector<PadType>{}; }
  // A press the window took changed it outside its widgets' events: it is shown again.
  bool OfferPadInput(const PadType& type, int input) override;

  // Where the game's sound events go; unset: silence.
  std::function<void(Sound)> SoundSink;
  void PlaySound(Sound s) override {
    if (SoundSink) SoundSink(s);
  }

 protected:
  int DoMessageBox(const std::string& caption, const std::string& text, Buttons buttons) override;
  int DoShowModal(Form& form) override;

 private:
  QWidget* DialogParent() const;
  // Every open form window shows its model, before a window opens over it.
  static void ShowFormsAsTheyAre();

  std::map<std::string, Picture, std::less<>> templates_;
  std::mt19937 rng_;
  QWidget* mainWindow_ = nullptr;
  // Until told otherwise the game sees the physical screen, as the window shows it.
  ui::DisplayOptions display_{.Scale = 1};
};

// The size of the primary screen in device-independent pixels (empty without one).
QSize PrimaryScreenSize();

// "Bilder|*.bmp" (pairs of description and patterns, all separated by "|", patterns among
// themselves by ";") as a Qt file-dialog filter: "Bilder (*.bmp)", pairs joined by ";;".
QString QtFileFilter(std::string_view filter);

// A message text with "\r" (or "\r\n") as the line break, as Qt shows it.
QString QtText(const std::string& text);

}  // namespace ui::qt
