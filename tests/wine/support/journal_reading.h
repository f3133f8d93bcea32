#pragma once

#include <string>
#include <vector>

// Reading the stand-in host's journal: one event per line, such as
//   new Application#1
//   lookup Application#1 ActiveDoc
//   call Application#1 ActiveDoc() method|get
//   answer Application#1 ActiveDoc DISPATCH
//   release Document#2
namespace journal {

using Lines = std::vector<std::string>;

// The calls made, in order, without the object that took them: "SendMsgToUser(BSTR \"...\") method".
Lines Calls(const Lines& lines);

// The calls of the document's Save that the host received, whatever their form, whether it saved
// or failed or answered busy.
int SaveCalls(const Lines& lines);

// The lines that start with the given text ("busy ", "new Application#", ...).
Lines Starting(const Lines& lines, const std::string& start);

// Objects created by the server now running (since its last start) that it has not released.
Lines Unreleased(const Lines& lines);

// Calls not preceded directly by a lookup of their member on their object.
Lines CallsNotLookedUpFirst(const Lines& lines);

// Whether every document was released before the application that handed it out was.
bool DocumentsReleasedBeforeApplication(const Lines& lines);

}  // namespace journal
