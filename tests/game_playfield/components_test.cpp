/*
 * Builds one game window on a headless platform, with a save path under /nonexistent, and checks
 * its control list three ways. It checks that names are unique and that every picture in the art
 * table has a sprite of the same name and size. It checks the sizes and flags of a fixed set of
 * sprites, and the position of some controls in the list, which is their draw order.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "art/picture_table.h"
#include "game/brixa_form.h"
#include "ui/headless/headless_platform.h"

namespace {

// Walks the whole game window: names unique, pictures and sizes as the game relies on.
class Components : public ::testing::Test {
 protected:
  Components() : form(platform, std::filesystem::path("/nonexistent/Brixa.dat")) {}
  // Members are initialised in declaration order, so the platform is built before the form that
  // takes it in its constructor; swapping these two lines would hand the form an unconstructed
  // platform.
  ui::headless::HeadlessPlatform platform;
  game::TFormBrixa form;
};

TEST_F(Components, NamesAreUniqueAndEveryPictureHasItsTemplate) {
  std::set<std::string> names;
  // insert(...).second is false when the name is already in the set, so each duplicate fails with
  // that name in the message.
  for (const auto& c : form.Controls()) EXPECT_TRUE(names.insert(c->Name).second) << c->Name;
  // 303 distinct names means the list holds 303 controls with no name repeated.
  EXPECT_EQ(names.size(), 303u);
  for (const auto& p : art::AllPictures()) {
    const ui::Sprite* s = form.FindSprite(p.Name);
    // ASSERT rather than EXPECT: a missing sprite stops the test before s is dereferenced below.
    ASSERT_NE(s, nullptr) << p.Name;
    // The sprite carries its own picture: the picture's Source is the table name it was loaded
    // from.
    EXPECT_EQ(s->GetPicture().Source, p.Name);
    EXPECT_EQ(s->Width, p.Width) << p.Name;
    EXPECT_EQ(s->Height, p.Height) << p.Name;
  }
}

TEST_F(Components, SizesAndFlagsTheLogicDependsOn) {
  // Each row gives a sprite's name, its size in pixels, and the three flags checked below.
  const struct {
    const char* name;
    int w, h;
    bool visible, autoSize, transparent;
  } cases[] = {
      {"BrixaRechts", 38, 141, false, true, true},
      {"BrixaHochLinks", 38, 128, false, true, true},
      {"BrixaRunterRechts", 45, 80, false, true, true},
      {"UntenArmFlammenwerferLinks", 79, 39, false, true, true},
      {"SitzPistoleLinks", 55, 25, false, true, true},
      {"Block1", 41, 41, true, false, false},
      {"Block126", 41, 41, true, false, false},
      {"FeindPW9", 41, 41, true, false, false},
      {"GrauerBlock", 40, 40, false, false, false},
      {"HalbFeuerBild3", 41, 19, false, true, true},
      {"ZielRechts", 91, 276, false, true, true},
      {"Schuss12", 9, 10, false, true, true},
      {"Schuss13", 10, 10, false, true, true},
      {"RaketeOben", 20, 76, false, true, true},
      {"ImageFlammeOL", 52, 281, false, true, true},
      {"SimpsonAlien", 256, 349, false, true, true},
      {"AlienSchussRechts", 74, 33, false, true, true},
      {"ImageUfoLinks", 412, 211, false, false, true},
      {"ImageBeam", 74, 1, false, false, true},
      {"Pistole1", 78, 38, false, false, true},
      {"Schlussel1", 30, 13, false, false, true},
      {"Raketenwerfer", 284, 101, false, true, true},
      {"BrixaEnergiebalken", 400, 20, true, false, false},
      {"Dynamit", 36, 16, true, false, true},
      {"Zundschnur", 180, 3, false, false, false},
      {"GlasFass", 121, 241, false, false, true},
      {"Schlusselloch", 9, 16, false, false, true},
  };
  for (const auto& c : cases) {
    const ui::Sprite& s = form.Spr(c.name);
    EXPECT_EQ(s.Width, c.w) << c.name;
    EXPECT_EQ(s.Height, c.h) << c.name;
    EXPECT_EQ(s.Visible, c.visible) << c.name;
    EXPECT_EQ(s.AutoSize(), c.autoSize) << c.name;
    EXPECT_EQ(s.Transparent, c.transparent) << c.name;
  }
  // Only ImageUfoRechts is checked for Stretch; ImageUfoLinks in the table has AutoSize off
  // instead.
  EXPECT_TRUE(form.Spr("ImageUfoRechts").Stretch);
  EXPECT_EQ(form.PanelX->Width, 2000);
  EXPECT_EQ(form.PanelY->Height, 1000);
  EXPECT_EQ(form.LabelEnergie->Caption, "Deine Energie");
  EXPECT_FALSE(form.LabelEiTreff->Visible);
}

TEST_F(Components, DrawOrderPutsTheHeroineBehindBlocksAndTheBossInFront) {
  // Returns the control's position in Controls(), or -1 when no control has that name.
  auto index = [&](const char* name) {
    const auto& cs = form.Controls();
    for (std::size_t i = 0; i < cs.size(); ++i)
      if (cs[i]->Name == name) return int(i);
    return -1;
  };
  EXPECT_LT(index("ImageBrixa"), index("Block1"));
  EXPECT_LT(index("ImageBrixa"), index("Ziel"));
  EXPECT_LT(index("Ziel"), index("LabelEnergie"));
  EXPECT_GT(index("AlienAkteX1"), index("Schuss13"));
  // Medipack comes first and PanelY sits at 302, the last of the 303 controls counted above.
  EXPECT_EQ(index("Medipack"), 0);
  EXPECT_EQ(index("PanelY"), 302);
}

}  // namespace
