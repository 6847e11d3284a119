#pragma once
// Options of a file-reference crawl: whether the files the framework could not
// find are handed to the crawl's data at the end (on at construction).
class QLxFileReferenceConsumerOptions {
 public:
  void SetWantMissingFiles(bool want) { m_wantMissingFiles = want; }
  bool WantMissingFiles() const { return m_wantMissingFiles; }

 private:
  bool m_wantMissingFiles = true;
};
