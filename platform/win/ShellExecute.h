#pragma once
// The shell's "perform a verb on a file" call, ShellExecuteW, and the show
// commands it takes.
//
// Every call is recorded (standin::ShellExecuteCalls, platform/standin/
// WinControls.h) and journaled "ShellExecuteW <verb> <file> <show>", null
// texts as empty. It answers a value above 32 for success, or SE_ERR_FNF after
// standin::FailNext("ShellExecuteW").
//
// Nothing is opened for real unless that is switched on: by the environment
// variable QLX_SHELL_OPEN being exactly "1" at the time of the call, or by
// standin::SetShellOpensFiles(true). Then the verb "open" (any case; a null or
// empty verb is the default verb, open) on a file that maps to a Linux path
// starts `xdg-open <path>` (no shell; the path is one argument; parameters
// and directory are not passed on) without waiting for it; the child is
// reaped in the background. A path that starts with "-" is passed as "./-..."
// so that it is never read as an option; the child's input is /dev/null.
// An unmappable path or a missing xdg-open answers SE_ERR_FNF. Other verbs are
// recorded only.
#include "platform/win/WinTypes.h"

inline constexpr INT SW_HIDE = 0;
inline constexpr INT SW_SHOWNORMAL = 1;
inline constexpr INT SW_NORMAL = 1;
inline constexpr INT SW_SHOWMINIMIZED = 2;
inline constexpr INT SW_SHOWMAXIMIZED = 3;
inline constexpr INT SW_MAXIMIZE = 3;
inline constexpr INT SW_SHOWNOACTIVATE = 4;
inline constexpr INT SW_SHOW = 5;
inline constexpr INT SW_MINIMIZE = 6;
inline constexpr INT SW_SHOWMINNOACTIVE = 7;
inline constexpr INT SW_SHOWNA = 8;
inline constexpr INT SW_RESTORE = 9;
inline constexpr INT SW_SHOWDEFAULT = 10;

// ShellExecuteW's failures (values of 32 and below).
inline constexpr INT SE_ERR_FNF = 2;
inline constexpr INT SE_ERR_PNF = 3;
inline constexpr INT SE_ERR_ACCESSDENIED = 5;
inline constexpr INT SE_ERR_NOASSOC = 31;

HINSTANCE ShellExecuteW(HWND window, LPCWSTR verb, LPCWSTR file, LPCWSTR parameters, LPCWSTR directory,
                        INT show);
