// The savegame editor in a real window: the game's file opened at start, a name typed and
// the focus moved on (the insertion question), the file-open dialog's filter, and "&Ende"
// with the credits on the way out.
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "editor/brixa_save_form.h"
#include "modal_driver.h"
#include "savefile/save_file.h"
#include "ui/qt/qt_platform.h"

namespace {

template <class W>
W* Widget(QWidget* window, const char* name) {
  return window->findChild<W*>(QString::fromLatin1(name));
}

// The game's save file in `dir` with the one profile Kim (training); empty when it could
// not be written.
std::string KimsFile(const QTemporaryDir& dir) {
  const std::string file = dir.filePath(QStringLiteral("Brixa.dat")).toStdString();
  savefile::TSaveData data = savefile::DefaultSaveData();
  data.Slot(1).Name = "Kim";
  return savefile::WriteSaveFile(file, data) ? file : std::string();
}

}  // namespace

class EditorViewTest : public QObject {
  Q_OBJECT

 private slots:
  void opensTheGamesFileInsertsAProfileAndEnds();
  void opensAtItsPlaceAndEscDoesNotCloseIt();
  void droppingDownAListIsNotLeavingTheBox();
  void aLevelLeftForTheFolderButtonComplainsBeforeTheFileDialog();
};

void EditorViewTest::opensTheGamesFileInsertsAProfileAndEnds() {
  QTemporaryDir dir;
  const std::string file = dir.filePath(QStringLiteral("Brixa.dat")).toStdString();
  savefile::TSaveData data = savefile::DefaultSaveData();
  data.Slot(1).Name = "Kim";
  data.Slot(1).MaxLevel = 4;
  data.Slot(2).Name = "Jürgen";
  QVERIFY(savefile::WriteSaveFile(file, data));

  ui::qt::QtPlatform platform;
  editor::TFormBrixaSave form(platform, file);
  QString question, credits;
  QStringList filters;
  OnNextModal([&](QWidget* window) {
    QCOMPARE(window->windowTitle(), QStringLiteral("Brixa Savegames"));
    QCOMPARE(window->size(), QSize(225, 194));
    QCOMPARE(Widget<QGroupBox>(window, "GroupBoxSet")->title(), QStringLiteral("Brixa.dat"));
    auto* name = Widget<QComboBox>(window, "ComboBoxName");
    auto* level = Widget<QComboBox>(window, "ComboBoxLevel");
    QCOMPARE(name->count(), 2);
    QCOMPARE(name->itemText(1), QStringLiteral("Jürgen"));
    QVERIFY(!level->isEnabled());
    for (const char* button : {"ButtonLoad", "BitBtn1"})
      QVERIFY(!Widget<QPushButton>(window, button)->icon().isNull());

    // Kim's level, then a new name; moving on to the level box asks to insert it.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    name->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(name, QStringLiteral("Kim"));
    QCOMPARE(level->currentText(), QStringLiteral("4"));
    name->clearEditText();
    QTest::keyClicks(name, QStringLiteral("Lea"));
    OnNextModal(
        [&](QWidget* box) {
          auto* message = qobject_cast<QMessageBox*>(box);
          QVERIFY(message);
          question = message->text();
          QTest::mouseClick(FindButton<QAbstractButton>(box, QStringLiteral("Ja")), Qt::LeftButton);
        },
        window);
    level->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(!question.isEmpty());

    OnNextModal(
        [&](QWidget* box) {
          auto* files = qobject_cast<QFileDialog*>(box);
          QVERIFY(files);
          filters = files->nameFilters();
          files->reject();
        },
        window);
    QTest::mouseClick(Widget<QPushButton>(window, "ButtonLoad"), Qt::LeftButton);

    OnNextModal(
        [&](QWidget* box) {
          credits = box->windowTitle();
          QTest::keyClick(box, Qt::Key_Return);
        },
        window);
    QTest::mouseClick(Widget<QPushButton>(window, "ButtonEnde"), Qt::LeftButton);
  });
  QCOMPARE(platform.ShowModal(form), int(ui::mrOk));
  QCOMPARE(question, QStringLiteral("Wollen Sie den Spieler Lea einfügen?"));
  QCOMPARE(filters, QStringList{QStringLiteral("Brixa Savegames (*.dat)")});
  QCOMPARE(credits, QStringLiteral("Version 1.00"));
  savefile::TSaveData stored;
  QVERIFY(savefile::ReadSaveFile(file, stored));
  QCOMPARE(stored.Slot(3).Name, std::string("Lea"));
}

