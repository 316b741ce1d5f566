// Stands in for the viewer the shell starts for a document: appends the
// path it was given, and a line end, to opened.txt beside itself, and
// writes the folder it was started in, which it has from the program that
// opened the document, to folder.txt. A window program, so that no
// console opens for it.

#include <windows.h>

#include <cstdlib>
#include <fstream>
#include <string>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  char Path[MAX_PATH] = "";
  GetModuleFileNameA(nullptr, Path, MAX_PATH);
  std::string Folder = Path;
  Folder = Folder.substr(0, Folder.find_last_of('\\') + 1);
  char Current[MAX_PATH] = "";
  GetCurrentDirectoryA(MAX_PATH, Current);
  std::ofstream(Folder + "folder.txt", std::ios::binary) << Current << '\n';
  std::ofstream Out(Folder + "opened.txt", std::ios::app | std::ios::binary);
  for (int I = 1; I < __argc; ++I) Out << __argv[I] << (I + 1 < __argc ? " " : "");
  Out << '\n';
  return Out ? 0 : 1;
}
