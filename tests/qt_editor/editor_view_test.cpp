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

}  // namespace

class EditorViewTest : public QObject {
  Q_OBJECT

 private slots:
  void opensTheGamesFileInsertsAProfileAndEnds();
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

QTEST_MAIN(EditorViewTest)
#include "editor_view_test.moc"
