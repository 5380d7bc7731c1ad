#include "app/sim_script.h"

#include <array>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <string_view>
#include <utility>
#include <fcntl.h>
#include <unistd.h>

#include "app/closing_checks.h"
#include "app/recording_folder.h"
#include "app/temp_cleanup.h"
#include "app/sim_variables.h"
#include "editor/brixa_save_form.h"
#include "game/brixa_form.h"
#include "pad/layout.h"
#include "savefile/save_file.h"
#include "ui/dialog_keys.h"

namespace sim {
namespace {

struct NamedKey {
  std::string_view Name;
  int Code;
};

// The key names a script may use instead of virtual-key codes.
constexpr std::array<NamedKey, 16> kKeys{{
    {"Left", 37}, {"Right", 39}, {"Up", 38}, {"Down", 40},
    {"Ctrl", 17}, {"Alt", 18}, {"Shift", 16}, {"Num0", 96},
    {"Esc", 27}, {"Space", 32}, {"Enter", 13},
    {"C", 67}, {"O", 79}, {"P", 80}, {"F1", 112}, {"Tab", 9},
}};

bool ParseInt(const std::string& s, long long lo, long long hi, long long& v) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return ec == std::errc() && p == s.data() + s.size() && v >= lo && v <= hi;
}

std::string OneLine(const std::string& s) { return ui::headless::OneLine(s); }

// The modal windows a `dialog` block can be queued for.
constexpr std::array<std::string_view, 9> kWindowClasses{
    "TFormBrixaMenu", "TFormOptions", "TFormTastenKonfi", "TFormCheatU",        "TFormHilfe",
    "TFormCredits",   "TFormPause",   "TFormEinstellungen", "TFormGamepadTasten",
};

// The commands of a block, with how many words follow each.
struct BlockCommand {
  std::string_view Name;
  int Args;
};
constexpr std::array<BlockCommand, 14> kBlockCommands{{
    {"click", 1}, {"type", 2}, {"select", 2}, {"leave", 1}, {"key", 1}, {"down", 1}, {"up", 1},
    {"close", 0}, {"state", 1}, {"items", 1}, {"caption", 1}, {"get", 1}, {"print", 1}, {"padinput", 2},
}};

bool IsWindowAction(const std::string& cmd) {
  for (const BlockCommand& c : kBlockCommands)
    if (c.Name == cmd) return true;
  return false;
}

// The arguments of a window action (a line of a block or an action on the editor's window).
std::string CheckWindowAction(const std::vector<std::string>& w) {
  for (const BlockCommand& c : kBlockCommands) {
    if (c.Name != w[0]) continue;
    if (w.size() - 1 != std::size_t(c.Args))
      return w[0] + " takes " + std::to_string(c.Args) + " argument(s)";
    if ((w[0] == "key" || w[0] == "down" || w[0] == "up") && KeyCode(w[1]) < 0)
      return "unknown key " + w[1];
    if (w[0] == "padinput" && !pad::InputNamed(w[2])) return "unknown pad input " + w[2];
  }
  return {};
}

// A failing line inside a block: the block runs deep inside the game's modal calls, so the
// error travels up to the script loop as an exception.
struct BlockError {
  int Line;
  std::string Text;
};

// A line whose first non-blank character is '#' is a comment, whatever follows.
bool IsComment(const std::string& line) {
  const std::size_t first = line.find_first_not_of(" \t\r");
  return first != std::string::npos && line[first] == '#';
}

template <class C>
C* FindAs(const ui::Form& form, const std::string& name) {
  return dynamic_cast<C*>(form.Find(name));
}

std::string CheckedText(const ui::Control& c) {
  if (const auto* box = dynamic_cast<const ui::CheckBox*>(&c)) return box->Checked ? "1" : "0";
  if (const auto* radio = dynamic_cast<const ui::RadioButton*>(&c)) return radio->Checked() ? "1" : "0";
  return "-";
}

// A key as the focused control of a window receives it: the window's key handlers hear it,
// and its controls when the window lets them, where Enter and Esc press their buttons
// (ui/dialog_keys.h). Asked before the handler runs: the key that ends a capture is still
// captured. A script's Esc in a window without key handlers and without a cancel button
// stands for the close box.
void KeyToForm(ui::Form& form, int key, bool down, bool up) {
  const bool handlers = form.OnKeyDown || form.OnKeyUp;
  const bool controlsGetIt = ui::ControlsGetKeys(form);
  if (down && form.OnKeyDown) form.OnKeyDown(key);
  if (down && controlsGetIt && form.ModalResult == ui::mrNone) {
    if (ui::Button* target = ui::ButtonForKey(form, key))
      ui::Click(*target);
    else if (key == ui::kEscKey && !handlers)
      ui::CloseBox(form);
  }
  if (up && form.ModalResult == ui::mrNone && form.OnKeyUp) form.OnKeyUp(key);
}

}  // namespace

