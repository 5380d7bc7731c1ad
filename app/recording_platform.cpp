#include "app/recording_platform.h"

#include "app/closing_checks.h"
#include "game/brixa_form.h"
#include "pad/layout.h"
#include "ui/qt/game_window.h"

namespace app {
namespace {

bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::error_code ec;
  return std::filesystem::weakly_canonical(a, ec) == std::filesystem::weakly_canonical(b, ec);
}

}  // namespace

RecordingPlatform::RecordingPlatform(const std::filesystem::path& file)
    : folder_(file.parent_path()), stem_(file.stem().string()), recorder_(out_) {}

std::unique_ptr<RecordingPlatform> RecordingPlatform::Open(const std::filesystem::path& file,
                                                           const std::filesystem::path& saveFile,
                                                           std::string& error) {
  std::unique_ptr<RecordingPlatform> p(new RecordingPlatform(file));
  const std::filesystem::path copy = p->folder_ / p->BesideName("start.dat");
  // The recording and the copy are written over: neither may be the save file itself.
  if (SameFile(file, saveFile) || SameFile(copy, saveFile)) {
    error = "die Aufnahme " + file.string() + " würde die Profile überschreiben";
    return nullptr;
  }
  p->out_.open(file, std::ios::binary | std::ios::trunc);
  if (!p->out_) {
    error = "kann die Aufnahme " + file.string() + " nicht schreiben";
    return nullptr;
  }
  std::error_code ec;
  std::string copyName;
  if (std::filesystem::is_regular_file(saveFile, ec)) {
    if (!std::filesystem::copy_file(saveFile, copy, std::filesystem::copy_options::overwrite_existing, ec)) {
      error = "kann die Profile nicht nach " + copy.string() + " kopieren";
      return nullptr;
    }
    copyName = copy.filename().string();
  }
  const std::uint32_t seed = ClockSeed();
  p->Seed(seed);
  const ui::ScreenSize screen = p->Screen();
  p->recorder_.Begin(screen.Width, screen.Height, seed, copyName);
  p->OnFormAction = [raw = p.get()](const ScriptWords& words) { raw->recorder_.WindowAction(words); };
  return p;
}

std::string RecordingPlatform::BesideName(const std::string& suffix) const { return stem_ + "-" + suffix; }

void RecordingPlatform::Attach(ui::qt::GameWindow& window, const game::TFormBrixa& form) {
  window.OnAction = [this, &form](const ScriptWords& words) {
    if (words == ScriptWords{"tick"}) recorder_.Action(words);
    else recorder_.Action(words, sim::StepChecks(form));
  };
}

void RecordingPlatform::Finish(game::TFormBrixa& form) { recorder_.Finish(sim::ClosingChecks(form)); }

std::optional<std::string> RecordingPlatform::FileOpen(const std::string& filter) {
  const std::optional<std::string> chosen = QtPlatform::FileOpen(filter);
  if (!chosen) {
    recorder_.Pick(std::nullopt);
    return chosen;
  }
  // The replay picks a copy beside the recording; the game goes on with the file itself.
  const std::filesystem::path original(*chosen);
  const std::string name = BesideName("pick" + std::to_string(++picks_) + original.extension().string());
  std::error_code ec;
  std::filesystem::copy_file(original, folder_ / name, std::filesystem::copy_options::overwrite_existing, ec);
  recorder_.Pick(name);
  return chosen;
}

int RecordingPlatform::DoMessageBox(const std::string& caption, const std::string& text, ui::Buttons buttons) {
  const int answer = QtPlatform::DoMessageBox(caption, text, buttons);
  if (buttons != ui::Buttons::Ok) recorder_.Answer(answer);  // a box with OK alone takes no answer
  return answer;
}

int RecordingPlatform::DoShowModal(ui::Form& form) {
  // Closed by its own activation: the replay takes no block for it either.
  if (form.ModalResult != ui::mrNone) return QtPlatform::DoShowModal(form);
  // A window that hears the pads lists the attached ones: the replay must know them first.
  if (form.OnPadInput)
    for (const ui::PadType& pad : PadTypes()) recorder_.PadAttached(pad.Guid, pad.Name);
  recorder_.WindowOpens(form.ClassName());
  const int result = QtPlatform::DoShowModal(form);
  recorder_.WindowCloses();
  return result;
}

bool RecordingPlatform::OfferPadInput(const ui::PadType& type, int input) {
  if (!QtPlatform::OfferPadInput(type, input)) return false;
  // brixa-sim names the pad by its GUID, or by its name where SDL gave no GUID.
  recorder_.WindowAction({"padinput", type.Guid.empty() ? type.Name : type.Guid,
                          std::string(pad::InputName(static_cast<pad::Input>(input)))});
  return true;
}

}  // namespace app
