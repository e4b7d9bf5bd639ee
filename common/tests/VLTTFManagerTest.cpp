#include "common/VLTTFManager.h"

#include "platform/mfc/Archive.h"
#include "platform/mfc/MemFile.h"
#include "platform/tests/FontTestTools.h"
#include "platform/win32/SystemFonts.h"

#include <cstdlib>

using namespace petest;
using namespace fonttest;
namespace fs = std::filesystem;

namespace {

CVLTTFInfo Request(const char* pszFace, int nWeight = 400, BYTE nItalic = 0, BYTE nCharSet = 0)
{
    return CVLTTFInfo(pszFace, nWeight, nItalic, nCharSet);
}

CVLTTFInfo* Record(const char* pszFace, int nWeight, BYTE nItalic, BYTE nCharSet, std::vector<BYTE> data)
{
    auto* pFont = new CVLTTFInfo(pszFace, nWeight, nItalic, nCharSet);
    pFont->m_FontData.SetSize(static_cast<INT_PTR>(data.size()));
    std::copy(data.begin(), data.end(), pFont->m_FontData.GetData());
    return pFont;
}

const CVLTTFInfo& FontAt(const CVLTTFManager& manager, int nIndex)
{
    POSITION pos = manager.m_Fonts.GetHeadPosition();
    for (int i = 0; i < nIndex; ++i)
        manager.m_Fonts.GetNext(pos);
    return *static_cast<const CVLTTFInfo*>(manager.m_Fonts.GetAt(pos));
}

std::vector<BYTE> Data(const CVLTTFInfo& font)
{
    return {font.m_FontData.GetData(), font.m_FontData.GetData() + font.m_FontData.GetSize()};
}

// The archive form of two records: a new class tag, then a known-class tag.
const std::vector<BYTE> kGolden = {
    0x02, 0x00,  // two objects
    0xFF, 0xFF, 0x01, 0x00, 0x0A, 0x00, 'C',  'V', 'L', 'T', 'T',  'F',  'I', 'n',  'f',  'o',  0xBC, 0x02,
    0x00, 0x00, 0x01, 0x00, 0x05, 'A',  'r',  'i', 'a', 'l', 0x03, 0x00, 1,   2,    3,    0x01, 0x80,  // the class stored first
    0x90, 0x01, 0x00, 0x00, 0x00, 0xCC, 0x06, 'T', 'a', 'h', 'o',  'm',  'a', 0x00, 0x00,
};

void FillGoldenRecords(CVLTTFManager& manager)
{
    manager.m_Fonts.AddTail(Record("Arial", 700, 1, 0, {1, 2, 3}));
    manager.m_Fonts.AddTail(Record("Tahoma", 400, 0, 204, {}));
}

}  // namespace

TEST(VLTTFManagerTest, StoresTheGoldenArchiveForm)
{
    CVLTTFManager manager;
    FillGoldenRecords(manager);
    CMemFile file;
    ASSERT_TRUE(manager.WriteToFile(file));
    ULONGLONG nLength = file.GetLength();
    std::vector<BYTE> bytes(static_cast<size_t>(nLength));
    file.SeekToBegin();
    file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    EXPECT_EQ(bytes, kGolden);
}

TEST(VLTTFManagerTest, LoadingReplacesTheListAndRoundTrips)
{
    CVLTTFManager manager;
    manager.m_Fonts.AddTail(Record("Old", 400, 0, 0, {9}));
    CMemFile file;
    file.Write(kGolden.data(), static_cast<UINT>(kGolden.size()));
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    ASSERT_TRUE(SerializeSafely(manager, ar));
    ASSERT_EQ(manager.m_Fonts.GetCount(), 2);
    EXPECT_EQ(FontAt(manager, 0).m_strFaceName, "Arial");
    EXPECT_EQ(FontAt(manager, 0).m_nWeight, 700);
    EXPECT_EQ(FontAt(manager, 0).m_nItalic, 1);
    EXPECT_EQ(Data(FontAt(manager, 0)), (std::vector<BYTE>{1, 2, 3}));
    EXPECT_EQ(FontAt(manager, 1).m_strFaceName, "Tahoma");
    EXPECT_EQ(FontAt(manager, 1).m_nCharSet, 204);
}

TEST(VLTTFManagerTest, ATruncatedArchiveFailsCleanly)
{
    for (size_t n = 0; n < kGolden.size(); ++n) {
        SCOPED_TRACE(n);
        CMemFile file;
        file.Write(kGolden.data(), static_cast<UINT>(n));
        file.SeekToBegin();
        CArchive ar(&file, CArchive::load);
        CVLTTFManager manager;
        EXPECT_FALSE(SerializeSafely(manager, ar));
    }
}

TEST(VLTTFManagerTest, SaveToFileWritesTheArchiveOrFails)
{
    CTempTree temp;
    CVLTTFManager manager;
    FillGoldenRecords(manager);
    ASSERT_TRUE(manager.SaveToFile(temp.PathString("fonts.dat").c_str()));
    EXPECT_EQ(ReadBytes(temp.PathString("fonts.dat")), kGolden);
    EXPECT_FALSE(manager.SaveToFile(temp.PathString("no/folder/fonts.dat").c_str()));
}

