/*
 * Loads one argument description from a template's XML and checks typed values against its
 * constraint text. ReadXML fills the public fields and calls ReadEasyMode for the data type and
 * constraint; Validate later picks its check from those two fields. On an object that was never
 * loaded they are "string" and "none", so Validate accepts everything. CheckVariableName stands
 * apart: it uses no argument state, only the character tests shared here.
 */
#include "scripting/ActionArgument.h"

#include "common/XMLChildText.h"
#include "common/XMLDocument.h"
#include "platform/base/CodePage.h"
#include "scripting/ActionXmlReading.h"

#include <charconv>
#include <climits>
#include <vector>

IMPLEMENT_DYNCREATE(CActionArgument, CObject)

namespace {

bool IsDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

bool IsSpace(char ch)
{
    return ch == ' ' || (ch >= '\t' && ch <= '\r');
}

// The leading decimal integer of a text as the C library's atoi reads it (0 without one), clamped.
int LeadingInteger(const char* psz)
{
    while (IsSpace(*psz))
        ++psz;
    const bool bNegative = *psz == '-';
    if (*psz == '-' || *psz == '+')
        ++psz;
    long long nValue = 0;
    // Stopping once the value passes INT_MAX keeps the long long from overflowing on long digit
    // runs. "99999999999" stops at 9999999999 and is clamped to 2147483647; "-2147483648" is
    // negated to exactly INT_MIN and kept.
    for (; IsDigit(*psz) && nValue <= INT_MAX; ++psz)
        nValue = nValue * 10 + (*psz - '0');
    if (bNegative)
        nValue = -nValue;
    return nValue > INT_MAX ? INT_MAX : nValue < INT_MIN ? INT_MIN : static_cast<int>(nValue);
}

// The leading floating-point number of a text as atof reads it, whatever the C locale (0 without one).
double LeadingDouble(const char* psz)
{
    // std::from_chars skips no white space and rejects a leading "+", so both are consumed here
    // first. It accepts "-" itself and ends at the first character that does not fit: "12.5abc"
    // gives 12.5.
    while (IsSpace(*psz))
        ++psz;
    if (*psz == '+')
        ++psz;
    double dValue = 0;
    const char* pszEnd = psz;
    while (*pszEnd)
        ++pszEnd;
    if (std::from_chars(psz, pszEnd, dValue).ec != std::errc())
        return 0;
    return dValue;
}

bool IsNoConstraint(const CString& strConstraints)
{
    return strConstraints.CompareNoCase("none") == 0;
}

// The comma-separated pieces of a constraint, empty pieces dropped, nothing trimmed.
std::vector<CString> SplitConstraint(const CString& strConstraints)
{
    std::vector<CString> pieces;
    int nStart = 0;
    // The "<=" allows a last pass with nStart at the length, which adds nothing. "2,10" gives "2"
    // (comma at 1), then "10" (end at 4), and nStart 5 ends the loop. Because empty pieces vanish,
    // ",10" yields one piece and an open bound has to be written as "*".
    while (nStart <= strConstraints.GetLength()) {
        int nComma = strConstraints.Find(',', nStart);
        if (nComma < 0)
            nComma = strConstraints.GetLength();
        if (nComma > nStart)
            pieces.push_back(strConstraints.Mid(nStart, nComma - nStart));
        nStart = nComma + 1;
    }
    return pieces;
}

// Digits with at most one "." that is not last, and "-" only in front; anything else may be a variable
// or an expression and is not range-checked.
bool HasNumericForm(const CString& strValue)
{
    int nDots = 0;
    int nDigits = 0;
    for (int n = 0; n < strValue.GetLength(); ++n) {
        const char ch = strValue[n];
        if (IsDigit(ch))
            ++nDigits;
        else if (ch == '.')
            ++nDots;
        else if (ch != '-' || n != 0)
            return false;
    }
    // The digit count is tested first, so an empty value never reaches the index of its last
    // character. "-5" and ".5" pass; "5.", "1.2.3", "+5" and "1e3" do not.
    return nDigits > 0 && nDots <= 1 && strValue[strValue.GetLength() - 1] != '.';
}

// Letters by the code page: the ASCII ones and every byte that has a case partner there.
bool IsLetter(char ch)
{
    if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z'))
        return true;
    // The cast matters where char is signed: without it, bytes from 0x80 up would be negative and
    // fail the comparison.
    return static_cast<unsigned char>(ch) >= 0x80 && CCodePage::ToUpper(ch) != CCodePage::ToLower(ch);
}

bool IsVariableChar(char ch)
{
    return IsLetter(ch) || IsDigit(ch) || ch == '.' || ch == '_' || ch == '[' || ch == ']';
}

}  // namespace

