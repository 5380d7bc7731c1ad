// Every window of both programs as a player sees it: each caption fits its control, a
// disabled control looks disabled, and Esc does what the window says it does.
#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>

#include "dialogs/cheat_form.h"
#include "dialogs/credits_form.h"
#include "dialogs/help_form.h"
#include "dialogs/key_config_form.h"
#include "dialogs/options_form.h"
#include "dialogs/pad_buttons_form.h"
#include "dialogs/pause_form.h"
#include "dialogs/settings_form.h"
#include "editor/brixa_save_form.h"
#include "game/dialog_context_of.h"
#include "menu/brixa_menu.h"
#include "modal_driver.h"
#include "support/dialog_state.h"
#include "ui/qt/qt_platform.h"

namespace {

// The Qt platform with real windows, but message boxes noted and answered Yes (or OK), and
// only the window under test shown, the first: the others are noted. A window's close
// handler may ask or show the credits, and nobody is there to answer.
class QuietPlatform : public ui::qt::QtPlatform {
 public:
  QStringList Boxes, Nested;

 protected:
  int DoMessageBox(const std::string& caption, const std::string& text, ui::Buttons buttons) override {
    Boxes << QString::fromStdString(caption + "|" + text);
    return buttons == ui::Buttons::Ok ? ui::mrOk : ui::mrYes;
  }
  int DoShowModal(ui::Form& form) override {
    if (shown_) {
      Nested << QString::fromStdString(form.ClassName());
      return ui::mrOk;
    }
    shown_ = true;
    return QtPlatform::DoShowModal(form);
  }

 private:
  bool shown_ = false;
};

// Kim, who has reached level 10, in level 1 (or in level 10), with her save file in a
// temporary folder.
struct Game {
  Game() { testsupport::StartWithKim(state); }
  dialogs::DialogContext Context() {
    return game::DialogContextOf(state, bossState, dir.filePath(QStringLiteral("Brixa.dat")).toStdString());
  }

