// Stands in for the viewer the shell starts for a document: appends the
// path it was given, and a line end, to opened.txt beside itself. A
// window program, so that no console opens for it.

#include <windows.h>

#include <cstdlib>
#include <fstream>
#include <string>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  char Path[MAX_PATH] = "";
  GetModuleFileNameA(nullptr, Path, MAX_PATH);
  std::string Log = Path;
  Log = Log.substr(0, Log.find_last_of('\\') + 1) + "opened.txt";
  std::ofstream Out(Log, std::ios::app | std::ios::binary);
  for (int I = 1; I < __argc; ++I) Out << __argv[I] << (I + 1 < __argc ? " " : "");
  Out << '\n';
  return Out ? 0 : 1;
}
