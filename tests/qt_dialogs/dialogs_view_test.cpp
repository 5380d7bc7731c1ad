// The dialogs as Qt shows them: real windows, real clicks and real key events.
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include "dialogs/cheat_form.h"
#include "dialogs/credits_form.h"
#include "dialogs/help_form.h"
#include "dialogs/key_config_form.h"
#include "dialogs/options_form.h"
#include "dialogs/pause_form.h"
#include "game/dialog_context_of.h"
#include "modal_driver.h"
#include "savefile/save_data.h"
#include "support/bitmap_fixture.h"
#include "support/dialog_state.h"
#include "ui/qt/qt_platform.h"
#include "ui/qt/translations.h"

namespace {

template <class W>
W* Widget(QWidget* dialog, const char* name) {
  return dialog->findChild<W*>(QString::fromLatin1(name));
}

// A game state with one profile that has reached level 10, and a save file in a temporary
// folder.
struct Game {
  // Each Game gets its own profile state, so rows and tests never share a binding, a slot or a
  // save file.
  Game() { testsupport::StartWithKim(state); }
  // Built anew on every call from the current state and boss phase; the save path lies inside dir,
  // so whether Brixa.dat exists afterwards shows whether a dialog wrote its save.
  dialogs::DialogContext Context() { return game::DialogContextOf(state, bossState, dir.filePath(QStringLiteral("Brixa.dat")).toStdString()); }

  // Declared first, so it is built before and destroyed after the members below; Context() only
  // reads its path when called.
  QTemporaryDir dir;
  game::GameState state;
  game::BossPhase bossState = game::BossPhase::None;
  // Every dialog in these tests is shown through this platform's ShowModal, which returns the
  // dialog's modal result.
  ui::qt::QtPlatform platform;
};

}  // namespace

// QtTest runs initTestCase once and then each private slot in turn; a _data slot feeds its test
// one run per row.
class DialogsViewTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void keyConfigurationCapturesEveryKey_data();
  void keyConfigurationCapturesEveryKey();
  void keyConfigurationIdleLetsEnterPressTheDefault();
  void optionsFileDialogCancelledAndChosen();
  void keyConfigurationStaysUnderItsCloseQuestion();
  void helpSwitchesPages();
  void helpShowsTheCheckedPageUnderItsMessage();
  void helpAlienPageShowsNoKeyColour();
  void cheatCodeTypedAndBoxesShown();
  void creditsCloseOnAClickOnThePicture();
  void pauseClosesOnAnyKey();
};

// As the programs start: Qt's own windows speak German.
void DialogsViewTest::initTestCase() { QVERIFY(ui::qt::InstallGermanTranslations(*QCoreApplication::instance())); }

// The last two rows expect the same code and name, so keypad zero binds alike whether NumLock
// makes Qt report Key_0 or Key_Insert.
void DialogsViewTest::keyConfigurationCapturesEveryKey_data() {
  QTest::addColumn<int>("qtKey");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<int>("code");
  QTest::addColumn<QString>("name");
  // Typed as Qt::Key and Qt::KeyboardModifiers here and stored as int in the columns, since the
  // columns are declared int.
  const struct {
    const char* Row;
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    int Code;
    const char* Name;
  } rows[] = {
      {"Tab", Qt::Key_Tab, Qt::NoModifier, 9, "Tab"},
      {"Enter", Qt::Key_Return, Qt::NoModifier, 13, "Enter"},
      {"Space", Qt::Key_Space, Qt::NoModifier, 32, "Leertaste"},
      {"Esc", Qt::Key_Escape, Qt::NoModifier, 27, "Esc"},
      {"Left", Qt::Key_Left, Qt::NoModifier, 37, "Links"},
      {"Up", Qt::Key_Up, Qt::NoModifier, 38, "Hoch"},
      {"Right", Qt::Key_Right, Qt::NoModifier, 39, "Rechts"},
      {"Down", Qt::Key_Down, Qt::NoModifier, 40, "Runter"},
      {"Alt alone", Qt::Key_Alt, Qt::AltModifier, 18, "Alt"},
      {"Shift alone", Qt::Key_Shift, Qt::ShiftModifier, 16, "Shift"},
      {"Ctrl alone", Qt::Key_Control, Qt::ControlModifier, 17, "Strg"},
      {"Num 0, NumLock on", Qt::Key_0, Qt::KeypadModifier, 96, "Num 0"},
      {"Num 0, NumLock off", Qt::Key_Insert, Qt::KeypadModifier, 96, "Num 0"},
  };
  // The row label names the case in the test output; the name is read as UTF-8 so the German
  // labels keep their letters.
  for (const auto& r : rows)
    QTest::newRow(r.Row) << int(r.Key) << int(r.Modifiers) << r.Code << QString::fromUtf8(r.Name);
}