  QTemporaryDir dir;
  game::GameState state;
  game::BossPhase bossState = game::BossPhase::None;
  QuietPlatform platform;
  int medipacks = 0;
  pad::PadOptions pads;  // what the pad buttons window edits
};

// The pad buttons window with a pad of a long name attached, or with none.
std::function<std::unique_ptr<ui::Form>(Game&)> PadButtons(bool attached) {
  return [attached](Game& g) {
    if (attached)
      g.platform.PadList = [] {
        return std::vector<ui::PadType>{{"030000005e0400008e02000014010000", "Xbox 360 Wireless Receiver"}};
      };
    return std::make_unique<dialogs::TFormGamepadTasten>(g.platform, g.pads);
  };
}

template <class W>
W* Widget(QWidget* window, const char* name) {
  return window->findChild<W*>(QString::fromLatin1(name));
}

// A window in one of its states: how it is made and what the player did in it before the
// check.
struct WindowCase {
  const char* Name;
  std::function<std::unique_ptr<ui::Form>(Game&)> Make;
  std::function<void(QWidget*)> Prepare;
  // Text boxes whose lines are lines: none of them may wrap.
  QStringList WholeLines;
};

template <class F>
std::function<std::unique_ptr<ui::Form>(Game&)> Maker() {
  return [](Game& g) { return std::make_unique<F>(g.platform, g.Context()); };
}

void Click(QWidget* window, const char* name) {
  QWidget* w = Widget<QWidget>(window, name);
  QVERIFY2(w, name);
  if (qobject_cast<QRadioButton*>(w) || qobject_cast<QCheckBox*>(w))
    ClickIndicator(w);
  else
    QTest::mouseClick(w, Qt::LeftButton);
}

std::vector<WindowCase> EveryWindow() {
  auto help = [](const char* page, QStringList wholeLines) {
    return WindowCase{page, Maker<dialogs::TFormHilfe>(), [page](QWidget* w) { Click(w, page); },
                      wholeLines << QStringLiteral("MemoHilfe")};
  };
  return {
      {"menu",
       [](Game& g) {
         return std::make_unique<menu::TFormBrixaMenu>(
             g.platform, menu::MenuTargets{g.Context(), g.state.CurrentLevel, g.medipacks});
       },
       {},
       {}},
      {"options", Maker<dialogs::TFormOptions>(), {}, {}},
      {"options without a profile",
       [](Game& g) {
         g.state.CurrentPlayer = 0;
         return std::make_unique<dialogs::TFormOptions>(g.platform, g.Context());
       },
       {},
       {}},
      {"key configuration", Maker<dialogs::TFormTastenKonfi>(), {}, {}},
      {"key configuration waiting", Maker<dialogs::TFormTastenKonfi>(),
       [](QWidget* w) { Click(w, "ButtonWaffeWechseln"); }, {}},
      {"cheats", Maker<dialogs::TFormCheatU>(), [](QWidget* w) { QTest::keyClicks(Widget<QWidget>(w, "CheatFeld"), "U be a winner"); }, {}},
      {"cheats in level 10",
       [](Game& g) {
         g.state.CurrentLevel = 10;
         return std::make_unique<dialogs::TFormCheatU>(g.platform, g.Context());
       },
       [](QWidget* w) { QTest::keyClicks(Widget<QWidget>(w, "CheatFeld"), "Zirpuda"); }, {}},
      {"cheats before level 10",
       [](Game& g) {
         g.state.SaveData.Slot(1).MaxLevel = 9;
         return std::make_unique<dialogs::TFormCheatU>(g.platform, g.Context());
       },
       [](QWidget* w) { QTest::keyClicks(Widget<QWidget>(w, "CheatFeld"), "Gorm"); }, {}},
      help("RadioButton1", {}),
      help("RadioButtonWaffen", {}),
      help("RadioButtonAlien", {}),
      help("RadioButtonSteine", {}),
      help("RadioButtonExtras", {}),
      help("RadioButtonCheats", {QStringLiteral("Memo")}),
      {"credits", [](Game& g) { return std::make_unique<dialogs::TFormCredits>(g.platform, g.state.SaveData); }, {}, {}},
      {"pause", [](Game& g) { return std::make_unique<dialogs::TFormPause>(g.platform); }, {}, {}},
      {"settings",
       [](Game& g) {
         return std::make_unique<dialogs::TFormEinstellungen>(g.platform, g.dir.filePath(QStringLiteral("Brixa.ini")).toStdString());
       },
       {},
       {}},
      {"pad buttons", PadButtons(true), {}, {}},
      {"pad buttons waiting", PadButtons(true), [](QWidget* w) { Click(w, "ButtonNaechster"); }, {}},
      {"pad buttons without a pad", PadButtons(false), {}, {}},
      {"editor",
       [](Game& g) {
         return std::make_unique<editor::TFormBrixaSave>(g.platform, g.dir.filePath(QStringLiteral("Brixa.dat")).toStdString());
       },
       {},
       {}},
  };
}

QString WithoutMnemonics(QString text) {
  text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&'));
  return text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// Where a button's caption is drawn: inside its frame, or right of its indicator.
QRect CaptionRoom(QAbstractButton* button) {
  QStyleOptionButton option;
  option.initFrom(button);
  option.text = button->text();
  option.icon = button->icon();
  option.iconSize = button->iconSize();
  const QStyle::SubElement element = qobject_cast<QCheckBox*>(button)      ? QStyle::SE_CheckBoxContents
                                     : qobject_cast<QRadioButton*>(button) ? QStyle::SE_RadioButtonContents
                                                                            : QStyle::SE_PushButtonContents;
  return button->style()->subElementRect(element, &option, button);
}

// What the widget paints, in its own coordinates: a caption's text as far as it goes, or
// the whole widget.
QRect Painted(QWidget* w) {
  const QFontMetrics metrics(w->font());
  if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty()) {
    const int flags = Qt::AlignLeft | Qt::AlignTop | (label->wordWrap() ? Qt::TextWordWrap : 0);
    return metrics.boundingRect(label->contentsRect(), flags, label->text()).united(QRect(0, 0, 1, 1));
  }
  if (auto* button = qobject_cast<QAbstractButton*>(w);
      button && !qobject_cast<QPushButton*>(w) && !button->text().isEmpty())
    return QRect(0, 0, CaptionRoom(button).left() + metrics.horizontalAdvance(WithoutMnemonics(button->text())),
                 button->height());
  return w->rect();
}

// What of the widget's caption is cut off, or nothing when all of it shows.
QString Overflow(QWidget* w) {
  const QFontMetrics metrics(w->font());
  const auto tooBig = [&](const QString& text, QRect need, QRect room) -> QString {
    if (need.width() <= room.width() && need.height() <= room.height()) return {};
    return QStringLiteral("\"%1\" needs %2 x %3, has %4 x %5")
        .arg(text)
        .arg(need.width())
        .arg(need.height())
        .arg(room.width())
        .arg(room.height());
  };
  if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty())
    if (QString why = tooBig(label->text(), Painted(label), label->contentsRect()); !why.isEmpty()) return why;
  if (auto* button = qobject_cast<QAbstractButton*>(w); button && !button->text().isEmpty()) {
    const QString text = WithoutMnemonics(button->text());
    const QRect need(0, 0, metrics.horizontalAdvance(text), metrics.height());
    if (QString why = tooBig(text, need, CaptionRoom(button)); !why.isEmpty()) return why;
  }
  if (auto* box = qobject_cast<QGroupBox*>(w); box && !box->title().isEmpty()) {
    constexpr int kTitleMargins = 16;  // the frame's corner before the title and after it
    const QRect need(0, 0, metrics.horizontalAdvance(box->title()) + kTitleMargins, metrics.height());
    if (QString why = tooBig(box->title(), need, box->rect()); !why.isEmpty()) return why;
  }
  if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
    // Lines below the box can be scrolled to.
    const bool longer = memo->verticalScrollBar()->maximum() > 0;
    if (longer && !memo->verticalScrollBar()->isVisible()) return QStringLiteral("lines out of sight, no scroll bar");
  }
  // What it paints must not reach over the edge of what holds it.
  if (QWidget* parent = w->parentWidget(); parent && !w->isWindow()) {
    const QRect inside = parent->rect().adjusted(0, 0, -1, -1);  // the frame's last pixel
    if (const QRect p = Painted(w).translated(w->pos()); !inside.contains(p.adjusted(0, 0, -1, -1)))
      return QStringLiteral("paints %1,%2 %3 x %4, over the edge of %5, %6 x %7")
          .arg(p.left()).arg(p.top()).arg(p.width()).arg(p.height())
          .arg(parent->objectName()).arg(parent->width()).arg(parent->height());
  }
  return {};
}