bool SplitWords(const std::string& line, std::vector<std::string>& words) {
  words.clear();
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    if (i >= line.size()) break;
    if (line[i] == '"') {
      const std::size_t close = line.find('"', i + 1);
      if (close == std::string::npos) return false;
      words.push_back(line.substr(i + 1, close - i - 1));
      i = close + 1;
    } else {
      std::size_t j = i;
      while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r') ++j;
      words.push_back(line.substr(i, j - i));
      i = j;
    }
  }
  return true;
}

bool ParseTickCount(const std::string& word, long long& count) {
  return ParseInt(word, 0, 10'000'000, count);
}

int KeyCode(const std::string& word) {
  for (const auto& k : kKeys)
    if (k.Name == word) return k.Code;
  long long v = 0;
  if (ParseInt(word, 0, 65535, v)) return int(v);
  return -1;
}

LastLineBuf::int_type LastLineBuf::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  const char ch = traits_type::to_char_type(c);
  if (ch == '\n') last_ = std::exchange(current_, {});
  else current_ += ch;
  return target_->sputc(ch);
}

Runner::Runner(std::ostream& out, std::ostream& err)
    : Runner(out, err, std::make_unique<ui::headless::HeadlessPlatform>()) {}

Runner::Runner(std::ostream& out, std::ostream& err, std::unique_ptr<ui::headless::HeadlessPlatform> platform)
    : lastLine_(out.rdbuf()), out_(&lastLine_), err_(err), ownPlatform_(std::move(platform)), platform_(*ownPlatform_) {
  platform_.Report = [this](const std::string& line) { out_ << line << '\n'; };
}

Runner::~Runner() {
  editor_.reset();
  form_.reset();
  if (formerFolder_ >= 0) {
    // Back where the caller was, out of the folder that goes now.
    if (::fchdir(formerFolder_) != 0) (void)::chdir("/");
    ::close(formerFolder_);
  }
  if (!tempDir_.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(tempDir_, ec);
    ForgetTempFolder(tempDir_);
  }
  if (!savePath_.empty()) ForgetSaveFile(savePath_);
}

std::string Runner::Confine(const std::filesystem::path& recording, long long maxTicks) {
  std::string error;
  confined_ = RecordingFolder::Of(recording, error);
  if (!confined_) return error;
  tickLimit_ = ticksAllowed_ = maxTicks;
  if (auto e = MakeTempDir(); !e.empty()) return e;
  // The files a replay picks are copied into a folder of their own, where the replay runs:
  // the game keeps the names as the recording gives them, and the save's copy stays apart.
  const std::filesystem::path files = tempDir_ / "files";
  std::error_code ec;
  std::filesystem::create_directory(files, ec);
  formerFolder_ = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (ec || ::chdir(files.c_str()) != 0) return "cannot enter the temporary folder";
  // A picture is read from our own folder, which holds no links; one the recording names
  // without picking it (a boss picture set by name) is first copied in from beside it.
  platform_.MayReadPicture = [this, files](const std::string& path) {
    if (!StaysInside(path)) return false;
    std::error_code missing;
    if (!std::filesystem::exists(files / path, missing)) (void)confined_->CopyOut(path, files / path);
    return true;
  };
  return {};
}

