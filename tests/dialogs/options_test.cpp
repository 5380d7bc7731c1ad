// The options: the own end-boss picture chosen in the file dialog, what is stored on close.

#include <gtest/gtest.h>

#include "dialog_session.h"
#include "dialogs/options_form.h"
#include "support/bitmap_fixture.h"

namespace dialogs::testing {
namespace {

class OptionsTest : public ::testing::Test {
 protected:
  // Opens the options once with the given visit, as the O key does.
  template <class F>
  void Open(F visit) {
    // The visit is registered first and runs when ShowModal shows the options form, so one Open
    // shows the dialog once.
    s.Visit("TFormOptions", std::move(visit));
    TFormOptions dialog(s.platform, s.Context());
    s.platform.ShowModal(dialog);
  }
  // Writes a 4 by 4 bitmap into the session folder and returns its full path for the file dialog
  // to pick.
  std::string Bitmap(const std::string& name) {
    const fs::path p = s.folder / name;
    testsupport::WriteBytes(p, testsupport::BitmapBytes(4, 4));
    return p.string();
  }
  // Finds the control once per kind and clicks it as whichever of button, radio button or check
  // box it is; a name that is not found clicks nothing.
  static void Click(ui::Form& f, const char* name) {
    if (auto* b = dynamic_cast<ui::Button*>(f.Find(name))) ui::Click(*b);
    if (auto* r = dynamic_cast<ui::RadioButton*>(f.Find(name))) ui::Click(*r);
    if (auto* c = dynamic_cast<ui::CheckBox*>(f.Find(name))) ui::Click(*c);
  }
  static std::string Text(ui::Form& f, const char* name) { return f.Find(name)->Caption; }