// While "Springen" waits for its key, the key binds and does nothing else: no focus moves,
// no button is pressed, the dialog stays open.
void DialogsViewTest::keyConfigurationCapturesEveryKey() {
  // Each QFETCH reads the current row's value for the column of that name.
  QFETCH(int, qtKey);
  QFETCH(int, modifiers);
  QFETCH(int, code);
  QFETCH(QString, name);
  Game g;
  dialogs::TFormTastenKonfi dialog(g.platform, g.Context());
  // The checks in this lambda run while the dialog is shown by ShowModal below, so the lambda
  // itself must end the dialog, here with Abbrechen.
  OnNextModal([&](QWidget* window) {
    QCOMPARE(window->size(), QSize(456, 312));
    // Clicking Springen makes the dialog wait for the jump key; while it waits, Ende is disabled.
    QTest::mouseClick(Widget<QPushButton>(window, "ButtonSpringen"), Qt::LeftButton);
    QVERIFY(!Widget<QPushButton>(window, "ButtonEnde")->isEnabled());
    QWidget* focus = window->focusWidget();  // where the window's keys go
    QVERIFY(focus);
    const auto key = Qt::Key(qtKey);
    const auto mods = Qt::KeyboardModifiers(modifiers);
    // Sent to the focused widget, as a real key press would arrive, so Tab, Enter or Esc could
    // move focus or press a button if the dialog did not capture them.
    QTest::keyPress(focus, key, mods);
    QCOMPARE(int(dialog.WorkingKeys[savefile::kKeyJump]), code);
    QCOMPARE(Widget<QLabel>(window, "LabelSpringen")->text(), name);
    // Unchanged focus shows that Tab and the arrows were taken as the binding and not as
    // navigation.
    QCOMPARE(window->focusWidget(), focus);
    QTest::keyRelease(focus, key, mods);
    QVERIFY(window->isVisible());
    // Still mrNone, so neither Enter nor Esc closed the dialog.
    QCOMPARE(dialog.ModalResult, int(ui::mrNone));
    QCOMPARE(int(g.state.SaveData.KeyBindings[savefile::kKeyJump]), code);
    QTest::mouseClick(Widget<QPushButton>(window, "ButtonAbbrechen"), Qt::LeftButton);
  });
  QCOMPARE(g.platform.ShowModal(dialog), int(ui::mrCancel));
  QVERIFY(!QFile::exists(g.dir.filePath(QStringLiteral("Brixa.dat"))));  // Abbrechen wrote nothing
}

// With no action waiting the dialog works as any other: Enter presses Übernehmen.
void DialogsViewTest::keyConfigurationIdleLetsEnterPressTheDefault() {
  Game g;
  dialogs::TFormTastenKonfi dialog(g.platform, g.Context());
  OnNextModal([&](QWidget* window) {
    // Übernehmen is the default button, so Enter presses it once no key is awaited.
    QVERIFY(Widget<QPushButton>(window, "ButtonUbernehmen")->isDefault());
    QTest::keyClick(window, Qt::Key_Return);
    QVERIFY(window->isVisible());
    // Übernehmen writes the save file but leaves the window open; only Ende closes it with mrOk.
    QVERIFY(QFile::exists(g.dir.filePath(QStringLiteral("Brixa.dat"))));
    QTest::mouseClick(Widget<QPushButton>(window, "ButtonEnde"), Qt::LeftButton);
  });
  QCOMPARE(g.platform.ShowModal(dialog), int(ui::mrOk));
}

