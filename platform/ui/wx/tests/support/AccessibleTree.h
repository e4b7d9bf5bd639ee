#pragma once
// Reads a window's accessibility tree in the process, as a screen reader reads it over the bus: each object
// with its role and its name, in the order the reader walks them.

#include <string>
#include <vector>

class wxWindow;

struct SAccessibleObject {
    std::string strRole;
    std::string strName;
    std::string strPlace;  // its ancestors' roles and names, the window's first
    bool bNamedByItem = false;  // a combo box whose name is only the item it shows
};

/// Every object of the window's tree, depth first.
std::vector<SAccessibleObject> ReadAccessibleTree(wxWindow& window);
/// The push, toggle, check and radio buttons, texts, combo boxes and spin buttons that read without a name
/// (a combo box read by its shown item has none), each as "place > role".
std::vector<std::string> UnnamedControls(wxWindow& window);
/// The same, one a line: empty where every control reads with a name.
std::string UnnamedControlLines(wxWindow& window);
