#pragma once
// The settings file's text: sections of "key = value" lines. Only the keys a part of the
// program asks for are interpreted; every other line (other sections, unknown keys, comments,
// blank lines, even lines that make no sense) is kept as it was, so that a rewrite never loses
// what a newer version of the game or the player put there.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace settings {

class IniFile {
 public:
  // Any text; lines end with "\n" or "\r\n". Keys and section names compare ignoring the case
  // of ASCII letters, as people write them by hand; blanks around keys and values are dropped.
  static IniFile Parse(std::string_view text);

  // The text to write: the lines read, with changed values in place and new keys at the end
  // of their section (a new section at the end of the file).
  std::string Text() const;

  // The value of the first line with this key in the first section of this name.
  std::optional<std::string> Get(std::string_view section, std::string_view key) const;
  void Set(std::string_view section, std::string_view key, std::string_view value);
  // A new "key = value" line after the section's last entry, even when the key is there.
  void Add(std::string_view section, std::string_view key, std::string_view value);
  // Takes out every line of the first section of this name (its header aside) for which
  // `drop` answers true on the line as read.
  void RemoveLines(std::string_view section, const std::function<bool(std::string_view line)>& drop);
  // Every line of the first section of this name but its header, as read: for a part that
  // keeps a text form of its own settings (the pads' buttons).
  std::string SectionText(std::string_view section) const;

 private:
  struct Line {
    std::string Raw;        // as read, or as made by Set
    std::string Key;        // empty for anything but a "key = value" line
    std::string Value;
  };
  struct Section {
    std::string Name;       // empty for the lines before the first header
    std::vector<Line> Lines;  // the header (if any) is Lines[0]'s Raw, with an empty Key
  };

  Section* FindSection(std::string_view name);
  Section& MakeSection(std::string_view name);
  const Section* FindSection(std::string_view name) const;

  std::vector<Section> sections_{Section{}};
};

}  // namespace settings