// The lines of a text box that wrapped.
QStringList WrappedLines(QPlainTextEdit* memo) {
  QStringList wrapped;
  for (QTextBlock b = memo->document()->begin(); b.isValid(); b = b.next())
    if (b.layout() && b.layout()->lineCount() > 1) wrapped << b.text();
  return wrapped;
}

// The pixel of the widget's caption that is darkest, as a grey level.
int DarkestGrey(QWidget* w, QRect area) {
  const QImage image = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
  int darkest = 255;
  for (int y = std::max(0, area.top()); y <= std::min(image.height() - 1, area.bottom()); ++y)
    for (int x = std::max(0, area.left()); x <= std::min(image.width() - 1, area.right()); ++x)
      darkest = std::min(darkest, qGray(image.pixel(x, y)));
  return darkest;
}

// Opens the window of `c` with a fresh game, prepares it and hands it to `check`.
void WithWindow(const WindowCase& c, const std::function<void(QWidget*, ui::Form&)>& check) {
  Game g;
  std::unique_ptr<ui::Form> form = c.Make(g);
  OnNextModal([&](QWidget* window) {
    if (c.Prepare) c.Prepare(window);
    check(window, *form);
  });
  g.platform.ShowModal(*form);
}

}  // namespace

class EveryWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void everyCaptionFits_data();
  void everyCaptionFits();
  void escKeepsEveryWindowOpen_data();
  void escKeepsEveryWindowOpen();
  void disabledCaptionsAreGrey_data();
  void disabledCaptionsAreGrey();
};

void EveryWindowTest::everyCaptionFits_data() {
  QTest::addColumn<int>("index");
  const std::vector<WindowCase> cases = EveryWindow();
  for (std::size_t i = 0; i < cases.size(); ++i) QTest::newRow(cases[i].Name) << int(i);
}

// Every caption of every visible control shows whole inside the control, and every control
// inside what holds it.
void EveryWindowTest::everyCaptionFits() {
  QFETCH(int, index);
  const WindowCase c = EveryWindow()[std::size_t(index)];
  QStringList faults;
  WithWindow(c, [&](QWidget* window, ui::Form&) {
    for (QWidget* w : window->findChildren<QWidget*>())
      if (w->isVisible() && !w->objectName().isEmpty())
        if (const QString why = Overflow(w); !why.isEmpty()) faults << w->objectName() + ": " + why;
    for (const QString& name : c.WholeLines) {
      auto* memo = Widget<QPlainTextEdit>(window, name.toLatin1().constData());
      QVERIFY(memo && memo->isVisible());
      for (const QString& line : WrappedLines(memo)) faults << name + " wraps \"" + line + "\"";
    }
  });
  QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
}

