/*
 * Tests one build configuration: the defaults it is constructed with, its XML and binary forms,
 * and its list of constants. The storage tests fill an object with telling values, send it through
 * one form and compare field by field, or compare the output with a fixed text or byte sequence. A
 * new field therefore has to be added to the filling, the comparison and both expected forms. The
 * defaults come from a replaceable source shared by all configurations, which the fixture resets
 * after each test.
 */
#include "project/BuildConfig.h"

#include "common/tests/ArchiveTestSupport.h"
#include "common/tests/XmlTestSupport.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/tests/TempTree.h"
#include "project/BCVar.h"

#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Turns the constants into plain pairs in list order, so that two configurations can be compared
// by content and not by object address.
std::vector<std::pair<std::string, std::string>> VarsOf(const CBuildConfig& config)
{
    std::vector<std::pair<std::string, std::string>> vars;
    for (const auto* pVar : ObjectsOf<const CBCVar>(config.m_Vars)) {
        vars.emplace_back(pVar->m_Name.Str(), pVar->m_Value.Str());
    }
    return vars;
}

// Every field set to a value of its own, so that a field written or read in the wrong place shows.
void FillDistinct(CBuildConfig& config)
{
    // Texts differ from one another, so two swapped strings cannot cancel out in the comparison.
    config.m_Name = "Release";
    config.m_Filename = "app-setup.exe";
    config.m_OutputFolder = "/home/u/out";
    config.m_SegmentSizeMode = 5;
    // Needs more than 32 bits, so losing the upper half on the way through a file would show.
    config.m_CustomSegSize = 0x123456789ull;
    // Negative, to check that the sign survives; the binary form carries it as an unsigned 32-bit
    // pattern.
    config.m_CustomSegSizeMode = -7;
    config.m_CollectLaunchUserInfo = 1;
    config.m_PreBuildProg = "/usr/bin/pre";
    config.m_PreBuildCmdLine = "--pre";
    config.m_PreBuildWait = 1;
    config.m_PostBuildProg = "/usr/bin/post";
    config.m_PostBuildCmdLine = "--post";
    // Differs from the 1 of the step before the build, so that mixing up the two wait values is
    // noticed.
    config.m_PostBuildWait = 2;
    config.m_CodeSignLocation = "/usr/bin/osslsigncode";
    config.m_CodeSignCertificateFile = "cert.spc";
    config.m_CodeSignPVKFile = "key.pvk";
    config.m_CodeSignTimeStampURL = "http://ts.example";
    config.m_CodeSignDescription = "desc";
    config.m_CodeSignDescriptionURL = "http://desc.example";
    config.m_CodeSignSetups = 1;
    config.m_CodeSigningTool = 3;
    config.m_Arguments = "-h sha256";
    config.m_UseCustomIcon = 1;
    config.m_CustomIconFile = "app.ico";
    config.m_StampResources = 1;
    config.m_ResourceCompanyName = "Co";
    config.m_ResourceCopyright = "(c)";
    config.m_ResourceFileDescription = "FD";
    config.m_ResourceFileVersion = "1.2.3.4";
    config.m_ResourceInternalName = "IN";
    config.m_ResourcePrivateBuild = "PB";
    config.m_ResourceProductName = "PN";
    config.m_ResourceComments = "CM";
    config.m_ResourceProductVersion = "5.6.7.8";
    config.m_ResourceSpecialBuild = "SB";
    config.m_ResourceTrademarks = "TM";
    // The first number appears in the binary form as the text LZMA_HIGH, the other two as plain
    // 32-bit numbers.
    config.m_CompressionType = CCompressionType(2, 25, 64);
    config.m_Vars.AddTail(new CBCVar("#VERSION#", "1.0"));
    // A second constant is needed to exercise the reference back to a class already named in the
    // binary stream.
    config.m_Vars.AddTail(new CBCVar("#ASC9#", "9"));
}

