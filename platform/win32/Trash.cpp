/*
 * Moves an item to the trash with one blocking GIO call and passes GLib's message back in the
 * caller's encoding.
 */
#include "platform/win32/Trash.h"

#include "platform/mfc/NativePath.h"

// GIO defines TRUE and FALSE as macros; it stays inside this file.
#include <gio/gio.h>

bool MoveToTrash(const CString& strPath, CString* pstrError)
{
    std::string native = ToNativePath(strPath.Str());
    if (native.empty()) {
        if (pstrError)
            *pstrError = "No path";
        return false;
    }
    // Does no file access, so a missing item is noticed only by g_file_trash.
    GFile* pFile = g_file_new_for_path(native.c_str());
    GError* pError = nullptr;
    const bool bDone = g_file_trash(pFile, nullptr, &pError);
    if (!bDone && pstrError)
        *pstrError = FromNativePath(pError ? pError->message : "Cannot move to the trash");
    // Freed only now, because the message above belongs to the error.
    if (pError)
        g_error_free(pError);
    g_object_unref(pFile);
    return bDone;
}
