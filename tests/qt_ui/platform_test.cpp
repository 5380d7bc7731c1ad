// The platform's own services under Qt: file filters, message boxes, random numbers.
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include "modal_driver.h"
#include "ui/qt/qt_platform.h"

// Each private slot is a Qt Test function; a slot ending in _data fills a table, and the slot of
// the same name runs once per row of it.
class PlatformTest : public QObject {
  Q_OBJECT

 private slots:
  void fileFilter_data();
  void fileFilter();
  void messageBox_data();
  void messageBox();
  void yesNoBoxCannotBeEscaped();
  void randomStaysInRange();
};

// A filter is a "|"-separated list of description and pattern pairs; each pair becomes
// "description (patterns)" with ";" turned into spaces, and pairs are joined by ";;". A missing
// pattern becomes "*", an empty description takes its pattern, and an empty filter stays empty.
void PlatformTest::fileFilter_data() {
  QTest::addColumn<QString>("filter");
  QTest::addColumn<QString>("expected");
  QTest::newRow("save games") << "Brixa Savegames|*.dat" << "Brixa Savegames (*.dat)";
  QTest::newRow("pictures") << "Bilder|*.bmp" << "Bilder (*.bmp)";
  QTest::newRow("two pairs, two patterns")
      << "Bilder|*.bmp;*.dib|Alle Dateien|*.*" << "Bilder (*.bmp *.dib);;Alle Dateien (*.*)";
  QTest::newRow("umlaut") << "Säve|*.dat" << "Säve (*.dat)";
  QTest::newRow("no pattern") << "Bilder" << "Bilder (*)";
  QTest::newRow("no description") << "|*.bmp" << "*.bmp (*.bmp)";
  QTest::newRow("empty") << "" << "";
}

void PlatformTest::fileFilter() {
  QFETCH(QString, filter);
  QFETCH(QString, expected);
  QCOMPARE(ui::qt::QtFileFilter(filter.toStdString()), expected);
}

// Esc gives the answer of the box's last choice: mrOk for a lone OK, mrCancel when Cancel is
// offered. A lone OK box shows the Information icon and the others the Question icon.
void PlatformTest::messageBox_data() {
  QTest::addColumn<int>("buttons");
  QTest::addColumn<QStringList>("buttonTexts");
  QTest::addColumn<QString>("press");  // a button's text, or "Esc"
  QTest::addColumn<int>("expected");
  QTest::addColumn<int>("icon");
  const int ok = int(ui::Buttons::Ok), yesNo = int(ui::Buttons::YesNo),
            yesNoCancel = int(ui::Buttons::YesNoCancel);
  const QStringList okTexts{"OK"}, yesNoTexts{"Ja", "Nein"}, allTexts{"Ja", "Nein", "Abbrechen"};
  const int info = QMessageBox::Information, question = QMessageBox::Question;
  QTest::newRow("ok") << ok << okTexts << "OK" << int(ui::mrOk) << info;
  QTest::newRow("ok by Esc") << ok << okTexts << "Esc" << int(ui::mrOk) << info;
  QTest::newRow("yes") << yesNo << yesNoTexts << "Ja" << int(ui::mrYes) << question;
  QTest::newRow("no") << yesNo << yesNoTexts << "Nein" << int(ui::mrNo) << question;
  QTest::newRow("three: yes") << yesNoCancel << allTexts << "Ja" << int(ui::mrYes) << question;
  QTest::newRow("three: no") << yesNoCancel << allTexts << "Nein" << int(ui::mrNo) << question;
  QTest::newRow("three: cancel") << yesNoCancel << allTexts << "Abbrechen" << int(ui::mrCancel) << question;
  QTest::newRow("three: Esc") << yesNoCancel << allTexts << "Esc" << int(ui::mrCancel) << question;
}

void PlatformTest::messageBox() {
  QFETCH(int, buttons);
  QFETCH(QStringList, buttonTexts);
  QFETCH(QString, press);
  QFETCH(int, expected);
  QFETCH(int, icon);
  ui::qt::QtPlatform platform;
  // The callback is queued before MessageBox is called, because MessageBox runs the box's own
  // event loop and returns only after the callback presses a key or button.
  OnNextModal([&](QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    QVERIFY(box);
    QCOMPARE(box->windowTitle(), QStringLiteral("Frage"));
    // The "\r" passed below must come out as "\n", and plain-text format keeps "<b>" as literal
    // characters instead of bold.
    QCOMPARE(box->text(), QStringLiteral("Erste Zeile\nzweite <b>Zeile</b>"));
    QCOMPARE(box->textFormat(), Qt::PlainText);
    QCOMPARE(int(box->icon()), icon);
    QStringList texts;
    for (QAbstractButton* b : box->buttons()) texts << b->text();
    // Both lists are sorted so the check does not depend on the order the style lays the buttons
    // out.
    texts.sort();
    QStringList wanted = buttonTexts;
    wanted.sort();
    QCOMPARE(texts, wanted);
    if (press == QLatin1String("Esc"))
      QTest::keyClick(box, Qt::Key_Escape);
    else
      FindButton<QPushButton>(box, press)->click();
  });
  const int r = platform.MessageBox("Frage", "Erste Zeile\rzweite <b>Zeile</b>", ui::Buttons(buttons));
  QCOMPARE(r, expected);
}

// A Yes/No question must be answered: neither Esc nor the close box may answer it.
void PlatformTest::yesNoBoxCannotBeEscaped() {
  ui::qt::QtPlatform platform;
  bool stillOpen = false;
  OnNextModal([&](QWidget* box) {
    // Esc and the close request are tried first, and processEvents lets them take effect before
    // visibility is read; the click on "Ja" then really closes the box so MessageBox returns.
    QTest::keyClick(box, Qt::Key_Escape);
    box->close();
    QCoreApplication::processEvents();
    stillOpen = box->isVisible();
    FindButton<QPushButton>(box, QStringLiteral("Ja"))->click();
  });
  QCOMPARE(platform.MessageBox("Frage", "Nochmal?", ui::Buttons::YesNo), int(ui::mrYes));
  QVERIFY(stillOpen);
}

void PlatformTest::randomStaysInRange() {
  ui::qt::QtPlatform platform;
  platform.Randomize();
  // Random(n) gives 0 for n of zero or below and otherwise a value from 0 to n-1. With 600 draws
  // over three values, each value must turn up at least once.
  QCOMPARE(platform.Random(0), 0);
  QCOMPARE(platform.Random(-5), 0);
  int seen[3] = {};
  for (int i = 0; i < 600; ++i) {
    const int r = platform.Random(3);
    QVERIFY(r >= 0 && r < 3);
    ++seen[r];
  }
  for (int count : seen) QVERIFY(count > 0);
}

QTEST_MAIN(PlatformTest)
#include "platform_test.moc"
