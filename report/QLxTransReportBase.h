#pragma once
// The translation report of the process: an XML element tree that records one
// translation run (when it ran and how long it took, what was translated with
// which options, which output documents came out of it, the messages of every
// file), rendered at the end to an HTML page through the user's localised
// stylesheet. One report exists at a time; the reporter creates and destroys it.
//
// The report owns its tree: the root "TranslationResults" with "Input" and
// "Output", one "File" element under Output per output document and one
// "QblResults" element per file key, both kept in maps by key. It does not own
// the options manager.
//
// The reporter drives it in this order:
//  1. construct (starts the timer, writes "ProductEdition");
//  2. SetTranslationFile, later SetTranslationType, for the input file;
//  3. AddTranslationResults for each file's messages;
//  4. SetOutputFiles (report folder and HTML path, then the output documents)
//     and SetOutputFile for further output files;
//  5. SaveDateAndTime, RecordImportOptions, the Input texts, migration warnings
//     and validation data;
//  6. EndReport: completes the tree and writes the HTML file (Save).
// After EndReport, GetHTMLReportFilename names the written file, or is empty
// when nothing was written. EndReport is called once per report.
// SetItemsAndAddIntoDoc runs steps 5 and 6 and then embeds the file in the
// document, opens it for the user and keeps or deletes it (see there).
// The report is used by one thread at a time (one translation runs at a time).
#include <array>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/mfc/CString.h"
#include "platform/win/WinTypes.h"
#include "platform/zox/NQxXmlElement.h"
#include "services/QLxBaseMsg.h"

class QLxOptionsManager;
class QLxValidationPropertiesReporter;
class YKxSceneDoc;
struct IDispatch;
struct QLxTransReportBaseTestAccess;

class QLxTransReportBase {
 public:
  // The kind of translation shown as the input file's Type: 0 unknown, 1 to 21
  // the translators' kinds (each has its own text).
  enum ETranslationType : int {
    kUnknownTranslation = 0,
    kLastTranslationType = 21,
  };
  // The kind of an output document.
  enum EOutputFileType : int {
    kPartOutput = 0,
    kAssemblyOutput = 1,
    kDrawingOutput = 2,
  };

  explicit QLxTransReportBase(QLxOptionsManager* options = nullptr);
  virtual ~QLxTransReportBase();
  QLxTransReportBase(const QLxTransReportBase&) = delete;
  QLxTransReportBase& operator=(const QLxTransReportBase&) = delete;

  bool CompleteSuccess() const { return m_completeSuccess; }
  std::wstring GetHTMLReportFilename() const { return m_reportPath; }

  // --- input ---------------------------------------------------------------------
  // Appends to Input a "File" with "FullPath" and "Type"; writes three blank
  // lines and the path to the error log.
  void SetTranslationFile(const std::wstring& path, ETranslationType type);
  // The Type of the first input File (appended when it has none); nothing
  // before an input file was set.
  void SetTranslationType(ETranslationType type);
  void SetProductEdition(const std::wstring& text);

  // --- output and messages ---------------------------------------------------------
  // Records one output document under the friendly form of its destination
  // (the source when there is none), once per key; nothing for an empty source.
  void SetOutputFile(const std::wstring& source, const std::wstring& destination, EOutputFileType type);
  // Chooses the HTML file's base name and folder, sets its path, then records
  // the output documents of the document; the answer (also CompleteSuccess) is
  // whether they were recorded. The base name is the last component of file
  // (after its last "\", "/" or ":"; "." and ".." give none) without its
  // extension, else the last component of the document's title.
  bool SetOutputFiles(const std::wstring& file, YKxSceneDoc* doc);
  // The messages of one file key, in list order; nothing for an empty list.
  // A severity-1 message marks the translation as failed.
  void AddTranslationResults(const std::wstring& key, const std::list<QLxBaseMsg>& messages);
  // The same under the document's path (its title when it has none).
  void AddTranslationResults(const YKxSceneDoc* doc, const std::list<QLxBaseMsg>& messages);
  // Moves the File and QblResults elements of oldKey to newKey (replacing what
  // newKey held); nothing when the keys are equal.
  void ChangeFileMappings(const CString& oldKey, const CString& newKey);

