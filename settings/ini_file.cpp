/*
 * Splits the settings text into sections of lines that each keep their text as read, so Text()
 * writes the file back line by line and only changed or added lines differ. sections_ starts with
 * one unnamed section for the lines before the first header, so a last section always exists while
 * parsing and in MakeSection. Every lookup, read or change goes to the first section whose name
 * matches ignoring ASCII case. A later section of the same name is kept and written but never
 * touched.
 */
#include "settings/ini_file.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace settings {
namespace {

std::string_view Trim(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

bool SameName(std::string_view a, std::string_view b) {
  // Only ASCII letters fold, so other bytes, such as those of UTF-8 letters, must match exactly.
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) {
           return lower(x) == lower(y);
         });
}

// "[Name]" with blanks allowed around it; nothing for any other line.
std::optional<std::string> HeaderName(std::string_view line) {
  line = Trim(line);
  if (line.size() < 2 || line.front() != '[' || line.back() != ']') return std::nullopt;
  return std::string(Trim(line.substr(1, line.size() - 2)));
}

bool IsComment(std::string_view line) {
  line = Trim(line);
  // A comment line that holds '=' is kept as text and never read as a key.
  return line.empty() || line.front() == '#' || line.front() == ';';
}

}  // namespace

IniFile IniFile::Parse(std::string_view text) {
  IniFile ini;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view raw = text.substr(0, end);
    // A last line without "\n" is still taken, and a final "\n" adds no empty line: "a=1\n" gives
    // one line.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);

    if (std::optional<std::string> name = HeaderName(raw)) {
      ini.sections_.push_back(Section{*name, {Line{std::string(raw), {}, {}}}});
      continue;
    }
    Line line{std::string(raw), {}, {}};
    const std::size_t equals = raw.find('=');
    // The first '=' splits, so "a = b=c" has the value "b=c"; "= x" has no key and stays plain
    // text.
    if (!IsComment(raw) && equals != std::string_view::npos && !Trim(raw.substr(0, equals)).empty()) {
      line.Key = std::string(Trim(raw.substr(0, equals)));
      line.Value = std::string(Trim(raw.substr(equals + 1)));
    }
    ini.sections_.back().Lines.push_back(std::move(line));
  }
  return ini;
}

std::string IniFile::Text() const {
  std::string text;
  for (const Section& section : sections_)
    for (const Line& line : section.Lines) text += line.Raw + "\n";
  return text;
}

std::string IniFile::SectionText(std::string_view name) const {
  std::string text;
  if (const Section* section = FindSection(name))
    for (const Line& line : section->Lines)
      if (&line != &section->Lines.front() || section->Name.empty()) text += line.Raw + "\n";
  return text;
}

const IniFile::Section* IniFile::FindSection(std::string_view name) const {
  for (const Section& section : sections_)
    if (SameName(section.Name, name)) return &section;
  return nullptr;
}

IniFile::Section* IniFile::FindSection(std::string_view name) {
  return const_cast<Section*>(std::as_const(*this).FindSection(name));
}

std::optional<std::string> IniFile::Get(std::string_view section, std::string_view key) const {
  if (const Section* s = FindSection(section))
    for (const Line& line : s->Lines)
      if (!line.Key.empty() && SameName(line.Key, key)) return line.Value;
  return std::nullopt;
}

IniFile::Section& IniFile::MakeSection(std::string_view name) {
  if (Section* s = FindSection(name)) return *s;
  // A blank line before a new section keeps the file readable by people.
  Section& last = sections_.back();
  // A fresh file's first section has no lines, so a new section then opens the text without a
  // blank line before it.
  if (!last.Lines.empty() && !Trim(last.Lines.back().Raw).empty()) last.Lines.push_back(Line{});
  // push_back may move the sections, so `last` is not used after it.
  sections_.push_back(Section{std::string(name), {Line{"[" + std::string(name) + "]", {}, {}}}});
  return sections_.back();
}

void IniFile::Set(std::string_view section, std::string_view key, std::string_view value) {
  if (Section* s = FindSection(section))
    for (Line& line : s->Lines)
      if (!line.Key.empty() && SameName(line.Key, key)) {
        // The key as the file spells it, so that a hand-written file stays recognisable.
        line = Line{line.Key + " = " + std::string(value), line.Key, std::string(value)};
        return;
      }
  Add(section, key, value);
}

void IniFile::Add(std::string_view section, std::string_view key, std::string_view value) {
  Section& s = MakeSection(section);
  const std::string raw = std::string(key) + " = " + std::string(value);
  // After the section's last entry, so that blank lines and comments that part it from the
  // next section stay below it.
  auto at = s.Lines.end();
  if (!s.Name.empty())  // a header section: Lines[0] is its header and stays first
    while (at != s.Lines.begin() + 1 && Trim(std::prev(at)->Raw).empty()) --at;
  s.Lines.insert(at, Line{raw, std::string(key), std::string(value)});
}

void IniFile::RemoveLines(std::string_view section, const std::function<bool(std::string_view line)>& drop) {
  Section* s = FindSection(section);
  if (!s) return;
  const auto first = s->Lines.begin() + (s->Name.empty() ? 0 : 1);  // the header stays
  s->Lines.erase(std::remove_if(first, s->Lines.end(), [&](const Line& line) { return drop(line.Raw); }),
                 s->Lines.end());
}

}  // namespace settings
