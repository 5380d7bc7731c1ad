// The window "Gamepad-Tasten" over the headless platform: which pads it lists, how a press
// of the chosen pad binds (and moves an input from its old action), what Esc, Standard,
// OK and Abbrechen do, and that the settings window writes only what changed.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "dialog_session.h"
#include "dialogs/pad_buttons_form.h"
#include "dialogs/settings_form.h"
#include "ui/dialog_keys.h"

namespace dialogs::testing {
namespace {

const ui::PadType kXbox{"030000005e0400008e02000014010000", "Xbox Controller"};
const ui::PadType kOther{"03000000de2800000112000001000000", "Anderes Pad"};

int In(pad::Input input) { return int(pad::Index(input)); }

std::string Text(ui::Form& f, const char* label) { return DialogSession::Get<ui::Label>(f, label).Caption; }
bool Enabled(ui::Form& f, const char* name) { return f.Find(name)->Enabled; }
void Press(ui::Form& f, const char* button) { ui::Click(DialogSession::Get<ui::Button>(f, button)); }

class PadButtonsTest : public ::testing::Test {
 protected:
  // The window on `options`, with `act` done in it; returns its modal result.
  template <class F>
  int Open(F act) {
    s.Visit("TFormGamepadTasten", std::move(act));
    TFormGamepadTasten form(s.platform, options);
    return s.platform.ShowModal(form);
  }
  DialogSession s;
  pad::PadOptions options;
};

TEST_F(PadButtonsTest, ListsTheAttachedPadsThenTheStoredTypes) {
  options.Bind("Wireless Controller", pad::Input::A, pad::Action::Pause);  // stored, not attached
  options.Bind(kOther.Name, pad::Input::Y, pad::Action::Jump);            // attached, stored by name
  s.platform.Pads = {kXbox, kOther, kXbox};  // two pads of one model count once
  Open([](ui::Form& f) {
    auto& list = DialogSession::Get<ui::ComboBox>(f, "ComboBoxGamepad");
    EXPECT_EQ(list.Items, (std::vector<std::string>{"Xbox Controller", "Anderes Pad", "Wireless Controller (gespeichert)"}));
    EXPECT_FALSE(f.Find("LabelKeinGamepad")->Visible);
    EXPECT_EQ(static_cast<TFormGamepadTasten&>(f).EditedType(), kXbox.Guid);
    EXPECT_EQ(Text(f, "LabelOben"), "Steuerkreuz oben, linker Stick oben");
    EXPECT_EQ(Text(f, "LabelNaechster"), "Y, RB");
    ASSERT_TRUE(ui::Select(list, "Anderes Pad"));
    EXPECT_EQ(static_cast<TFormGamepadTasten&>(f).EditedType(), kOther.Name);  // where its buttons are kept
    EXPECT_EQ(Text(f, "LabelSpringen"), "A, Y");
    EXPECT_EQ(Text(f, "LabelNaechster"), "RB");
    // A stored type without its pad can be reset but not pressed.
    ASSERT_TRUE(ui::Select(list, "Wireless Controller (gespeichert)"));
    EXPECT_EQ(Text(f, "LabelPause"), "A, Start");
    EXPECT_EQ(Text(f, "LabelSpringen"), "keine");
    EXPECT_FALSE(Enabled(f, "ButtonSpringen"));
    EXPECT_TRUE(Enabled(f, "ButtonStandard"));
  });
}

TEST_F(PadButtonsTest, WithoutPadsNothingCanBeEdited) {
  Open([](ui::Form& f) {
    EXPECT_TRUE(f.Find("LabelKeinGamepad")->Visible);
    EXPECT_FALSE(f.Find("ComboBoxGamepad")->Visible);
    for (const char* name : {"ButtonSpringen", "ButtonRechts", "ButtonStandard"}) EXPECT_FALSE(Enabled(f, name)) << name;
    EXPECT_EQ(Text(f, "LabelSpringen"), "A");  // the default is still shown
    Press(f, "ButtonSpringen");
    EXPECT_FALSE(f.OnPadInput(kXbox, In(pad::Input::B)));  // nothing waits
    EXPECT_TRUE(Enabled(f, "ButtonOK"));
  });
}

TEST_F(PadButtonsTest, ThePressOfTheChosenPadBindsAndLeavesItsOldAction) {
  s.platform.Pads = {kXbox, kOther};
  const int result = Open([](ui::Form& f) {
    EXPECT_FALSE(f.OnPadInput(kXbox, In(pad::Input::B)));  // nothing waits: B does its usual
    Press(f, "ButtonSpringen");
    EXPECT_EQ(Text(f, "LabelSpringen"), "Drücke eine Taste am Gamepad ...");
    for (const char* name : {"ButtonSpringen", "ButtonSchiessen", "ButtonStandard", "ButtonOK", "ComboBoxGamepad"})
      EXPECT_FALSE(Enabled(f, name)) << name;
    EXPECT_TRUE(Enabled(f, "ButtonAbbrechen"));
    EXPECT_TRUE(f.KeysCaptured());  // no key clicks or moves the focus meanwhile
    // Another pad's press is taken too (it must not move the focus) but binds nothing.
    EXPECT_TRUE(f.OnPadInput(kOther, In(pad::Input::X)));
    EXPECT_EQ(Text(f, "LabelSpringen"), "Drücke eine Taste am Gamepad ...");
    EXPECT_TRUE(f.OnPadInput(kXbox, In(pad::Input::B)));
    EXPECT_EQ(Text(f, "LabelSpringen"), "A, B");
    EXPECT_EQ(Text(f, "LabelSchiessen"), "X");
    EXPECT_TRUE(Enabled(f, "ButtonOK"));
    EXPECT_FALSE(f.KeysCaptured());
    // The stick's directions bind like buttons; the input leaves Oben for Pause.
    Press(f, "ButtonPause");
    EXPECT_TRUE(f.OnPadInput(kXbox, In(pad::Input::StickUp)));
    EXPECT_EQ(Text(f, "LabelPause"), "Start, linker Stick oben");
    EXPECT_EQ(Text(f, "LabelOben"), "Steuerkreuz oben");
    Press(f, "ButtonOK");
  });
  EXPECT_EQ(result, ui::mrOk);
  pad::Mapping expected = pad::DefaultMapping();
  expected[pad::Index(pad::Input::B)] = pad::Action::Jump;
  expected[pad::Index(pad::Input::StickUp)] = pad::Action::Pause;
  EXPECT_EQ(options.Mappings, (std::map<std::string, pad::Mapping>{{kXbox.Guid, expected}}));
}

TEST_F(PadButtonsTest, EscEndsTheWaitAndAbbrechenDropsEverything) {
  s.platform.Pads = {kXbox};
  options.Rumble = false;
  const pad::PadOptions before = options;
  const int result = Open([](ui::Form& f) {
    Press(f, "ButtonSchiessen");
    f.OnKeyDown(ui::kEscKey);
    EXPECT_EQ(Text(f, "LabelSchiessen"), "B, X");
    EXPECT_FALSE(f.OnPadInput(kXbox, In(pad::Input::A)));  // no longer waiting
    EXPECT_TRUE(f.Find("ButtonOK")->Enabled);
    EXPECT_EQ(f.ModalResult, ui::mrNone);  // Esc ended the wait, not the window
    Press(f, "ButtonLinks");
    EXPECT_TRUE(f.OnPadInput(kXbox, In(pad::Input::A)));
    EXPECT_EQ(Text(f, "LabelLinks"), "A, Steuerkreuz links, linker Stick links");
    Press(f, "ButtonAbbrechen");
  });
  EXPECT_EQ(result, ui::mrCancel);
  EXPECT_EQ(options, before);
}

TEST_F(PadButtonsTest, StandardResetsOnlyTheEditedType) {
  s.platform.Pads = {kXbox, kOther};
  options.Bind(kXbox.Guid, pad::Input::A, pad::Action::Shoot);
  options.Bind(kOther.Guid, pad::Input::A, pad::Action::Pause);
  Open([](ui::Form& f) {
    EXPECT_EQ(Text(f, "LabelSchiessen"), "A, B, X");
    Press(f, "ButtonStandard");
    EXPECT_EQ(Text(f, "LabelSchiessen"), "B, X");
    EXPECT_EQ(Text(f, "LabelSpringen"), "A");
    Press(f, "ButtonOK");
  });
  EXPECT_EQ(options.Mappings.count(kXbox.Guid), 0u);
  EXPECT_EQ(options.MappingFor(kOther.Guid, "")[pad::Index(pad::Input::A)], pad::Action::Pause);
}

std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The settings window writes the pad types that changed and keeps every other line of
// [Gamepad] (comments, other types, lines it cannot read); its Abbrechen drops a binding.
TEST_F(PadButtonsTest, TheSettingsWindowWritesWhatChangedAndKeepsTheRest) {
  const fs::path ini = s.folder / "Brixa.ini";
  const std::string kept = "# meine Pads\nWireless Controller/y = jump\nkaputt/a = fliegen\n";
  std::ofstream(ini) << "[Gamepad]\n" << kept << kXbox.Guid << "/x = pause\n\n[Ton]\nvolume = 30\n";
  s.platform.Pads = {kXbox};
  for (const char* close : {"ButtonAbbrechen", "ButtonOK"}) {
    SCOPED_TRACE(close);
    s.Visit("TFormEinstellungen", [close](ui::Form& f) {
      Press(f, "ButtonTasten");
      Press(f, close);
    });
    s.Visit("TFormGamepadTasten", [](ui::Form& f) {
      EXPECT_EQ(Text(f, "LabelPause"), "X, Start");
      Press(f, "ButtonSpringen");
      f.OnPadInput(kXbox, In(pad::Input::B));
      Press(f, "ButtonOK");
    });
    TFormEinstellungen settings(s.platform, ini);
    s.platform.ShowModal(settings);
  }
  EXPECT_EQ(Contents(ini), "[Gamepad]\n" + kept + "rumble = on\n" + kXbox.Guid + "/b = jump\n" + kXbox.Guid +
                               "/x = pause\n\n[Ton]\nvolume = 30\nmute = off\n\n[Bildschirm]\nscale = auto\n"
                               "window = fullscreen\nsmooth = on\n");
}

}  // namespace
}  // namespace dialogs::testing
