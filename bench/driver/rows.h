#pragma once

#include <fstream>
#include <string>

namespace bench {

// The rows of the table, one a line: what, Varnoke's figure, the floor's figure, the unit,
// separated by tabs. bench/run adds the ratio and lays out the table.
class Rows {
 public:
  explicit Rows(const std::wstring& path);
  void Add(const std::string& what, double varnoke, double floor, const std::string& unit, int decimals);
  // A line of remarks under the table.
  void Note(const std::string& text);

 private:
  std::ofstream file_;
};

}  // namespace bench