  DialogSession s;
  // A reference into slot 1 of the session's save data, so the dialog's changes to that slot show
  // through it.
  savefile::TPlayerSlot& kim = s.state.SaveData.Slot(1);
};

TEST_F(OptionsTest, OwnPictureChosenStoredAndShownAgain) {
  const std::string monster = Bitmap("Monster.bmp");
  s.platform.Picks.push_back(monster);
  Open([](ui::Form& f) {
    Click(f, "RadioButtonBenutzer");
    Click(f, "ButtonLaden");
    // The path box shows only the file name, without folder and extension.
    EXPECT_EQ(Text(f, "EditPfad"), "Monster");
    Click(f, "CheckBoxTransparent");
    Click(f, "ButtonOK");
  });
  // The own picture is stored as choice 3; the alien, further down, as choice 1.
  EXPECT_EQ(kim.BossChoice, 3);
  EXPECT_EQ(kim.BossPicture, monster);
  EXPECT_EQ(kim.BossTransparent, 1);
  savefile::TSaveData stored;
  ASSERT_TRUE(s.Stored(stored));
  EXPECT_EQ(stored.Slot(1).BossPicture, monster);

  Open([](ui::Form& f) {
    EXPECT_TRUE(DialogSession::Get<ui::RadioButton>(f, "RadioButtonBenutzer").Checked());
    EXPECT_EQ(Text(f, "EditPfad"), "Monster");
    EXPECT_TRUE(DialogSession::Get<ui::CheckBox>(f, "CheckBoxTransparent").Checked);
    // Back to the alien: no picture is kept.
    Click(f, "RadioButtonAlien");
    Click(f, "ButtonOK");
  });
  EXPECT_EQ(kim.BossChoice, 1);
  EXPECT_EQ(kim.BossPicture, "");
}

TEST_F(OptionsTest, PictureThatCannotBeLoadedIsRefused) {
  const fs::path broken = s.folder / "kaputt.bmp";
  testsupport::WriteBytes(broken, {'B', 'M', 1, 2, 3});
  s.platform.Picks.push_back(broken.string());
  // A former path must not survive a failed load, as checked inside the visit.
  s.state.BossPicturePath = "/alt/Bild.bmp";
  Open([&](ui::Form& f) {
    Click(f, "RadioButtonBenutzer");
    Click(f, "ButtonLaden");
    EXPECT_EQ(Text(f, "EditPfad"), "");
    EXPECT_EQ(s.state.BossPicturePath, "");
    // Without a picture OK refuses and the dialog stays open.
    Click(f, "ButtonOK");
    EXPECT_EQ(f.ModalResult, ui::mrNone);
  });
  // Two boxes follow the dialog: the failed load, then OK's refusal of an empty path.
  EXPECT_EQ(s.messages, (Lines{"DIALOG TFormOptions", "MSG Brixa|Dieses Bild kann nicht geladen werden.|OK",
                               "MSG Brixa|Geben Sie bitte einen Pfad für\\rden Benutzten Alien ein.|OK"}));
  // The close box skips the test: code 3 with an empty path.
  EXPECT_EQ(kim.BossChoice, 3);
  EXPECT_EQ(kim.BossPicture, "");
}

TEST_F(OptionsTest, CancelledFileDialogChangesNothing) {
  s.state.BossPicturePath = "/alt/Bild.bmp";
  Open([&](ui::Form& f) {
    Click(f, "RadioButtonBenutzer");
    Click(f, "ButtonLaden");  // nothing picked
    EXPECT_EQ(s.state.BossPicturePath, "/alt/Bild.bmp");
    Click(f, "ButtonOK");
  });
  EXPECT_EQ(kim.BossPicture, "/alt/Bild.bmp");
}

TEST_F(OptionsTest, LongPathIsStoredCutToSeventyCharacters) {
  // Makes folder, separator and name 90 characters: with a 40-character folder, 49 remain, 45 x's
  // and ".bmp".
  const std::size_t nameLength = 90 - (s.folder.string().size() + 1);
  const std::string path = Bitmap(std::string(nameLength - 4, 'x') + ".bmp");
  ASSERT_EQ(path.size(), 90u);
  s.platform.Picks.push_back(path);
  Open([](ui::Form& f) {
    Click(f, "RadioButtonBenutzer");
    Click(f, "ButtonLaden");
    Click(f, "ButtonOK");
  });
  EXPECT_EQ(kim.BossPicture, path.substr(0, 70));
}

TEST_F(OptionsTest, KeyConfigurationClosedTakesThePictureBackFromTheProfile) {
  kim.BossChoice = 3;
  kim.BossPicture = Bitmap("Alt.bmp");
  s.platform.Picks.push_back(Bitmap("Neu.bmp"));
  Open([](ui::Form& f) {
    Click(f, "ButtonLaden");
    EXPECT_EQ(Text(f, "EditPfad"), "Neu");
    // The key configuration opens with no visit of its own; afterwards the path box shows the
    // profile's picture again, not the one just loaded.
    Click(f, "ButtonTasterturbelegung");  // closed at once by its close box (question: Yes)
    EXPECT_EQ(Text(f, "EditPfad"), "Alt");
  });
  EXPECT_EQ(kim.BossPicture, (s.folder / "Alt.bmp").string());
}

TEST_F(OptionsTest, SpeedAndDifficultyWords) {
  Open([](ui::Form& f) {
    const struct {
      const char* Button;
      const char* Label;
      const char* Word;
    } cases[] = {
        {"ButtonSpeedSlow", "LabelSpeed", "langsam"},   {"ButtonSpeedFast", "LabelSpeed", "schnell"},
        {"ButtonSpeedNormal", "LabelSpeed", "normal"},  {"ButtonLeicht", "LabelSchwierigkeit", "leicht"},
        {"ButtonHard", "LabelSchwierigkeit", "schwer"},
    };
    for (const auto& c : cases) {
      Click(f, c.Button);
      EXPECT_EQ(Text(f, c.Label), c.Word) << c.Button;
    }
    // The difficulty word stays centred in its group box.
    const ui::Control& label = *f.Find("LabelSchwierigkeit");
    // Integer halves: a label 40 wide sits at 100 - 20 = 80.
    EXPECT_EQ(label.Left, 201 / 2 - label.Width / 2);
  });
  // The last speed pressed is normal, stored as 2; the last difficulty is schwer, stored as 3.
  EXPECT_EQ(s.state.SaveData.Speed, 2);
  EXPECT_EQ(kim.Difficulty, 3);
}

}  // namespace
}  // namespace dialogs::testing
