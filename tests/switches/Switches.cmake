# One entry per setting of a once-per-process switch:
#   qlx_switch_test(<ctest name> <gtest filter> "VAR=set:value;OTHER=unset:")
qlx_switch_test(QLxTranslationErrors.Diagnostics.Defined "DiagnosticsDefined.*" "VarnholtDiagnostics=set:")
qlx_switch_test(QLxTranslationErrors.Diagnostics.DefinedAsZero "DiagnosticsDefined.*" "VarnholtDiagnostics=set:0")
qlx_switch_test(QLxTranslationErrors.Diagnostics.Undefined "DiagnosticsUndefined.*" "VarnholtDiagnostics=unset:")
qlx_switch_test(QLxErrorLog.On "ErrorLogOn.*" "TransErrorLogging=set:1")
qlx_switch_test(QLxErrorLog.Off.Unset "ErrorLogOff.*" "TransErrorLogging=unset:")
qlx_switch_test(QLxErrorLog.Off.Empty "ErrorLogOff.*" "TransErrorLogging=set:")
qlx_switch_test(QLxErrorLog.Off.Zero "ErrorLogOff.*" "TransErrorLogging=set:0")
qlx_switch_test(QLxErrorLog.Off.LeadingZero "ErrorLogOff.*" "TransErrorLogging=set:01")
# Registry option values written by one process and read by the next.
qlx_switch_test(QLxOptionChannels.Registry.FirstProcess "OptionRegistryFirstProcess.*"
                "QLX_OPTION_REGISTRY_FOLDER=set:${CMAKE_CURRENT_BINARY_DIR}/option-registry-processes")
qlx_switch_test(QLxOptionChannels.Registry.SecondProcess "OptionRegistrySecondProcess.*"
                "QLX_OPTION_REGISTRY_FOLDER=set:${CMAKE_CURRENT_BINARY_DIR}/option-registry-processes")
set_tests_properties(QLxOptionChannels.Registry.FirstProcess PROPERTIES FIXTURES_SETUP QLxOptionRegistryFile)
set_tests_properties(QLxOptionChannels.Registry.SecondProcess PROPERTIES FIXTURES_REQUIRED QLxOptionRegistryFile)