int Runner::RunLines(const std::vector<std::string>& lines) {
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (const int status = RunLine(int(i) + 1, lines[i]); status != 0) return status;
  return Finish();
}

int Runner::Run(std::istream& script) {
  std::string line;
  int number = 0;
  while (std::getline(script, line)) {
    ++number;
    if (script.eof()) {
      // The file ends inside this line: the writer stopped in the middle of it.
      err_ << "NOTE line " << number << ": cut off, left out\n";
      break;
    }
    if (const int status = RunLine(number, line); status != 0) return status;
  }
  return Finish();
}

int Runner::Fail(int at, const std::string& error) {
  out_.flush();
  err_ << "ERROR line " << at << ": " << error << '\n';
  return 2;
}

int Runner::RunLine(int number, const std::string& line) {
  std::vector<std::string> words;
  if (IsComment(line)) return 0;
  if (!SplitWords(line, words)) return Fail(number, "unterminated quote");
  if (words.empty()) return 0;
  line_ = number;
  const bool inBlock = !blockClass_.empty();
  if (!inBlock && words[0] == "expect") {
    // The text is the rest of the line as written, quotes and all.
    const std::size_t at = line.find("expect") + 6;
    const std::size_t text = line.find_first_not_of(" \t", at);
    std::string expected = text == std::string::npos ? std::string() : line.substr(text);
    while (!expected.empty() && (expected.back() == '\r' || expected.back() == ' ')) expected.pop_back();
    Expect(expected);
    return 0;
  }
  std::string error;
  try {
    error = inBlock ? Collect(ScriptLine{number, words}) : Execute(words);
  } catch (const BlockError& e) {
    return Fail(e.Line, e.Text);
  }
  if (!error.empty()) return Fail(number, error);
  if (!inBlock && !blockClass_.empty()) blockStart_ = number;
  return 0;
}

int Runner::Finish() {
  if (!blockClass_.empty()) return Fail(blockStart_, "dialog " + blockClass_ + " without end");
  out_.flush();
  return mismatches_ > 0 ? 1 : 0;
}

void Runner::Expect(const std::string& text) {
  if (lastLine_.LastLine() == text) return;
  ++mismatches_;
  out_.flush();
  err_ << "MISMATCH line " << line_ << ": expected " << text << ", got " << lastLine_.LastLine() << '\n';
}

std::string Runner::Collect(const ScriptLine& line) {
  const auto& w = line.Words;
  if (w[0] == "end") {
    if (w.size() != 1) return "end takes no argument";
    QueueBlock(blockClass_, std::move(blockLines_));
    blockClass_.clear();
    blockLines_.clear();
    return {};
  }
  if (!IsWindowAction(w[0])) return w[0] + " is no action of a dialog block";
  if (auto error = CheckWindowAction(w); !error.empty()) return error;
  blockLines_.push_back(line);
  return {};
}

void Runner::QueueBlock(const std::string& className, std::vector<ScriptLine> lines) {
  platform_.Visits[className].push_back(ui::headless::HeadlessPlatform::Visit(
      [this, lines = std::move(lines)](ui::Form& form) { RunBlock(form, lines); }, true));
}

void Runner::RunBlock(ui::Form& form, const std::vector<ScriptLine>& lines) {
  for (const ScriptLine& line : lines) {
    if (form.ModalResult != ui::mrNone)
      throw BlockError{line.Number, form.ClassName() + " is closed"};
    std::string error = ExecuteOnForm(form, line.Words);
    if (!error.empty()) throw BlockError{line.Number, std::move(error)};
  }
}

