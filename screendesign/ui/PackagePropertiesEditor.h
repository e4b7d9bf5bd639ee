#pragma once
// Editing a project package from the screen design windows. The package's dialog belongs to the project
// settings windows, beside these: the program hands in the editor that opens it.

#include <functional>

class CTSYPackage;
class wxWindow;

/// Opens the package's modal dialog over the parent; IDOK or IDCANCEL.
using CPackagePropertiesEditor = std::function<int(wxWindow* pParent, CTSYPackage& package)>;

/// An empty editor leaves packages uneditable from here.
void SetPackagePropertiesEditor(CPackagePropertiesEditor editor);
const CPackagePropertiesEditor& GetPackagePropertiesEditor();
