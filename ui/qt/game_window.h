#pragma once
// The game's window under Qt: one borderless widget that paints a form's playfield, runs a
// QTimer in step with the form's model timer, and hands keys and mouse presses to the
// form's handlers. The form stays the only owner of the game's state; this class only
// shows it and forwards what the player does.

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "ui/display_options.h"
#include "ui/form.h"
#include "ui/qt/frame_diff.h"
#include "ui/qt/key_forwarder.h"
#include "ui/qt/motion.h"
#include "ui/timer.h"

namespace ui::qt {

class GameWindow : public QWidget {
 public:
  // Both must outlive the window. The window takes over timer.OnIntervalChanged and
  // form.OnClosed (calling an OnClosed set before it afterwards) and gives them back when
  // it is destroyed.
  GameWindow(ui::Form& form, ui::Timer& timer, QWidget* parent = nullptr);
  ~GameWindow() override;

  // How the form's logical screen is shown: the factor follows from the options and the
  // primary screen (or the window's client area), as the platform's logical screen does.
  // Call before the window is shown, and again to lay it out anew (it keeps the form's size
  // times the factor). Without a call the window shows the form pixel for pixel.
  void SetDisplayOptions(const ui::DisplayOptions& options);
  // Logical pixels to the window's (device-independent) pixels.
  double Factor() const { return factor_; }

  // The clock the glides between two ticks follow, in milliseconds (a test sets its own).
  void SetClock(std::function<double()> nowMs) { clock_ = std::move(nowMs); }
  // Paints the frames between the ticks while something glides; stopped otherwise.
  const QTimer& FrameTimer() const { return frame_; }
  const Motion& Glides() const { return motion_; }

  // Told of every frame painted, with the clock's time (a measurement of the frame rate).
  std::function<void(double ms)> OnFramePainted;

  // The Qt timer that drives the model timer (inactive while the model's interval is 0).
  const QTimer& TickTimer() const { return tick_; }
  // Turns the window's key events into the form's key-downs and key-ups.
  KeyForwarder& Keys() { return keys_; }

  // The area the last tick, key or mouse press asked to paint again, in the form's logical
  // pixels: empty when nothing visible changed, the whole form after a scroll.
  const QRegion& LastChange() const { return lastChange_; }

  // Told after each action of the player reached the form, as a brixa-sim line: {"tick"},
  // {"down", "37"}, {"up", "37"}, {"click", SPRITE} (a recording keeps them).
  std::function<void(const std::vector<std::string>&)> OnAction;

  // Called once, when the first frame has been painted (then cleared).
  std::function<void()> OnFirstFrame;

 protected:
  bool event(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void FollowInterval(int ms);
  void Layout();
  double Now() const { return clock_ ? clock_() : static_cast<double>(elapsed_.nsecsElapsed()) / 1e6; }
  bool Smooth() const { return display_.SmoothMotion; }
  // Before a handler runs: where gliding sprites may be drawn now, to be painted again.
  void BeforeHandler();
  void NextFrame();
  QRegion ToWindow(const QRegion& logical) const;
  // Asks to paint a logical area again; one large or scattered area as the whole window.
  void Repaint(const QRegion& logical);
  QRect LogicalRect() const { return QRect(0, 0, form_.Width(), form_.Height()); }
  void Tick();
  void ApplyCursor();
  void AfterHandler();
  void ForwardKey(const std::function<void(int)>& handler, int code, const char* what);
  // Runs one of the form's handlers; a box or dialog it opens runs the event loop meanwhile.
  void RunHandler(const std::function<void()>& handler);

  ui::Form& form_;
  ui::Timer& timer_;
  QTimer tick_;
  KeyForwarder keys_;
  std::function<void()> previousOnClosed_;
  FrameDiff diff_;
  QRegion lastChange_;
  bool inTick_ = false;
  int handlersRunning_ = 0;  // handlers under way (a box one opens may let another run)
  bool closing_ = false;
  Qt::CursorShape cursor_ = Qt::ArrowCursor;
  // Until told otherwise: pixel for pixel, in the original's steps.
  ui::DisplayOptions display_{.Scale = 1, .SmoothMotion = false};
  double factor_ = 1;
  Motion motion_;
  QRegion sweptBefore_;  // logical
  QTimer frame_;
  QElapsedTimer elapsed_;
  std::function<double()> clock_;
};

}  // namespace ui::qt