std::string Runner::ExecuteOnForm(ui::Form& form, const std::vector<std::string>& w) {
  const std::string& cmd = w[0];
  auto control = [&](const std::string& name) { return form.Find(name); };

  if (cmd == "click") {
    if (w[1] == form.ClassName()) {  // the window's background
      if (form.OnMouseDown) form.OnMouseDown();
      return {};
    }
    ui::Control* c = control(w[1]);
    if (!c) return "unknown control " + w[1];
    if (!c->Visible || !c->Enabled) return {};  // a hidden or disabled control ignores it
    if (auto* b = dynamic_cast<ui::Button*>(c)) ui::Click(*b);
    else if (auto* box = dynamic_cast<ui::CheckBox*>(c)) ui::Click(*box);
    else if (auto* radio = dynamic_cast<ui::RadioButton*>(c)) ui::Click(*radio);
    else if (c->OnMouseDown) c->OnMouseDown();
    return {};
  }
  if (cmd == "type") {
    ui::Control* c = control(w[1]);
    if (!c) return "unknown control " + w[1];
    if (!c->Enabled || !c->Visible) return {};
    if (auto* edit = dynamic_cast<ui::Edit*>(c)) ui::TypeText(*edit, w[2]);
    else if (auto* box = dynamic_cast<ui::ComboBox*>(c)) ui::TypeText(*box, w[2]);
    else return w[1] + " takes no text";
    return {};
  }
  if (cmd == "select") {
    auto* box = FindAs<ui::ComboBox>(form, w[1]);
    if (!box) return w[1] + " is no combo box";
    if (!box->Enabled || !box->Visible) return {};
    if (!ui::Select(*box, w[2])) return w[1] + " has no entry " + w[2];
    return {};
  }
  if (cmd == "leave") {
    ui::Control* c = control(w[1]);
    if (!c) return "unknown control " + w[1];
    if (c->OnExit) c->OnExit();
    return {};
  }
  if (cmd == "key" || cmd == "down" || cmd == "up") {
    KeyToForm(form, KeyCode(w[1]), cmd != "up", cmd != "down");
    return {};
  }
  if (cmd == "close") {
    ui::CloseBox(form);
    return {};
  }
  if (cmd == "state") {
    const ui::Control* c = control(w[1]);
    if (!c) return "unknown control " + w[1];
    out_ << w[1] << ' ' << (c->Enabled ? 1 : 0) << ' ' << (c->Visible ? 1 : 0) << ' ' << CheckedText(*c)
         << " \"" << OneLine(c->Caption) << "\"\n";
    return {};
  }
  if (cmd == "items") {
    const auto* box = FindAs<ui::ComboBox>(form, w[1]);
    if (!box) return w[1] + " is no combo box";
    int index = -1;
    for (std::size_t i = 0; i < box->Items.size(); ++i)
      if (box->Items[i] == box->Caption) {
        index = int(i);
        break;
      }
    out_ << w[1] << ' ' << index;
    for (const auto& item : box->Items) out_ << " \"" << OneLine(item) << '"';
    out_ << '\n';
    return {};
  }
  if (cmd == "caption") {
    // The window's own caption by its class name, a control's by its name.
    std::string text;
    if (w[1] == form.ClassName()) text = form.Caption;
    else if (const ui::Control* c = control(w[1])) text = c->Caption;
    else return "unknown control " + w[1];
    out_ << w[1] << " \"" << OneLine(text) << "\"\n";
    return {};
  }
  if (cmd == "print") return Print(form, w[1]);
  if (cmd == "padinput") {
    // A press on an attached pad, named by its GUID or its name; the window on top may take
    // it (one waiting for a pad button to bind), else it does nothing here.
    for (const ui::PadType& pad : platform_.Pads)
      if (pad.Guid == w[1] || pad.Name == w[1]) {
        platform_.OfferPadInput(pad, int(pad::Index(*pad::InputNamed(w[2]))));
        return {};
      }
    return "no pad " + w[1] + " attached";
  }
  if (cmd == "get") {
    const auto value = form_ ? GetVariable(*form_, w[1]) : std::nullopt;
    if (!value) return "unknown name " + w[1];
    out_ << w[1] << ' ' << *value << '\n';
    return {};
  }
  return "unknown command " + cmd;
}

