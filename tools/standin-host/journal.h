#pragma once

#include <string>
#include <string_view>

namespace standin {

// The record a test reads: one UTF-8 line per event, appended to a file that is opened for each
// line, so a test may read, truncate or delete it at any moment between its cases.
class Journal {
 public:
  explicit Journal(std::wstring path) : path_(std::move(path)) {}
  void Write(std::wstring_view line) const;

 private:
  std::wstring path_;
};

}  // namespace standin
