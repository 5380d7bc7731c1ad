// Modal dialogs built from form models: user events reach the model exactly like a script's
// ui::TypeText / ui::Click, the widgets show the model after every event, and the dialog
// closes with the model's modal result.
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QtTest>
#include <vector>

#include "modal_driver.h"
#include "ui/qt/qt_platform.h"

namespace {

template <class W>
W* Widget(QWidget* dialog, const char* name) {
  return dialog->findChild<W*>(QString::fromLatin1(name));
}

// Event lists as one text, so that a failed comparison shows both.
QString Joined(const std::vector<std::string>& items) {
  QStringList list;
  for (const std::string& i : items) list << QString::fromStdString(i);
  return list.join(QStringLiteral(", "));
}

}  // namespace

class FormViewTest : public QObject {
  Q_OBJECT

 private slots:
  void typingAndClickingDriveTheModel();
  void closeBoxCancelsAndEscWithoutACancelButtonIsIgnored();
  void escClicksTheCancelButton();
  void placedCentredForItsSizeOrWhereItSays();
  void closeHandlerRunsWhileTheWindowShows();
  void leavingABoxByAClickRunsItsExitFirst();
  void openingTheDropDownIsNoExit();
  void groupBoxHoldsItsControls();
  void formWithKeyHandlersGetsEveryKey();
  void widgetsShowTheModelAfterANestedBox();
  void resultSetOnActivationClosesAtOnce();
};

// A name box whose change handler enables the play button and echoes the name in a label;
// the play button closes the form with OK.
void FormViewTest::typingAndClickingDriveTheModel() {
  ui::qt::QtPlatform platform;
  ui::Form form(platform, "TFormTest");
  form.Caption = "Menü";
  form.SetWidth(240);
  form.SetHeight(200);
  auto& name = form.Add<ui::ComboBox>("ComboBoxName");
  name.Left = 88, name.Top = 32, name.Width = 121, name.Height = 21;
  name.Items = {"Anna", "Kim"};
  auto& echo = form.Add<ui::Label>("LabelEcho");
  echo.Left = 10, echo.Top = 80;
  auto& play = form.Add<ui::Button>("ButtonSpielen");
  play.Caption = "&Spielen";
  play.Left = 96, play.Top = 160, play.Width = 48, play.Height = 25;
  play.Enabled = false;
  play.Default = true;
  std::vector<std::string> changes;
  int clicks = 0;
  name.OnChange = [&] {
    changes.push_back(name.Caption);
    play.Enabled = !name.Caption.empty();
    echo.SetText("Hallo " + name.Caption);
  };
  play.OnClick = [&] {
    ++clicks;
    form.ModalResult = ui::mrOk;
  };

  OnNextModal([&](QWidget* dialog) {
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Menü"));
    QCOMPARE(dialog->size(), QSize(240, 200));
    auto* combo = Widget<QComboBox>(dialog, "ComboBoxName");
    auto* button = Widget<QPushButton>(dialog, "ButtonSpielen");
    QVERIFY(combo && button);
    QCOMPARE(combo->geometry(), QRect(88, 32, 121, 21));
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->currentText(), QString());  // filling the list put no entry in the text
    QVERIFY(!button->isEnabled());
    QVERIFY(button->isDefault());

    QTest::keyClicks(combo->lineEdit(), "Ki");
    QCOMPARE(name.Caption, std::string("Ki"));
    QVERIFY(button->isEnabled());  // shown after the handler enabled it
    QCOMPARE(Widget<QLabel>(dialog, "LabelEcho")->text(), QStringLiteral("Hallo Ki"));

    combo->setCurrentIndex(0);  // picking "Anna" from the list
    QCOMPARE(name.Caption, std::string("Anna"));
    QTest::keyClick(combo->lineEdit(), Qt::Key_Backspace);
    QCOMPARE(clicks, 0);
    QTest::mouseClick(button, Qt::LeftButton);
  });
  QCOMPARE(platform.ShowModal(form), int(ui::mrOk));
  QCOMPARE(clicks, 1);
  // One change per user edit, none from showing the model.
  QCOMPARE(Joined(changes), QStringLiteral("K, Ki, Anna, Ann"));
}

