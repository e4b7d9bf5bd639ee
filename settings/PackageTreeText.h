#pragma once
// The texts of the package tree: a file item's line, and the tool tips of packages and files, cut to the
// tip buffer with "..." when they do not fit it with their terminating zero.

#include "platform/mfc/String.h"

class CSetupFileData;
class CTSYPackage;

class CPackageTreeText {
public:
    /// The tip buffer of the tree's tool-tip request, in characters.
    static constexpr int kTipBufferSize = 1024;

    /// "(Archive) <destination>\<file name>" or "(External) ...".
    static CString GetFileItemText(const CSetupFileData& file, bool bExternal);
    /// The id, the display name, whether it installs and may be changed, and the description, of the
    /// package's current texts.
    static CString GetPackageTip(const CTSYPackage& package);
    /// The file (or folder reference mask), its source and its destination.
    static CString GetFileTip(const CSetupFileData& file);
    /// The text as the buffer holds it: cut to the buffer less 4 characters and "..." when the text and its
    /// terminating zero do not fit, so that it then fills the buffer exactly.
    static CString FitToBuffer(const CString& strText, int nBufferSize = kTipBufferSize);
};