std::string Runner::Execute(const std::vector<std::string>& w) {
  const std::string& cmd = w[0];
  const std::size_t args = w.size() - 1;
  auto wantArgs = [&](std::size_t n) -> std::string {
    return args == n ? std::string() : cmd + " takes " + std::to_string(n) + " argument(s)";
  };
  auto needGame = [&]() -> std::string {
    return form_ ? std::string() : cmd + " before start";
  };
  long long v = 0;

  // The editor's window, while it is open, takes the window actions at top level.
  if (editor_ && IsWindowAction(cmd)) {
    if (auto e = CheckWindowAction(w); !e.empty()) return e;
    if (auto e = ExecuteOnForm(*editor_, w); !e.empty()) return e;
    if (editor_->ModalResult != ui::mrNone) {
      editor_->Close();  // the close handler: the credits first
      editor_.reset();
    }
    return {};
  }

  // Set-up.
  if (cmd == "screen" || cmd == "savefile" || cmd == "savefrom" || cmd == "seed") {
    if (form_ || editor_) return cmd + " after start";
    if (cmd == "screen") {
      long long h = 0;
      if (args != 2 || !ParseInt(w[1], 1, 100000, v) || !ParseInt(w[2], 1, 100000, h))
        return "screen takes a width and a height";
      platform_.ScreenDim = ui::ScreenSize{int(v), int(h)};
    } else if (cmd == "savefile") {
      if (auto e = wantArgs(1); !e.empty()) return e;
      if (confined_) return "savefile is refused in a replay: it saves into a copy of its own";
      savePath_ = w[1];
      startFrom_.clear();
    } else if (cmd == "savefrom") {
      if (auto e = wantArgs(1); !e.empty()) return e;
      if (confined_) return SaveFromRecordingFolder(w[1]);
      startFrom_ = w[1];
      savePath_.clear();
    } else {
      if (args != 1 || !ParseInt(w[1], 0, UINT32_MAX, v)) return "seed takes a number";
      platform_.Seed(std::uint32_t(v));
    }
    return {};
  }

  // Scripted answers.
  if (cmd == "answer") {
    if (args == 0) return "answer takes Yes, No or Cancel";
    for (std::size_t i = 1; i < w.size(); ++i) {
      if (w[i] == "Yes") platform_.Answers.push_back(ui::mrYes);
      else if (w[i] == "No") platform_.Answers.push_back(ui::mrNo);
      else if (w[i] == "Cancel") platform_.Answers.push_back(ui::mrCancel);
      else return "unknown answer " + w[i];
    }
    return {};
  }
  if (cmd == "dialog") {
    if (auto e = wantArgs(1); !e.empty()) return e;
    bool known = false;
    for (std::string_view c : kWindowClasses) known = known || c == w[1];
    if (!known) return "unknown window " + w[1];
    blockClass_ = w[1];
    return {};
  }
  if (cmd == "sounds") {
    if (auto e = wantArgs(0); !e.empty()) return e;
    platform_.OnSound = [this](ui::Sound s) { out_ << "SOUND " << ui::SoundName(s) << '\n'; };
    return {};
  }
  if (cmd == "pad") {
    // A pad attached from now on: windows that list the pads see it.
    if (auto e = wantArgs(2); !e.empty()) return e;
    platform_.Pads.push_back(ui::PadType{w[1], w[2]});
    return {};
  }
  if (cmd == "end") return "end without dialog";
  if (cmd == "menu") {
    if (auto e = wantArgs(2); !e.empty()) return e;
    QueueMenuVisit(w[1], w[2]);
    return {};
  }
  if (cmd == "menu-end") {
    if (auto e = wantArgs(0); !e.empty()) return e;
    QueueMenuEnd();
    return {};
  }
  if (cmd == "cheat") {
    // Short for a block typing each text into the cheat field.
    std::vector<ScriptLine> lines;
    for (std::size_t i = 1; i < w.size(); ++i) lines.push_back(ScriptLine{line_, {"type", "CheatFeld", w[i]}});
    QueueBlock("TFormCheatU", std::move(lines));
    return {};
  }
  if (cmd == "pick") {
    if (auto e = wantArgs(1); !e.empty()) return e;
    if (confined_ && !w[1].empty())
      if (auto e = PickFromRecordingFolder(w[1]); !e.empty()) return e;
    platform_.Picks.push_back(w[1]);
    return {};
  }

  // Actions.
  if (cmd == "editor") {
    if (auto e = wantArgs(0); !e.empty()) return e;
    if (editor_) return "editor twice";
    return StartEditor();
  }
  if (cmd == "start") {
    if (auto e = wantArgs(0); !e.empty()) return e;
    if (form_) return "start twice";
    return Start();
  }
  if (auto e = needGame(); !e.empty()) return e;
  game::TFormBrixa& f = *form_;
  // After a start whose menu was left, or once the window closed, there is no game to play.
  auto needPlay = [&]() -> std::string {
    return f.GameStarted && !f.Closed() ? std::string() : cmd + " without a game window";
  };

  if (cmd == "build") {
    if (auto e = needPlay(); !e.empty()) return e;
    if (args != 1 || !ParseInt(w[1], 0, 10, v)) return "build takes a level 0..10";
    f.CurrentLevel = game::byte(v);
    f.BuildLevel(int(v));
    return {};
  }
  if (cmd == "down" || cmd == "up" || cmd == "press") {
    if (auto e = wantArgs(1); !e.empty()) return e;
    const int key = KeyCode(w[1]);
    if (key < 0) return "unknown key " + w[1];
    if (auto e = needPlay(); !e.empty()) return e;
    if (cmd != "up" && f.OnKeyDown) f.OnKeyDown(key);
    if (cmd != "down" && !f.Closed() && f.OnKeyUp) f.OnKeyUp(key);
    return {};
  }
  if (cmd == "tick") return Tick(f, w);
  if (cmd == "click") {
    if (auto e = wantArgs(1); !e.empty()) return e;
    ui::Sprite* s = f.FindSprite(w[1]);
    if (!s) return "unknown sprite " + w[1];
    if (s->Visible && !f.Closed() && s->OnMouseDown) s->OnMouseDown();
    return {};
  }

  // Queries.
  if (cmd == "print") {
    if (auto e = wantArgs(1); !e.empty()) return e;
    return Print(f, w[1]);
  }
  if (cmd == "get") {
    if (auto e = wantArgs(1); !e.empty()) return e;
    const auto value = GetVariable(f, w[1]);
    if (!value) return "unknown name " + w[1];
    out_ << w[1] << ' ' << *value << '\n';
    return {};
  }
  if (cmd == "set") {
    if (auto e = wantArgs(2); !e.empty()) return e;
    return SetVariable(f, w[1], w[2]);
  }
  if (cmd == "caption") {
    if (auto e = wantArgs(1); !e.empty()) return e;
    const ui::Control* c = f.Find(w[1]);
    if (!c) return "unknown control " + w[1];
    out_ << w[1] << " \"" << OneLine(c->Caption) << "\"\n";
    return {};
  }
  return "unknown command " + cmd;
}