// Esc means nothing in a window without a Cancel button; its close box closes it with
// Cancel.
void FormViewTest::closeBoxCancelsAndEscWithoutACancelButtonIsIgnored() {
  ui::qt::QtPlatform platform;
  ui::Form form(platform, "TFormTest");
  form.SetWidth(100);
  form.SetHeight(50);
  auto& ok = form.Add<ui::Button>("ButtonOk");
  ok.Width = 40, ok.Height = 20;
  ok.ModalResult = ui::mrOk;
  int closeHandlers = 0;
  form.OnClose = [&] { ++closeHandlers; };
  OnNextModal([&](QWidget* dialog) {
    QTest::keyClick(Widget<QPushButton>(dialog, "ButtonOk"), Qt::Key_Escape);
    QTest::keyClick(dialog, Qt::Key_Escape);
    QVERIFY(dialog->isVisible());
    QCOMPARE(form.ModalResult, int(ui::mrNone));
    QCOMPARE(closeHandlers, 0);
    dialog->close();
  });
  QCOMPARE(platform.ShowModal(form), int(ui::mrCancel));
  QCOMPARE(form.ModalResult, int(ui::mrCancel));
  QCOMPARE(closeHandlers, 1);
}

// Esc presses a Cancel button, so its handler runs as if clicked.
void FormViewTest::escClicksTheCancelButton() {
  ui::qt::QtPlatform platform;
  ui::Form form(platform, "TFormTest");
  form.SetWidth(100);
  form.SetHeight(50);
  auto& cancel = form.Add<ui::Button>("ButtonAbbrechen");
  cancel.Width = 60, cancel.Height = 20;
  cancel.Cancel = true;
  cancel.ModalResult = ui::mrNo;
  bool ran = false;
  cancel.OnClick = [&] { ran = true; };
  OnNextModal([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
  QCOMPARE(platform.ShowModal(form), int(ui::mrNo));
  QVERIFY(ran);
}

// A centred window is centred for the size its activation gave it; any other opens at its
// Left and Top.
void FormViewTest::placedCentredForItsSizeOrWhereItSays() {
  for (const bool centred : {true, false}) {
    ui::qt::QtPlatform platform;
    ui::Form form(platform, "TFormTest");
    form.SetWidth(192);
    form.SetHeight(150);
    form.Centred = centred;
    form.Left = 203;
    form.Top = 213;
    form.OnActivate = [&] { form.SetWidth(395); };
    QPoint shownAt;
    OnNextModal([&](QWidget* dialog) {
      shownAt = dialog->pos();
      dialog->close();
    });
    platform.ShowModal(form);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QPoint want = centred ? screen.center() - QRect(0, 0, 395, 150).center() : QPoint(203, 213);
    QCOMPARE(shownAt, want);
  }
}

// A close handler that asks something asks over its window, still on the screen.
void FormViewTest::closeHandlerRunsWhileTheWindowShows() {
  ui::qt::QtPlatform platform;
  ui::Form form(platform, "TFormTest");
  form.SetWidth(100);
  form.SetHeight(50);
  QWidget* shown = nullptr;
  bool visibleWhileClosing = false;
  form.OnClose = [&] { visibleWhileClosing = shown && shown->isVisible(); };
  OnNextModal([&](QWidget* dialog) {
    shown = dialog;
    dialog->close();
  });
  platform.ShowModal(form);
  QVERIFY(visibleWhileClosing);
}

namespace {

// A name box whose exit handler and a button whose click each note themselves.
struct BoxAndButton {
  explicit BoxAndButton(ui::Platform& platform) : form(platform, "TFormTest") {
    form.SetWidth(240);
    form.SetHeight(120);
    name.Left = 10, name.Top = 10, name.Width = 145, name.Height = 21;
    name.Items = {"Anna", "Kim"};
    name.OnExit = [this] { log << "exit " + QString::fromStdString(name.Caption); };
    button.Left = 10, button.Top = 60, button.Width = 80, button.Height = 25;
    button.Caption = "Laden";
    button.OnClick = [this] { log << "click"; };
  }
  // The window made active and its name box given the focus, as a click into it does.
  static QComboBox* Focused(QWidget* dialog) {
    if (!Activate(dialog)) return nullptr;
    auto* combo = Widget<QComboBox>(dialog, "ComboBoxName");
    combo->setFocus(Qt::TabFocusReason);
    return combo;
  }

  ui::Form form;
  ui::ComboBox& name = form.Add<ui::ComboBox>("ComboBoxName");
  ui::Button& button = form.Add<ui::Button>("ButtonLoad");
  QStringList log;
};

}  // namespace

// Leaving a box by clicking a button: the box's exit handler runs before the click's,
// however the events of the click come in.
void FormViewTest::leavingABoxByAClickRunsItsExitFirst() {
  ui::qt::QtPlatform platform;
  BoxAndButton f(platform);
  OnNextModal([&](QWidget* dialog) {
    QComboBox* combo = BoxAndButton::Focused(dialog);
    QVERIFY(combo);
    QTest::keyClicks(combo->lineEdit(), "11");
    QTest::mouseClick(Widget<QPushButton>(dialog, "ButtonLoad"), Qt::LeftButton);
    QCoreApplication::processEvents();
    dialog->close();
  });
  platform.ShowModal(f.form);
  QCOMPARE(f.log.join(QStringLiteral(", ")), QStringLiteral("exit 11, click"));
}

// The drop-down list takes the focus into a window of its own: the box is not left. Going on
// to another control afterwards is.
void FormViewTest::openingTheDropDownIsNoExit() {
  ui::qt::QtPlatform platform;
  BoxAndButton f(platform);
  OnNextModal([&](QWidget* dialog) {
    QComboBox* combo = BoxAndButton::Focused(dialog);
    QVERIFY(combo);
    for (int i = 0; i < 2; ++i) QVERIFY(DropDownAndBack(combo));  // the list made, then reused
    QCOMPARE(f.log, QStringList());
    Widget<QPushButton>(dialog, "ButtonLoad")->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(f.log, QStringList{QStringLiteral("exit ")});
    dialog->close();
  });
  platform.ShowModal(f.form);
}

// Controls of a group box sit inside it at positions relative to it; the model keeps its
// radio buttons exclusive and the check box's state, and the widgets follow.
void FormViewTest::groupBoxHoldsItsControls() {
  ui::qt::QtPlatform platform;
  ui::Form form(platform, "TFormTest");
  form.SetWidth(300);
  form.SetHeight(200);
  auto& group = form.Add<ui::GroupBox>("GroupBoxBoss");
  group.Caption = "Endgegner";
  group.Left = 20, group.Top = 30, group.Width = 200, group.Height = 150;
  auto& alien = form.Add<ui::RadioButton>("RadioButtonAlien");
  auto& person = form.Add<ui::RadioButton>("RadioButtonPerson");
  auto& transparent = form.Add<ui::CheckBox>("CheckBoxTransparent");
  int y = 20;
  for (ui::Control* c : std::initializer_list<ui::Control*>{&alien, &person, &transparent}) {
    c->Parent = &group;
    c->Left = 10, c->Top = y, c->Width = 150, c->Height = 20;
    y += 30;
  }
  alien.Caption = "Alien";
  person.Caption = "Person";
  alien.SetChecked(true);
  std::vector<std::string> clicks;
  alien.OnClick = [&] { clicks.push_back("alien"); };
  person.OnClick = [&] { clicks.push_back("person"); };
  transparent.OnClick = [&] { clicks.push_back(transparent.Checked ? "on" : "off"); };

  OnNextModal([&](QWidget* dialog) {
    auto* box = Widget<QGroupBox>(dialog, "GroupBoxBoss");
    auto* alienButton = Widget<QRadioButton>(dialog, "RadioButtonAlien");
    auto* personButton = Widget<QRadioButton>(dialog, "RadioButtonPerson");
    auto* check = Widget<QCheckBox>(dialog, "CheckBoxTransparent");
    QCOMPARE(box->title(), QStringLiteral("Endgegner"));
    QCOMPARE(alienButton->parentWidget(), box);
    QCOMPARE(check->geometry(), QRect(10, 80, 150, 20));
    QVERIFY(alienButton->isChecked());

    ClickIndicator(personButton);
    QVERIFY(person.Checked() && !alien.Checked());
    QVERIFY(personButton->isChecked() && !alienButton->isChecked());
    ClickIndicator(personButton);  // clicking it again keeps it checked
    QVERIFY(personButton->isChecked());
    ClickIndicator(check);
    ClickIndicator(check);
    QVERIFY(!check->isChecked());
    form.ModalResult = ui::mrOk;
    dialog->close();
  });
  platform.ShowModal(form);
  QCOMPARE(Joined(clicks), QStringLiteral("person, person, on, off"));
}

// A form that handles keys itself (binding keys to actions) gets every press and release
// as a virtual-key code, Esc and Space included, and no widget acts on them.
void FormViewTest::formWithKeyHandlersGetsEveryKey() {
  ui::qt::QtPlatform platform;
  ui::Form form(platform, "TFormTastenKonfi");
  form.SetWidth(200);
  form.SetHeight(100);
  auto& cancel = form.Add<ui::Button>("ButtonAbbrechen");
  cancel.Caption = "&Abbrechen";
  cancel.Width = 75, cancel.Height = 25;
  cancel.Cancel = true;
  int buttonClicks = 0;
  cancel.OnClick = [&] { ++buttonClicks; };
  std::vector<std::string> keys;
  form.OnKeyDown = [&](int k) {
    keys.push_back("down " + std::to_string(k));
    if (k == 112) form.ModalResult = ui::mrOk;  // F1 ends the test
  };
  form.OnKeyUp = [&](int k) { keys.push_back("up " + std::to_string(k)); };

  OnNextModal([&](QWidget* dialog) {
    auto* button = Widget<QPushButton>(dialog, "ButtonAbbrechen");
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Space);
    QTest::keyClick(button, Qt::Key_Escape);
    QTest::keyClick(button, Qt::Key_A, Qt::AltModifier);  // not the button's mnemonic
    QTest::keyClick(dialog, Qt::Key_0, Qt::KeypadModifier);
    // A held key: repeated presses, and the release that goes with each repeat dropped.
    for (bool autoRepeat : {false, true}) {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, {}, autoRepeat);
      QApplication::sendEvent(button, &press);
      if (autoRepeat) {
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier, {}, true);
        QApplication::sendEvent(button, &release);
      }
    }
    QTest::keyRelease(button, Qt::Key_Right);
    QTest::keyClick(button, Qt::Key_VolumeUp);  // no code: not passed on
    QVERIFY(dialog->isVisible());
    QTest::keyPress(button, Qt::Key_F1);
  });
  QCOMPARE(platform.ShowModal(form), int(ui::mrOk));
  QCOMPARE(buttonClicks, 0);
  QCOMPARE(Joined(keys), QStringLiteral("down 32, up 32, down 27, up 27, down 18, down 65, up 65, "
                                        "up 18, down 96, up 96, down 39, down 39, up 39, down 112"));
}

