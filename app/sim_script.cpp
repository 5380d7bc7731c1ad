#include "app/sim_script.h"

#include <array>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <string_view>
#include <unistd.h>

#include "app/sim_variables.h"
#include "game/brixa_form.h"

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

int KeyCode(const std::string& word) {
  for (const auto& k : kKeys)
    if (k.Name == word) return k.Code;
  long long v = 0;
  if (ParseInt(word, 0, 65535, v)) return int(v);
  return -1;
}

Runner::Runner(std::ostream& out, std::ostream& err) : out_(out), err_(err) {
  platform_.Report = [this](const std::string& line) { out_ << line << '\n'; };
}

Runner::~Runner() {
  form_.reset();
  if (!tempDir_.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(tempDir_, ec);
  }
}

int Runner::Run(std::istream& script) {
  std::string line;
  std::vector<std::string> words;
  int number = 0;
  while (std::getline(script, line)) {
    ++number;
    std::string error;
    if (!SplitWords(line, words)) {
      error = "unterminated quote";
    } else if (words.empty() || words[0].rfind('#', 0) == 0) {
      continue;
    } else {
      error = Execute(words);
    }
    if (!error.empty()) {
      out_.flush();
      err_ << "ERROR line " << number << ": " << error << '\n';
      return 2;
    }
  }
  out_.flush();
  return 0;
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

  // Set-up.
  if (cmd == "screen" || cmd == "savefile" || cmd == "seed") {
    if (form_) return cmd + " after start";
    if (cmd == "screen") {
      long long h = 0;
      if (args != 2 || !ParseInt(w[1], 1, 100000, v) || !ParseInt(w[2], 1, 100000, h))
        return "screen takes a width and a height";
      platform_.ScreenDim = ui::ScreenSize{int(v), int(h)};
    } else if (cmd == "savefile") {
      if (auto e = wantArgs(1); !e.empty()) return e;
      savePath_ = w[1];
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
    QueueCheatVisit(std::vector<std::string>(w.begin() + 1, w.end()));
    return {};
  }
  if (cmd == "pick") {
    if (auto e = wantArgs(1); !e.empty()) return e;
    platform_.Picks.push_back(w[1]);
    return {};
  }

  // Actions.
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
  if (cmd == "tick") {
    long long n = 1;
    if (args > 1 || (args == 1 && !ParseInt(w[1], 0, 10000000, n))) return "tick takes a count";
    for (long long i = 0; i < n; ++i) {
      if (f.Closed() || !f.Timer.Running()) continue;
      if (f.Timer.OnTimer) f.Timer.OnTimer();
    }
    return {};
  }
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
    return Print(w[1]);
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

std::string Runner::Start() {
  if (savePath_.empty()) {
    std::string templ = (std::filesystem::temp_directory_path() / "brixa-sim-XXXXXX").string();
    if (!mkdtemp(templ.data())) return "cannot make a temporary folder";
    tempDir_ = templ;
    savePath_ = tempDir_ / "Brixa.dat";
  }
  form_ = std::make_unique<game::TFormBrixa>(platform_, savePath_);
  form_->OnClosed = [this] { out_ << "CLOSED\n"; };
  form_->FormCreate();
  return {};
}

std::string Runner::Print(const std::string& name) {
  const ui::Control* c = form_->Find(name);
  if (!c) return "unknown sprite " + name;
  std::string picture = "-";
  if (c->Kind == ui::ControlKind::Sprite) {
    const auto& src = static_cast<const ui::Sprite*>(c)->GetPicture().Source;
    if (!src.empty()) picture = src;
  }
  out_ << name << ' ' << c->Left << ' ' << c->Top << ' ' << c->Width << ' ' << c->Height << ' '
       << (c->Visible ? 1 : 0) << ' ' << picture << '\n';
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

void Runner::QueueCheatVisit(std::vector<std::string> texts) {
  platform_.Visits["TFormCheatU"].push_back([texts = std::move(texts)](ui::Form& dialog) {
    if (auto* edit = dynamic_cast<ui::Edit*>(dialog.Find("CheatFeld")))
      for (const auto& t : texts) ui::TypeText(*edit, t);
    if (auto* b = dynamic_cast<ui::Button*>(dialog.Find("ButtonOK"))) ui::Click(*b);
    if (dialog.ModalResult == ui::mrNone) dialog.ModalResult = ui::mrOk;
  });
}

}  // namespace sim