TEST(VLTTFManagerTest, AddsEachRequestOnceWithTheWholeFontFile)
{
    FONT_SKIP_WITHOUT_DEJAVU();
    CVLTTFManager manager;
    EXPECT_TRUE(manager.AddFont(Request("DejaVu Sans")));
    EXPECT_FALSE(manager.AddFont(Request("DejaVu Sans")));
    EXPECT_TRUE(manager.AddFont(Request("DejaVu Sans", 700)));
    EXPECT_TRUE(manager.AddFont(Request("DejaVu Sans", 400, 1)));
    EXPECT_TRUE(manager.AddFont(Request("DejaVu Sans", 400, 0, 204)));
    EXPECT_TRUE(manager.AddFont(Request("dejavu sans")));  // another face text, compared with regard to case
    ASSERT_EQ(manager.m_Fonts.GetCount(), 5);
    EXPECT_EQ(Data(FontAt(manager, 0)), ReadBytes(kDejaVuSans));
    EXPECT_EQ(Data(FontAt(manager, 1)), ReadBytes("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"));
}

TEST(VLTTFManagerTest, ExcludedFacesAreRefusedWhateverTheirCase)
{
    FONT_SKIP_WITHOUT_DEJAVU();
    CVLTTFManager manager;
    manager.m_ExcludedFaces.AddTail("Arial");
    manager.m_ExcludedFaces.AddTail("DEJAVU SANS");
    EXPECT_FALSE(manager.AddFont(Request("DejaVu Sans")));
    EXPECT_FALSE(manager.AddFont(Request("arial")));
    EXPECT_EQ(manager.m_Fonts.GetCount(), 0);
    manager.RemoveAll();
    EXPECT_TRUE(manager.m_ExcludedFaces.IsEmpty());
    EXPECT_TRUE(manager.AddFont(Request("DejaVu Sans")));
}

TEST(VLTTFManagerTest, AMissingFaceStoresTheSubstituteUnderTheRequestedName)
{
    FONT_SKIP_WITHOUT_DEJAVU();
    CFontMatch match;
    ASSERT_TRUE(CSystemFonts::FindFontFile("No Such Face Anywhere", 400, false, 0, match));
    CVLTTFManager manager;
    ASSERT_TRUE(manager.AddFont(Request("No Such Face Anywhere")));
    EXPECT_EQ(FontAt(manager, 0).m_strFaceName, "No Such Face Anywhere");
    EXPECT_EQ(Data(FontAt(manager, 0)), ReadBytes(match.strFile.GetString()));
}

TEST(VLTTFManagerTest, ANonEmbeddableFontIsRefusedWithItsMessageEachTime)
{
    FONT_SKIP_WITHOUT_DEJAVU();
    CTempTree temp;
    std::string strFile = temp.PathString("restricted.ttf");
    WriteBytes(strFile, WithEmbeddingFlags(RenameFamily(ReadBytes(kDejaVuSans), "DejaVu Sans", "TessaTestNE"), 0x0002));
    ASSERT_TRUE(CSystemFonts::AddProcessFont(strFile.c_str()));
    CVLTTFManager manager;
    for (int nAttempt = 0; nAttempt < 2; ++nAttempt) {
        CString strMessage;
        EXPECT_FALSE(manager.AddFont(Request("TessaTestNE"), &strMessage));
        EXPECT_EQ(strMessage,
                  "Cannot include font \"TessaTestNE\" with this application.\r\nIt is a non-embeddable font.");
    }
    EXPECT_EQ(manager.m_Fonts.GetCount(), 0);
    CSystemFonts::RemoveProcessFonts();
}

TEST(VLTTFManagerTest, ABitmapFontHasNoOutlineAndAddsNothing)
{
    CTempTree temp;
    const std::string strBdf =
        "STARTFONT 2.1\nFONT -misc-TessaBitmap-medium-r-normal--8-80-75-75-c-80-iso10646-1\nSIZE 8 75 75\n"
        "FONTBOUNDINGBOX 8 8 0 0\nSTARTPROPERTIES 3\nFAMILY_NAME \"TessaBitmap\"\nFONT_ASCENT 8\nFONT_DESCENT 0\n"
        "ENDPROPERTIES\nCHARS 1\nSTARTCHAR A\nENCODING 65\nSWIDTH 500 0\nDWIDTH 8 0\nBBX 8 8 0 0\nBITMAP\n"
        "18\n24\n42\n7E\n42\n42\n42\n00\nENDCHAR\nENDFONT\n";
    WriteBytes(temp.PathString("bitmap.bdf"), {strBdf.begin(), strBdf.end()});
    ASSERT_TRUE(CSystemFonts::AddProcessFont(temp.PathString("bitmap.bdf").c_str()));
    CFontMatch match;
    ASSERT_TRUE(CSystemFonts::FindFontFile("TessaBitmap", 400, false, 0, match));
    ASSERT_EQ(match.strFile, temp.PathString("bitmap.bdf").c_str()) << "the system did not offer the bitmap font";
    EXPECT_FALSE(match.bOutline);
    CVLTTFManager manager;
    CString strMessage;
    EXPECT_FALSE(manager.AddFont(Request("TessaBitmap"), &strMessage));
    EXPECT_TRUE(strMessage.IsEmpty());
    EXPECT_EQ(manager.m_Fonts.GetCount(), 0);
    CSystemFonts::RemoveProcessFonts();
}

