/*
 * Builds the display strings of the package tree from the package and file objects, without
 * touching any window. FitToBuffer is a separate last step, as the tip methods return their texts
 * uncut.
 */
#include "settings/PackageTreeText.h"

#include "project/SetupFileData.h"
#include "project/TSYPackage.h"

namespace {

const char* TrueFalse(int nValue)
{
    return nValue ? "true" : "false";
}

}  // namespace

CString CPackageTreeText::GetFileItemText(const CSetupFileData& file, bool bExternal)
{
    CString strText;
    strText.Format(bExternal ? "(External) %s\\%s" : "(Archive) %s\\%s", file.m_Dest.GetString(),
                   file.m_FileName.GetString());
    return strText;
}

CString CPackageTreeText::GetPackageTip(const CTSYPackage& package)
{
    // Name and description are looked up through the language manager, so the tip follows the
    // package's current language table.
    const CStaticLanguageManager& texts = package.m_LanguageAccess;
    return package.m_ID + "\nDisplay Name: " + texts.GetMessageText(CTSYPackage::kNameMessageId) +
        "\nInstall: " + TrueFalse(package.m_Install) + "\nEnabled: " + TrueFalse(package.m_Enabled) +
        "\nDescription:\n" + texts.GetMessageText(CTSYPackage::kDescriptionMessageId);
}

CString CPackageTreeText::GetFileTip(const CSetupFileData& file)
{
    const CString strMask = file.m_FldRef ? CString("Folder Reference\nMask: ") : CString();
    return strMask + file.m_FileName + "\nSource: " + file.m_Source + "\nDestination: " + file.m_Dest;
}

CString CPackageTreeText::FitToBuffer(const CString& strText, int nBufferSize)
{
    if (strText.GetLength() + 1 <= nBufferSize)
        return strText;
    // With 1024 characters, a text of 1023 passes whole, while one of 1024 becomes 1020 + 3 = 1023
    // plus the terminating zero.
    return strText.Left(nBufferSize - 4) + "...";
}
