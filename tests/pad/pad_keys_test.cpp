// Pad inputs as the game hears them: one key-down and one key-up per action however many
// inputs and pads hold it, whatever a pulled-out pad held let go, window keys outside the
// game, and the stick's dead zone.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pad/bound_keys.h"
#include "pad/pad_keys.h"
#include "savefile/save_data.h"

namespace pad {
namespace {

// The keys sent, as "+18" (down) and "-18" (up), window keys as "+w2".
struct Recorder {
  PadKeys Keys;
  bool InGame = true;
  std::array<std::uint8_t, 8> Bindings = savefile::DefaultKeyBindings;
  std::vector<std::string> Sent;

  Recorder() {
    Keys.InGame = [this] { return InGame; };
    Keys.KeyOf = [this](Action a) { return BoundKey(Bindings, a); };
    Keys.Emit = [this](const KeyOutput& o) {
      Sent.push_back(std::string(o.Down ? "+" : "-") + (o.Game ? "" : "w") +
                     std::to_string(o.Game ? o.Code : int(o.Window)));
    };
  }
  std::vector<std::string> Take() { return std::exchange(Sent, {}); }
};

using Keys = std::vector<std::string>;

TEST(PadKeys, EveryDefaultInputPressesTheKeyOfItsAction) {
  struct Case {
    Input In;
    int Key;
  };
  // The default keys: arrows, Ctrl shoots, Alt jumps, Shift the next item, Num0 backwards.
  const Case cases[] = {
      {Input::A, 18},       {Input::B, 17},           {Input::X, 17},          {Input::Y, 16},
      {Input::Back, 27},    {Input::Start, 'P'},      {Input::LeftShoulder, 96}, {Input::RightShoulder, 16},
      {Input::DpadUp, 38},  {Input::DpadDown, 40},    {Input::DpadLeft, 37},   {Input::DpadRight, 39},
      {Input::StickUp, 38}, {Input::StickDown, 40},   {Input::StickLeft, 37},  {Input::StickRight, 39},
  };
  for (const Case& c : cases) {
    Recorder r;
    r.Keys.Attach(1, DefaultMapping());
    r.Keys.Input(1, c.In, true);
    r.Keys.Input(1, c.In, false);
    const std::string k = std::to_string(c.Key);
    EXPECT_EQ(r.Take(), (Keys{"+" + k, "-" + k})) << InputName(c.In);
  }
}

TEST(PadKeys, TheProfilesKeysAreTakenAtThePressAndReleasedAsPressed) {
  Recorder r;
  r.Bindings[savefile::kKeyJump] = 32;  // Space jumps
  r.Keys.Attach(1, DefaultMapping());
  r.Keys.Input(1, Input::A, true);
  r.Bindings[savefile::kKeyJump] = 'J';  // changed while held: the release still lets Space go
  r.Keys.Input(1, Input::A, false);
  EXPECT_EQ(r.Take(), (Keys{"+32", "-32"}));
}

TEST(PadKeys, AnActionHeldTwiceGoesUpWithTheLastThatLetsGo) {
  Recorder r;
  r.Keys.Attach(1, DefaultMapping());
  r.Keys.Attach(2, DefaultMapping());
  r.Keys.Input(1, Input::DpadRight, true);
  r.Keys.StickX(1, 30000);              // the same pad's stick
  r.Keys.Input(2, Input::DpadRight, true);  // and another pad
  EXPECT_EQ(r.Take(), (Keys{"+39"}));
  r.Keys.Input(1, Input::DpadRight, false);
  r.Keys.StickX(1, 0);
  EXPECT_EQ(r.Take(), Keys{});
  r.Keys.Input(2, Input::A, true);  // the second pad jumps meanwhile
  r.Keys.Input(2, Input::DpadRight, false);
  EXPECT_EQ(r.Take(), (Keys{"+18", "-39"}));
}

TEST(PadKeys, APadPulledOutLetsGoOfWhatItHeldAndNothingElse) {
  Recorder r;
  r.Keys.Attach(1, DefaultMapping());
  r.Keys.Attach(2, DefaultMapping());
  r.Keys.Input(1, Input::DpadRight, true);
  r.Keys.Input(1, Input::X, true);
  r.Keys.Input(2, Input::B, true);  // shooting with the other pad too
  r.Take();
  r.Keys.Detach(1);
  EXPECT_EQ(r.Take(), (Keys{"-39"}));  // the trigger stays held by pad 2
  EXPECT_FALSE(r.Keys.Attached(1));
  r.Keys.Input(1, Input::A, true);  // a gone pad's late event is nothing
  r.Keys.Detach(2);
  EXPECT_EQ(r.Take(), (Keys{"-17"}));
  // Plugged in again, it starts with nothing held.
  r.Keys.Attach(1, DefaultMapping());
  r.Keys.Input(1, Input::DpadRight, true);
  EXPECT_EQ(r.Take(), (Keys{"+39"}));
}

TEST(PadKeys, OutsideTheGameInputsMoveThroughTheWindow) {
  Recorder r;
  r.InGame = false;
  r.Keys.Attach(1, DefaultMapping());
  const auto w = [](WindowKey k) { return std::to_string(int(k)); };
  struct Case {
    Input In;
    std::string Key;  // empty: the input does nothing in a window
  };
  const Case cases[] = {
      {Input::DpadUp, w(WindowKey::FocusPrevious)}, {Input::DpadLeft, w(WindowKey::FocusPrevious)},
      {Input::DpadDown, w(WindowKey::FocusNext)},   {Input::DpadRight, w(WindowKey::FocusNext)},
      {Input::A, w(WindowKey::Press)},              {Input::B, w(WindowKey::Cancel)},
      {Input::X, ""},                               {Input::Start, ""},
  };
  for (const Case& c : cases) {
    r.Keys.Input(1, c.In, true);
    r.Keys.Input(1, c.In, false);
    EXPECT_EQ(r.Take(), c.Key.empty() ? Keys{} : (Keys{"+w" + c.Key, "-w" + c.Key})) << InputName(c.In);
  }
  // Pressed in a window, let go in the game: the window's key goes up, no game key comes.
  r.Keys.Input(1, Input::A, true);
  r.InGame = true;
  r.Keys.Input(1, Input::A, false);
  EXPECT_EQ(r.Take(), (Keys{"+w" + w(WindowKey::Press), "-w" + w(WindowKey::Press)}));
  // And the other way round: a game key held when a window opens goes up as that key.
  r.Keys.Input(1, Input::DpadLeft, true);
  r.InGame = false;
  r.Keys.Input(1, Input::DpadLeft, false);
  EXPECT_EQ(r.Take(), (Keys{"+37", "-37"}));
}

TEST(PadKeys, TheStickHasADeadZoneAndDoesNotChatterAtItsEdge) {
  Recorder r;
  r.Keys.Attach(1, DefaultMapping());
  struct Step {
    int X;
    Keys Sent;
  };
  const Step steps[] = {
      {5000, {}},              // resting off centre
      {15000, {}},             // not yet
      {20000, {"+39"}},        // pushed right
      {12000, {}},             // sagging back, still held
      {8000, {"-39"}},         // let go
      {-32768, {"+37"}},       // straight across to the left
      {32767, {"-37", "+39"}}, // and back: never both at once
      {0, {"-39"}},
  };
  for (const Step& s : steps) {
    r.Keys.StickX(1, s.X);
    EXPECT_EQ(r.Take(), s.Sent) << s.X;
  }
  r.Keys.StickY(1, -20000);
  r.Keys.StickY(1, 20000);
  EXPECT_EQ(r.Take(), (Keys{"+38", "-38", "+40"}));
}

TEST(PadKeys, ARemappedInputActsAndAnUnboundOneDoesNothing) {
  Recorder r;
  Mapping m = DefaultMapping();
  m[Index(Input::Y)] = Action::Jump;
  m[Index(Input::A)] = Action::None;
  r.Keys.Attach(1, m);
  r.Keys.Input(1, Input::Y, true);
  r.Keys.Input(1, Input::A, true);
  r.Keys.Input(1, Input::Y, false);
  r.Keys.Input(1, Input::A, false);
  EXPECT_EQ(r.Take(), (Keys{"+18", "-18"}));
}

// A window waiting for a pad button takes presses before they do anything; what it took
// sends no release either, and a press held from before still goes up when let go.
TEST(PadKeys, APressTakenByTheWindowOnTopSendsNothing) {
  for (const bool inGame : {true, false}) {
    SCOPED_TRACE(inGame ? "in the game" : "in a window");
    Recorder r;
    r.InGame = inGame;
    r.Keys.Attach(1, DefaultMapping());
    std::vector<std::pair<int, Input>> offered;
    bool take = false;
    r.Keys.Offer = [&](int pad, Input input) {
      offered.emplace_back(pad, input);
      return take;
    };
    r.Keys.Input(1, Input::A, true);  // held while the window starts to wait
    take = true;
    r.Keys.Input(1, Input::B, true);
    r.Keys.Input(1, Input::B, false);
    r.Keys.Input(1, Input::A, false);
    EXPECT_EQ(offered, (std::vector<std::pair<int, Input>>{{1, Input::A}, {1, Input::B}}));  // presses only
    EXPECT_EQ(r.Take(), (inGame ? Keys{"+18", "-18"} : Keys{"+w2", "-w2"}));
  }
}

// A new mapping acts from the next press; a held input goes up as the key it pressed.
TEST(PadKeys, ARemapActsFromTheNextPress) {
  Recorder r;
  r.Keys.Attach(1, DefaultMapping());
  r.Keys.Input(1, Input::A, true);
  Mapping m = DefaultMapping();
  m[Index(Input::A)] = Action::Shoot;
  r.Keys.Remap(1, m);
  r.Keys.Remap(2, m);  // a pad that is not there: nothing
  r.Keys.Input(1, Input::A, false);
  r.Keys.Input(1, Input::A, true);
  EXPECT_EQ(r.Take(), (Keys{"+18", "-18", "+17"}));
  EXPECT_FALSE(r.Keys.Attached(2));
}

TEST(PadKeys, AHandlerThatRunsTheEventLoopMayHearThePadAgain) {
  // Start opens the pause window, whose loop hears the pad: the release comes from inside
  // the press's own key-down.
  Recorder r;
  r.Keys.Attach(1, DefaultMapping());
  bool inside = false;
  r.Keys.Emit = [&](const KeyOutput& o) {
    r.Sent.push_back(std::string(o.Down ? "+" : "-") + std::to_string(o.Code));
    if (o.Down && !inside) {
      inside = true;
      r.Keys.Input(1, Input::Start, false);
      r.Keys.Detach(1);
    }
  };
  r.Keys.Input(1, Input::Start, true);
  EXPECT_EQ(r.Take(), (Keys{"+80", "-80"}));
}

}  // namespace
}  // namespace pad