void DialogsViewTest::optionsFileDialogCancelledAndChosen() {
  Game g;
  // An 8×8 bitmap is written first, so the file dialog has an existing .bmp to choose.
  const std::string monster = g.dir.filePath(QStringLiteral("Monster.bmp")).toStdString();
  testsupport::WriteBytes(monster, testsupport::BitmapBytes(8, 8));
  dialogs::TFormOptions dialog(g.platform, g.Context());
  OnNextModal([&](QWidget* window) {
    QCOMPARE(window->size(), QSize(456, 311));
    QCOMPARE(window->windowTitle(), QStringLiteral("Optionen"));
    QVERIFY(Widget<QPushButton>(window, "ButtonOK")->isDefault());
    QCOMPARE(Widget<QLineEdit>(window, "EditPfad")->toolTip(),
             QStringLiteral("Pfad vom gewünschtem Bild eingeben (nur .bmp)"));
    QCOMPARE(Widget<QCheckBox>(window, "CheckBoxTransparent")->toolTip(),
             QStringLiteral("Transparent heisst, dass die Farbe, die unten links\nim geladenen Bild ist, "
                            "überall im Bild durchsichtig wird"));
    // The user-picture choice is what enables Laden; the two file dialogs below both open from it.
    ClickIndicator(Widget<QRadioButton>(window, "RadioButtonBenutzer"));
    auto* load = Widget<QPushButton>(window, "ButtonLaden");
    QVERIFY(load->isEnabled());
    QVERIFY(!load->icon().isNull());
    QStringList filters, buttons;
    // This nested handler catches the file dialog that Laden opens over the options window; it
    // records the filters and button texts, with '&' removed because it marks mnemonics, and then
    // cancels.
    OnNextModal(
        [&](QWidget* box) {
          auto* files = qobject_cast<QFileDialog*>(box);
          QVERIFY(files);
          filters = files->nameFilters();
          for (auto* b : files->findChild<QDialogButtonBox*>()->buttons()) buttons << b->text().remove(u'&');
          files->reject();
        },
        window);
    QTest::mouseClick(load, Qt::LeftButton);
    QCOMPARE(filters, QStringList{QStringLiteral("Bilder (*.bmp)")});
    QCOMPARE(buttons, (QStringList{QStringLiteral("Öffnen"), QStringLiteral("Abbrechen")}));
    // A cancelled file dialog leaves the path field empty.
    QCOMPARE(Widget<QLineEdit>(window, "EditPfad")->text(), QString());

    OnNextModal(
        [&](QWidget* box) {
          auto* files = qobject_cast<QFileDialog*>(box);
          QVERIFY(files);
          files->selectFile(QString::fromStdString(monster));
          static_cast<QDialog*>(files)->accept();  // as the Open button does
        },
        window);
    QTest::mouseClick(load, Qt::LeftButton);
    // The field shows only the file's base name, "Monster" from Monster.bmp, without its folder or
    // extension.
    QCOMPARE(Widget<QLineEdit>(window, "EditPfad")->text(), QStringLiteral("Monster"));
    QTest::keyClick(window, Qt::Key_Return);  // OK is the default button
  });
  QCOMPARE(g.platform.ShowModal(dialog), int(ui::mrOk));
  // After OK the choice made with the user-picture button is saved in slot 1 as 3, and the full
  // path is saved even though the field showed only the name.
  QCOMPARE(g.state.SaveData.Slot(1).BossChoice, 3);
  QCOMPARE(g.state.SaveData.Slot(1).BossPicture, monster);
}

// Closed by its close box, the key configuration asks whether to save while it is still to
// be seen under the question.
void DialogsViewTest::keyConfigurationStaysUnderItsCloseQuestion() {
  Game g;
  dialogs::TFormTastenKonfi dialog(g.platform, g.Context());
  // Both values are set inside the message box handler and checked only after ShowModal returns.
  bool visibleUnderQuestion = false;
  QString question;
  OnNextModal([&](QWidget* window) {
    // Registered before window->close(), because closing is what raises the save question.
    OnNextModal(
        [&](QWidget* box) {
          question = qobject_cast<QMessageBox*>(box)->text();
          visibleUnderQuestion = window->isVisible();
          // Nein declines saving, so ShowModal returns mrCancel.
          QTest::mouseClick(FindButton<QAbstractButton>(box, QStringLiteral("Nein")), Qt::LeftButton);
        },
        window);
    window->close();
  });
  QCOMPARE(g.platform.ShowModal(dialog), int(ui::mrCancel));
  QCOMPARE(question, QStringLiteral("Wollen Sie die Tastenkonfiguration speichern?"));
  QVERIFY(visibleUnderQuestion);
}

