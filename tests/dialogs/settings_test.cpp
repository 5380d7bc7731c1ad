// The settings window: it shows what the settings file says, writes the chosen values on OK
// and nothing else, keeps what it does not show, and never replaces what is no settings file.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "dialog_session.h"
#include "dialogs/options_form.h"
#include "dialogs/settings_form.h"
#include "settings/settings_file.h"
#include "settings/sound_settings.h"

namespace dialogs::testing {
namespace {

std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Writes the bytes unchanged, so a test can put any file, not only settings text, where the window
// reads.
void Put(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

class SettingsWindowTest : public ::testing::Test {
 protected:
  template <class F>
  void Open(F visit) {
    s.Visit("TFormEinstellungen", std::move(visit));
    // Every window of a test works on the same Brixa.ini in the session folder, so one Open sees
    // what the previous one wrote.
    TFormEinstellungen dialog(s.platform, ini);
    s.platform.ShowModal(dialog);
  }
  static ui::ComboBox& Box(ui::Form& f, const char* name) { return DialogSession::Get<ui::ComboBox>(f, name); }
  // Defaults to CheckBoxFluessig, which follows the smooth line: smooth = off shows it unchecked,
  // and one click makes OK write smooth = on.
  static ui::CheckBox& Check(ui::Form& f, const char* name = "CheckBoxFluessig") {
    return DialogSession::Get<ui::CheckBox>(f, name);
  }
  static void Press(ui::Form& f, const char* name) { ui::Click(DialogSession::Get<ui::Button>(f, name)); }

  DialogSession s;
  fs::path ini = s.folder / "Brixa.ini";
};

TEST_F(SettingsWindowTest, ShowsTheFileAndWritesTheChoiceKeepingTheRest) {
  Put(ini, "# von Hand\n[Ton]\nvolume = 80\n\n[Bildschirm]\nscale = 1.75\nwindow = 1111x777\nsmooth = off\n");
  Open([](ui::Form& f) {
    // Values the lists do not offer are shown as they are, as one more entry.
    EXPECT_EQ(Box(f, "ComboBoxSkalierung").Caption, "1,75");
    EXPECT_EQ(Box(f, "ComboBoxSkalierung").Items.back(), "1,75");
    EXPECT_EQ(Box(f, "ComboBoxFenster").Caption, "1111 x 777");
    EXPECT_FALSE(Check(f).Checked);
    ASSERT_TRUE(ui::Select(Box(f, "ComboBoxSkalierung"), "2,5"));
    ASSERT_TRUE(ui::Select(Box(f, "ComboBoxFenster"), "1920 x 1080"));
    ui::Click(Check(f));
    Press(f, "ButtonOK");
    EXPECT_EQ(f.ModalResult, ui::mrOk);
  });
  // The hand comment and volume stay, mute = off is added to [Ton], chosen values replace their
  // lines and the missing [Gamepad] section is appended with its default.
  EXPECT_EQ(Contents(ini),
            "# von Hand\n[Ton]\nvolume = 80\nmute = off\n\n[Bildschirm]\nscale = 2.5\nwindow = 1920x1080\nsmooth = on\n"
            "\n[Gamepad]\nrumble = on\n");

  Open([](ui::Form& f) {
    EXPECT_EQ(Box(f, "ComboBoxSkalierung").Caption, "2,5");
    ASSERT_TRUE(ui::Select(Box(f, "ComboBoxSkalierung"), "Automatisch"));
    ASSERT_TRUE(ui::Select(Box(f, "ComboBoxFenster"), "Vollbild"));
    Press(f, "ButtonOK");
  });
  // Automatisch is written as auto and Vollbild as fullscreen.
  EXPECT_EQ(Contents(ini),
            "# von Hand\n[Ton]\nvolume = 80\nmute = off\n\n[Bildschirm]\nscale = auto\nwindow = fullscreen\nsmooth = on\n"
            "\n[Gamepad]\nrumble = on\n");
  // Saving shows no message box, only the two windows.
  EXPECT_EQ(s.messages, (Lines{"DIALOG TFormEinstellungen", "DIALOG TFormEinstellungen"}));
}

TEST_F(SettingsWindowTest, CancelAndTheCloseBoxWriteNothing) {
  // Both ways start from no file at all, and afterwards nothing may exist there.
  for (const char* how : {"ButtonAbbrechen", "close box"}) {
    SCOPED_TRACE(how);
    Open([how](ui::Form& f) {
      // Without a file the defaults are shown.
      EXPECT_EQ(Box(f, "ComboBoxSkalierung").Caption, "Automatisch");
      EXPECT_EQ(Box(f, "ComboBoxFenster").Caption, "Vollbild");
      EXPECT_TRUE(Check(f).Checked);
      EXPECT_EQ(Box(f, "ComboBoxLautstaerke").Caption, "80 %");
      EXPECT_FALSE(Check(f, "CheckBoxTonAus").Checked);
      EXPECT_TRUE(Check(f, "CheckBoxRuetteln").Checked);
      ASSERT_TRUE(ui::Select(Box(f, "ComboBoxSkalierung"), "3"));
      ASSERT_TRUE(ui::Select(Box(f, "ComboBoxLautstaerke"), "20 %"));
      ui::Click(Check(f, "CheckBoxTonAus"));
      if (std::string(how) == "close box")
        ui::CloseBox(f);
      else
        Press(f, how);
    });
    // symlink_status also sees a link whose target is missing, so not even a link may be left.
    EXPECT_FALSE(fs::exists(fs::symlink_status(ini)));
  }
}

TEST_F(SettingsWindowTest, WhatIsNoSettingsFileStaysAndOkSaysSo) {
  // The save record under the settings file's name, and a link to the save file itself.
  const std::string record(1056, '\x01');
  Put(s.savePath, record);
  for (bool link : {false, true}) {
    SCOPED_TRACE(link ? "link" : "copy");
    // Removing the settings path removes the previous run's link, not the save file it points to.
    fs::remove(ini);
    if (link)
      fs::create_symlink(s.savePath, ini);
    else
      Put(ini, record);
    s.messages.clear();
    Open([](ui::Form& f) {
      EXPECT_EQ(Box(f, "ComboBoxSkalierung").Caption, "Automatisch");
      ASSERT_TRUE(ui::Select(Box(f, "ComboBoxSkalierung"), "2"));
      Press(f, "ButtonOK");
      EXPECT_EQ(f.ModalResult, ui::mrNone);  // stays open: nothing was saved
    });
    // OK names the path it could not save.
    EXPECT_EQ(s.messages, (Lines{"DIALOG TFormEinstellungen",
                                 "MSG Brixa|Die Einstellungen konnten nicht gespeichert werden:\\r" + ini.string() + "|OK"}));
    // Neither the save file nor the copy or link under the settings name changes.
    EXPECT_EQ(Contents(s.savePath), record);
    EXPECT_EQ(fs::is_symlink(ini), link);
    EXPECT_EQ(Contents(ini), record);
  }
}

// Einstellungen in the options opens this window on Brixa.ini in the same folder as the save file.
TEST_F(SettingsWindowTest, TheOptionsOpenItForTheFileBesideTheSaveFile) {
  s.Visit("TFormOptions", [](ui::Form& f) {
    ui::Click(DialogSession::Get<ui::Button>(f, "ButtonEinstellungen"));
    ui::Click(DialogSession::Get<ui::Button>(f, "ButtonOK"));
  });
  s.Visit("TFormEinstellungen", [](ui::Form& f) {
    ASSERT_TRUE(ui::Select(Box(f, "ComboBoxFenster"), "1280 x 720"));
    Press(f, "ButtonOK");
  });
  TFormOptions options(s.platform, s.Context());
  s.platform.ShowModal(options);
  // Without a file the sections are written in the order Bildschirm, Ton, Gamepad, each with all
  // its values.
  EXPECT_EQ(Contents(ini),
            "[Bildschirm]\nscale = auto\nwindow = 1280x720\nsmooth = on\n\n[Ton]\nvolume = 80\nmute = off\n"
            "\n[Gamepad]\nrumble = on\n");
}

TEST_F(SettingsWindowTest, SoundAndRumbleRoundTripAndThePadsButtonsStay) {
  // The pads' own lines share the rumble's section: a change of the rumble must not lose them.
  const std::string pads = "# mein Pad\nWireless Controller/dpup = jump\n";
  Put(ini, "[Gamepad]\n" + pads + "rumble = off\n[Ton]\nvolume = 85\nmute = on\n");
  Open([](ui::Form& f) {
    EXPECT_EQ(Box(f, "ComboBoxLautstaerke").Caption, "85 %");  // not on the list: added
    EXPECT_EQ(Box(f, "ComboBoxLautstaerke").Items.back(), "85 %");
    EXPECT_TRUE(Check(f, "CheckBoxTonAus").Checked);
    EXPECT_FALSE(Check(f, "CheckBoxRuetteln").Checked);
    ASSERT_TRUE(ui::Select(Box(f, "ComboBoxLautstaerke"), "30 %"));
    ui::Click(Check(f, "CheckBoxTonAus"));
    ui::Click(Check(f, "CheckBoxRuetteln"));
    Press(f, "ButtonOK");
  });
  // rumble changes in place after the pad lines, [Ton] follows without a blank line as read, and
  // the missing [Bildschirm] is appended.
  EXPECT_EQ(Contents(ini), "[Gamepad]\n" + pads +
                               "rumble = on\n[Ton]\nvolume = 30\nmute = off\n\n[Bildschirm]\nscale = auto\nwindow = "
                               "fullscreen\nsmooth = on\n");

  // Shown again as written; the lowest and the highest step are written as such.
  for (const char* volume : {"0 %", "100 %"}) {
    SCOPED_TRACE(volume);
    Open([volume](ui::Form& f) {
      EXPECT_FALSE(Check(f, "CheckBoxTonAus").Checked);
      EXPECT_TRUE(Check(f, "CheckBoxRuetteln").Checked);
      ASSERT_TRUE(ui::Select(Box(f, "ComboBoxLautstaerke"), volume));
      Press(f, "ButtonOK");
    });
    // Reads the file back through the settings parser; atoi takes the number before " %", 0 or
    // 100.
    EXPECT_EQ(settings::SoundOptionsOf(settings::ReadSettingsFile(ini).Ini).Volume, std::atoi(volume));
  }
}

}  // namespace
}  // namespace dialogs::testing
