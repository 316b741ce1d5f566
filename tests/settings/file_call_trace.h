#pragma once
// The calls that put a saved file on the disk, traced as the settings make
// them: this test program puts its own fsync, fdatasync and rename in front
// of the C library's (which each then calls), and while a TFileCallTrace
// lives they note each call, in order:
//   "flush <path of the file or folder flushed>"  (fsync or fdatasync)
//   "rename <from> <to>"
// with every path made canonical, so that it reads the same either way.

#include <string>
#include <vector>

class TFileCallTrace {
 public:
  TFileCallTrace();
  ~TFileCallTrace();
  TFileCallTrace(const TFileCallTrace&) = delete;
  TFileCallTrace& operator=(const TFileCallTrace&) = delete;

  const std::vector<std::string>& Calls() const { return FCalls; }

 private:
  std::vector<std::string> FCalls;
};
