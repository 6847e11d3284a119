#pragma once
// The reporter's diagnostics switch: whether the environment variable
// "VarnholtDiagnostics" is defined (any value, the empty one included), read
// once per process on first use. With it on, the report shows debug messages.
bool IsDiagnosticsEnabled();
