/*
 * Provides the Platform services through Qt widgets: message boxes, modal form windows, the
 * file-open dialog, the logical screen size, pictures painted by name or read from bitmap files,
 * and seeded random numbers. Before a box or dialog opens, ShowFormsAsTheyAre syncs every visible
 * FormView, and DialogParent chooses the owner window. Named pictures are built once with deferred
 * painting functions and kept in templates_.
 */
#include "ui/qt/qt_platform.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <span>

#include "art/painters/painter.h"
#include "art/picture_table.h"
#include "ui/bitmap_reader.h"
#include "ui/qt/display_scale.h"
#include "ui/qt/form_view.h"
#include "ui/qt/pixels.h"

namespace ui::qt {
namespace {

// Maps the clicked standard button to a modal result; with no button clicked, Ok gives mrOk, YesNo
// gives mrNo and YesNoCancel gives mrCancel.
int MessageResult(QMessageBox::StandardButton b, Buttons buttons) {
  switch (b) {
    case QMessageBox::Ok: return mrOk;
    case QMessageBox::Yes: return mrYes;
    case QMessageBox::No: return mrNo;
    case QMessageBox::Cancel: return mrCancel;
    default: break;
  }
  // Closed without a button (only possible where closing is allowed at all).
  switch (buttons) {
    case Buttons::Ok: return mrOk;
    case Buttons::YesNo: return mrNo;
    case Buttons::YesNoCancel: return mrCancel;
  }
  // Reached only for a Buttons value outside the three cases above.
  return mrCancel;
}

// A Yes/No question has no way out but its two buttons: Qt would let Esc and the close box
// answer No, which the player never chose.
class MessageBoxView : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;
  // Cleared only for Yes/No boxes; while false, Esc and close requests are swallowed.
  bool Escapable = true;

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    // Accepting Esc here keeps QMessageBox from treating it as a rejection.
    if (!Escapable && e->matches(QKeySequence::Cancel)) {
      e->accept();
      return;
    }
    QMessageBox::keyPressEvent(e);
  }
  void closeEvent(QCloseEvent* e) override {
    if (!Escapable) {
      // Ignoring the close event keeps the box open until one of its buttons is pressed.
      e->ignore();
      return;
    }
    QMessageBox::closeEvent(e);
  }
};

}  // namespace

// Replaces "\r\n" before lone "\r"; in the other order each "\r\n" would become two line breaks.
// Example: "a\r\nb\rc" becomes "a\nb\nc".
QString QtText(const std::string& text) {
  QString s = QString::fromStdString(text);
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return s;
}

QString QtFileFilter(std::string_view filter) {
  if (filter.empty()) return {};
  const QStringList parts = QString::fromUtf8(filter.data(), qsizetype(filter.size())).split(u'|');
  QStringList entries;
  for (qsizetype i = 0; i < parts.size(); i += 2) {
    const QString description = parts[i].trimmed();
    QStringList patterns;
    if (i + 1 < parts.size())
      for (const QString& p : parts[i + 1].split(u';', Qt::SkipEmptyParts))
        if (!p.trimmed().isEmpty()) patterns << p.trimmed();
    if (patterns.isEmpty()) patterns << QStringLiteral("*");
    const QString joined = patterns.join(u' ');
    entries << (description.isEmpty() ? joined : description) + QStringLiteral(" (") + joined +
                   QStringLiteral(")");
  }
  return entries.join(QStringLiteral(";;"));
}

QtPlatform::QtPlatform() = default;

QSize PrimaryScreenSize() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry().size() : QSize();
}

ScreenSize QtPlatform::Screen() const {
  const QSize screen = PrimaryScreenSize();
  // Without a primary screen, full-screen mode reports an empty screen; a windowed display still
  // passes the empty size to ScaleFor.
  if (screen.isEmpty() && display_.FullScreen()) return {};
  const QSize s = ScaleFor(display_, screen).Logical;
  return {s.width(), s.height()};
}

Picture QtPlatform::TemplatePicture(std::string_view name) {
  if (auto it = templates_.find(name); it != templates_.end()) return it->second;
  // Painted when a sprite first shows it; every copy of the picture shares that one painting.
  const art::PictureSize* size = art::FindPictureSize(name);
  // The empty-picture name and names with no size in the table give a 0x0 picture without pixels,
  // cached like the rest. Each lambda keeps its own copy of the name because the string_view need
  // not outlive this call; the second paints at a display factor.
  Picture p = name == art::kEmptyPictureName || !size
                  ? Picture{0, 0, std::string(name), nullptr}
                  : MakeLazyPicture(
                        size->Width, size->Height, std::string(name),
                        [key = std::string(name)] { return art::PaintPicture(key); },
                        [key = std::string(name)](double factor) { return art::PaintPicture(key, factor); });
  templates_.emplace(std::string(name), p);
  return p;
}

// Returns nullopt when the file cannot be read as a bitmap or the image cannot be allocated.
std::optional<Picture> QtPlatform::LoadPicture(const std::string& path) {
  // Our own bitmap reader, the same as headless: only whole bitmaps, every pixel defined.
  const std::optional<Bitmap> bitmap = ReadBitmapFile(path);
  if (!bitmap) return std::nullopt;
  QImage image(bitmap->Width, bitmap->Height, QImage::Format_RGB32);
  if (image.isNull()) return std::nullopt;
  // Row y starts at y * Width in Pixels, computed in size_t so large images do not overflow int.
  for (int y = 0; y < bitmap->Height; ++y)
    std::copy_n(bitmap->Pixels.data() + std::size_t(y) * std::size_t(bitmap->Width), bitmap->Width,
                reinterpret_cast<std::uint32_t*>(image.scanLine(y)));
  return MakePicture(std::move(image), "file");
}

