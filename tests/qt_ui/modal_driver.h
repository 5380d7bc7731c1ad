#pragma once
// Acting on modal windows from a test: the window's event loop blocks the test, so the
// actions are queued to run from inside it once the window is up.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QPointer>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <QtTest>
#include <functional>
#include <memory>

// Runs `act` with the next modal window that is not `below` (the window it opens over), as
// soon as it is visible. If none opens within five seconds, records a failure. A window that
// `act` left open (a failed check returns early) is closed, so that the test goes on.
inline void OnNextModal(std::function<void(QWidget*)> act, QWidget* below = nullptr) {
  auto* timer = new QTimer;
  auto clock = std::make_shared<QElapsedTimer>();
  clock->start();
  QObject::connect(timer, &QTimer::timeout, [timer, act = std::move(act), below, clock] {
    QWidget* w = QApplication::activeModalWidget();
    if (w && w != below && w->isVisible()) {
      timer->stop();
      timer->deleteLater();
      QPointer<QWidget> window(w);
      act(w);
      if (auto* dialog = qobject_cast<QDialog*>(window.data()); dialog && dialog->isVisible())
        dialog->done(0);
    } else if (clock->elapsed() > 5000) {
      timer->stop();
      timer->deleteLater();
      QFAIL("no modal window opened");
    }
  });
  timer->start(5);
}

// The push button of `window` showing `text`, or nullptr.
template <class Button>
Button* FindButton(QWidget* window, const QString& text) {
  for (Button* b : window->findChildren<Button*>())
    if (b->text() == text) return b;
  return nullptr;
}

// Clicks a check box or radio button on its indicator, where a click always counts.
inline void ClickIndicator(QWidget* button) {
  QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(6, button->height() / 2));
}

// Makes the window the active one, as the desktop does when it is clicked or a box over it
// has gone: only then do focus changes inside it happen.
inline bool Activate(QWidget* window) {
  window->activateWindow();
  return QTest::qWaitForWindowActive(window);
}

// Opens the combo box's drop-down list with a click on its arrow and closes it with Esc.
// False when the list did not come or did not go.
inline bool DropDownAndBack(QComboBox* combo) {
  QTest::mouseClick(combo, Qt::LeftButton, Qt::NoModifier, QPoint(combo->width() - 6, combo->height() / 2));
  if (!QTest::qWaitFor([combo] { return combo->view()->isVisible(); })) return false;
  QTest::qWait(20);  // the list has the focus now
  QTest::keyClick(combo->view(), Qt::Key_Escape);
  if (!QTest::qWaitFor([combo] { return !combo->view()->isVisible(); })) return false;
  QTest::qWait(20);
  return true;
}
