/*
 * Reads a journal of one event per line, such as "new <object>", "release <object>", "lookup
 * <object> <member>", "call <object> <member>(...)" and "server start". The functions filter lines
 * by prefix, pair each call with the line before it, and track which created objects are still
 * alive, starting over at each server start.
 */
#include "support/journal_reading.h"

#include <algorithm>
#include <set>
#include <sstream>

namespace journal {
namespace {

// Always returns count words; missing ones stay empty strings, so callers can index them without
// checking.
std::vector<std::string> Words(const std::string& line, size_t count) {
  std::istringstream stream(line);
  std::vector<std::string> words(count);
  for (auto& word : words) stream >> word;
  return words;
}

bool StartsWith(const std::string& line, const std::string& word) { return line.rfind(word + " ", 0) == 0; }

}  // namespace

Lines Calls(const Lines& lines) {
  Lines calls;
  for (const auto& line : Starting(lines, "call ")) {
    // "call <object> <rest>"
    const size_t object = line.find(' ');
    const size_t rest = line.find(' ', object + 1);
    // Keeps everything after the object, so "call Doc#1 Save()" gives "Save()".
    calls.push_back(line.substr(rest + 1));
  }
  return calls;
}

int SaveCalls(const Lines& lines) {
  const Lines calls = Calls(lines);
  // "Save() method": the member's name is what comes before its arguments.
  return static_cast<int>(std::count_if(calls.begin(), calls.end(), [](const std::string& call) {
    return call.substr(0, call.find('(')) == "Save";
  }));
}

Lines Starting(const Lines& lines, const std::string& start) {
  Lines found;
  std::copy_if(lines.begin(), lines.end(), std::back_inserter(found),
               [&](const std::string& line) { return line.rfind(start, 0) == 0; });
  return found;
}

Lines Unreleased(const Lines& lines) {
  std::set<std::string> alive;
  for (const auto& line : lines) {
    // A server start forgets every object made before it, so only the latest server's leftovers
    // are reported.
    if (line == "server start") alive.clear();
    const auto words = Words(line, 2);
    if (words[0] == "new") alive.insert(words[1]);
    if (words[0] == "release") alive.erase(words[1]);
  }
  return {alive.begin(), alive.end()};
}

Lines CallsNotLookedUpFirst(const Lines& lines) {
  Lines unlooked;
  for (size_t i = 0; i < lines.size(); ++i) {
    // StartsWith needs a space after the word, so a line such as "callback ..." is skipped.
    if (!StartsWith(lines[i], "call")) continue;
    const auto call = Words(lines[i], 3);
    const std::string member = call[2].substr(0, call[2].find('('));
    // The first line has nothing before it, so its lookup words are empty and a call there always
    // counts as not looked up.
    const auto lookup = i > 0 ? Words(lines[i - 1], 3) : std::vector<std::string>(3);
    if (lookup[0] != "lookup" || lookup[1] != call[1] || lookup[2] != member) unlooked.push_back(lines[i]);
  }
  return unlooked;
}

bool DocumentsReleasedBeforeApplication(const Lines& lines) {
  // Each document belongs to the application created last before it.
  std::string application;
  std::vector<std::pair<std::string, std::string>> aliveDocuments;  // document, its application
  for (const auto& line : lines) {
    if (line == "server start") aliveDocuments.clear();
    const auto words = Words(line, 2);
    const bool isApplication = words[1].rfind("Application#", 0) == 0;
    if (words[0] == "new" && isApplication) application = words[1];
    // A new object not named Application# is a document of the last application seen, or of an
    // empty name if none came yet.
    if (words[0] == "new" && !isApplication) aliveDocuments.emplace_back(words[1], application);
    if (words[0] != "release") continue;
    if (isApplication &&
        std::any_of(aliveDocuments.begin(), aliveDocuments.end(), [&](const auto& d) { return d.second == words[1]; }))
      return false;
    std::erase_if(aliveDocuments, [&](const auto& d) { return d.first == words[1]; });
  }
  return true;
}

}  // namespace journal
