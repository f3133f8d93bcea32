// Reads varnoke.exe's resource section back through the platform's resource API and checks it
// row by row: what Explorer, the file properties and the window manager will find.
#include <windows.h>

#include <algorithm>
#include <compare>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/file_bytes.h"
#include "resources/icon_file.h"
#include "resources/icon_pixels.h"
#include "support/beside_this_test.h"

namespace {

using file_bytes::Bytes;
using file_bytes::U16;
using file_bytes::U32;

// Resolved through support::BesideThisTest on each call, so the module the fixture maps and the
// path named in SetUp's failure message are the same file.
std::filesystem::path ProgramPath() { return support::BesideThisTest(L"varnoke.exe"); }

// The executable mapped for its resources only.
class ResourceModule {
 public:
  // Maps the file only as a data file and an image resource, so none of the program's code runs
  // and no imports are resolved. module_ is null if the load fails, and SetUp turns that into a
  // test failure.
  explicit ResourceModule(const std::filesystem::path& path)
      : module_(LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE)) {}
  // Frees only a handle that was obtained, so a failed load leaves nothing to release.
  ~ResourceModule() {
    if (module_) FreeLibrary(module_);
  }
  // Copying is deleted because two copies would each call FreeLibrary on the same handle.
  ResourceModule(const ResourceModule&) = delete;
  ResourceModule& operator=(const ResourceModule&) = delete;
  HMODULE get() const { return module_; }

 private:
  HMODULE module_;
};

// One row for each resource language the enumeration finds. The defaulted <=> orders rows by type,
// then id, then language, then size, so after std::sort they line up with the expected table,
// which is written in that order.
struct Row {
  std::uintptr_t type;
  std::uintptr_t id;
  WORD language;
  // Zero when FindResourceExW cannot find the row it was just handed.
  DWORD size;
  auto operator<=>(const Row&) const = default;
};

// A named resource counts as id 0, so that it shows up as an unexpected row.
std::uintptr_t IdOf(LPCWSTR name) { return IS_INTRESOURCE(name) ? reinterpret_cast<std::uintptr_t>(name) : 0; }

// The innermost of three nested enumeration callbacks. context carries the std::vector<Row>* given
// to EnumResourceTypesW down through every level, and returning TRUE keeps the walk going, so
// every language of every name of every type becomes a row.
BOOL CALLBACK OnLanguage(HMODULE module, LPCWSTR type, LPCWSTR name, WORD language, LONG_PTR context) {
  auto& rows = *reinterpret_cast<std::vector<Row>*>(context);
  const HRSRC resource = FindResourceExW(module, type, name, language);
  rows.push_back({IdOf(type), IdOf(name), language, resource ? SizeofResource(module, resource) : 0});
  return TRUE;
}

// Returns TRUE whatever EnumResourceLanguagesW reports, so a name that fails to enumerate does not
// stop the walk over the others.
BOOL CALLBACK OnName(HMODULE module, LPCWSTR type, LPWSTR name, LONG_PTR context) {
  EnumResourceLanguagesW(module, type, name, &OnLanguage, context);
  return TRUE;
}

// Returns TRUE for the same reason at the type level.
BOOL CALLBACK OnType(HMODULE module, LPWSTR type, LONG_PTR context) {
  EnumResourceNamesW(module, type, &OnName, context);
  return TRUE;
}

// Returns an empty vector when the resource is absent or cannot be locked, so a missing resource
// fails the byte comparison instead of crashing the test.
Bytes ResourceBytes(HMODULE module, WORD type, WORD id, WORD language) {
  const HRSRC resource = FindResourceExW(module, MAKEINTRESOURCEW(type), MAKEINTRESOURCEW(id), language);
  if (!resource) return {};
  const HGLOBAL loaded = LoadResource(module, resource);
  const auto* data = static_cast<const std::uint8_t*>(LockResource(loaded));
  return data ? Bytes(data, data + SizeofResource(module, resource)) : Bytes{};
}

// One node of a version block: a length, a value length, a type, a UTF-16 key, the value and the
// children, each part starting on a 32-bit boundary of the block.
struct VersionNode {
  std::uint32_t length = 0;
  std::uint32_t valueLength = 0;
  std::uint32_t type = 0;
  std::wstring key;
  Bytes value;
  std::vector<VersionNode> children;

  // Copies two bytes per UTF-16 character, ignores an odd trailing byte and drops one terminating
  // null. For example, a 10-byte value holding "1.00" and its null yields L"1.00".
  std::wstring Text() const {
    std::wstring text(value.size() / 2, L'\0');
    std::memcpy(text.data(), value.data(), text.size() * 2);
    if (!text.empty() && text.back() == L'\0') text.pop_back();
    return text;
  }
};

