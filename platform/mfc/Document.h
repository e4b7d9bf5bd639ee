#pragma once
// CDocument: the framework's document: its file path, its title and the modified flag. A program's
// document derives from it and supplies emptying, opening and saving.

#include "platform/mfc/Object.h"
#include "platform/mfc/String.h"

class CDocument : public CObject {
    DECLARE_DYNAMIC(CDocument)
public:
    CDocument() = default;
    ~CDocument() override = default;

    /// Empties the document; the framework's own step does nothing.
    virtual void DeleteContents() {}
    /// DeleteContents, the modified flag cleared, the path forgotten (the title becomes "Untitled").
    virtual BOOL OnNewDocument();
    virtual BOOL OnOpenDocument(LPCTSTR lpszPathName) = 0;
    virtual BOOL OnSaveDocument(LPCTSTR lpszPathName) = 0;
    /// Save (a path given) and Save As (none).
    virtual BOOL DoSave(LPCTSTR lpszPathName, BOOL bReplace = TRUE) = 0;

    virtual BOOL IsModified() { return m_bModified; }
    virtual void SetModifiedFlag(BOOL bModified = TRUE) { m_bModified = bModified; }

    const CString& GetPathName() const { return m_strPathName; }
    /// The path and, from its file name, the title; an empty path makes the document untitled.
    virtual void SetPathName(LPCTSTR lpszPathName);
    const CString& GetTitle() const { return m_strTitle; }

private:
    CString m_strPathName;
    CString m_strTitle = "Untitled";
    BOOL m_bModified = FALSE;
};
