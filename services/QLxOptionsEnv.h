#pragma once
// How an import was started, as its caller describes it. The options manager
// turns the three flags into the environment options 44 "InsertImport", 45
// "DragAndDrop" and 46 "PlaceComponent" when it corrects its options
// (QLxOptionsManager::CorrectCommonOptionsData).

struct QLxOptionsEnv {
  bool m_bInsertImport = false;  // the import inserts into an open document
  bool m_bDragAndDrop = false;
  bool m_bPlaceComponent = false;
};
