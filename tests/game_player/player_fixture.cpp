/*
 * Builds the headless game window that the player tests share, and the helpers that drive and read
 * it. The constructor routes platform reports and timer interval changes into vectors, sets up one
 * profile, and leaves the heroine standing with every block and deadly tile moved far off. Keys
 * turns a script into key events through KeyCode. Flags and CountReports read the state back.
 */
#include "player_fixture.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "savefile/save_data.h"

namespace player_test {

PlayerTest::PlayerTest() : form(platform, "/nonexistent-brixa-player-test/Brixa.dat") {
  platform.Report = [this](const std::string& line) { reports.push_back(line); };
  form.Timer.OnIntervalChanged = [this](int ms) { timerIntervals.push_back(ms); };

  form.SaveData.KeyBindings = savefile::DefaultKeyBindings;
  form.SaveData.Speed = 2;
  auto& slot = form.SaveData.Slot(1);
  slot.Name = "Kim";
  slot.Difficulty = 2;
  slot.MaxLevel = 10;
  form.CurrentPlayer = 1;
  form.CurrentLevel = 1;
  form.BindPools();
  form.SetHorzRange(form.PanelX->Width);
  form.SetVertRange(form.PanelY->Height);

  // Nothing solid or deadly anywhere near the heroine unless a test puts it there.
  PlaceBlocks({{3000, 3000}});
  for (int k = 1; k <= 15; ++k) {
    form.DeadlyTiles[k]->Left = 3000;
    form.DeadlyTiles[k]->Top = 3000;
  }

  form.Energy = 200;
  form.BrixaEnergiebalken->Width = 200;
  form.Brixa.Facing = game::Side::Right;
  Hero().Left = kStartLeft;
  Hero().Top = kStartTop;
  form.Brixa.ComposePlayerSprite();
  form.ApplySpeed();
  // Drops the interval changes made by ApplySpeed and the setup above, so a test sees only the
  // changes that it causes itself.
  timerIntervals.clear();
}

void PlayerTest::PlaceBlocks(std::initializer_list<At> places) {
  int i = 0;
  for (const At& at : places) form.PlaceBlock(++i, at.Left, at.Top, Spr("GrauerBlock"));
  form.BlockCount = i;
}

int KeyCode(std::string_view name) {
  struct Named {
    std::string_view Name;
    int Code;
  };
  static constexpr Named kNames[] = {
      {"Up", kUp},       {"Down", kDown},   {"Left", kLeft}, {"Right", kRight}, {"Shoot", kShoot},
      {"Jump", kJump},   {"Change", kChange}, {"Back", kBack}, {"Esc", kEsc},   {"C", kKeyC},
      {"O", kKeyO},      {"P", kKeyP},      {"F1", kKeyF1},
  };
  for (const Named& n : kNames)
    if (n.Name == name) return n.Code;
  int code = 0;
  // Names are tried first. Otherwise the whole word must parse as a decimal number, so "17" gives
  // 17, while "17x" or an empty word throws invalid_argument.
  auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), code);
  if (ec != std::errc() || end != name.data() + name.size())
    throw std::invalid_argument("unknown key " + std::string(name));
  return code;
}

void PlayerTest::Keys(std::string_view script) {
  std::size_t pos = 0;
  while (pos < script.size()) {
    // find returns npos on the last word, and min clamps that to the end. Because pos then steps
    // one past the blank, doubled blanks give empty words, which are skipped.
    const std::size_t end = std::min(script.find(' ', pos), script.size());
    std::string_view word = script.substr(pos, end - pos);
    pos = end + 1;
    if (word.empty()) continue;
    const char sign = word.front();
    if (sign == '+') {
      form.FormKeyDown(KeyCode(word.substr(1)));
    } else if (sign == '-') {
      form.FormKeyUp(KeyCode(word.substr(1)));
    } else {
      // A bare name is a full press: key-down, then key-up.
      form.FormKeyDown(KeyCode(word));
      form.FormKeyUp(KeyCode(word));
    }
  }
}

std::string PlayerTest::Flags() const {
  std::string s;
  if (form.Brixa.ShootHeld) s += 'S';
  if (form.Brixa.JumpHeld) s += 'J';
  if (form.Brixa.WalkingRight) s += 'R';
  if (form.Brixa.WalkingLeft) s += 'L';
  if (form.Brixa.LookingUp) s += 'U';
  if (form.Brixa.Ducking) s += 'D';
  if (form.Brixa.WalkingBackwards) s += 'B';
  return s;
}

int PlayerTest::CountReports(std::string_view prefix) const {
  int n = 0;
  for (const std::string& line : reports)
    if (line.starts_with(prefix)) ++n;
  return n;
}

}  // namespace player_test