// Rounds up to the next multiple of 4: 6 becomes 8, and 8 stays 8.
std::size_t Aligned(std::size_t at) { return (at + 3) & ~std::size_t{3}; }

// Reads the three header words at at and the null-terminated key from at + 6. It then reads the
// value and the children, each after padding, and parses children recursively until the cursor
// reaches the node's own length. Padding is counted from the block's start, so at must be an
// offset into the whole block.
VersionNode ParseVersionNode(const Bytes& block, std::size_t at) {
  VersionNode node;
  node.length = U16(block, at);
  node.valueLength = U16(block, at + 2);
  node.type = U16(block, at + 4);
  const std::size_t end = at + node.length;
  std::size_t cursor = at + 6;
  while (U16(block, cursor) != 0) {
    node.key += static_cast<wchar_t>(U16(block, cursor));
    cursor += 2;
  }
  // Steps over the key's terminating null before aligning.
  cursor = Aligned(cursor + 2);
  // Type 1 marks a text value whose length counts UTF-16 characters, so that length is doubled
  // into bytes. Otherwise valueLength is already in bytes, as for the 52-byte fixed part.
  const std::size_t valueBytes = node.type == 1 ? 2 * node.valueLength : node.valueLength;  // text in characters
  if (valueBytes > 0) {
    node.value.assign(block.begin() + cursor, block.begin() + cursor + valueBytes);
    cursor = Aligned(cursor + valueBytes);
  }
  // A node whose length ends right after its value has no children. Each child's own length,
  // padded, moves the cursor to the next sibling.
  while (cursor < end) {
    node.children.push_back(ParseVersionNode(block, cursor));
    cursor = Aligned(cursor + node.children.back().length);
  }
  return node;
}

std::vector<std::wstring> Keys(const VersionNode& node) {
  std::vector<std::wstring> keys;
  for (const auto& child : node.children) keys.push_back(child.key);
  return keys;
}

// Encoded from the icon code's pixels on each call, so the expected sizes and bytes follow any
// change there.
Bytes IconImage32() { return resources::EncodeIconImage(resources::IconPixels32()); }
Bytes IconImage16() { return resources::EncodeIconImage(resources::IconPixels16()); }

// module_ is built anew for each test, before SetUp checks it, so every test maps the executable
// afresh.
class ResourceTable : public testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(module_.get(), nullptr) << "cannot open " << ProgramPath().string(); }
  HMODULE Module() const { return module_.get(); }

 private:
  ResourceModule module_{ProgramPath()};
};

TEST_F(ResourceTable, HoldsTheIconGroupItsTwoImagesAndTheVersionBlockAndNothingElse) {
  std::vector<Row> found;
  // The enumeration fills found through the three callbacks. Sorting it makes the comparison
  // independent of the order in which the section lists its resources.
  ASSERT_TRUE(EnumResourceTypesW(Module(), &OnType, reinterpret_cast<LONG_PTR>(&found)));
  std::sort(found.begin(), found.end());
  // The icon's sizes are those of the icon code's bytes, whose layout the native icon tests check.
  const auto size = [](const Bytes& bytes) { return static_cast<DWORD>(bytes.size()); };
  const std::vector<Row> expected{
      {3, 30001, 0, size(IconImage32())},                // icon, 32 x 32
      {3, 30002, 0, size(IconImage16())},                // icon, 16 x 16
      {14, 1, 0, size(resources::IconGroupResource())},  // icon group
      {16, 1, 0x0409, 868},                              // version
  };
  // Checked first so that the loop below cannot index past the end of found.
  ASSERT_EQ(found.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(found[i].type, expected[i].type);
    EXPECT_EQ(found[i].id, expected[i].id);
    EXPECT_EQ(found[i].language, expected[i].language);
    EXPECT_EQ(found[i].size, expected[i].size);
  }
}

// The linked bytes are the icon code's own, byte for byte: what the program's windows load is what
// the icon tests check.
TEST_F(ResourceTable, IconGroupAndImagesAreWhatTheIconCodeMakes) {
  EXPECT_EQ(ResourceBytes(Module(), 14, 1, 0), resources::IconGroupResource());
  EXPECT_EQ(ResourceBytes(Module(), 3, 30001, 0), IconImage32());
  EXPECT_EQ(ResourceBytes(Module(), 3, 30002, 0), IconImage16());
}