// The window opens at 203, 213 on the screen; Esc is no key of the editor: it neither closes
// the window nor shows the credits.
void EditorViewTest::opensAtItsPlaceAndEscDoesNotCloseIt() {
  QTemporaryDir dir;
  ui::qt::QtPlatform platform;
  editor::TFormBrixaSave form(platform, dir.filePath(QStringLiteral("Brixa.dat")).toStdString());
  QPoint shownAt;
  bool openAfterEsc = false;
  OnNextModal([&](QWidget* window) {
    shownAt = window->pos();
    QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, Qt::Key_Escape);
    QTest::keyClick(window, Qt::Key_Escape);
    QTest::qWait(50);  // a credits window would open by now
    openAfterEsc = window->isVisible() && QApplication::activeModalWidget() == window;
    form.CreditsOnClose = false;
    window->close();
  });
  platform.ShowModal(form);
  QCOMPARE(shownAt, QPoint(203, 213));
  QVERIFY(openAfterEsc);
}

// Opening the list of the name box or of the level box keeps the focus in the box: neither
// the insertion question for a typed name nor the level box's complaint comes up. Leaving
// the box for a button afterwards asks.
void EditorViewTest::droppingDownAListIsNotLeavingTheBox() {
  QTemporaryDir dir;
  const std::string file = KimsFile(dir);
  QVERIFY(!file.empty());
  ui::qt::QtPlatform platform;
  editor::TFormBrixaSave form(platform, file);
  QStringList boxes;
  OnNextModal([&](QWidget* window) {
    QVERIFY(Activate(window));
    auto dropDown = [](QComboBox* combo) {
      combo->setFocus(Qt::TabFocusReason);
      QVERIFY(DropDownAndBack(combo));
    };
    auto* name = Widget<QComboBox>(window, "ComboBoxName");
    auto* level = Widget<QComboBox>(window, "ComboBoxLevel");
    name->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(name, QStringLiteral("Kim"));
    level->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(level, QStringLiteral("12"));
    // Answers the level box's complaint once it is left for the name box.
    OnNextModal([&](QWidget* box) {
      boxes << qobject_cast<QMessageBox*>(box)->text();
      QTest::keyClick(box, Qt::Key_Return);
    }, window);
    dropDown(level);
    QCOMPARE(boxes.size(), 0);
    name->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(boxes.size(), 1);
    QVERIFY(Activate(window));  // as the desktop does when the box has gone
    name->clearEditText();
    QTest::keyClicks(name, QStringLiteral("Neu"));
    dropDown(name);
    dropDown(name);
    QCOMPARE(boxes.size(), 1);
    OnNextModal([&](QWidget* box) {
      boxes << qobject_cast<QMessageBox*>(box)->text();
      QTest::mouseClick(FindButton<QAbstractButton>(box, QStringLiteral("Nein")), Qt::LeftButton);
    }, window);
    Widget<QPushButton>(window, "ButtonInfo")->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(boxes.size(), 2);
    form.CreditsOnClose = false;
    window->close();
  });
  platform.ShowModal(form);
  QCOMPARE(boxes, (QStringList{QStringLiteral("Geben sie einen gültigen Wert ein"),
                               QStringLiteral("Wollen Sie den Spieler Neu einfügen?")}));
}

// A level that is no level, then a click on the folder button: the level box is left first,
// so its complaint comes before the file dialog, in the order of the clicks.
void EditorViewTest::aLevelLeftForTheFolderButtonComplainsBeforeTheFileDialog() {
  QTemporaryDir dir;
  const std::string file = KimsFile(dir);
  QVERIFY(!file.empty());
  ui::qt::QtPlatform platform;
  editor::TFormBrixaSave form(platform, file);
  QStringList opened;  // the windows over the editor, in the order they came
  OnNextModal([&](QWidget* window) {
    QVERIFY(Activate(window));
    auto* name = Widget<QComboBox>(window, "ComboBoxName");
    auto* level = Widget<QComboBox>(window, "ComboBoxLevel");
    name->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(name, QStringLiteral("Kim"));
    level->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(level, QStringLiteral("12"));
    std::function<void(QWidget*)> note = [&](QWidget* shown) {
      opened << (qobject_cast<QFileDialog*>(shown) ? QStringLiteral("files") : QStringLiteral("box"));
      if (opened.size() == 1) OnNextModal(note, window);
      if (auto* files = qobject_cast<QFileDialog*>(shown))
        files->reject();
      else
        QTest::keyClick(shown, Qt::Key_Return);
    };
    OnNextModal(note, window);
    QTest::mouseClick(Widget<QPushButton>(window, "ButtonLoad"), Qt::LeftButton);
    QTRY_COMPARE(opened.size(), 2);
    form.CreditsOnClose = false;
    window->close();
  });
  platform.ShowModal(form);
  QCOMPARE(opened, (QStringList{QStringLiteral("box"), QStringLiteral("files")}));
}

QTEST_MAIN(EditorViewTest)
#include "editor_view_test.moc"
