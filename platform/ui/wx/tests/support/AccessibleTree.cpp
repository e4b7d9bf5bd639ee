/*
 * Flattens a window's ATK tree into a list of roles, names and places, then picks out the controls
 * that a screen reader could not announce properly. Walk does the reading, and the two reports are
 * built on its list, each one filtering or formatting the result of the one before. Child objects
 * arrive with a reference, which is released once the child has been read.
 */
#include "platform/ui/wx/tests/support/AccessibleTree.h"

#include <wx/window.h>

#include <gtk/gtk.h>

#include <algorithm>
#include <iterator>

namespace {

// These are ATK's own role names, compared as text, so they must match its spelling exactly.
constexpr const char* kControlRoles[] = {"push button", "toggle button", "check box",  "radio button",
                                         "text",        "combo box",     "spin button"};

std::string NameOf(AtkObject* pObject)
{
    // ATK returns null for an object without a name, and a std::string must not be built from
    // null.
    const char* pszName = atk_object_get_name(pObject);
    return pszName ? pszName : "";
}

// A combo box with no name of its own reads as the item its menu has selected.
bool NamedByItem(AtkObject* pObject)
{
    // Other roles are ruled out at once, since a matching name means something different there.
    if (atk_object_get_role(pObject) != ATK_ROLE_COMBO_BOX)
        return false;
    AtkObject* pMenu = atk_object_ref_accessible_child(pObject, 0);
    if (!pMenu)
        return false;
    bool bByItem = false;
    if (ATK_IS_SELECTION(pMenu))
        if (AtkObject* pItem = atk_selection_ref_selection(ATK_SELECTION(pMenu), 0)) {
            // If the combo box reads "English" and the selected item is "English" too, the name
            // tells the value and not the purpose. A label that happens to equal the item is also
            // counted as unnamed. With both names empty this is true as well.
            bByItem = NameOf(pItem) == NameOf(pObject);
            g_object_unref(pItem);
        }
    g_object_unref(pMenu);
    return bByItem;
}

// Adds the object before its children, so the list is depth first with parents ahead. A button
// inside a panel of a frame named Main gets the place "frame 'Main' > panel".
void Walk(AtkObject* pObject, const std::string& strPlace, std::vector<SAccessibleObject>& objects)
{
    const SAccessibleObject object{atk_role_get_name(atk_object_get_role(pObject)), NameOf(pObject), strPlace,
                                   NamedByItem(pObject)};
    objects.push_back(object);
    // The place passed down includes this object, while the entry stored above holds its ancestors
    // alone.
    const std::string strHere = (strPlace.empty() ? "" : strPlace + " > ") + object.strRole +
        (object.strName.empty() ? "" : " '" + object.strName + "'");
    const int nChildren = atk_object_get_n_accessible_children(pObject);
    // A child may be missing by the time it is asked for, so a null is skipped.
    for (int n = 0; n < nChildren; ++n)
        if (AtkObject* pChild = atk_object_ref_accessible_child(pObject, n)) {
            Walk(pChild, strHere, objects);
            g_object_unref(pChild);
        }
}

bool IsControl(const SAccessibleObject& object)
{
    return std::find(std::begin(kControlRoles), std::end(kControlRoles), object.strRole) != std::end(kControlRoles);
}

}  // namespace

std::vector<SAccessibleObject> ReadAccessibleTree(wxWindow& window)
{
    std::vector<SAccessibleObject> objects;
    Walk(gtk_widget_get_accessible(window.GetHandle()), "", objects);
    return objects;
}

// A combo box that reads as its item is reported together with that item, for example "frame
// 'Main' > combo box 'English'", which helps to find it.
std::vector<std::string> UnnamedControls(wxWindow& window)
{
    std::vector<std::string> unnamed;
    for (const SAccessibleObject& object : ReadAccessibleTree(window))
        if (IsControl(object) && (object.strName.empty() || object.bNamedByItem))
            unnamed.push_back(object.strPlace + " > " + object.strRole +
                              (object.strName.empty() ? "" : " '" + object.strName + "'"));
    return unnamed;
}

std::string UnnamedControlLines(wxWindow& window)
{
    // A test can compare this with an empty string, and a failure then prints the places of the
    // unnamed controls.
    std::string strLines;
    for (const std::string& strPlace : UnnamedControls(window))
        strLines += strPlace + "\n";
    return strLines;
}
