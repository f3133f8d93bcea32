/*
 * Builds a Script from a text file of one directive per line, starting from the defaults and
 * letting later lines override earlier ones. LoadScript decodes the file from UTF-8, splits it
 * into lines and hands each to ApplyLine, which journals nothing itself; it reports bad lines to
 * LoadScript. Directives and names are matched without regard to case. The directives document,
 * gettype and messagebox set what the whole script answers. Every other directive names a member
 * as its second word and changes only that member's MemberScript.
 */
#include "script.h"

#include <cwchar>
#include <cwctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

#include "wintext/utf8.h"

namespace standin {
namespace {

// With TRUE, CompareStringOrdinal ignores case, so "SAVE" matches "Save"; the -1 lengths read both
// strings up to their terminating null.
bool SameName(const std::wstring& a, const wchar_t* b) {
  return CompareStringOrdinal(a.c_str(), -1, b, -1, TRUE) == CSTR_EQUAL;
}

// The position in kMemberNames is the enum value, as both list the members in the same order.
std::optional<Member> MemberNamed(const std::wstring& name) {
  for (size_t i = 0; i < kMemberNames.size(); ++i)
    if (SameName(name, kMemberNames[i])) return static_cast<Member>(i);
  return std::nullopt;
}

std::optional<double> Number(const std::wstring& text) {
  if (text.empty()) return std::nullopt;
  wchar_t* end = nullptr;
  const double value = std::wcstod(text.c_str(), &end);
  // The whole text must be a number, so "2x" is refused rather than read as 2.
  if (*end != L'\0') return std::nullopt;
  return value;
}

// Base 0 accepts decimal, "0x" hexadecimal and leading-zero octal, so "delay Save 0x10" waits 16
// ms.
std::optional<long> Integer(const std::wstring& text) {
  if (text.empty()) return std::nullopt;
  wchar_t* end = nullptr;
  // Through unsigned, so that 0x80004005 keeps its bits.
  const unsigned long value = std::wcstoul(text.c_str(), &end, 0);
  if (*end != L'\0') return std::nullopt;
  return static_cast<long>(value);
}

// "2" (I4), "2.5" (R8), "i2:2", "r8:2", "bstr:2", "empty", "null".
std::optional<Answer> ParseAnswer(const std::wstring& token) {
  // These two words are checked before any number or colon, so they can never be read as a type
  // name.
  if (SameName(token, L"empty")) return Answer{VT_EMPTY, 0, {}};
  if (SameName(token, L"null")) return Answer{VT_NULL, 0, {}};
  const size_t colon = token.find(L':');
  if (colon == std::wstring::npos) {
    const auto number = Number(token);
    if (!number) return std::nullopt;
    // A whole number becomes VT_I4 and anything else VT_R8, so "2" gives I4 2 and "2.5" gives R8
    // 2.5.
    return Answer{*number == static_cast<long>(*number) ? VARTYPE(VT_I4) : VARTYPE(VT_R8), *number, {}};
  }
  // Only the first colon splits, so "bstr:a:b" answers the text "a:b".
  const std::wstring type = token.substr(0, colon), value = token.substr(colon + 1);
  // Text is taken before any number is parsed, so "bstr:" gives an empty string.
  if (SameName(type, L"bstr")) return Answer{VT_BSTR, 0, value};
  static constexpr struct { const wchar_t* name; VARTYPE type; } kTypes[] = {
      {L"i1", VT_I1}, {L"i2", VT_I2}, {L"i4", VT_I4}, {L"i8", VT_I8}, {L"ui1", VT_UI1}, {L"ui2", VT_UI2},
      {L"ui4", VT_UI4}, {L"r4", VT_R4}, {L"r8", VT_R8}, {L"cy", VT_CY}, {L"decimal", VT_DECIMAL}, {L"bool", VT_BOOL}};
  // A value that is not a number refuses the token whatever its type, as does an unknown type
  // name.
  const auto number = Number(value);
  if (!number) return std::nullopt;
  for (const auto& known : kTypes)
    if (SameName(type, known.name)) return Answer{known.type, *number, {}};
  return std::nullopt;
}

// Takes what follows the stream's position, without leading blanks, so a failure description may
// contain spaces.
std::wstring RestOfLine(std::wistringstream& words) {
  std::wstring rest;
  std::getline(words, rest);
  const size_t start = rest.find_first_not_of(L" \t");
  return start == std::wstring::npos ? std::wstring() : rest.substr(start);
}

// Applies one line to the script; false when the line makes no sense.
bool ApplyLine(const std::wstring& line, Script& script) {
  std::wistringstream words(line);
  std::wstring directive;
  // Blank lines and lines whose first word starts with '#' are accepted and change nothing.
  if (!(words >> directive) || directive[0] == L'#') return true;

  if (SameName(directive, L"document")) {
    std::wstring what;
    words >> what;
    static constexpr struct { const wchar_t* name; int kind; ActiveDocument active; } kDocuments[] = {
        {L"part", 1, ActiveDocument::Document},     {L"assembly", 2, ActiveDocument::Document},
        {L"drawing", 3, ActiveDocument::Document},  {L"none", 0, ActiveDocument::Nothing},
        {L"empty", 0, ActiveDocument::Empty},       {L"null", 0, ActiveDocument::Null}};
    for (const auto& known : kDocuments)
      if (SameName(what, known.name)) {
        script.activeDocument = known.active;
        // "document drawing" sets Document and GetType answers I4 3; none, empty and null leave
        // the GetType answers as they were.
        if (known.kind) script.getTypeAnswers = {Answer{VT_I4, double(known.kind), {}}};
        return true;
      }
    return false;
  }
  if (SameName(directive, L"gettype")) {
    std::vector<Answer> answers;
    for (std::wstring token; words >> token;) {
      auto answer = ParseAnswer(token);
      // One bad token rejects the whole line before the script is touched.
      if (!answer) return false;
      answers.push_back(*answer);
    }
    if (answers.empty()) return false;
    script.activeDocument = ActiveDocument::Document;
    script.getTypeAnswers = std::move(answers);
    return true;
  }
  if (SameName(directive, L"messagebox")) {
    std::wstring state;
    words >> state;
    if (!SameName(state, L"on") && !SameName(state, L"off")) return false;
    script.messageBox = SameName(state, L"on");
    return true;
  }

  // Unknown directives also reach this point, so they are refused whether or not a member is
  // named.
  std::wstring memberName;
  words >> memberName;
  const auto member = MemberNamed(memberName);
  if (!member) return false;
  MemberScript& target = script.members[static_cast<size_t>(*member)];
  std::wstring first, second;
  // Crash ignores any further words on the line.
  if (SameName(directive, L"crash")) {
    target.crash = true;
    return true;
  }
  if (SameName(directive, L"delay")) {
    words >> first;
    const auto milliseconds = Integer(first);
    if (!milliseconds || *milliseconds < 0) return false;
    target.delayMilliseconds = static_cast<DWORD>(*milliseconds);
    return true;
  }
  if (SameName(directive, L"hold")) {
    words >> first;
    if (first.empty()) return false;
    target.holdUntil = first;
    return true;
  }
  if (SameName(directive, L"busy")) {
    words >> first;
    const auto count = Integer(first);
    if (!count || *count < 0) return false;
    target.busyCount = static_cast<int>(*count);
    // The code is optional; without it busyCode keeps its earlier value.
    if (words >> second) {
      const auto code = Integer(second);
      if (!code) return false;
      target.busyCode = *code;
    }
    return true;
  }
  if (SameName(directive, L"fail")) {
    words >> first;
    const auto code = Integer(first);
    if (!code) return false;
    target.fails = true;
    target.failure = *code;
    // An empty description leaves the failure a plain return code.
    target.failureDescription = RestOfLine(words);
    return true;
  }
  return false;
}

}  // namespace

const wchar_t* NameOf(Member member) { return kMemberNames[static_cast<size_t>(member)]; }

Script LoadScript(const std::wstring& path, const Journal& journal) {
  Script script;
  std::ifstream file(std::filesystem::path(path), std::ios::binary);
  // A missing file keeps every default, including the message box and an empty source.
  if (!file) return script;
  script.messageBox = false;
  // The raw bytes are kept in source; the server compares them to tell whether the script changed
  // between creations.
  script.source.assign(std::istreambuf_iterator<char>(file), {});
  const std::wstring text = wintext::FromUtf8(script.source);
  std::wistringstream lines(text);
  int number = 0;
  for (std::wstring line; std::getline(lines, line);) {
    ++number;
    // Strips the carriage return that CRLF files leave at each line's end.
    if (!line.empty() && line.back() == L'\r') line.pop_back();
    // A bad line is journalled with its 1-based number and skipped; lines already applied stay in
    // effect.
    if (!ApplyLine(line, script))
      journal.Write(L"script error line " + std::to_wstring(number) + L": " + line);
  }
  return script;
}

}  // namespace standin
