#pragma once
// The reporter's process-wide switches, each read once per process on first
// use (thread-safe).
//  - diagnostics: the environment variable "VarnholtDiagnostics" is defined
//    (any value, the empty one included); the report then shows debug messages;
//  - hidden: with diagnostics on, "_VRN_HIDE_TRANSREPORT" holds a nonzero
//    integer; the report is then not embedded in the document.
bool IsDiagnosticsEnabled();
bool IsReportHidden();
