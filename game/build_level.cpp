// Building a level: the common reset, the level's own part (levels.cpp) and the common tail.
// Everything the level part does not touch keeps what the previous level or attempt left:
// pictures, positions, the visibility of tiles that are only moved, ammunition, enemy values.

#include <algorithm>
#include <optional>
#include <string>

#include "game/brixa_form.h"

namespace game {
namespace {

constexpr const char* kApplicationTitle = "Brixa";

}  // namespace

void TFormBrixa::BuildLevel(int /*n*/) {
  // The level part is chosen by CurrentLevel, which every caller has set to n.
  CommonReset();
  BuildLevelPart();
  CommonTail();
}

void TFormBrixa::CommonReset() {
  CursorHidden = true;  // no pointer over the playfield; the gallery switches to a cross-hair
  CrossCursor = false;
  HasFlashlight = false;

  // The tiles are moved out of the heroine's way, not hidden: a level that neither places nor
  // hides a tile leaves it here with the visibility it had.
  for (int k = 1; k <= 15; ++k) {
    DeadlyTiles[k]->Left = ImageBrixa->Left + ImageBrixa->Width + 10;
    DeadlyTiles[k]->Top = 0;
  }
  for (int k = 1; k <= 20; ++k) {
    Shots[k].Image->Visible = false;
    PlaceControl(*Shots[k].Image, 0, 0);
  }
  for (int k = 1; k <= 3; ++k) PlaceControl(*Rockets[k], 0, 0);
  PlaceControl(*Flammen, 0, 0);

  LabelEnergie->TextFont.Colour = CurrentLevel == 9 ? ui::kRed : ui::kWindowText;
  Spr("AlienAkteX1").SetAutoSize(true);  // an own boss picture switched it off
  for (const char* pickup :
       {"Raketenwerfer1", "Pistole1", "Gewehr1", "Flammenwerfer1", "GUzi1", "MediPack1"})
    Spr(pickup).Visible = false;
  for (int k = 1; k <= 3; ++k) PlaceControl(*Rockets[k], 0, 0);
  for (const char* flame : {"ImageFlammeL", "ImageFlammeR", "ImageFlammeOL", "ImageFlammeOR"})
    PlaceControl(Spr(flame), 0, 0);

  // From here on every catalogue coordinate is a world and a window coordinate at once.
  SetHorzPosition(0);
  SetVertPosition(0);

  for (const char* device : {"Schlussel", "Schlusselloch", "Dynamit", "Zundschnur", "Zielscheibe"})
    Spr(device).Visible = false;
  KeyholeOpened = false;
  for (const char* device : {"SprungScheibe", "GlasFass", "Ei"}) Spr(device).Visible = false;
  HasKey = false;

  ImageBrixa->Visible = true;
  for (int k = 1; k <= 4; ++k) Aliens[k]->Visible = false;
  Spr("SimpsonAlien").Visible = false;
  LabelEnergie->Visible = true;
  LabelEiTreff->Visible = false;
  Schlussel1->Visible = false;
  BrixaEnergiebalken->Visible = true;

  StandUpPending = false;

  for (const char* sprite : {"Taschenlampe1", "ImageKrallenInDose", "ImageDrumov"})
    Spr(sprite).Visible = false;
}

void TFormBrixa::CommonTail() {
  PlaceControl(*ZielHintergrund, Ziel->Left, Ziel->Top);
  TrapTriggered = false;

  // From BlockCount itself, not BlockCount + 1: the level's last index always ends blank at
  // (0, 0) and, like every block up to BlockCount, still solid. The other indices are parked
  // there. A BlockCount below 1 (no level part ran) starts at the first block.
  for (int i = std::max(BlockCount, 1); i <= 126; ++i) PlaceBlock(i, 0, 0, *KeineGewahlteWaffe);

  SetHorzPosition(0);
  SetVertPosition(0);

  switch (CurrentLevel) {
    case 1: case 2: case 3:
      SetAlienPictures(Spr("ImageGrunKrallenLinks"));
      break;
    case 4: case 6: case 7: case 8:
      SetAlienPictures(Spr("AlienGrunBigSammelLinks"));
      break;
    case 5:
      Aliens[1]->SetPicture(Spr("SimpsonAlien").GetPicture());
      break;
    default:  // the training, the gallery and the boss bring their own looks
      break;
  }

  ApplySpeed();
  PlaceHud();
  FollowPlayer(0);
  ComposePlayerSprite();

  for (int k = 1; k <= 9; ++k) {
    const ui::Sprite& tile = *DeadlyTiles[6 + k];
    PlaceControl(*WaterSurfaces[k], tile.Left, tile.Top);
    WaterSurfaces[k]->Visible = tile.Visible;
  }
  for (int k = 1; k <= 6; ++k) {
    const ui::Sprite& tile = *DeadlyTiles[k];
    PlaceControl(*FireSurfaces[k], tile.Left - 1, tile.Top);
    FireSurfaces[k]->Visible = tile.Visible;
  }

  SetScrollRangeToLevel();

  // The bar keeps its width: FormCreate and Defeat set it after the build, a completed level
  // shows the old width until the energy next changes.
  Energy = FullEnergy(200);
}

void TFormBrixa::SetAlienPictures(const ui::Sprite& templ) {
  const char* left = nullptr;
  const char* right = nullptr;
  if (templ.Name == "AlienGrunBigSammelLinks" || templ.Name == "AlienGrunBigSammelRechts") {
    left = "AlienGrunBigSammelLinks";
    right = "AlienGrunBigSammelRechts";
  } else if (templ.Name == "ImageGrunKrallenLinks" || templ.Name == "ImageGrunKrallenRechts") {
    left = "ImageGrunKrallenLinks";
    right = "ImageGrunKrallenRechts";
  } else {
    return;
  }
  for (int k = 1; k <= 4; ++k)
    Aliens[k]->SetPicture(Spr(AlienDirection[k] == 2 ? left : right).GetPicture());
}

void TFormBrixa::DressEndBoss() {
  savefile::TPlayerSlot* slot = CurrentSlot();
  if (!slot) return;  // no profile, no choice: the boss keeps its picture
  ui::Sprite& boss = Spr("AlienAkteX1");
  const ui::Picture& ufo = Spr("ImageUfoRechts").GetPicture();

  switch (slot->BossChoice) {
    case 1: {  // the alien flies the saucer
      boss.SetPicture(ufo);
      ui::Sprite& floppy = Spr("ImageFloppyRechts");
      PlaceControl(floppy, boss.Left + 274, 21);
      floppy.Visible = true;
      boss.SetAutoSize(true);
      boss.Stretch = false;
      break;
    }
    case 2: {  // a person rides the saucer
      boss.SetPicture(ufo);
      ui::Sprite& rider = Spr("ImageDrumov");
      PlaceControl(rider, 290, 25);
      rider.Visible = true;
      boss.SetAutoSize(true);
      boss.Stretch = false;
      break;
    }
    case 3: {  // the player's own picture, stretched to the saucer's size
      const std::string path = slot->BossPicture;  // the slot may change below
      const std::optional<ui::Picture> own = platform().LoadPicture(path);
      if (!own) {
        // Missing, unreadable or not a picture the game can show: say so once, fight the
        // alien saucer instead and remember that choice (it is saved with the next save).
        Message(kApplicationTitle, "Das Bild " + path + " kann\rnicht geladen werden.",
                ui::Buttons::Ok);
        slot->BossChoice = 1;
        boss.SetPicture(ufo);
        break;
      }
      boss.SetPicture(*own);
      boss.SetAutoSize(false);
      boss.Width = 412;
      boss.Height = 211;
      boss.Stretch = true;
      boss.Transparent = slot->BossTransparent != 0;
      break;
    }
    default:  // never chosen: the boss keeps its current picture
      break;
  }
}

}  // namespace game
