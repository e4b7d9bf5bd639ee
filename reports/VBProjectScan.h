#pragma once
// The Visual Basic project scan as the main window's command and the new-project wizard run it after their
// dialogs: the scan, the run-time dependency module the data file names added from the templates, the
// result boxes, then the document marked modified with an undo checkpoint.

class CDependencyModuleTemplateManager;
class CVBDependencyImporter;

/// The importer is filled (version, project file, data file, document, view); TRUE when the scan succeeded.
bool RunVBProjectScan(CVBDependencyImporter& importer, CDependencyModuleTemplateManager& templates);