void EveryWindowTest::escKeepsEveryWindowOpen_data() { everyCaptionFits_data(); }

// Only the settings windows have a cancel button: Esc closes no other window, except the
// pause screen, which any key closes. A waiting key configuration takes Esc as the key to
// bind; a pad buttons window waiting for a pad stops waiting.
void EveryWindowTest::escKeepsEveryWindowOpen() {
  QFETCH(int, index);
  const WindowCase c = EveryWindow()[std::size_t(index)];
  const bool pause = QByteArray(c.Name) == "pause";
  const bool padWaiting = QByteArray(c.Name) == "pad buttons waiting";
  const bool cancel = QByteArray(c.Name) == "settings" || (QByteArray(c.Name).startsWith("pad buttons") && !padWaiting);
  WithWindow(c, [&](QWidget* window, ui::Form& form) {
    QWidget* focus = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(focus, Qt::Key_Escape);
    QCOMPARE(window->isVisible(), !pause && !cancel);
    QCOMPARE(form.ModalResult, pause ? int(ui::mrOk) : cancel ? int(ui::mrCancel) : int(ui::mrNone));
    if (auto* keys = dynamic_cast<dialogs::TFormTastenKonfi*>(&form)) {
      const bool waiting = QByteArray(c.Name).endsWith("waiting");
      QCOMPARE(int(keys->WorkingKeys[savefile::kKeyChange]), waiting ? 27 : int(savefile::DefaultKeyBindings[savefile::kKeyChange]));
    }
    if (auto* pads = dynamic_cast<dialogs::TFormGamepadTasten*>(&form)) QCOMPARE(int(pads->Waiting), int(pad::Action::None));
  });
}

void EveryWindowTest::disabledCaptionsAreGrey_data() {
  QTest::addColumn<int>("index");
  QTest::addColumn<QStringList>("disabled");
  const std::vector<WindowCase> cases = EveryWindow();
  const auto row = [&](const char* window, QStringList names) {
    for (std::size_t i = 0; i < cases.size(); ++i)
      if (QByteArray(cases[i].Name) == window) QTest::newRow(window) << int(i) << names;
  };
  row("options without a profile", {"LabelFrage", "RadioButtonAlien", "ButtonLeicht", "CheckBoxTransparent"});
  row("options", {"CheckBoxTransparent"});  // Kim's end boss is the alien
  row("key configuration waiting", {"ButtonLinks", "ButtonWaffeWechseln", "ButtonStandart", "ButtonUbernehmen", "ButtonEnde"});
  row("pad buttons waiting", {"ButtonSpringen", "ButtonNaechster", "ButtonStandard", "ButtonOK"});
  row("pad buttons without a pad", {"ButtonSpringen", "ButtonRechts", "ButtonStandard"});
}

// A disabled control's caption is painted in the desktop's disabled text colour, never in
// the black of an enabled one.
void EveryWindowTest::disabledCaptionsAreGrey() {
  QFETCH(int, index);
  QFETCH(QStringList, disabled);
  WithWindow(EveryWindow()[std::size_t(index)], [&](QWidget* window, ui::Form&) {
    for (const QString& name : disabled) {
      auto* w = Widget<QWidget>(window, name.toLatin1().constData());
      QVERIFY2(w && !w->isEnabled(), qPrintable(name));
      // The desktop's colours, not the widget's: those are what a player knows.
      const QColor grey = QApplication::palette(w).color(QPalette::Disabled, w->foregroundRole());
      const QColor black = QApplication::palette(w).color(QPalette::Active, w->foregroundRole());
      QVERIFY(qGray(grey.rgb()) - qGray(black.rgb()) > 60);  // the two can be told apart
      auto* button = qobject_cast<QAbstractButton*>(w);
      const QRect area = button && !button->text().isEmpty() ? CaptionRoom(button) : w->rect();
      const int darkest = DarkestGrey(w, area);
      // The caption's solid strokes have the disabled colour; none is darker.
      QVERIFY2(std::abs(darkest - qGray(grey.rgb())) <= 24,
               qPrintable(QStringLiteral("%1: darkest %2, disabled %3").arg(name).arg(darkest).arg(qGray(grey.rgb()))));
    }
  });
}

QTEST_MAIN(EveryWindowTest)
#include "every_window_test.moc"