  // --- stylesheet and HTML ---------------------------------------------------------
  // The template folder (template true) or the output folder of the localised
  // stylesheet; both are found once per process.
  const std::wstring& GetTranslationXslFolder(bool templateFolder) const;
  // Fill an empty name with the localised stylesheet's or the template's path;
  // a name that is not empty is left as it is.
  void GetTranslationXslFilename(std::wstring& name) const;
  void GetTranslationXslTemplateFilename(std::wstring& name) const;
  // The path of a localised stylesheet, made from the template when there is
  // none yet; empty when there is no template.
  std::wstring CreateXslTranslationFile() const;
  // Writes the HTML report to the report path; false when nothing (or not all
  // of it) was written.
  bool DoSave() const;
  // DoSave, with every exception turned into false.
  bool Save() const;

  // --- end of the translation --------------------------------------------------------
  // The final phase: the date and time, the options (as for
  // RecordImportOptions), the Input texts, migration warnings and validation
  // data; then EndReport. When the file was written it is embedded in the
  // document (in doc2 when doc's path is a library path) unless the report is
  // hidden, the host is not variant X, embedding is off, the transcript being
  // replayed predates reports, or the override says save only; it is opened
  // for the user when not replaying and the run had errors. The file is then
  // deleted (and the report path cleared) unless "SaveToDisk" is on, the
  // override says keep, it was opened with prompting allowed, or the
  // embedding request failed (the file is the only copy then).
  void SetItemsAndAddIntoDoc(YKxSceneDoc* doc, bool replaying, bool notAssembly, const std::wstring& units,
                             DWORD triangles, const std::wstring& author, const std::wstring& sendingSystem,
                             bool surfaceBuilderChoice, bool importTypeKnown, bool associative, bool tessellation,
                             bool color, YKxSceneDoc* doc2, bool meshGroup, QLxValidationPropertiesReporter* validation,
                             const std::vector<std::wstring>* migrationWarnings);
  // While a transcript is replayed: whether the host that recorded it already
  // made reports (build 110182001 or later); false without a transcript manager.
  bool IsTranscriptingReplayBuildPostTranslationReportBuild() const;

 protected:
  // The names of the stylesheet files; a derived report may give others.
  virtual std::wstring GetReportTemplateName() const;
  virtual std::wstring GetReportBaseXslVersion() const;

  void AddElementToInput(const NQxXmlElement& element);

 private:
  friend struct QLxTransReportBaseTestAccess;

  struct TranslationTimer {
    std::int32_t start = 0;
    std::int32_t stop = 0;
    double seconds = 0.0;
  };
  using NamedElements = std::map<std::wstring, std::shared_ptr<NQxXmlElement>>;

  bool HaveTranalationError() const { return m_error; }

  void SetSendingSystem(const std::wstring& text);
  void SetUnits(const std::wstring& text);
  void SetAuthor(const std::wstring& text);
  void SetTriangleNumber(ULONG n);
  void SetMigrationWarnings(const std::vector<std::wstring>* warnings);
  void SaveDateAndTime();
  // notAssembly: not an assembly translation; surfaceBuilderChoice: which of two
  // equivalent builders makes the surface choice (unused); importTypeKnown and
  // associative: the import type; tessellation, color, meshGroup: add the
  // TessellationDetail, Color and MeshGroup elements.
  void RecordImportOptions(bool notAssembly, bool surfaceBuilderChoice, bool importTypeKnown, bool associative,
                           bool tessellation, bool color, bool meshGroup);
  void StartTranslationTimer();
  void StopAndRecordTranslationTimer();
  bool EndReport();
  void SetReportPath(const std::wstring& folder);

