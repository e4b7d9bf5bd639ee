#pragma once
// The Visual Basic project scan as the main window's command and the new-project wizard run it after their
// dialogs: the scan, then the run-time dependency module the data file names added from the templates,
// each failure said in a box. The command then says the success and marks the document modified with an
// undo checkpoint; the wizard goes on with its other steps.

class CDependencyModuleTemplateManager;
class CVBDependencyImporter;

/// The importer is filled (version, project file, data file, document, view); TRUE when the scan succeeded.
bool ScanVBProjectAndAddRuntime(CVBDependencyImporter& importer, CDependencyModuleTemplateManager& templates);
/// The scan command's whole run.
bool RunVBProjectScan(CVBDependencyImporter& importer, CDependencyModuleTemplateManager& templates);
