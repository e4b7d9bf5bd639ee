#pragma once
// What the property dialog of one control of a Custom screen edits: its texts, which live in the screen's
// language tables under message ids numbered by the control's item number, and its other values, copied
// from the control when the dialog opens and into it after OK. One table gives every control type its
// dialog, help topic, check boxes and text fields; the rules of the dialogs' enabled fields, file filters
// and import messages sit here too.

#include "platform/mfc/String.h"

#include <vector>

class CTSYCtrlBase;

/// The dialogs of the family, by the control types they edit.
enum ECustCtrlDialog : int {
    CUSTDLG_NONE,
    CUSTDLG_BUTTON,  // push buttons, radio buttons and group boxes
    CUSTDLG_STATIC_TEXT,
    CUSTDLG_SCROLLING_TEXT,
    CUSTDLG_COMBO_BOX,
    CUSTDLG_EDIT_FIELD,
    CUSTDLG_PROGRESS_BAR,
    CUSTDLG_PACKAGE_TREE,
    CUSTDLG_CHECK_BOX,
    CUSTDLG_LIST_BOX,
};

/// A text field of a dialog and the message it shows.
struct SCustCtrlTextField {
    int nFieldId;
    CString strMessageID;
};

class CCustCtrlProps {
public:
    /// Copies the control's values.
    explicit CCustCtrlProps(CTSYCtrlBase& ctrl);

    static int GetDialogOf(int nType);
    int GetDialog() const { return GetDialogOf(m_nType); }
    /// The type's display name followed by " Properties".
    CString GetTitle() const;
    const char* GetHelpTopic() const;
    /// The dialog's resource number (its window id).
    int GetDialogId() const;
    /// The check boxes of Visible and Enabled (0: the dialog has none).
    int GetVisibleId() const;
    int GetEnabledId() const;
    /// The language fields in the order they are exchanged.
    const std::vector<SCustCtrlTextField>& GetTextFields() const { return m_TextFields; }
    /// Visible, Enabled and the type's values into the control; the check box's state goes through the
    /// control, which also checks its window.
    void ApplyToControl(CTSYCtrlBase& ctrl);

    /// The mask and its placeholder of an edit field are open only for masked input.
    static bool IsMaskEnabled(int nMode) { return nMode == 2; }
    /// A scrolling text's file path (SpecifyType 0) or its typed text (1) is open, never both.
    static bool IsFileSourceEnabled(int nSpecifyType) { return nSpecifyType == 0; }
    static bool IsTypedTextEnabled(int nSpecifyType) { return nSpecifyType == 1; }
    /// The open-file filter of a scrolling text's file: the kind it shows first.
    static CString GetTextFileFilter(int nIsHTML);
    /// The message for a failed import (a CVLTextFile result other than success).
    static CString FormatImportError(int nResult, const CString& strPath);

    int m_Visible = 1;
    int m_Enabled = 1;
    int m_IsHeading = 0;
    int m_IsHTML = 0;
    int m_SpecifyType = 1;
    int m_ComboType = 1;
    int m_Sorted = 0;
    CString m_Variable;
    int m_Lines = 4;
    int m_Mode = 0;
    int m_TextAlign = 0;
    int m_Style = 0;
    int m_XPStyleBars = 1;
    int m_Checked = 0;
    int m_MultiSelect = 0;
    int m_ListType = 0;
    /// An edit field's mask and placeholder: the control's, then what the dialog's fields held at OK.
    CString m_strMask;
    CString m_strPlaceholder;

private:
    /// Hands each value with the control's field of the same name to fn(value, field).
    template <typename TFn>
    void VisitFields(CTSYCtrlBase& ctrl, TFn fn);

    int m_nType;
    std::vector<SCustCtrlTextField> m_TextFields;
};
