#pragma once
// XML lists of records: one list element with one item element per object, written and read by the
// objects themselves. A list owns its objects; a reader empties it first and appends only the objects that
// read completely (it goes on with the following items and returns FALSE when any item failed). A missing
// list element reads as an empty list and TRUE.

#include "platform/base/WinTypes.h"

class CXMLDocument;
class CObList;

/// "Events" > "Event" (CVLEvent).
BOOL XmlWriteEventList(CXMLDocument& doc, const CObList& list);
BOOL XmlReadEventList(CXMLDocument& doc, CObList& list);
/// "PrimerFiles" > "PrimerFile" (CPrimerFile).
BOOL XmlWritePrimerFileList(CXMLDocument& doc, const CObList& list);
BOOL XmlReadPrimerFileList(CXMLDocument& doc, CObList& list);
/// "DependencyModules" > "Dependency" (CSetupDependency).
BOOL XmlWriteDependencyModuleList(CXMLDocument& doc, const CObList& list);
BOOL XmlReadDependencyModuleList(CXMLDocument& doc, CObList& list);
