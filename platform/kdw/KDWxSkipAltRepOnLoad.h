#pragma once
// A scope in which the object store skips the alternative representations of
// what it loads. Scopes nest; the store skips while any is alive. Each scope
// journals "KDWx::SkipAltRepOnLoad on" when it starts and
// "KDWx::SkipAltRepOnLoad off" when it ends.
namespace KDWx {

class SkipAltRepOnLoad {
 public:
  SkipAltRepOnLoad();
  ~SkipAltRepOnLoad();
  SkipAltRepOnLoad(const SkipAltRepOnLoad&) = delete;
  SkipAltRepOnLoad& operator=(const SkipAltRepOnLoad&) = delete;

  // Whether some scope is alive.
  static bool IsSkipping();
};

}  // namespace KDWx