void ExpectSameFields(const CBuildConfig& a, const CBuildConfig& b)
{
    // Checks with EXPECT and not ASSERT, so one run reports every field that differs.
    EXPECT_STREQ(a.m_Name, b.m_Name);
    EXPECT_STREQ(a.m_Filename, b.m_Filename);
    EXPECT_STREQ(a.m_OutputFolder, b.m_OutputFolder);
    EXPECT_EQ(a.m_SegmentSizeMode, b.m_SegmentSizeMode);
    EXPECT_EQ(a.m_CustomSegSize, b.m_CustomSegSize);
    EXPECT_EQ(a.m_CustomSegSizeMode, b.m_CustomSegSizeMode);
    EXPECT_EQ(a.m_CollectLaunchUserInfo, b.m_CollectLaunchUserInfo);
    EXPECT_STREQ(a.m_PreBuildProg, b.m_PreBuildProg);
    EXPECT_STREQ(a.m_PreBuildCmdLine, b.m_PreBuildCmdLine);
    EXPECT_EQ(a.m_PreBuildWait, b.m_PreBuildWait);
    EXPECT_STREQ(a.m_PostBuildProg, b.m_PostBuildProg);
    EXPECT_STREQ(a.m_PostBuildCmdLine, b.m_PostBuildCmdLine);
    EXPECT_EQ(a.m_PostBuildWait, b.m_PostBuildWait);
    EXPECT_STREQ(a.m_CodeSignLocation, b.m_CodeSignLocation);
    EXPECT_STREQ(a.m_CodeSignCertificateFile, b.m_CodeSignCertificateFile);
    EXPECT_STREQ(a.m_CodeSignPVKFile, b.m_CodeSignPVKFile);
    EXPECT_STREQ(a.m_CodeSignTimeStampURL, b.m_CodeSignTimeStampURL);
    EXPECT_STREQ(a.m_CodeSignDescription, b.m_CodeSignDescription);
    EXPECT_STREQ(a.m_CodeSignDescriptionURL, b.m_CodeSignDescriptionURL);
    EXPECT_EQ(a.m_CodeSignSetups, b.m_CodeSignSetups);
    EXPECT_EQ(a.m_CodeSigningTool, b.m_CodeSigningTool);
    EXPECT_STREQ(a.m_Arguments, b.m_Arguments);
    EXPECT_EQ(a.m_UseCustomIcon, b.m_UseCustomIcon);
    EXPECT_STREQ(a.m_CustomIconFile, b.m_CustomIconFile);
    EXPECT_EQ(a.m_StampResources, b.m_StampResources);
    EXPECT_STREQ(a.m_ResourceCompanyName, b.m_ResourceCompanyName);
    EXPECT_STREQ(a.m_ResourceCopyright, b.m_ResourceCopyright);
    EXPECT_STREQ(a.m_ResourceFileDescription, b.m_ResourceFileDescription);
    EXPECT_STREQ(a.m_ResourceFileVersion, b.m_ResourceFileVersion);
    EXPECT_STREQ(a.m_ResourceInternalName, b.m_ResourceInternalName);
    EXPECT_STREQ(a.m_ResourcePrivateBuild, b.m_ResourcePrivateBuild);
    EXPECT_STREQ(a.m_ResourceProductName, b.m_ResourceProductName);
    EXPECT_STREQ(a.m_ResourceComments, b.m_ResourceComments);
    EXPECT_STREQ(a.m_ResourceProductVersion, b.m_ResourceProductVersion);
    EXPECT_STREQ(a.m_ResourceSpecialBuild, b.m_ResourceSpecialBuild);
    EXPECT_STREQ(a.m_ResourceTrademarks, b.m_ResourceTrademarks);
    EXPECT_TRUE(a.m_CompressionType == b.m_CompressionType);
    // Compares names, values and order; the objects themselves are different ones after a copy.
    EXPECT_EQ(VarsOf(a), VarsOf(b));
}

