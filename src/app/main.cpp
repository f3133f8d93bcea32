#include <windows.h>

#include "forms/lifecycle.h"
#include "host/save_active_document.h"
#include "windows/form1.h"

// The process starts with the setup window and lives while one of its windows is loaded.
int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  host::ComApartment com;
  forms::RunHandler([] { Form1::Default().Show(); });
  return forms::RunMessageLoop();
}
