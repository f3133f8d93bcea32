/*
 * Appends the table's rows and notes to the results file as tab-separated lines, each starting
 * with its kind, "row" or "note". The file is opened for appending, so successive driver runs add
 * to one file. Every line is flushed at once.
 */
#include "driver/rows.h"

#include <filesystem>
#include <iomanip>
#include <sstream>
#include <stdexcept>

namespace bench {

namespace {

std::string Fixed(double value, int decimals) {
  std::ostringstream text;
  // Rounds to a fixed count of decimals: 3.14159 with 2 gives "3.14", with 0 gives "3".
  text << std::fixed << std::setprecision(decimals) << value;
  return text.str();
}

}  // namespace

// Binary mode writes each '\n' as written, with no carriage return added.
Rows::Rows(const std::wstring& path) : file_(std::filesystem::path(path), std::ios::app | std::ios::binary) {
  if (!file_) throw std::runtime_error("the results file could not be opened");
}

void Rows::Add(const std::string& what, double varnoke, double floor, const std::string& unit, int decimals) {
  file_ << "row\t" << what << '\t' << Fixed(varnoke, decimals) << '\t' << Fixed(floor, decimals) << '\t' << unit
        << '\n';
  file_.flush();
}

void Rows::Note(const std::string& text) {
  file_ << "note\t" << text << '\n';
  file_.flush();
}

}  // namespace bench