void DialogsViewTest::helpSwitchesPages() {
  Game g;
  dialogs::TFormHilfe dialog(g.platform, g.Context());
  OnNextModal([&](QWidget* window) {
    QCOMPARE(window->size(), QSize(606, 389));
    auto* pages = Widget<QGroupBox>(window, "GroupBoxWaffen");
    auto* memo = Widget<QPlainTextEdit>(window, "Memo");
    // The Info page comes first: the memo and the e-mail label are shown, and the weapons label is
    // hidden.
    QVERIFY(memo->isVisible());
    QVERIFY(Widget<QLabel>(window, "LabelEmail")->isVisible());
    QVERIFY(!Widget<QLabel>(window, "LabelGUzi")->isVisible());

    ClickIndicator(Widget<QRadioButton>(window, "RadioButtonWaffen"));
    QCOMPARE(pages->title(), QStringLiteral("Waffen"));
    QVERIFY(Widget<QLabel>(window, "LabelGUzi")->isVisible());
    QVERIFY(!memo->isVisible());
    QVERIFY(!Widget<QLabel>(window, "LabelEmail")->isVisible());

    ClickIndicator(Widget<QRadioButton>(window, "RadioButtonExtras"));
    QCOMPARE(pages->title(), QStringLiteral("Extras"));
    auto* key = Widget<QLabel>(window, "ImageSchlussel");
    QCOMPARE(key->toolTip(), QStringLiteral("Schlüssel"));
    // Clicking inside the key picture writes its description into the memo.
    QTest::mouseClick(key, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    QVERIFY(memo->toPlainText().startsWith(QStringLiteral("Mit dem Schlüssel")));

    ClickIndicator(Widget<QRadioButton>(window, "RadioButtonCheats"));
    // Kim has reached level 10, so the Cheats page lists the cheats.
    QVERIFY(memo->toPlainText().startsWith(QStringLiteral("Die Cheats heissen:")));
    QTest::mouseClick(Widget<QPushButton>(window, "ButtonOK"), Qt::LeftButton);
  });
  QCOMPARE(g.platform.ShowModal(dialog), int(ui::mrOk));
}

// Cheats without a profile: while the message says so, the window shows what the click did
// (the Cheats page, its radio button alone checked); afterwards the Info page again, the
// Cheats button still checked.
void DialogsViewTest::helpShowsTheCheckedPageUnderItsMessage() {
  Game g;
  // With no current player, choosing Cheats raises the message instead of the cheat list.
  g.state.CurrentPlayer = 0;
  dialogs::TFormHilfe dialog(g.platform, g.Context());
  QStringList checkedUnderBox;
  QString memoUnderBox;
  OnNextModal([&](QWidget* window) {
    // Collects the object names of every checked radio button in the help window.
    auto checked = [window] {
      QStringList names;
      for (auto* r : window->findChildren<QRadioButton*>())
        if (r->isChecked()) names << r->objectName();
      return names;
    };
    OnNextModal(
        [&](QWidget* box) {
          QCOMPARE(qobject_cast<QMessageBox*>(box)->text(), QStringLiteral("Wählen sie einen Spieler"));
          checkedUnderBox = checked();
          memoUnderBox = Widget<QPlainTextEdit>(window, "Memo")->toPlainText();
          FindButton<QPushButton>(box, QStringLiteral("OK"))->click();
        },
        window);
    // ClickIndicator blocks until the message box handler has clicked OK, so the checks after it
    // see the window once the box has gone.
    ClickIndicator(Widget<QRadioButton>(window, "RadioButtonCheats"));
    QCOMPARE(checked(), QStringList{QStringLiteral("RadioButtonCheats")});
    QVERIFY(Widget<QLabel>(window, "LabelEmail")->isVisible());  // the Info page
    QTest::mouseClick(Widget<QPushButton>(window, "ButtonOK"), Qt::LeftButton);
  });
  // The result is not checked here; this test is about what the window showed under the message.
  g.platform.ShowModal(dialog);
  QCOMPARE(checkedUnderBox, QStringList{QStringLiteral("RadioButtonCheats")});
  QVERIFY(memoUnderBox.startsWith(QStringLiteral("Die Cheats können Sie erst sehen")));
}

// The strong alien stands on the dialog like the others, not on its picture's key colour.
void DialogsViewTest::helpAlienPageShowsNoKeyColour() {
  Game g;
  dialogs::TFormHilfe dialog(g.platform, g.Context());
  // Starts at -1, so the comparison with 0 fails if the handler never ran.
  int keyColoured = -1;
  OnNextModal([&](QWidget* window) {
    ClickIndicator(Widget<QRadioButton>(window, "RadioButtonAlien"));
    // grab() renders the label as it appears on the dialog; converting to RGB32 makes each pixel
    // comparable with the opaque qRgb below.
    const QImage shown = Widget<QLabel>(window, "ImageSimpsonAlien")->grab().toImage().convertToFormat(QImage::Format_RGB32);
    keyColoured = 0;
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x) keyColoured += shown.pixel(x, y) == qRgb(255, 0, 255);
    QTest::mouseClick(Widget<QPushButton>(window, "ButtonOK"), Qt::LeftButton);
  });
  g.platform.ShowModal(dialog);
  QCOMPARE(keyColoured, 0);
}

