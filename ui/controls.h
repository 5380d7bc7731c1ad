#pragma once
// The controls a form holds. They are plain data with the properties the game and its
// dialogs use; a backend shows them and sends user events back through the handlers.

#include <functional>
#include <string>
#include <vector>

#include "ui/picture.h"

namespace ui {

class Form;

enum class ControlKind { Sprite, Label, Panel, Button, ComboBox, Edit, Memo, CheckBox, RadioButton, GroupBox };

// RGB colour; the window-text default is black.
struct Color {
  unsigned char r = 0, g = 0, b = 0;
  friend bool operator==(const Color&, const Color&) = default;
};
inline constexpr Color kNavy{0, 0, 128};
inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kWindowText{0, 0, 0};
inline constexpr Color kButtonFace{240, 240, 240};

struct Font {
  int Height = 11;  // pixels
  bool Bold = false;
  Color Colour = kWindowText;
};

class Control {
 public:
  Control(ControlKind kind, std::string name) : Kind(kind), Name(std::move(name)) {}
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const ControlKind Kind;
  const std::string Name;
  int Left = 0, Top = 0, Width = 0, Height = 0;
  bool Visible = true;
  bool Enabled = true;
  std::string Caption;  // Caption or Text, whichever the kind shows
  std::string Hint;
  Font TextFont;
  Color Colour = kButtonFace;
  Control* Parent = nullptr;  // a group box the control sits in (its position is relative)
  Form* Owner = nullptr;      // set when the form adopts the control
  std::function<void()> OnExit;       // the focus left the control
  std::function<void()> OnMouseDown;  // a mouse button pressed on the control
};

// A picture control: heroine, blocks, items, HUD pictures, ...
class Sprite : public Control {
 public:
  explicit Sprite(std::string name) : Control(ControlKind::Sprite, std::move(name)) {}

  const Picture& GetPicture() const { return picture_; }
  // Copies the picture; with AutoSize the sprite takes a non-empty picture's size.
  void SetPicture(const Picture& p);
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool on);

  bool Transparent = false;  // the colour of the bottom-left pixel is see-through
  bool Stretch = false;      // scale to Width x Height instead of clipping

 private:
  Picture picture_;
  bool autoSize_ = false;
};

class Label : public Control {
 public:
  explicit Label(std::string name) : Control(ControlKind::Label, std::move(name)) {}
  // Sets the caption; with AutoSize the label's size follows the text.
  void SetText(std::string text);
  void UpdateSize();
  bool AutoSize = true;
  bool TransparentBackground = true;
  std::string Typeface;  // a font family of its own; empty: the desktop's font
};

// The size a text takes in a font. A fixed per-character model, so that layouts that
// depend on a label's width come out the same with and without a screen.
int TextWidth(const std::string& utf8, const Font& font);
int TextHeight(const Font& font);

class Panel : public Control {
 public:
  explicit Panel(std::string name) : Control(ControlKind::Panel, std::move(name)) {}
};

// A symbol a button shows instead of text.
enum class Glyph { None, Folder, Floppy };  // Folder: open a file; Floppy: save

class Button : public Control {
 public:
  explicit Button(std::string name) : Control(ControlKind::Button, std::move(name)) {}
  bool Default = false;  // pressed by Enter
  bool Cancel = false;   // pressed by Esc
  int ModalResult = 0;   // closes the form with this result when clicked
  ui::Glyph Glyph = ui::Glyph::None;
  std::function<void()> OnClick;
};

class ComboBox : public Control {
 public:
  explicit ComboBox(std::string name) : Control(ControlKind::ComboBox, std::move(name)) {}
  std::vector<std::string> Items;
  bool Editable = true;
  std::function<void()> OnChange;  // the user changed the text (typing or picking)
};

class Edit : public Control {
 public:
  explicit Edit(std::string name) : Control(ControlKind::Edit, std::move(name)) {}
  bool Password = false;
  std::function<void()> OnChange;
};

class Memo : public Control {
 public:
  explicit Memo(std::string name) : Control(ControlKind::Memo, std::move(name)) {}
  bool ReadOnly = true;
  bool ScrollBar = true;  // a vertical scroll bar when the text is longer than the box
};

class CheckBox : public Control {
 public:
  explicit CheckBox(std::string name) : Control(ControlKind::CheckBox, std::move(name)) {}
  bool Checked = false;
  std::function<void()> OnClick;
};

class RadioButton : public Control {
 public:
  explicit RadioButton(std::string name) : Control(ControlKind::RadioButton, std::move(name)) {}
  bool Checked() const { return checked_; }
  // Checking from code runs the click handler and unchecks the radio buttons that share
  // its parent.
  void SetChecked(bool on);
  std::function<void()> OnClick;

 private:
  bool checked_ = false;
};

class GroupBox : public Control {
 public:
  explicit GroupBox(std::string name) : Control(ControlKind::GroupBox, std::move(name)) {}
};

// User actions as a backend (or a script) performs them: they change the control and run
// its handler, exactly like a person typing or clicking.
void TypeText(ComboBox& box, const std::string& text);
void TypeText(Edit& edit, const std::string& text);
void Click(Button& button);
void Click(CheckBox& box);
void Click(RadioButton& button);
// The entry `text` picked from the list; false (and nothing changed) when there is none.
bool Select(ComboBox& box, const std::string& text);
// The window's close box: the form closes with mrCancel unless it has a result already.
void CloseBox(Form& form);

}  // namespace ui
