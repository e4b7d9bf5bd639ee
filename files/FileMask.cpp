#include "files/FileMask.h"

namespace {

CString NormalizeMaskList(CString strMasks)
{
    strMasks.Trim('|');
    return strMasks.IsEmpty() ? CString("*.*") : strMasks;
}

}  // namespace

CFileMask::CFileMask(const CString& strMasks) : CVLDelimitedString(NormalizeMaskList(strMasks).GetString(), "|", FALSE)
{}