void DialogsViewTest::cheatCodeTypedAndBoxesShown() {
  Game g;
  dialogs::TFormCheatU dialog(g.platform, g.Context());
  OnNextModal([&](QWidget* window) {
    QCOMPARE(window->width(), 395);
    // Only some cheat boxes are shown for this profile: Wyx is visible, GormEilTux is not.
    QVERIFY(Widget<QWidget>(window, "CheckBoxWyx")->isVisible());
    QVERIFY(!Widget<QWidget>(window, "CheckBoxGormEilTux")->isVisible());
    QTest::keyClicks(Widget<QLineEdit>(window, "CheatFeld"), QStringLiteral("Wyx"));
    // Typing the code alone confirms it in the label, before Return is pressed.
    QCOMPARE(Widget<QLabel>(window, "LabelCheatOK1")->text(), QStringLiteral("Sie haben jetzt einen\nSchlüssel."));
    QTest::keyClick(Widget<QLineEdit>(window, "CheatFeld"), Qt::Key_Return);
  });
  QCOMPARE(g.platform.ShowModal(dialog), int(ui::mrOk));
  // The typed cheat's result is recorded at index 4 of CheatResults.
  QVERIFY(g.state.CheatResults[4]);
}

void DialogsViewTest::creditsCloseOnAClickOnThePicture() {
  Game g;
  // The credits take only the save data, not a dialog context.
  dialogs::TFormCredits dialog(g.platform, g.state.SaveData);
  OnNextModal([&](QWidget* window) {
    QCOMPARE(window->windowTitle(), QStringLiteral("Version 1.00"));
    QCOMPARE(window->size(), QSize(297, 458));
    // A click anywhere on the picture, here at (50, 50), closes the credits with mrOk.
    QTest::mouseClick(Widget<QLabel>(window, "ImageHilfe"), Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
  });
  QCOMPARE(g.platform.ShowModal(dialog), int(ui::mrOk));
}

void DialogsViewTest::pauseClosesOnAnyKey() {
  Game g;
  dialogs::TFormPause dialog(g.platform);
  OnNextModal([&](QWidget* window) {
    QCOMPARE(window->size(), QSize(572, 342));
    // The pause window has no frame, so a key is the only way shown here to close it.
    QVERIFY(window->windowFlags().testFlag(Qt::FramelessWindowHint));
    // X stands for any key that has no special meaning.
    QTest::keyClick(window, Qt::Key_X);
  });
  QCOMPARE(g.platform.ShowModal(dialog), int(ui::mrOk));
}

// Creates the application and runs the slots; the .moc include is needed because Q_OBJECT classes
// are declared in this .cpp.
QTEST_MAIN(DialogsViewTest)
#include "dialogs_view_test.moc"