// The platform runs the activation handler again when a box opened over the form closes;
// the widgets must show what it changed.
void FormViewTest::widgetsShowTheModelAfterANestedBox() {
  ui::qt::QtPlatform platform;
  ui::Form form(platform, "TFormTest");
  form.SetWidth(200);
  form.SetHeight(100);
  auto& label = form.Add<ui::Label>("LabelAktiv");
  auto& help = form.Add<ui::Button>("ButtonHilfe");
  help.Top = 40, help.Width = 60, help.Height = 25;
  int activations = 0;
  form.OnActivate = [&] { label.SetText("aktiviert " + std::to_string(++activations)); };
  help.OnClick = [&] { platform.MessageBox("Info", "Hilfe", ui::Buttons::Ok); };

  QString shownAfterBox;
  OnNextModal([&](QWidget* dialog) {
    QCOMPARE(Widget<QLabel>(dialog, "LabelAktiv")->text(), QStringLiteral("aktiviert 1"));
    OnNextModal([](QWidget* box) { FindButton<QPushButton>(box, QStringLiteral("OK"))->click(); },
                dialog);
    QTest::mouseClick(Widget<QPushButton>(dialog, "ButtonHilfe"), Qt::LeftButton);
    shownAfterBox = Widget<QLabel>(dialog, "LabelAktiv")->text();
    dialog->close();
  });
  platform.ShowModal(form);
  QCOMPARE(shownAfterBox, QStringLiteral("aktiviert 2"));
}

void FormViewTest::resultSetOnActivationClosesAtOnce() {
  ui::qt::QtPlatform platform;
  ui::Form form(platform, "TFormTest");
  form.SetWidth(100);
  form.SetHeight(50);
  form.OnActivate = [&] { form.ModalResult = ui::mrOk; };
  // Should a dialog open after all, it is closed, and the check below fails.
  bool opened = false;
  QTimer guard;
  QObject::connect(&guard, &QTimer::timeout, [&] {
    if (QWidget* w = QApplication::activeModalWidget()) {
      opened = true;
      w->close();
    }
  });
  guard.start(5);
  QCOMPARE(platform.ShowModal(form), int(ui::mrOk));
  QVERIFY(!opened);
}

QTEST_MAIN(FormViewTest)
#include "form_view_test.moc"
