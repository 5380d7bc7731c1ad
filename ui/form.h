#pragma once
// A window: named controls in creation order (which is also the draw order), a caption,
// scroll positions that move every child, and the events the game and dialogs handle.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ui/controls.h"
#include "ui/pad_type.h"

namespace ui {

class Platform;

enum ModalResult : int { mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

struct ScrollBar {
  int Position = 0;
  int Range = 0;
};

struct Constraints {
  int MinWidth = 0, MinHeight = 0, MaxWidth = 0, MaxHeight = 0;  // 0 = no limit
};

class Form {
 public:
  Form(Platform& platform, std::string className);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  Platform& platform() const { return platform_; }
  const std::string& ClassName() const { return className_; }

  // Controls, in creation order.
  template <class C>
  C& Add(std::string name) {
    auto c = std::make_unique<C>(std::move(name));
    C& ref = *c;
    Adopt(std::move(c));
    return ref;
  }
  Control* Find(std::string_view name) const;
  Sprite* FindSprite(std::string_view name) const;
  const std::vector<std::unique_ptr<Control>>& Controls() const { return controls_; }

  std::string Caption;
  Color Colour = kButtonFace;
  bool Borderless = false;
  bool CursorHidden = false;
  bool CrossCursor = false;

  // Size of the window (its client area). Setting it respects the constraints.
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetWidth(int w);
  void SetHeight(int h);
  Constraints Limits;
  // Where the window opens: centred on the screen for the size it has when it is shown
  // (after its activation), or at Left, Top.
  bool Centred = false;
  int Left = 0, Top = 0;

  // Scrolling: a new position is clamped to 0 .. max(0, Range - client extent) and every
  // control moves by the clamped difference.
  const ScrollBar& HorzScrollBar() const { return horz_; }
  const ScrollBar& VertScrollBar() const { return vert_; }
  void SetHorzPosition(int p);
  void SetVertPosition(int p);
  // A new range clamps the current position again, as a real scroll bar does, so a view
  // left far right by a wider level snaps back to the new level's edge.
  void SetHorzRange(int r) {
    horz_.Range = r;
    SetHorzPosition(horz_.Position);
  }
  void SetVertRange(int r) {
    vert_.Range = r;
    SetVertPosition(vert_.Position);
  }

  // Modal result: set by a button with a ModalResult or by code; a modal loop ends when it
  // becomes non-zero.
  int ModalResult = mrNone;

  // Closing the main window.
  void Close();
  bool Closed() const { return closed_; }
  std::function<void()> OnClosed;  // backend / driver notification, after OnClose

  // Events. OnClose runs when the main window closes and whenever a modal form closes, by a
  // button's modal result or by its close box.
  std::function<void()> OnActivate;
  std::function<void()> OnClose;
  std::function<void(int key)> OnKeyDown;
  std::function<void(int key)> OnKeyUp;
  // A form with key handlers gets every key. Unset, the controls get none, so that no key
  // clicks a button or moves the focus; set, the controls get the keys too except while it
  // answers true (a key configuration waiting for the key to bind).
  std::function<bool()> KeysCaptured;
  std::function<void()> OnMouseDown;  // a click on the window's background
  // A press of a pad's input (its number in the pads' layout), offered to the window on
  // top before the pad does its usual there (moving the focus, pressing a button). True:
  // the window took it, as one waiting for a pad button to bind takes every press.
  std::function<bool(const PadType& type, int input)> OnPadInput;

  // Runs the activation handler (the platform calls it when the form becomes active).
  void Activate() {
    if (OnActivate) OnActivate();
  }

 private:
  void Adopt(std::unique_ptr<Control> c);
  void ScrollBy(int dx, int dy);

  Platform& platform_;
  std::string className_;
  std::vector<std::unique_ptr<Control>> controls_;
  std::unordered_map<std::string_view, Control*> byName_;
  int width_ = 0, height_ = 0;
  ScrollBar horz_, vert_;
  bool closed_ = false;
};

}  // namespace ui