// bEntered records whether this call went into the element, so that only then it is left again and
// the caller's position in the document is kept. Without a "Name" the other children are not read
// and their fields keep their old values.
bool CActionArgument::ReadXML(CXMLDocument& doc)
{
    bool bEntered = false;
    if (!EnterOrStayInElement(doc, "Arg", bEntered))
        return false;
    const bool bHasName = ReadChildText(doc, "Name", m_strName);
    if (bHasName) {
        ReadChildText(doc, "Description", m_strDescription);
        ReadChildText(doc, "Type", m_strType);
        ReadChildText(doc, "Default", m_strDefault);
        CString strRequired;
        // A missing "Required" leaves the flag as it was, TRUE on a new object. The text counts as
        // a number: "1" gives TRUE, while "0" or a text without leading digits gives FALSE.
        if (ReadChildText(doc, "Required", strRequired))
            m_bRequired = LeadingInteger(strRequired) != 0;
        ReadEasyMode(doc);
    }
    if (bEntered)
        (void)doc.LeaveElement();
    return bHasName;
}

// Each child is searched after the one found before it: a "DataType" in front of "Default" is not seen.
void CActionArgument::ReadEasyMode(CXMLDocument& doc)
{
    // The reads before this one have used the child cursor, so the search for "EasyMode" has to
    // start again from the first child.
    doc.ResetChildCursor();
    if (!doc.FindNextChildElement("EasyMode") || !doc.EnterElement())
        return;
    if (doc.FindNextChildElement("Default"))
        m_strEasyDefault = doc.GetChildData();
    if (doc.FindNextChildElement("DataType"))
        m_strDataType = doc.GetChildData();
    if (doc.FindNextChildElement("Constraints"))
        m_strConstraints = doc.GetChildData();
    (void)doc.LeaveElement();
}

// The type names compare with exact case. strError is written only on failure, so a caller should
// pass an empty text or look at the result first.
bool CActionArgument::Validate(const CString& strValue, CString& strError) const
{
    if (m_strDataType == "string" || m_strDataType == "multiline")
        return CheckLength(strValue, strError);
    if (m_strDataType == "number")
        return CheckNumber(strValue, strError);
    return true;
}

bool CActionArgument::CheckLength(const CString& strValue, CString& strError) const
{
    if (IsNoConstraint(m_strConstraints))
        return true;
    const std::vector<CString> pieces = SplitConstraint(m_strConstraints);
    // Anything but two non-empty pieces is reported as an error of the value, whatever the value
    // is.
    if (pieces.size() != 2) {
        strError = "Invalid constraint specified.";
        return false;
    }
    // A "*" as minimum has no digits and reads as 0, which no length falls below, so it needs no
    // case of its own. The maximum does need one, since 0 there would reject every non-empty
    // value.
    const int nMin = LeadingInteger(pieces[0]);
    if (strValue.GetLength() < nMin) {
        strError.Format("String must be at least %d characters in length", nMin);
        return false;
    }
    if (pieces[1] == "*")
        return true;
    const int nMax = LeadingInteger(pieces[1]);
    if (strValue.GetLength() > nMax) {
        strError.Format("String must not exceed %d characters in length", nMax);
        return false;
    }
    return true;
}

bool CActionArgument::CheckNumber(const CString& strValue, CString& strError) const
{
    if (IsNoConstraint(m_strConstraints))
        return true;
    const std::vector<CString> pieces = SplitConstraint(m_strConstraints);
    if (pieces.size() != 2) {
        strError = "Invalid constraint specified.";
        return false;
    }
    // This comes after the constraint check, so a malformed constraint fails even for a variable
    // name. An empty value has no numeric form and passes.
    if (!HasNumericForm(strValue))
        return true;
    const double dValue = LeadingDouble(strValue);
    if (pieces[0] != "*") {
        const double dMin = LeadingDouble(pieces[0]);
        // Both bounds are inclusive: with "1,10" the values 1 and 10 pass, 0.5 and 10.5 fail.
        if (dValue < dMin) {
            strError.Format("Number must be greater than %f.", dMin);
            return false;
        }
    }
    if (pieces[1] != "*") {
        // The maximum is read as a whole number: a fraction is dropped.
        const double dMax = LeadingInteger(pieces[1]);
        if (dValue > dMax) {
            strError.Format("Number must be less than %f.", dMax);
            return false;
        }
    }
    return true;
}

bool CheckVariableName(const CString& strName, CString& strError)
{
    if (strName.IsEmpty())
        return true;
    // Tested ahead of the loop to give a leading digit its own message; the loop would reject it
    // too, with the general one.
    if (IsDigit(strName[0])) {
        strError = "The first character in a variable cannot be numeric.";
        return false;
    }
    for (int n = 0; n < strName.GetLength(); ++n) {
        const char ch = strName[n];
        // The first character is held to a narrower set, so ".", "[" and "]" are accepted from the
        // second one on. The reported position counts from 1: "a-b" names position 2.
        const bool bValid = n == 0 ? IsLetter(ch) || ch == '_' : IsVariableChar(ch);
        if (!bValid) {
            strError.Format("Only alphanumeric characters and the following characters (. _ [ ]) are valid in "
                            "variables.  The character at position %d is in error.",
                            n + 1);
            return false;
        }
    }
    return true;
}
