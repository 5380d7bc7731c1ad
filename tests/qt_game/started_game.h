#pragma once
// The game as the program starts it, in its real Qt window: a save file with the profile
// Kim, the start menu filled in as a player would, FormCreate, and the painted GameWindow.

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "game/brixa_form.h"
#include "game/overlay_table.h"
#include "savefile/save_data.h"
#include "savefile/save_file.h"
#include "ui/controls.h"
#include "ui/display_options.h"
#include "ui/qt/game_window.h"
#include "ui/qt/qt_platform.h"

namespace started_game {

// The Qt platform with its pictures and screen, but a start menu that a script fills in and
// message boxes and windows that are noted and cancelled instead of shown (a box would wait
// for a person), unless RealBoxes asks for the real ones.
class ScriptedQtPlatform : public ui::qt::QtPlatform {
 public:
  std::string MenuName, MenuLevel;
  QStringList Boxes;    // "caption|text" of every message box
  QStringList Dialogs;  // class of every other modal window
  // Boxes and windows (all but the start menu) shown for real, as the game shows them; a
  // test answers them with key events while they wait.
  bool RealBoxes = false;
  // The screen the game is told it has; none: the platform's own. The headless scripts play
  // on 1024 x 768, and so does a test that replays one.
  std::optional<ui::ScreenSize> ScreenOverride;

  ui::ScreenSize Screen() const override {
    return ScreenOverride ? *ScreenOverride : ui::qt::QtPlatform::Screen();
  }

 protected:
  int DoMessageBox(const std::string& caption, const std::string& text, ui::Buttons buttons) override {
    Boxes << QString::fromStdString(caption + "|" + text);
    if (RealBoxes) return ui::qt::QtPlatform::DoMessageBox(caption, text, buttons);
    PaintWhatIsPending();
    return buttons == ui::Buttons::Ok ? ui::mrOk : ui::mrCancel;
  }
  int DoShowModal(ui::Form& form) override {
    if (form.ClassName() != "TFormBrixaMenu") {
      Dialogs << QString::fromStdString(form.ClassName());
      if (RealBoxes) return ui::qt::QtPlatform::DoShowModal(form);
      PaintWhatIsPending();
      return ui::mrCancel;
    }
    // What a player does: type the name (the level box follows it), type the level, Spielen.
    if (auto* name = dynamic_cast<ui::ComboBox*>(form.Find("ComboBoxName"))) ui::TypeText(*name, MenuName);
    if (auto* level = dynamic_cast<ui::ComboBox*>(form.Find("ComboBoxLevel"))) level->Caption = MenuLevel;
    if (auto* play = dynamic_cast<ui::Button*>(form.Find("ButtonSpielen"))) ui::Click(*play);
    return form.ModalResult;
  }

 private:
  // While a real box waits, the event loop runs and the game window paints the changes
  // still pending from before the box opened, the game standing wherever its handler is.
  static void PaintWhatIsPending() { QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest); }
};

// The game as the program runs it, with the profile Kim (level 1 reached unless told
// otherwise, normal, the alien as end boss, default keys, fastest speed) in a save file of
// its own.
struct Game {
  QTemporaryDir Dir;
  ScriptedQtPlatform Platform;
  std::unique_ptr<game::TFormBrixa> Form;
  std::unique_ptr<ui::qt::GameWindow> Window;
  int BossChoice = 1;
  std::string BossPicture;
  int BossTransparent = 0;
  // How the game is shown, given to the platform before FormCreate and to the window before
  // it shows, as the program does; none: the physical screen pixel for pixel.
  std::optional<ui::DisplayOptions> Display;

  bool Start(int level, int maxLevel = 1) {
    if (!Dir.isValid()) return false;
    const std::filesystem::path save = QDir(Dir.path()).filePath("Brixa.dat").toStdString();
    savefile::TSaveData data = savefile::DefaultSaveData();
    data.Version = 100;
    savefile::TPlayerSlot& kim = data.Slot(1);
    kim.Name = "Kim";
    kim.MaxLevel = maxLevel;
    kim.Difficulty = 2;
    kim.BossChoice = BossChoice;
    kim.BossPicture = BossPicture;
    kim.BossTransparent = std::uint8_t(BossTransparent);
    data.KeyBindings = savefile::DefaultKeyBindings;
    data.Speed = 3;
    if (!savefile::WriteSaveFile(save, data)) return false;

    if (Display) Platform.SetDisplayOptions(*Display);
    Platform.MenuName = "Kim";
    Platform.MenuLevel = std::to_string(level);
    Form = std::make_unique<game::TFormBrixa>(Platform, save);
    Form->FormCreate();
    if (Form->Closed()) return false;

    // As the program does it, without waiting for the window system: waiting would run
    // the event loop and let the real timer tick on its own.
    Window = std::make_unique<ui::qt::GameWindow>(*Form, Form->Timer);
    if (Display) Window->SetDisplayOptions(*Display);
    Platform.SetMainWindow(Window.get());
    Window->show();
    return Window->isVisible();
  }

  // One timeout of the window's tick timer, delivered as the event loop would deliver it.
  bool Tick() {
    auto& timer = const_cast<QTimer&>(Window->TickTimer());
    if (!timer.isActive()) return false;
    QTimerEvent due(timer.timerId());
    QCoreApplication::sendEvent(&timer, &due);
    return true;
  }

  void Press(Qt::Key key) { QTest::keyPress(Window.get(), key); }
  void Release(Qt::Key key) { QTest::keyRelease(Window.get(), key); }

  ui::Sprite& Brixa() const { return *Form->ImageBrixa; }
  // Her place in the level, whatever the view.
  int LevelX() const { return Brixa().Left + Form->HorzScrollBar().Position; }
  int LevelY() const { return Brixa().Top + Form->VertScrollBar().Position; }

  QImage Frame() const { return Window->grab().toImage().convertToFormat(QImage::Format_ARGB32); }

  QStringList VisibleOverlays() const {
    QStringList names;
    for (const game::OverlayRow& row : game::OverlayRows())
      if (Form->Spr(row.Overlay).Visible) names << row.Overlay;
    return names;
  }
};

}  // namespace started_game