std::string Runner::Tick(game::TFormBrixa& f, const std::vector<std::string>& w) {
  long long n = 1;
  if (w.size() > 2 || (w.size() == 2 && !ParseTickCount(w[1], n))) return "tick takes a count";
  if (ticksAllowed_ >= 0) {
    if (n > ticksAllowed_) return "a replay takes at most " + std::to_string(tickLimit_) + " ticks in all";
    ticksAllowed_ -= n;
  }
  for (long long i = 0; i < n; ++i) {
    if (f.Closed() || !f.Timer.Running()) continue;
    if (f.Timer.OnTimer) f.Timer.OnTimer();
  }
  return {};
}

std::string Runner::MakeTempDir() {
  std::string templ = (std::filesystem::temp_directory_path() / "brixa-sim-XXXXXX").string();
  if (!mkdtemp(templ.data())) return "cannot make a temporary folder";
  tempDir_ = templ;
  RememberTempFolder(tempDir_);
  return {};
}

std::string Runner::SaveFromRecordingFolder(const std::string& name) {
  const std::filesystem::path copy = tempDir_ / "Brixa.dat";
  if (auto e = confined_->CopyOut(name, copy); !e.empty()) return e;
  savePath_ = copy;
  return {};
}

std::string Runner::PickFromRecordingFolder(const std::string& name) {
  // The file is copied now, when it was named; the dialog later finds the copy by the same
  // name in the folder the replay runs in.
  return confined_->CopyOut(name, tempDir_ / "files" / name);
}

