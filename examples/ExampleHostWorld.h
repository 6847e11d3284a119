#pragma once
// The stand-in host the example translation runs in, set up as a translator
// finds the real host: a workspace folder on this machine that the host sees
// as drive W:, the host variant X (the variant that embeds reports in
// documents), the user's application data, temporary folder and registry kept
// inside the workspace (so a run never touches the user's own), and COM
// entered on the thread, as the report's XSLT engine needs.
//  1. ExampleHostWorld world(folder): an empty folder makes a new one under the
//     machine's temporary folder; Ready() tells whether it exists.
//  2. WindowsPath(L"In\\Bracket.stp") gives L"W:\\In\\Bracket.stp"; Write puts
//     a file there, as a user (or another program) would have left it.
//  3. The destructor leaves COM; the workspace and everything the run wrote
//     stay on disk.
#include <string>

class ExampleHostWorld {
 public:
  explicit ExampleHostWorld(std::string folder);
  ~ExampleHostWorld();
  ExampleHostWorld(const ExampleHostWorld&) = delete;
  ExampleHostWorld& operator=(const ExampleHostWorld&) = delete;

  bool Ready() const { return m_ready; }
  const std::string& Folder() const { return m_folder; }

  // `relative` uses backslashes, as every host path does.
  static std::wstring WindowsPath(const std::wstring& relative);
  // Writes the file (making its folders) through its Linux path; false when it
  // cannot be written.
  bool Write(const std::wstring& relative, const std::string& content) const;

 private:
  std::string m_folder;
  bool m_ready = false;
  bool m_comEntered = false;
};
