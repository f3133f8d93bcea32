// Takes the README's pictures of the two windows: runs varnoke.exe, drives it as a user would and
// copies each window from the screen into a .bmp file in the folder given on the command line.
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "support/message_boxes.h"
#include "support/running_program.h"
#include "support/windows_of.h"

namespace {

using namespace std::chrono_literals;

RECT Union(const std::vector<HWND>& windows) {
  RECT all{};
  for (HWND window : windows) {
    RECT r{};
    GetWindowRect(window, &r);
    UnionRect(&all, &all, &r);
  }
  return all;
}

// Copies a part of the screen into a 24-bit bottom-up bitmap file.
bool SaveScreenArea(const RECT& area, const std::wstring& path) {
  const int width = area.right - area.left;
  const int height = area.bottom - area.top;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ previous = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
  GdiFlush();

  const DWORD rowBytes = (static_cast<DWORD>(width) * 3 + 3) & ~3u;
  BITMAPFILEHEADER file{};
  file.bfType = 0x4D42;
  file.bfOffBits = sizeof file + sizeof info.bmiHeader;
  file.bfSize = file.bfOffBits + rowBytes * static_cast<DWORD>(height);
  std::ofstream out(std::filesystem::path(path), std::ios::binary);
  out.write(reinterpret_cast<const char*>(&file), sizeof file);
  out.write(reinterpret_cast<const char*>(&info.bmiHeader), sizeof info.bmiHeader);
  out.write(static_cast<const char*>(bits), rowBytes * static_cast<DWORD>(height));
  const bool written = out.good();

  SelectObject(memory, previous);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return written;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    std::fputs("usage: take-screenshots <folder>\n", stderr);
    return 2;
  }
  const std::wstring folder = std::wstring(argv[1]) + L"\\";
  RunningProgram program;
  std::this_thread::sleep_for(500ms);
  bool ok = SaveScreenArea(Union({program.SetupWindow()}), folder + L"setup-window.bmp");

  // An empty box answered by the message box. The box opens in the middle of the screen, wherever
  // its window is: the window is moved beside it, so that the picture holds the two and little else.
  PostMessageW(support::ChildWithText(program.SetupWindow(), L"&Set Timer and start backup"), BM_CLICK, 0, 0);
  if (support::WaitForMessageBox(program.Process().Id())) {
    const HWND box = support::OpenMessageBoxes(program.Process().Id()).front();
    RECT boxArea{};
    RECT windowArea{};
    GetWindowRect(box, &boxArea);
    GetWindowRect(program.SetupWindow(), &windowArea);
    const int width = windowArea.right - windowArea.left;
    const int height = windowArea.bottom - windowArea.top;
    const int boxHeight = boxArea.bottom - boxArea.top;
    constexpr int kGap = 8;
    SetWindowPos(program.SetupWindow(), nullptr, boxArea.left - kGap - width, boxArea.top - (height - boxHeight) / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    std::this_thread::sleep_for(500ms);
    ok = SaveScreenArea(Union({program.SetupWindow(), box}), folder + L"rejected-interval.bmp") && ok;
  } else {
    ok = false;
  }
  support::AnswerMessageBox(program.Process().Id(), 2s);

  // Counting: two minutes into a five-minute interval.
  program.StartCount(L"5");
  program.TickMinute();
  program.TickMinute();
  program.TickSecond();
  std::this_thread::sleep_for(500ms);
  ok = SaveScreenArea(Union({program.StatusWindow()}), folder + L"status-window.bmp") && ok;
  return ok ? 0 : 1;
}