Picture QtPlatform::StretchPicture(const Picture& picture, int width, int height) {
  // Only pictures backed by a non-null QtPixelData image with a positive target size are stretched
  // here; the rest go to the base implementation.
  const auto* data = dynamic_cast<const QtPixelData*>(picture.Pixels.get());
  if (!data || data->Image().isNull() || width <= 0 || height <= 0)
    return Platform::StretchPicture(picture, width, height);
  return MakeStretchedPicture(data->Image(), width, height, picture.Source);
}

std::optional<std::string> QtPlatform::FileOpen(const std::string& filter) {
  ShowFormsAsTheyAre();
  const QString chosen = QFileDialog::getOpenFileName(DialogParent(), QStringLiteral("Öffnen"),
                                                      QString(), QtFileFilter(filter));
  // Cancelling the dialog yields an empty name, reported as no file.
  if (chosen.isEmpty()) return std::nullopt;
  return chosen.toStdString();
}

std::uint32_t QtPlatform::ClockSeed() {
  // XORs the count's upper 32 bits into its lower ones before truncating, so both halves affect
  // the seed.
  const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  return static_cast<std::uint32_t>(now ^ (now >> 32));
}

void QtPlatform::Randomize() { Seed(ClockSeed()); }

// A non-positive n gives 0. Example: n = 6 and a draw of 4000000001 give 5.
int QtPlatform::Random(int n) {
  if (n <= 0) return 0;
  // The same draw as the headless backend's, so a recorded seed replays the same numbers.
  return static_cast<int>(rng_() % static_cast<std::uint32_t>(n));
}

// A box opened from a modal dialog must sit over that dialog, so the modal widget comes first,
// then the active window, then the main window.
QWidget* QtPlatform::DialogParent() const {
  if (QWidget* w = QApplication::activeModalWidget()) return w;
  if (QWidget* w = QApplication::activeWindow()) return w;
  return mainWindow_;
}

int QtPlatform::DoMessageBox(const std::string& caption, const std::string& text,
                             Buttons buttons) {
  ShowFormsAsTheyAre();
  const bool question = buttons != Buttons::Ok;
  // Any button set other than Ok is a question.
  const QMessageBox::Icon icon = question ? QMessageBox::Question : QMessageBox::Information;

  MessageBoxView box(icon, QString::fromStdString(caption), QtText(text), QMessageBox::NoButton,
                     DialogParent());
  box.setTextFormat(Qt::PlainText);  // texts are never markup, even with a '<' in them
  struct Choice {
    QMessageBox::StandardButton button;
    const char* text;
  };
  // The captions are set here rather than taken from Qt's translations.
  static constexpr Choice kOk[] = {{QMessageBox::Ok, "OK"}};
  static constexpr Choice kYesNo[] = {{QMessageBox::Yes, "Ja"}, {QMessageBox::No, "Nein"}};
  static constexpr Choice kYesNoCancel[] = {
      {QMessageBox::Yes, "Ja"}, {QMessageBox::No, "Nein"}, {QMessageBox::Cancel, "Abbrechen"}};
  std::span<const Choice> choices = buttons == Buttons::Ok      ? std::span<const Choice>(kOk)
                                    : buttons == Buttons::YesNo ? std::span<const Choice>(kYesNo)
                                                                : std::span<const Choice>(kYesNoCancel);
  for (const Choice& c : choices) box.addButton(c.button)->setText(QString::fromUtf8(c.text));
  // The first choice, OK or Ja, is the default that Enter presses.
  box.setDefaultButton(choices.front().button);
  // A YesNoCancel box keeps Esc and its close box.
  if (buttons == Buttons::YesNo) {
    box.Escapable = false;
    box.setWindowFlag(Qt::WindowCloseButtonHint, false);
  }
  box.exec();
  // Closing without a button leaves clickedButton null, so no standard button matches and
  // MessageResult falls back by button set.
  return MessageResult(box.standardButton(box.clickedButton()), buttons);
}

// The view lives only for this call; player actions go to OnFormAction, and a close passes its
// result to CloseTop.
int QtPlatform::DoShowModal(Form& form) {
  // A result set already (by the activation handler) closes the form before it shows.
  if (form.ModalResult != mrNone) return form.ModalResult;
  ShowFormsAsTheyAre();
  FormView view(form, DialogParent());
  view.OnUserAction = OnFormAction;
  view.OnClosing = [this](int result) { CloseTop(result); };
  return view.Run();
}

bool QtPlatform::OfferPadInput(const PadType& type, int input) {
  // Windows are resynced only when the base class took the input.
  if (!Platform::OfferPadInput(type, input)) return false;
  ShowFormsAsTheyAre();
  return true;
}

// dynamic_cast picks the FormViews out of all top-level widgets; hidden ones are skipped.
void QtPlatform::ShowFormsAsTheyAre() {
  // A handler that opens a window has usually changed its own window first; the window
  // below stays on the screen meanwhile and must not show the state before the click.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* view = dynamic_cast<FormView*>(w); view && view->isVisible()) view->SyncAll();
}

}  // namespace ui::qt
