#pragma once
// One build configuration: how the project is built into a setup (file name and folder, segments,
// programs run before and after, code signing, icon and version resources, compression) and the
// design-time constants substituted into the project's texts at build time. It owns its constants.

#include "platform/mfc/ObList.h"
#include "platform/mfc/Object.h"
#include "platform/mfc/String.h"
#include "project/CompressionType.h"

#include <functional>

class CBCVar;
class CXMLDocument;

/// What a new configuration takes from the open document: the user's preferences and the version text.
struct SBuildConfigDefaults {
    CString strOutputFolder;  // preference "OutputFolder"
    CString strCodeSignLocation;  // "CodeSignLocation"
    CString strCodeSignSPCFile;  // "CodeSignSPCFile"
    CString strCodeSignPVKFile;  // "CodeSignPVKFile"
    CString strCodeSignTimeStampURL;  // "CodeSignTimeStampURL"
    BOOL bCodeSignSetups = FALSE;  // "CodeSignSetups"
    int nCodeSignTool = 0;  // "CodeSignTool"
    CString strCodeSignArguments;  // "CodeSignArguments"
    CString strVersion;  // the design environment's version text
};

/// Installed by the document while it exists; without a source a new configuration has no preferences
/// and the version "1.0.0.0".
using BuildConfigDefaultsSource = std::function<SBuildConfigDefaults()>;
void SetBuildConfigDefaultsSource(BuildConfigDefaultsSource source);

/// Segment size modes.
enum ESegmentSizeMode : int {
    SEGMENT_SIZE_NONE = 0,  // one file
    SEGMENT_SIZE_CUSTOM = 5,
};

/// Units of the custom segment size; any other value means bytes.
enum ECustomSegSizeMode : int {
    CUSTOM_SEG_SIZE_KB = 1,
    CUSTOM_SEG_SIZE_MB = 2,
};
/// The bytes of one unit of the custom segment size.
ULONGLONG GetCustomSegSizeUnitBytes(int nCustomSegSizeMode);

class CBuildConfig : public CObject {
    DECLARE_SERIAL(CBuildConfig)
public:
    /// A configuration with the defaults, the preferences of the defaults source copied in.
    CBuildConfig();
    CBuildConfig(const CBuildConfig&) = delete;
    CBuildConfig& operator=(const CBuildConfig&) = delete;
    /// Deletes the constants.
    ~CBuildConfig() override;

    /// The archive form (the field order is the file format); loading empties the constants first.
    void Serialize(CArchive& ar) override;
    /// Adds the "BuildConfig" element as a child of the current element; false when it could not be added.
    [[nodiscard]] bool WriteXML(CXMLDocument& doc) const;
    /// Reads the "BuildConfig" element at the child cursor (or the first one); false, with nothing
    /// changed, when there is none. Missing fields keep their values; constants that cannot be read are
    /// skipped.
    [[nodiscard]] bool ReadXML(CXMLDocument& doc);

    /// The first constant of exactly that name, or null.
    CBCVar* FindVar(const CString& strName) const;
    /// Gives the first constant of exactly that name the value; adds nothing when there is none.
    void SetVarValue(const CString& strName, const CString& strValue);
    /// Renames the first constant of exactly the old name, giving it the new value when one is given;
    /// false when there is none.
    bool RenameVar(const CString& strOldName, const CString& strNewName, const CString* pstrNewValue = nullptr);
    /// Deletes the first constant of exactly that name.
    void RemoveVar(const CString& strName);
    void RemoveAllVars();

    /// The output folder of a new configuration when the preference names no folder that exists: the
    /// folder "Output" in the user's home folder.
    static CString GetFallbackOutputFolder();

    CString m_Name;  // compared without regard to case when a configuration is looked up
    CString m_Filename = "setup.exe";
    CString m_OutputFolder;
    int m_SegmentSizeMode = SEGMENT_SIZE_NONE;
    ULONGLONG m_CustomSegSize = 100;
    int m_CustomSegSizeMode = CUSTOM_SEG_SIZE_MB;
    BYTE m_CollectLaunchUserInfo = 0;
    CObList m_Vars;  // of CBCVar, owned, in order
    CString m_PreBuildProg;
    CString m_PreBuildCmdLine;
    BYTE m_PreBuildWait = 0;
    CString m_PostBuildProg;
    CString m_PostBuildCmdLine;
    BYTE m_PostBuildWait = 0;
    CString m_CodeSignLocation;
    CString m_CodeSignCertificateFile;
    CString m_CodeSignPVKFile;
    CString m_CodeSignTimeStampURL;
    CString m_CodeSignDescription;
    CString m_CodeSignDescriptionURL;
    BOOL m_CodeSignSetups = FALSE;
    int m_CodeSigningTool = 0;
    CString m_Arguments;
    BOOL m_UseCustomIcon = FALSE;
    CString m_CustomIconFile;
    BOOL m_StampResources = FALSE;
    CString m_ResourceCompanyName;
    CString m_ResourceCopyright;
    CString m_ResourceFileDescription = "Setup Application";
    CString m_ResourceFileVersion;
    CString m_ResourceInternalName = "ty_rt";
    CString m_ResourcePrivateBuild;
    CString m_ResourceProductName = "Tessaly Runtime";
    CString m_ResourceComments = "Created with Tessaly 8.0";
    CString m_ResourceProductVersion;
    CString m_ResourceSpecialBuild;
    CString m_ResourceTrademarks;
    CCompressionType m_CompressionType;

private:
    void ReadVars(CXMLDocument& doc);
};