std::string ReadFixture(const char* pszName)
{
    // Opened in binary mode so that line ends reach the comparison unchanged. A missing file gives
    // an empty text, which then fails against the written document.
    std::ifstream in(std::string(TESSALY_TEST_SOURCE_DIR) + "/tests/data/" + pszName, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class BuildConfigTest : public testing::Test {
protected:
    // The source outlives a test unless it is reset here. One test installs a lambda that refers
    // to a local variable, and a configuration created later would call it after that variable is
    // gone.
    ~BuildConfigTest() override { SetBuildConfigDefaultsSource({}); }
};

}  // namespace

TEST_F(BuildConfigTest, ANewConfigurationWithoutDocumentHasTheDefaults)
{
    ::setenv("HOME", "/home/someone", 1);
    // Constructed after HOME is set, because the default output folder is built from it:
    // /home/someone gives /home/someone/Output.
    const CBuildConfig config;
    EXPECT_STREQ(config.m_Name, "");
    EXPECT_STREQ(config.m_Filename, "setup.exe");
    EXPECT_STREQ(config.m_OutputFolder, "/home/someone/Output");
    EXPECT_EQ(config.m_SegmentSizeMode, 0);
    EXPECT_EQ(config.m_CustomSegSize, 100u);
    EXPECT_EQ(config.m_CustomSegSizeMode, 2);
    EXPECT_TRUE(config.m_CompressionType == CCompressionType(COMPRESSION_LZMA_LOW, 23, 128));
    EXPECT_TRUE(config.m_Vars.IsEmpty());
    EXPECT_STREQ(config.m_ResourceFileVersion, "1.0.0.0");
    EXPECT_STREQ(config.m_ResourceProductVersion, "1.0.0.0");
    EXPECT_STREQ(config.m_ResourceFileDescription, "Setup Application");
    EXPECT_STREQ(config.m_ResourceInternalName, "ty_rt");
    EXPECT_STREQ(config.m_ResourceProductName, "Tessaly Runtime");
    EXPECT_STREQ(config.m_ResourceComments, "Created with Tessaly 8.0");
    // Checked only for having some text; the exact company name is left open.
    EXPECT_FALSE(config.m_ResourceCompanyName.IsEmpty());
    EXPECT_EQ(config.m_CodeSignSetups, FALSE);
}

TEST_F(BuildConfigTest, ANewConfigurationCopiesThePreferencesOnce)
{
    CTempTree tree;
    SBuildConfigDefaults defaults;
    // Has to be a folder that exists, since the constructor ignores a preference naming a missing
    // one.
    defaults.strOutputFolder = tree.Root();
    defaults.strCodeSignLocation = "/usr/bin/osslsigncode";
    defaults.strCodeSignSPCFile = "me.spc";
    defaults.strCodeSignPVKFile = "me.pvk";
    defaults.strCodeSignTimeStampURL = "http://ts";
    defaults.bCodeSignSetups = TRUE;
    defaults.nCodeSignTool = 2;
    defaults.strCodeSignArguments = "-v";
    defaults.strVersion = "8.0.0.1";
    // Captures by reference on purpose: the change made after construction would be visible
    // through the source, so a configuration that still says "me.pvk" must hold its own copy.
    SetBuildConfigDefaultsSource([&defaults] { return defaults; });
    const CBuildConfig config;
    defaults.strCodeSignPVKFile = "changed later.pvk";
    EXPECT_STREQ(config.m_OutputFolder, tree.Root());
    EXPECT_STREQ(config.m_CodeSignLocation, "/usr/bin/osslsigncode");
    EXPECT_STREQ(config.m_CodeSignCertificateFile, "me.spc");
    EXPECT_STREQ(config.m_CodeSignPVKFile, "me.pvk");
    EXPECT_STREQ(config.m_CodeSignTimeStampURL, "http://ts");
    EXPECT_EQ(config.m_CodeSignSetups, TRUE);
    EXPECT_EQ(config.m_CodeSigningTool, 2);
    EXPECT_STREQ(config.m_Arguments, "-v");
    // The single version preference fills both the file version and the product version.
    EXPECT_STREQ(config.m_ResourceFileVersion, "8.0.0.1");
    EXPECT_STREQ(config.m_ResourceProductVersion, "8.0.0.1");
}

TEST_F(BuildConfigTest, AnOutputFolderPreferenceThatNamesNothingIsNotTaken)
{
    ::setenv("HOME", "/home/someone", 1);
    // An empty preference and one naming a missing folder end the same way, with the default below
    // HOME.
    for (const char* pszFolder : {"", "/no/such/folder/anywhere"}) {
        SCOPED_TRACE(pszFolder);
        SBuildConfigDefaults defaults;
        defaults.strOutputFolder = pszFolder;
        // Captured by value, so the source does not depend on a variable that ends with each pass
        // of the loop.
        SetBuildConfigDefaultsSource([defaults] { return defaults; });
        const CBuildConfig config;
        EXPECT_STREQ(config.m_OutputFolder, "/home/someone/Output");
    }
}

TEST_F(BuildConfigTest, XmlRoundTripKeepsEveryField)
{
    CBuildConfig source;
    FillDistinct(source);
    CBuildConfig target;
    // Shows that writer and reader agree with each other; the fixture test below ties the writer
    // to a fixed text.
    ASSERT_TRUE(XmlRoundTrip(source, target, "BuildConfig"));
    ExpectSameFields(source, target);
}

TEST_F(BuildConfigTest, XmlTextMatchesTheFixture)
{
    CBuildConfig config;
    FillDistinct(config);
    // As an unsigned 32-bit number this is 4294967295 in the text.
    config.m_CodeSignSetups = -1;  // a flag32 is written unsigned
    auto pDoc = NewRootDocument();
    ASSERT_TRUE(config.WriteXML(*pDoc));
    // The whole text is compared, so element names, order and layout are all part of what must
    // stay the same.
    EXPECT_EQ(pDoc->GetDocumentText().Str(), ReadFixture("BuildConfig.xml"));
}

// The flags written unsigned read back as the ints they were: read as ints, the negative ones were clamped.
TEST_F(BuildConfigTest, UnsignedFlagsReadBackAsTheyWereWritten)
{
    const struct {
        const char* pszName;
        // A pointer to member lets one loop run the same values through all three flags.
        BOOL CBuildConfig::*pMember;
    } kFlags[] = {
        {"CodeSignSetups", &CBuildConfig::m_CodeSignSetups},
        {"UseCustomIcon", &CBuildConfig::m_UseCustomIcon},
        {"StampResources", &CBuildConfig::m_StampResources},
    };
    for (const auto& flag : kFlags) {
        // INT_MIN is written as 2147483648 and -1 as 4294967295. Both exceed INT_MAX, so they come
        // back right only if the text is read as unsigned and then converted to int.
        for (const BOOL bValue : {0, 1, 2, -1, INT_MAX, INT_MIN}) {
            SCOPED_TRACE(std::string(flag.pszName) + " = " + std::to_string(bValue));
            CBuildConfig source;
            source.*flag.pMember = bValue;
            CBuildConfig target;
            ASSERT_TRUE(XmlRoundTrip(source, target, "BuildConfig"));
            EXPECT_EQ(target.*flag.pMember, bValue);
        }
    }
}

TEST_F(BuildConfigTest, ReadingKeepsFieldsWhoseElementsAreMissing)
{
    // The second constant has no Value and is left out without failing the configuration as a
    // whole. The third has its elements in reverse order and is still read, so their order does
    // not matter.
    auto pDoc = ParseUnderRoot("<BuildConfig><Name>Debug</Name><SegmentSizeMode>3</SegmentSizeMode>"
                               "<Vars><BCVar><Name>#A#</Name><Value>1</Value></BCVar><BCVar><Name>#B#</Name></BCVar>"
                               "<BCVar><Value>x</Value><Name>#C#</Name></BCVar></Vars></BuildConfig>");
    // Moves the cursor onto the element first, as a loop over several configurations would.
    ASSERT_TRUE(pDoc->FindNextChildElement("BuildConfig"));
    CBuildConfig config;
    // Must disappear: unlike the single fields, the constants are replaced once the document
    // brings a Vars element.
    config.m_Vars.AddTail(new CBCVar("#OLD#", "old"));
    ASSERT_TRUE(config.ReadXML(*pDoc));
    EXPECT_STREQ(config.m_Name, "Debug");
    EXPECT_STREQ(config.m_Filename, "setup.exe");
    EXPECT_EQ(config.m_SegmentSizeMode, 3);
    EXPECT_TRUE(config.m_CompressionType == CCompressionType());
    EXPECT_EQ(VarsOf(config), (std::vector<std::pair<std::string, std::string>>{{"#A#", "1"}, {"#C#", "x"}}));
    // After reading, the cursor is back on the element itself, so a caller can go on to the next
    // sibling.
    EXPECT_STREQ(pDoc->GetChildName(), "BuildConfig");
}

TEST_F(BuildConfigTest, ReadingWithoutTheElementChangesNothing)
{
    auto pDoc = ParseUnderRoot("<Other><Name>x</Name></Other>");
    CBuildConfig config;
    config.m_Name = "Kept";
    // The element name is checked before a field is touched, which is why the old name survives
    // the FALSE.
    EXPECT_FALSE(config.ReadXML(*pDoc));
    EXPECT_STREQ(config.m_Name, "Kept");
}

TEST_F(BuildConfigTest, BinaryFormMatchesItsLayout)
{
    CBuildConfig config;
    FillDistinct(config);
    CExpectedBytes expected;
    // Spells out the stream in stored order, which is not the order of the filling: the build
    // steps come ahead of the file name. Both wait values and the launch flag take one byte, the
    // other flags four. The value -7 is stored as 4294967289. The constants end the stream, led by
    // their count of 2; the first names its class and the second refers back to it.
    expected.U32(1)
        .Str("Release")
        .Str("/usr/bin/pre")
        .Str("--pre")
        .U8(1)
        .Str("/usr/bin/post")
        .Str("--post")
        .U8(2)
        .Str("app-setup.exe")
        .Str("/home/u/out")
        .U32(5)
        .U64(0x123456789ull)
        .U32(static_cast<std::uint32_t>(-7))
        .U8(1)
        .Str("/usr/bin/osslsigncode")
        .Str("cert.spc")
        .Str("key.pvk")
        .Str("http://ts.example")
        .Str("desc")
        .Str("http://desc.example")
        .U32(1)
        .U32(3)
        .Str("-h sha256")
        .U32(1)
        .Str("app.ico")
        .U32(1)
        .Str("Co")
        .Str("(c)")
        .Str("FD")
        .Str("1.2.3.4")
        .Str("IN")
        .Str("PB")
        .Str("PN")
        .Str("CM")
        .Str("5.6.7.8")
        .Str("SB")
        .Str("TM")
        .Str("LZMA_HIGH")
        .U32(25)
        .U32(64)
        .U16(2)
        .NewClass(1, "CBCVar")
        .U32(1)
        .Str("#VERSION#")
        .Str("1.0")
        .KnownClass(1)
        .U32(1)
        .Str("#ASC9#")
        .Str("9");
    // Existing files depend on this order and these widths, so a mismatch here means that they
    // would be read differently.
    EXPECT_EQ(StoreBytes(config), expected.Bytes());
}

TEST_F(BuildConfigTest, BinaryRoundTripKeepsEveryFieldAndReplacesTheConstants)
{
    CBuildConfig source;
    FillDistinct(source);
    CBuildConfig target;
    // Loading must clear this one, or the target would end up with three constants.
    target.m_Vars.AddTail(new CBCVar("#OLD#", "old"));
    ASSERT_TRUE(BinaryCopy(source, target));
    ExpectSameFields(source, target);
}

TEST_F(BuildConfigTest, ATruncatedBinaryFormFails)
{
    CBuildConfig source;
    FillDistinct(source);
    std::vector<BYTE> bytes = StoreBytes(source);
    // Cutting the stream in half makes loading run out of data midway, which has to come back as
    // FALSE and not escape as an exception.
    bytes.resize(bytes.size() / 2);
    CBuildConfig target;
    EXPECT_FALSE(LoadBytes(target, bytes));
}

TEST_F(BuildConfigTest, ConstantsAreFoundByTheirExactName)
{
    CBuildConfig config;
    config.m_Vars.AddTail(new CBCVar("#Ver#", "1"));
    config.m_Vars.AddTail(new CBCVar("#Name#", "n"));
    // Has the same name as the first constant, to show that setting and removing act on the first
    // match alone.
    config.m_Vars.AddTail(new CBCVar("#Ver#", "second"));

    // Differs in case, so it matches nothing, and no new constant is added for it.
    config.SetVarValue("#VER#", "x");
    config.SetVarValue("#Ver#", "2");
    const CString strNewValue = "v";
    // The result says whether a constant of the old name was found; here the case differs.
    EXPECT_FALSE(config.RenameVar("#name#", "#Other#", &strNewValue));
    // A null value pointer renames and keeps the old value "n"; the call further down passes one
    // and so replaces the value too.
    EXPECT_TRUE(config.RenameVar("#Name#", "#Title#", nullptr));
    config.RemoveVar("#ver#");
    EXPECT_EQ(
        VarsOf(config),
        (std::vector<std::pair<std::string, std::string>>{{"#Ver#", "2"}, {"#Title#", "n"}, {"#Ver#", "second"}}));
    EXPECT_TRUE(config.RenameVar("#Title#", "#T#", &strNewValue));
    // Takes out the constant whose value was set to 2; the later one of the same name stays.
    config.RemoveVar("#Ver#");
    EXPECT_EQ(VarsOf(config), (std::vector<std::pair<std::string, std::string>>{{"#T#", "v"}, {"#Ver#", "second"}}));
}
