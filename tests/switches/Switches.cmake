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
# The translation report: debug messages and the error log's lines.
qlx_switch_test(QLxTransReport.Diagnostics.Defined "ReportDiagnosticsDefined.*" "VarnholtDiagnostics=set:0")
qlx_switch_test(QLxTransReport.Diagnostics.Undefined "ReportDiagnosticsUndefined.*" "VarnholtDiagnostics=unset:")
qlx_switch_test(QLxTransReport.ErrorLog.On "ReportErrorLogOn.*" "TransErrorLogging=set:1;VarnholtDiagnostics=unset:")
# The framework-solution switch: only exactly "false" turns it off.
qlx_switch_test(QLxZEPUtils.QMH.Unset "QMHSwitchOn.*" "Enable_ZEPNewSolution=unset:")
qlx_switch_test(QLxZEPUtils.QMH.True "QMHSwitchOn.*" "Enable_ZEPNewSolution=set:true")
qlx_switch_test(QLxZEPUtils.QMH.UpperCaseTrue "QMHSwitchOn.*" "Enable_ZEPNewSolution=set:TRUE")
qlx_switch_test(QLxZEPUtils.QMH.UpperCaseFalse "QMHSwitchOn.*" "Enable_ZEPNewSolution=set:FALSE")
qlx_switch_test(QLxZEPUtils.QMH.Empty "QMHSwitchOn.*" "Enable_ZEPNewSolution=set:")
qlx_switch_test(QLxZEPUtils.QMH.Zero "QMHSwitchOn.*" "Enable_ZEPNewSolution=set:0")
qlx_switch_test(QLxZEPUtils.QMH.False "QMHSwitchOff.*" "Enable_ZEPNewSolution=set:false")
# Newer-version files forced in the host variant by a nonzero integer.
qlx_switch_test(QLxTransProcessor.FutureFile.One "FutureFileForced.*" "_VRN_FCAD_FUTUREFILE=set:1")
qlx_switch_test(QLxTransProcessor.FutureFile.Negative "FutureFileForced.*" "_VRN_FCAD_FUTUREFILE=set:-3")
qlx_switch_test(QLxTransProcessor.FutureFile.LeadingZeros "FutureFileForced.*" "_VRN_FCAD_FUTUREFILE=set:007")
qlx_switch_test(QLxTransProcessor.FutureFile.Unset "FutureFileNotForced.*" "_VRN_FCAD_FUTUREFILE=unset:")
qlx_switch_test(QLxTransProcessor.FutureFile.Zero "FutureFileNotForced.*" "_VRN_FCAD_FUTUREFILE=set:0")
qlx_switch_test(QLxTransProcessor.FutureFile.SignedZero "FutureFileNotForced.*" "_VRN_FCAD_FUTUREFILE=set:-0")
qlx_switch_test(QLxTransProcessor.FutureFile.Empty "FutureFileNotForced.*" "_VRN_FCAD_FUTUREFILE=set:")
qlx_switch_test(QLxTransProcessor.FutureFile.Word "FutureFileNotForced.*" "_VRN_FCAD_FUTUREFILE=set:yes")
qlx_switch_test(QLxTransProcessor.FutureFile.Trailing "FutureFileNotForced.*" "_VRN_FCAD_FUTUREFILE=set:1x")
qlx_switch_test(QLxTransProcessor.FutureFile.Blank "FutureFileNotForced.*" "_VRN_FCAD_FUTUREFILE=set: 1")
qlx_switch_test(QLxTransProcessor.FutureFile.HostVariantOnly "FutureFileReadInHostVariantOnly.*"
                "_VRN_FCAD_FUTUREFILE=set:1")
qlx_switch_test(QLxTransReport.Page.DiagnosticsDefined "ReportPageDiagnosticsDefined.*" "VarnholtDiagnostics=set:1")
qlx_switch_test(QLxTransReport.CodePage.DiagnosticsDefined "ReportCodePageDiagnosticsDefined.*"
                "VarnholtDiagnostics=set:1")
qlx_switch_test(QLxTransReport.Page.UnsafeMessageText "ReportUnsafeMessageTextDiagnostics.*" "VarnholtDiagnostics=set:1")
qlx_switch_test(QLxTransReport.Folders.Development "ReportFoldersDevelopment.*" "VarnholtDiagnostics=unset:")
# The reporter's override and hidden reports.
qlx_switch_test(TranslationReporter.Option.One "ReportOptionKeep.*" "TRANS_REPORT_OPTION_LOCAL=set:1")
qlx_switch_test(TranslationReporter.Option.Two "ReportOptionSaveOnly.*" "TRANS_REPORT_OPTION_LOCAL=set:2")
qlx_switch_test(TranslationReporter.Option.Unset "ReportOptionNotSet.*" "TRANS_REPORT_OPTION_LOCAL=unset:")
qlx_switch_test(TranslationReporter.Option.Blank "ReportOptionNotSet.*" "TRANS_REPORT_OPTION_LOCAL=set: 1")
qlx_switch_test(TranslationReporter.Option.LeadingZero "ReportOptionNotSet.*" "TRANS_REPORT_OPTION_LOCAL=set:01")
qlx_switch_test(TranslationReporter.Option.Three "ReportOptionNotSet.*" "TRANS_REPORT_OPTION_LOCAL=set:3")
qlx_switch_test(TranslationReporter.Hidden.WithDiagnostics "ReportHidden.*"
                "_VRN_HIDE_TRANSREPORT=set:1;VarnholtDiagnostics=set:;TRANS_REPORT_OPTION_LOCAL=unset:")
qlx_switch_test(TranslationReporter.Hidden.WithoutDiagnostics "ReportNotHidden.*"
                "_VRN_HIDE_TRANSREPORT=set:1;VarnholtDiagnostics=unset:;TRANS_REPORT_OPTION_LOCAL=unset:")
qlx_switch_test(TranslationReporter.Hidden.Zero "ReportNotHidden.*"
                "_VRN_HIDE_TRANSREPORT=set:0;VarnholtDiagnostics=set:;TRANS_REPORT_OPTION_LOCAL=unset:")
# The document-id log: "0" the transcript request, "1" the log file, else neither.
qlx_switch_test(QLxVrnUtils.DocInfoLog.TranscriptRequest "DocInfoLogTranscriptRequest.*" "DocInfoLogForTF=set:0")
qlx_switch_test(QLxVrnUtils.DocInfoLog.File "DocInfoLogFile.*" "DocInfoLogForTF=set:1")
qlx_switch_test(QLxVrnUtils.DocInfoLog.Other "DocInfoLogNeither.*" "DocInfoLogForTF=set:2")
qlx_switch_test(QLxVrnUtils.DocInfoLog.Empty "DocInfoLogNeither.*" "DocInfoLogForTF=set:")
qlx_switch_test(QLxVrnUtils.DocInfoLog.Unset "DocInfoLogNeither.*" "DocInfoLogForTF=unset:")
