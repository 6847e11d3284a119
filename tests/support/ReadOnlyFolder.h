#pragma once
// Makes a folder read-only for the calling thread while the object lives: mode
// 0555, and, because a process running as root writes anywhere, the thread's
// effective CAP_DAC_OVERRIDE dropped (capabilities are per thread; it stays in
// the permitted set and comes back when the object ends). For a process
// without that capability the mode alone does it.
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <string>

class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(std::string folder) : m_folder(std::move(folder)) {
    chmod(m_folder.c_str(), 0555);
    m_haveCapabilities = syscall(SYS_capget, &m_header, m_saved) == 0;
    if (!m_haveCapabilities) return;
    __user_cap_data_struct reduced[2] = {m_saved[0], m_saved[1]};
    reduced[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
    syscall(SYS_capset, &m_header, reduced);
  }
  ~ReadOnlyFolder() {
    if (m_haveCapabilities) syscall(SYS_capset, &m_header, m_saved);
    chmod(m_folder.c_str(), 0755);
  }
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

 private:
  std::string m_folder;
  __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct m_saved[2] = {};
  bool m_haveCapabilities = false;
};