TEST(VLTTFManagerTest, TemporaryFontsGetUniqueFacesAndFilesAndGoAgain)
{
    FONT_SKIP_WITHOUT_DEJAVU();
    CTempTree temp;
    std::vector<BYTE> font = RenameFamily(ReadBytes(kDejaVuSans), "DejaVu Sans", "TessaTempFt");
    CVLTTFManager manager;
    manager.m_Fonts.AddTail(Record("TessaTempFt", 400, 0, 0, font));
    manager.m_Fonts.AddTail(Record("tessatempft", 700, 0, 0, font));
    manager.m_Fonts.AddTail(Record("Tessa:Temp?", 400, 1, 0, font));
    manager.m_Fonts.AddTail(Record("DejaVu Sans", 400, 0, 0, font));  // installed already: left alone
    std::string strFolder = temp.PathString("fonts");
    fs::create_directory(strFolder);

    manager.InstallTemporaryFonts((strFolder + "/").c_str());

    EXPECT_EQ(manager.m_strTempFolder, strFolder.c_str());
    const char* const kFaces[] = {"TessaTempFt", "tessatempft_1", "Tessa:Temp?", "DejaVu Sans"};
    const char* const kFiles[] = {"TessaTempFt.TFT", "tessatempft_1.TFT", "Tessa_Temp_.TFT", nullptr};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(kFaces[i]);
        EXPECT_EQ(FontAt(manager, i).m_strFaceName, kFaces[i]);
        if (kFiles[i]) {
            EXPECT_EQ(ReadBytes((fs::path(strFolder) / kFiles[i]).string()), font);
            EXPECT_EQ(FontAt(manager, i).m_strTempFile,
                      (fs::path(strFolder) / kFiles[i]).replace_extension().string().c_str());
        } else {
            EXPECT_TRUE(FontAt(manager, i).m_strTempFile.IsEmpty());
        }
    }
    EXPECT_TRUE(CSystemFonts::IsFaceInstalled("TessaTempFt", 0));

    manager.RemoveTemporaryFonts();
    EXPECT_FALSE(CSystemFonts::IsFaceInstalled("TessaTempFt", 0));
    EXPECT_FALSE(fs::exists(strFolder));
}

TEST(VLTTFManagerTest, WithoutAFolderANewOneIsMadeInTheTemporaryFolder)
{
    FONT_SKIP_WITHOUT_DEJAVU();
    CTempTree temp;
    const char* pszOld = std::getenv("TMPDIR");
    std::string strOld = pszOld ? pszOld : "";
    setenv("TMPDIR", temp.NativeRoot().c_str(), 1);
    fs::create_directory(temp.PathString("_vl_tmpfnt_1"));
    CVLTTFManager manager;
    manager.m_Fonts.AddTail(Record("TessaTempFt", 400, 0, 0, ReadBytes(kDejaVuSans)));
    manager.InstallTemporaryFonts(nullptr);
    EXPECT_EQ(manager.m_strTempFolder, temp.PathString("_vl_tmpfnt_2").c_str());
    EXPECT_TRUE(fs::exists(temp.PathString("_vl_tmpfnt_2/TessaTempFt.TFT")));
    manager.RemoveTemporaryFonts();
    EXPECT_FALSE(fs::exists(temp.PathString("_vl_tmpfnt_2")));
    EXPECT_TRUE(fs::exists(temp.PathString("_vl_tmpfnt_1")));
    if (pszOld)
        setenv("TMPDIR", strOld.c_str(), 1);
    else
        unsetenv("TMPDIR");
}

TEST(GetTrueTypeFontNameTest, ReadsTheMacintoshFullName)
{
    FONT_SKIP_WITHOUT_DEJAVU();
    CTempTree temp;
    std::vector<BYTE> font = ReadBytes(kDejaVuSans);
    WriteBytes(temp.PathString("windows-only.ttf"), WithoutMacNames(font));
    WriteBytes(temp.PathString("text.ttf"), std::vector<BYTE>(64, 'x'));
    struct {
        std::string strPath;
        const char* pszName;
    } const rows[] = {
        {kDejaVuSans, "DejaVu Sans (TrueType)"},
        {temp.PathString("windows-only.ttf"), "Unknown"},
        {temp.PathString("text.ttf"), "Unknown"},
        {temp.PathString("missing.ttf"), "Unknown"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.strPath);
        EXPECT_EQ(GetTrueTypeFontName(row.strPath.c_str()), row.pszName);
    }
}
