#include "editor/editor_credits.h"

#include <string>

namespace editor {
namespace {

// The editor has no version of its own in a record: its caption is built from 100.
const savefile::TSaveData& FixedVersion() {
  static const savefile::TSaveData record = [] {
    savefile::TSaveData r;
    r.Version = 100;
    return r;
  }();
  return record;
}

// The one more name under "Grafik".
constexpr const char* kEditorArtist = "  Lena Kranich";

constexpr ui::Color kSilver{192, 192, 192};
constexpr ui::Color kMenuColour{240, 240, 240};

}  // namespace

EditorCredits::EditorCredits(ui::Platform& platform) : dialogs::TFormCredits(platform, FixedVersion()) {
  ui::Control& memo = *Find("MemoCredits");
  std::string& list = memo.Caption;
  const std::size_t grafik = list.find("Grafik\r\n");
  const std::size_t blank = grafik == std::string::npos ? grafik : list.find("\r\n\r\n", grafik);
  if (blank != std::string::npos) list.insert(blank, std::string("\r\n") + kEditorArtist);

  for (const char* name : {"Label1", "LabelText"}) Find(name)->OnMouseDown = [this] { CloseClick(); };

  Colour = ui::kButtonFace;
  Find("Label1")->Colour = kSilver;
  memo.Colour = kMenuColour;
}

}  // namespace editor