  // The host's automation document of doc (a new reference, or null) and the
  // walk over its output documents (see QLxTransReportBaseOutputFiles.cpp).
  IDispatch* QueryAutomationDocument(YKxSceneDoc* doc) const;
  bool RecordOutputDocuments(IDispatch* automationDocument);
  // path: the internal documents from the walk's start to this one; a document
  // already on it is not walked again, so a reference cycle ends.
  bool RecordOutputDocuments(IDispatch* automationDocument, std::vector<const YKxSceneDoc*>& path);
  static YKxSceneDoc* QueryHostDocumentInterface(IDispatch* automationDocument);

  // Embedding (see QLxTransReportBaseEmbed.cpp). EmbedReportInDocument answers
  // whether the embedding request succeeded.
  static bool EmbedReportInDocument(const std::wstring& path, YKxSceneDoc* doc, bool open);
  static CString MakeUniqueItemName(YKxSceneDoc* doc);
  static bool HasEmbeddedItemNamed(YKxSceneDoc* doc, const CString& name);

  std::shared_ptr<NQxXmlElement> CreateFileElement(const std::wstring& source, const std::wstring& key,
                                                   bool withFullPath);
  std::shared_ptr<NQxXmlElement> CreateOrGetTransResultsElement(const std::wstring& key);
  std::shared_ptr<NQxXmlElement> FindFileElement(const std::wstring& key) const;
  std::shared_ptr<NQxXmlElement> FindTransResultsElement(const std::wstring& key) const;
  static std::shared_ptr<NQxXmlElement> FindNamedElement(const std::wstring& key, const NamedElements& map);
  static std::shared_ptr<NQxXmlElement> CreateOrGetNamedElement(const std::wstring& key, NamedElements& map,
                                                                const std::wstring& name);
  void AddTranslationResultsToComponentOutput();
  // What one list of messages loads once and reuses for each message: the
  // severity texts (by severity, the last for every other one), as loaded and
  // ready for the tree; the text of each message type met; and the buffers for
  // the texts of the message in hand.
  struct SeverityText {
    std::wstring loaded, forXml;
  };
  struct MessageTexts {
    std::array<SeverityText, 7> severities;
    std::map<QLxMsgType, std::wstring> types;
    std::wstring entityId, text, line;
  };
  void AddQblResultElement(NQxXmlElement& results, const QLxBaseMsg& message, MessageTexts& texts);

  static std::wstring GetSeverityText(int severity);
  static std::wstring GetTranslationTypeText(ETranslationType type);
  static std::wstring GetOutputFileTypeText(EOutputFileType type);
  static std::wstring FormatReportNumber(int n);
  static std::wstring FormatReportNumber(ULONG n);
  static void GetLocalDateAndTimeText(std::wstring& date, std::wstring& time);

  NQxXmlElement MakeImportElementsElement(const QLxOptionsManager& options) const;
  static NQxXmlElement MakeImportElement(const std::wstring& text);
  NQxXmlElement MakeMetaPartsElement(const QLxOptionsManager& options, bool notAssembly) const;
  NQxXmlElement MakeCreateSurfaceAsElement(const QLxOptionsManager& options, bool notAssembly) const;
  NQxXmlElement MakeTessellationDetailElement(const QLxOptionsManager& options) const;
  NQxXmlElement MakeColorElement(const QLxOptionsManager& options) const;
  NQxXmlElement MakeMeshGroupElement(const QLxOptionsManager& options) const;

  std::unique_ptr<TranslationTimer> m_timer;
  NQxXmlElement m_root;
  NQxXmlElement m_output;
  NQxXmlElement m_input;
  NamedElements m_fileElements;
  NamedElements m_resultElements;
  std::wstring m_reportPath;
  std::wstring m_baseName;
  bool m_completeSuccess = true;
  bool m_error = false;
  QLxOptionsManager* m_options;
  bool m_associative;
};
