#include "ui/qt/game_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <utility>

#include "ui/controls.h"
#include "ui/qt/display_scale.h"
#include "ui/qt/keymap.h"
#include "ui/qt/playfield_painter.h"
#include "ui/qt/qt_platform.h"

namespace ui::qt {

GameWindow::GameWindow(ui::Form& form, ui::Timer& timer, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      form_(form),
      timer_(timer),
      keys_([this](int code) { ForwardKey(form_.OnKeyDown, code, "down"); },
            [this](int code) { ForwardKey(form_.OnKeyUp, code, "up"); }) {
  setWindowTitle(QString::fromStdString(form.Caption));
  // Every pixel of the area to repaint is painted, so Qt need not clear the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::StrongFocus);
  keys_.GuardOtherWindows(this);
  // The form has already applied its size limits to the screen size. The size is fixed (the
  // window manager sees equal minimum and maximum hints): the view follows the heroine across
  // a window of exactly the size the game laid out.
  Layout();
  ApplyCursor();

  // The game's speeds are 50, 100 and 150 ms; a coarse timer would make them uneven.
  tick_.setTimerType(Qt::PreciseTimer);
  frame_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&frame_, &QTimer::timeout, this, [this] { NextFrame(); });
  elapsed_.start();
  QObject::connect(&tick_, &QTimer::timeout, this, [this] { Tick(); });
  timer_.OnIntervalChanged = [this](int ms) { FollowInterval(ms); };
  FollowInterval(timer_.Interval());

  previousOnClosed_ = form_.OnClosed;
  form_.OnClosed = [this] {
    tick_.stop();
    close();
    if (previousOnClosed_) previousOnClosed_();
  };
}

GameWindow::~GameWindow() {
  timer_.OnIntervalChanged = nullptr;
  form_.OnClosed = previousOnClosed_;
}

void GameWindow::SetDisplayOptions(const ui::DisplayOptions& options) {
  display_ = options;
  factor_ = ScaleFor(options, PrimaryScreenSize()).Factor;
  if (!options.SmoothMotion) {
    motion_.Clear();
    frame_.stop();
  }
  // Full screen has no frame; a window asked for by its size is an ordinary one.
  const Qt::WindowFlags flags =
      options.FullScreen() ? Qt::Window | Qt::FramelessWindowHint : Qt::Window;
  if (windowFlags() != flags) {
    const bool shown = isVisible();
    setWindowFlags(flags);  // hides the window
    if (shown) show();
  }
  Layout();
}

void GameWindow::Layout() {
  QSize size(ToPhysical(form_.Width(), factor_), ToPhysical(form_.Height(), factor_));
  // A form as large as the logical screen fills the physical one: the logical size was
  // rounded down, and the last fraction of a logical pixel shows the sky.
  const DisplayScale screen = ScaleFor(display_, PrimaryScreenSize());
  if (factor_ != 1 && form_.Width() == screen.Logical.width()) size.setWidth(screen.Physical.width());
  if (factor_ != 1 && form_.Height() == screen.Logical.height()) size.setHeight(screen.Physical.height());
  if (display_.FullScreen())
    setGeometry(QRect(QPoint(ToPhysical(form_.Left, factor_), ToPhysical(form_.Top, factor_)), size));
  else
    resize(size);
  setFixedSize(size);
  diff_.SetFactor(factor_);
  diff_.Changed(form_, LogicalRect());  // the first frame is painted whole when the window shows
  update();
}

void GameWindow::FollowInterval(int ms) {
  if (ms > 0)
    tick_.start(ms);  // restarts the period, as a changed interval does in the model
  else
    tick_.stop();
}

void GameWindow::Tick() {
  // A tick that opens a dialog stops the model timer first, so no tick should arrive while
  // one runs; the guard keeps ticks from nesting even if some dialog forgets to.
  if (inTick_ || form_.Closed()) return;
  BeforeHandler();
  if (timer_.Interval() > 0 && timer_.OnTimer) {
    if (Smooth()) motion_.BeforeTick(form_);
    inTick_ = true;
    RunHandler(timer_.OnTimer);
    inTick_ = false;
    if (Smooth()) motion_.AfterTick(form_, LogicalRect(), Now(), timer_.Interval());
    if (OnAction) OnAction({"tick"});
  }
  AfterHandler();
  // The frames between this tick and the next, at the display's refresh. A tick that moved
  // nothing in view has had its last frame painted with it.
  if (!Smooth() || !motion_.Gliding(Now())) {
    frame_.stop();
  } else if (!frame_.isActive()) {
    const QScreen* display = screen();
    const double hertz = display && display->refreshRate() > 0 ? display->refreshRate() : 60;
    frame_.start(std::clamp(static_cast<int>(1000 / hertz), 4, 40));
  }
}

void GameWindow::RunHandler(const std::function<void()>& handler) {
  ++handlersRunning_;
  handler();
  --handlersRunning_;
}

void GameWindow::ApplyCursor() {
  // The gallery level asks for a crosshair; every other level hides the pointer.
  const Qt::CursorShape wanted = form_.CrossCursor    ? Qt::CrossCursor
                                 : form_.CursorHidden ? Qt::BlankCursor
                                                      : Qt::ArrowCursor;
  if (wanted == cursor_ && testAttribute(Qt::WA_SetCursor)) return;
  cursor_ = wanted;
  setCursor(wanted);
}

void GameWindow::BeforeHandler() { sweptBefore_ = motion_.Swept(); }

QRegion GameWindow::ToWindow(const QRegion& logical) const {
  if (factor_ == 1) return logical;
  QRegion physical;
  for (const QRect& r : logical) physical += ToPhysical(r, factor_);
  return physical;
}

void GameWindow::AfterHandler() {
  ApplyCursor();
  if (!inTick_) motion_.AfterOther(form_);
  // Only what changed is painted again; a level where nothing moves paints nothing. While
  // sprites glide, they are drawn between their places: all of that is painted again too.
  lastChange_ = diff_.Changed(form_, LogicalRect());
  const QRegion area = lastChange_ + sweptBefore_ + motion_.Swept();
  sweptBefore_ = QRegion();
  Repaint(area);
}

void GameWindow::Repaint(const QRegion& logical) {
  if (logical.isEmpty()) return;
  // Painting many separate rectangles costs more than one whole frame (when the view
  // scrolls, every sprite in it glides).
  constexpr int kMostRectangles = 48;
  if (logical.rectCount() > kMostRectangles)
    update();
  else
    update(ToWindow(logical));
}

void GameWindow::NextFrame() {
  // The last frame of a glide is painted at its end, then the timer rests until a tick
  // moves something again: a paused game, a dialog or a still level paint nothing.
  Repaint(motion_.Swept());
  if (!motion_.Gliding(Now())) frame_.stop();
}

bool GameWindow::event(QEvent* e) {
  switch (e->type()) {
    case QEvent::ShortcutOverride:
      // Claim every key before shortcuts and mnemonics see it: Alt and the F-keys are game
      // keys (jump, help), never a menu.
      e->accept();
      return true;
    case QEvent::KeyPress:
      // Straight to the game: QWidget::event would turn Tab into a focus change, and Tab is
      // a key a player may bind.
      keyPressEvent(static_cast<QKeyEvent*>(e));
      return true;
    case QEvent::KeyRelease:
      keyReleaseEvent(static_cast<QKeyEvent*>(e));
      return true;
    default:
      return QWidget::event(e);
  }
}

void GameWindow::paintEvent(QPaintEvent* e) {
  ApplyCursor();
  // A handler that opened a box or dialog is still under way: this paint shows the game
  // between two states, and the next look at what changed since the last frame would miss
  // what differs from this one. So the frame after the handler is painted whole.
  if (handlersRunning_ > 0) diff_.Reset();
  const double now = Now();
  const double progress = motion_.Progress(now);
  QPainter painter(this);
  // Drawn in device pixels: the platform's own ratio (a HiDPI desktop) multiplies in, and
  // the pictures are made at the combined factor.
  const double ratio = devicePixelRatioF();
  const QRectF area(QPointF(e->rect().topLeft()) * ratio, QSizeF(e->rect().size()) * ratio);
  if (ratio != 1) painter.scale(1 / ratio, 1 / ratio);
  if (progress < 1)
    PaintPlayfield(painter, form_, area.toAlignedRect(), factor_ * ratio, motion_, progress);
  else
    PaintPlayfield(painter, form_, area.toAlignedRect(), factor_ * ratio);
  painter.end();
  // At its end a glide is over once all it swept is painted with every sprite in place.
  if (progress >= 1 && e->region().contains(ToWindow(motion_.Swept()).boundingRect()))
    motion_.Clear();
  if (OnFramePainted) OnFramePainted(now);
  if (OnFirstFrame) std::exchange(OnFirstFrame, nullptr)();
}

void GameWindow::keyPressEvent(QKeyEvent* e) {
  e->accept();
  // Auto-repeated presses are passed on: holding a key repeats its key-down, as the game
  // expects (walking on, firing the uzi, cycling the items).
  keys_.Press(*e);
}

void GameWindow::keyReleaseEvent(QKeyEvent* e) {
  e->accept();
  keys_.Release(*e);
}

void GameWindow::ForwardKey(const std::function<void(int)>& handler, int code, const char* what) {
  if (form_.Closed()) return;
  BeforeHandler();
  if (handler) RunHandler([&] { handler(code); });
  if (OnAction) OnAction({what, std::to_string(code)});
  AfterHandler();
}

void GameWindow::focusOutEvent(QFocusEvent* e) {
  // A dialog or another window has the keyboard now: a held Shift must not cycle on.
  keys_.StopRepeat();
  QWidget::focusOutEvent(e);
}

void GameWindow::mousePressEvent(QMouseEvent* e) {
  e->accept();
  if (form_.Closed()) return;
  const QPoint at = ToLogical(e->position().toPoint(), factor_);
  BeforeHandler();
  const auto& controls = form_.Controls();
  // Topmost first: the reverse of the draw order. Sprites without a mouse handler (the
  // sky-coloured panels, an enemy slot with no picture) do not swallow the press.
  for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
    const ui::Control& c = **it;
    if (c.Kind != ControlKind::Sprite || !c.Visible) continue;
    const auto& sprite = static_cast<const ui::Sprite&>(c);
    if (!sprite.OnMouseDown) continue;
    if (at.x() < c.Left || at.x() >= c.Left + c.Width || at.y() < c.Top ||
        at.y() >= c.Top + c.Height)
      continue;
    RunHandler(sprite.OnMouseDown);
    if (OnAction) OnAction({"click", sprite.Name});
    break;
  }
  AfterHandler();
}

void GameWindow::closeEvent(QCloseEvent* e) {
  // Closed from outside (the window manager, the session): the game goes through its own
  // closing, which stops its timer and tells whoever waits for the end.
  if (!closing_ && !form_.Closed()) {
    closing_ = true;
    form_.Close();
    closing_ = false;
  }
  tick_.stop();
  e->accept();
}

}  // namespace ui::qt