TEST_F(ResourceTable, VersionBlockHasTheFixedPartTheTranslationThenTheEightStrings) {
  // Looked up with language 0x0409, the language the version row was enumerated with.
  const Bytes block = ResourceBytes(Module(), 16, 1, 0x0409);
  ASSERT_EQ(block.size(), 868u);
  const VersionNode root = ParseVersionNode(block, 0);
  EXPECT_EQ(root.length, 868u);
  EXPECT_EQ(root.key, L"VS_VERSION_INFO");

  // 52 bytes are thirteen 32-bit fields, the number of entries in fixed below.
  ASSERT_EQ(root.value.size(), 52u);
  const std::uint32_t fixed[] = {
      0xFEEF04BD,  // signature
      0x00010000,  // structure version 1.0
      0x00010000, 0x00000000,  // file version 1.0.0.0
      0x00010000, 0x00000000,  // product version 1.0.0.0
      0,           // flags mask
      0,           // flags
      4,           // 32-bit Windows
      1,           // application
      0,           // subtype
      0, 0,        // date
  };
  // U32 reads each field at 4 * i within the value, so field 2 sits at byte 8.
  for (std::size_t i = 0; i < std::size(fixed); ++i) EXPECT_EQ(U32(root.value, 4 * i), fixed[i]) << "field " << i;

  // The children are checked in stored order: VarFileInfo comes before StringFileInfo in this
  // block.
  ASSERT_EQ(Keys(root), (std::vector<std::wstring>{L"VarFileInfo", L"StringFileInfo"}));
  const VersionNode& varFileInfo = root.children[0];
  ASSERT_EQ(Keys(varFileInfo), std::vector<std::wstring>{L"Translation"});
  // The translation value is two little-endian 16-bit words, the language and then the code page.
  EXPECT_EQ(varFileInfo.children[0].value, (Bytes{0x09, 0x04, 0xB0, 0x04}));  // 0x0409, 1200

  const VersionNode& stringFileInfo = root.children[1];
  ASSERT_EQ(Keys(stringFileInfo), std::vector<std::wstring>{L"040904B0"});
  const std::vector<std::pair<std::wstring, std::wstring>> strings{
      {L"Comments", L"Freeware. Provided as is, without warranties of any kind."},
      {L"CompanyName", L"Kestrova <contact@kestrova.example>"},
      {L"LegalCopyright", L"Freeware. Provided as is, without warranties of any kind."},
      {L"ProductName", L"Varnoke"},
      {L"FileVersion", L"1.00"},
      {L"ProductVersion", L"1.00"},
      {L"InternalName", L"Varnoke"},
      {L"OriginalFilename", L"Varnoke.exe"},
  };
  const auto& table = stringFileInfo.children[0].children;
  ASSERT_EQ(table.size(), strings.size());
  for (std::size_t i = 0; i < strings.size(); ++i) {
    EXPECT_EQ(table[i].key, strings[i].first);
    // The key is narrowed character by character for the message, which suits the plain ASCII keys
    // here.
    EXPECT_EQ(table[i].Text(), strings[i].second) << "for " << std::string(strings[i].first.begin(), strings[i].first.end());
  }
}

// Goes through the version API instead of the raw resources, as the file properties do, and checks
// that the fixed version numbers agree with the version strings.
TEST(FileProperties, ReportVersion1000AndTheVersionStrings) {
  const std::wstring path = ProgramPath().wstring();
  const DWORD size = GetFileVersionInfoSizeW(path.c_str(), nullptr);
  ASSERT_GT(size, 0u);
  Bytes info(size);
  ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, size, info.data()));

  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  // The root query sets fixed to point into info, so fixed stays usable only while info lives.
  ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
  EXPECT_EQ(fixed->dwFileVersionMS, 0x00010000u);
  EXPECT_EQ(fixed->dwFileVersionLS, 0u);
  EXPECT_EQ(fixed->dwProductVersionMS, 0x00010000u);
  EXPECT_EQ(fixed->dwProductVersionLS, 0u);

  // Both strings are looked up under the same language and code page key the raw table test found.
  for (const wchar_t* key : {L"\\StringFileInfo\\040904B0\\FileVersion", L"\\StringFileInfo\\040904B0\\ProductVersion"}) {
    wchar_t* text = nullptr;
    ASSERT_TRUE(VerQueryValueW(info.data(), key, reinterpret_cast<void**>(&text), &length));
    EXPECT_EQ(std::wstring(text), L"1.00");
  }
}

}  // namespace
