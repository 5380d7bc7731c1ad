// A start choice made before the game starts (the command line's --profile and --level): it
// is played into the first start menu as a player would type it, so the menu's own checks
// and messages decide. An accepted choice starts the level without showing the menu; a
// refused one shows the menu's message and then the menu itself.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_session.h"

namespace game::testing {
namespace {

// The program's start with a save file holding Kim (level 4 reached) and a start choice.
struct StartWithChoice {
  explicit StartWithChoice(const menu::MenuChoice& choice) {
    savefile::TSaveData data = savefile::DefaultSaveData();
    data.Version = 100;
    data.Speed = 2;
    data.Slot(1).Name = "Kim";
    data.Slot(1).MaxLevel = 4;
    data.Slot(1).Difficulty = 1;
    if (!savefile::WriteSaveFile(session.folder / "Brixa.dat", data)) throw std::runtime_error("no save file");
    form = std::make_unique<TFormBrixa>(session.platform, session.folder / "Brixa.dat");
    form->StartChoice = choice;
  }
  void Start() { form->FormCreate(); }

  GameSession session;  // only its folder and platform: the form here is started for real
  std::unique_ptr<TFormBrixa> form;
};

const std::string kMenu = "DIALOG TFormBrixaMenu";

TEST(StartChoice, AnAllowedChoiceStartsTheLevelWithoutTheMenu) {
  const struct {
    menu::MenuChoice choice;
    int level, player;
  } cases[] = {
      {{"Kim", "4"}, 4, 1},  // the highest level reached
      {{"Kim", "0"}, 0, 1},  // the training
      {{"Neu", "1"}, 1, 2},  // a new name gets the next free slot, as in the menu
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.choice.Name + " " + c.choice.Level);
    StartWithChoice start(c.choice);
    start.Start();
    TFormBrixa& f = *start.form;
    EXPECT_TRUE(f.GameStarted);
    EXPECT_FALSE(f.Closed());
    EXPECT_EQ(f.CurrentLevel, c.level);
    EXPECT_EQ(f.CurrentPlayer, c.player);
    EXPECT_EQ(f.Timer.Interval(), 100);
    EXPECT_EQ(start.session.reports, std::vector<std::string>{});  // no menu, no message
    EXPECT_FALSE(f.StartChoice.has_value());  // used once: a later menu is the plain menu
  }
  // The new profile was saved as the menu saves it.
  StartWithChoice start({"Neu", "1"});
  start.Start();
  savefile::TSaveData saved;
  ASSERT_TRUE(savefile::ReadSaveFile(start.session.folder / "Brixa.dat", saved));
  EXPECT_EQ(saved.Slot(2).Name, "Neu");
  EXPECT_EQ(saved.Slot(2).MaxLevel, 1);
  EXPECT_EQ(saved.Slot(2).Difficulty, 2);
}

TEST(StartChoice, ARefusedChoiceShowsTheMenusMessageAndThenTheMenu) {
  const struct {
    menu::MenuChoice choice;
    std::string message;
  } cases[] = {
      {{"Kim", "5"}, "Level nicht erlaubt !"},
      {{"kim", "2"}, "Level nicht erlaubt !"},  // another letter case is a new name
      {{"Neu", "2"}, "Level nicht erlaubt !"},
      {{"Kim", ""}, "Sie müssen ein Level wählen."},
      {{"", "1"}, "Sie müssen einen Namen eingeben."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.choice.Name + " " + c.choice.Level);
    StartWithChoice start(c.choice);
    start.session.QueueMenuPlay("3");  // the player then picks Kim, level 3, in the menu
    start.Start();
    EXPECT_EQ(start.session.reports, (std::vector<std::string>{Msg("Info", c.message, "OK"), kMenu}));
    EXPECT_TRUE(start.form->GameStarted);
    EXPECT_EQ(start.form->CurrentLevel, 3);
    EXPECT_EQ(start.form->SaveData.Slot(2).Name, "");  // nothing was created
  }
}

TEST(StartChoice, LeavingTheMenuAfterARefusalEndsTheGame) {
  StartWithChoice start({"Kim", "9"});
  start.session.QueueMenuEnd();
  start.Start();
  EXPECT_EQ(start.session.reports,
            (std::vector<std::string>{Msg("Info", "Level nicht erlaubt !", "OK"), kMenu}));
  EXPECT_FALSE(start.form->GameStarted);
}

}  // namespace
}  // namespace game::testing