std::string Runner::ChooseSavePath() {
  if (!savePath_.empty()) {
    // As the game does at its start: what a save cut short by a kill left behind goes.
    savefile::RemoveStaleTemporaries(savePath_);
    RememberSaveFile(savePath_);
    return {};
  }
  if (tempDir_.empty())
    if (auto e = MakeTempDir(); !e.empty()) return e;
  savePath_ = tempDir_ / "Brixa.dat";
  RememberSaveFile(savePath_);
  // The recorded save record is copied: the game writes into the copy, so the recording
  // replays the same any number of times.
  std::error_code ec;
  if (!startFrom_.empty() && !std::filesystem::copy_file(startFrom_, savePath_, ec))
    return "cannot copy " + startFrom_.string();
  return {};
}

std::string Runner::StartEditor() {
  if (auto e = ChooseSavePath(); !e.empty()) return e;
  editor_ = std::make_unique<editor::TFormBrixaSave>(platform_, savePath_);
  editor_->OnClosed = [this] { out_ << "CLOSED\n"; };
  out_ << "FORM TFormBrixaSave\n";
  editor_->Activate();  // shown: it opens the file
  return {};
}

std::string Runner::Start() {
  if (auto e = ChooseSavePath(); !e.empty()) return e;
  form_ = std::make_unique<game::TFormBrixa>(platform_, savePath_);
  form_->OnClosed = [this] { out_ << "CLOSED\n"; };
  form_->FormCreate();
  return {};
}

std::string Runner::Print(const ui::Form& form, const std::string& name) {
  if (name == form.ClassName() && name != "TFormBrixa") {
    // A dialog window itself: its place and client size.
    out_ << name << ' ' << form.Left << ' ' << form.Top << ' ' << form.Width() << ' ' << form.Height()
         << " 1 -\n";
    return {};
  }
  const ui::Control* c = form.Find(name);
  if (!c) return "unknown sprite " + name;
  out_ << SpriteLine(*c) << '\n';
  return {};
}

void Runner::QueueMenuVisit(const std::string& name, const std::string& level) {
  platform_.Visits["TFormBrixaMenu"].push_back([name, level](ui::Form& menu) {
    if (auto* box = dynamic_cast<ui::ComboBox*>(menu.Find("ComboBoxName"))) ui::TypeText(*box, name);
    // The level text is set as typed; the level box has no change handler.
    if (auto* box = dynamic_cast<ui::ComboBox*>(menu.Find("ComboBoxLevel"))) box->Caption = level;
    if (auto* b = dynamic_cast<ui::Button*>(menu.Find("ButtonSpielen"))) ui::Click(*b);
  });
}

void Runner::QueueMenuEnd() {
  platform_.Visits["TFormBrixaMenu"].push_back([](ui::Form& menu) {
    if (auto* b = dynamic_cast<ui::Button*>(menu.Find("ButtonEnde"))) ui::Click(*b);
    if (menu.ModalResult == ui::mrNone) menu.ModalResult = ui::mrCancel;
  });
}

}  // namespace sim
