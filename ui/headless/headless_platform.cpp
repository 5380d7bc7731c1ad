/*
 * Implements the platform without windows by taking every user choice from queues filled
 * beforehand. Question boxes pop Answers, file dialogs pop Picks, and Random pops Rolls before
 * falling back to a generator seeded with 1. Modal forms run the Visits queued under their class
 * name. Boxes and dialogs are reported through Report, and OneLine keeps each report on one line.
 */
#include "ui/headless/headless_platform.h"

#include "art/picture_table.h"
#include "ui/bitmap_reader.h"

namespace ui::headless {

std::string OneLine(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      out += "\\r";
      // A \r\n pair becomes a single \r, so text with Windows or Unix line ends reports the same.
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else if (text[i] == '\n') {
      out += "\\r";
    } else {
      out += text[i];
    }
  }
  return out;
}

namespace {
const char* AnswerName(int r) {
  switch (r) {
    case mrYes: return "Yes";
    case mrNo: return "No";
    case mrCancel: return "Cancel";
    default: return "OK";
  }
}
}  // namespace

HeadlessPlatform::HeadlessPlatform() : rng_(1) {}

Picture HeadlessPlatform::TemplatePicture(std::string_view name) {
  Picture p;
  p.Source = std::string(name);
  // An unknown name keeps size 0 x 0, which Picture::Empty counts as nothing to draw; Source still
  // holds the name.
  if (const art::PictureSize* s = art::FindPictureSize(name)) {
    p.Width = s->Width;
    p.Height = s->Height;
  }
  return p;
}

std::optional<Picture> HeadlessPlatform::LoadPicture(const std::string& path) {
  if (MayReadPicture && !MayReadPicture(path)) return std::nullopt;
  return ReadPicture(path);
}

std::optional<Picture> HeadlessPlatform::ReadPicture(const std::string& path) {
  // Decoded whole, though only the size is kept, so both backends accept the same files.
  const auto bitmap = ReadBitmapFile(path);
  if (!bitmap) return std::nullopt;
  return Picture{bitmap->Width, bitmap->Height, "file", nullptr};
}

std::optional<std::string> HeadlessPlatform::FileOpen(const std::string&) {
  if (Picks.empty()) return std::nullopt;
  std::string p = Picks.front();
  Picks.pop_front();
  if (p.empty()) return std::nullopt;  // `pick ""`: this dialog was cancelled
  return p;
}

int HeadlessPlatform::Random(int n) {
  if (n <= 0) return 0;
  if (!Rolls.empty()) {
    const int r = Rolls.front();
    Rolls.pop_front();
    // Folding keeps any queued roll in 0..n-1, negatives too: -1 with n 6 gives ((-1 % 6) + 6) % 6
    // = 5.
    return ((r % n) + n) % n;
  }
  return static_cast<int>(rng_() % static_cast<std::uint32_t>(n));
}

int HeadlessPlatform::DoMessageBox(const std::string& caption, const std::string& text,
                                   Buttons buttons) {
  int answer = mrOk;
  if (buttons != Buttons::Ok) {
    answer = mrYes;
    if (!Answers.empty()) {
      answer = Answers.front();
      Answers.pop_front();
    }
    // A No/Yes box cannot be cancelled: a queued Cancel counts as No there.
    if (buttons == Buttons::YesNo && answer == mrCancel) answer = mrNo;
  }
  if (Report) Report("MSG " + caption + "|" + OneLine(text) + "|" + AnswerName(answer));
  return answer;
}

int HeadlessPlatform::DoShowModal(Form& form) {
  if (Report) Report("DIALOG " + form.ClassName());
  auto& queue = Visits[form.ClassName()];
  while (form.ModalResult == mrNone) {
    // With no visit left, the form ends as if its close box were used; ShowModal then runs its
    // close handler through CloseTop.
    if (queue.empty()) return mrCancel;
    Visit visit = std::move(queue.front());
    queue.pop_front();
    visit.Act(form);
    if (visit.CloseWhenDone) CloseBox(form);
  }
  return form.ModalResult;
}

}  // namespace ui::headless
