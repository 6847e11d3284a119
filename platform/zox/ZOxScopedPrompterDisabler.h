#pragma once
// Disables the host's prompts (questions and message boxes) while it lives,
// restoring the previous state when it ends. Scopes nest on the caller's thread.
//   { ZOxScopedPrompterDisabler quiet(false); ... save without asking ... }
// The flag is the host's; it is kept, not interpreted.
class ZOxScopedPrompterDisabler {
 public:
  explicit ZOxScopedPrompterDisabler(bool flag);
  ~ZOxScopedPrompterDisabler();
  ZOxScopedPrompterDisabler(const ZOxScopedPrompterDisabler&) = delete;
  ZOxScopedPrompterDisabler& operator=(const ZOxScopedPrompterDisabler&) = delete;

  bool GetFlag() const { return m_flag; }
  static bool ArePromptsDisabled();

 private:
  bool m_flag;
};
