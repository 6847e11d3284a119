#pragma once
// Makers of the stand-in automation objects (AutomationInterfaces.h). Each
// returns a new object holding one reference, the caller's, except
// AutomationApplicationObject: the one process-wide application, never
// destroyed (the library keeps it past every document and standin::Reset),
// given without a new reference.
#include <memory>
#include <vector>

#include "platform/automation/AutomationDocumentModel.h"
#include "platform/automation/AutomationInterfaces.h"

using AutomationModelRef = std::shared_ptr<const AutomationDocumentModel>;

YKxAutomationApplication* AutomationApplicationObject();

YKxAutomationPoint* NewAutomationPoint(const HyGePoint3d& point);
YKxAutomationUnitVector* NewAutomationUnitVector(const HyGeVector3d& vector);
YKxAutomationVector* NewAutomationVector(const HyGeVector3d& vector);
YKxAutomationTransientGeometry* NewAutomationTransientGeometry();
YKxAutomationErrorManager* NewAutomationErrorManager();

YKxAutomationPartComponentDefinition* NewAutomationPartDefinition(AutomationModelRef model);
// `occurrences` lives in `model`.
YKxAutomationAssemblyComponentDefinition* NewAutomationAssemblyDefinition(
    AutomationModelRef model, const std::vector<AutomationOccurrenceModel>* occurrences);
YKxAutomationDisplaySettings* NewAutomationDisplaySettings(AutomationModelRef model);
YKxAutomationUnitsOfMeasure* NewAutomationUnitsOfMeasure(AutomationModelRef model);
YKxAutomationViews* NewAutomationViews();
