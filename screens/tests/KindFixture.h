#pragma once
// A screen kind with one current message table holding the kind's default messages, a fake document and
// canvas, and layouts on an exact control area; round trips of a screen through both file forms.

#include "screens/KindControls.h"
#include "screens/ScreenFactory.h"
#include "screens/tests/ScreenFixture.h"
#include "screens/tests/TestForms.h"

#include "common/XMLDocument.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

/// The kind with an event hook that records what it would run.
template <typename TKind>
class CRecordingKind : public TKind {
public:
    void RunEventScript(const CString& strScript, const CString& strTitle, const CString&) override
    {
        m_Runs.emplace_back(static_cast<const char*>(strTitle) + std::string(": ") +
                            static_cast<const char*>(strScript));
    }
    std::vector<std::string> m_Runs;
};

template <typename TKind>
class KindFixtureT : public ScreenFixtureT<CRecordingKind<TKind>> {
protected:
    using Base = ScreenFixtureT<CRecordingKind<TKind>>;

    void SetUp() override
    {
        Base::SetUp();
        this->m_Screen.SetDefaultMessages(*this->m_pTable);
    }

    /// Lays the screen out so that its control area is exactly the rectangle (no banner, no offsets; the
    /// footer lies below it).
    void LayOutArea(const CRect& rcArea, ICanvas* pCanvas = nullptr)
    {
        CStyleData& style = this->m_Screen.m_StyleData;
        this->m_Screen.m_BannerStyle = BANNER_NONE;
        style.m_CAOff[STYLE_OFFSETS_NO_BANNER] = CStyleControlAreaOffsets(0, 0, 0, 0);
        const CRect rcScreen(rcArea.left, rcArea.top, rcArea.right, rcArea.bottom + kScreenFooterHeight);
        this->m_Screen.Layout(pCanvas ? pCanvas : &this->m_Canvas, FALSE, rcScreen, CPoint(0, 0));
        ASSERT_EQ(this->m_Screen.GetControlArea(), rcArea);
    }

    /// Texts and controls then draw with fonts whose lines are nLine pixels high on the fake canvas.
    void UseTextLine(int nLine)
    {
        CStyleData& style = this->m_Screen.m_StyleData;
        style.m_CstFnts = TRUE;
        for (int nFont : {STYLE_FONT_BODY_HEADING, STYLE_FONT_BODY_TEXT, STYLE_FONT_CONTROLS})
            style.m_Fonts[static_cast<size_t>(nFont)].m_Height = -(nLine - 2);
    }

    template <typename TCtrl>
    TCtrl& Ctrl(int nID)
    {
        CTSYCtrlBase* pCtrl = this->m_Screen.FindControlByID(nID);
        EXPECT_NE(dynamic_cast<TCtrl*>(pCtrl), nullptr) << "control " << nID;
        return *dynamic_cast<TCtrl*>(pCtrl);
    }
};

/// The "Screen" element the screen writes, with its languages, as text.
inline std::string ScreenXML(CTSYScreenBase& screen)
{
    CXMLDocument doc = MakeRootDocument();
    EXPECT_TRUE(screen.WriteXML(doc, TRUE));
    return static_cast<const char*>(doc.GetDocumentText());
}

/// A new screen of the same kind read back from what the screen writes; null when reading failed.
inline std::unique_ptr<CTSYScreenBase> ReadBackXML(CTSYScreenBase& screen)
{
    CXMLDocument doc = MakeRootDocument();
    EXPECT_TRUE(screen.WriteXML(doc, TRUE));
    CXMLDocument copy = Reparse(doc);
    std::unique_ptr<CTSYScreenBase> pRead(CreateScreenByType(static_cast<UINT>(screen.m_ScreenKind)));
    if (!pRead || !pRead->ReadXML(copy, TRUE))
        return nullptr;
    return pRead;
}

/// A new screen of the same kind loaded from the screen's binary form; null when loading failed.
inline std::unique_ptr<CTSYScreenBase> ReadBackBinary(CTSYScreenBase& screen)
{
    std::unique_ptr<CTSYScreenBase> pRead(CreateScreenByType(static_cast<UINT>(screen.m_ScreenKind)));
    if (!pRead || !ArchiveRoundTrip(screen, *pRead))
        return nullptr;
    return pRead;
}

/// The last bytes of the screen's binary form: its kind's own fields after the shared part.
inline Bytes TailBytes(CTSYScreenBase& screen, size_t nCount)
{
    const Bytes bytes = StoreBytes([&screen](CArchive& ar) { screen.Serialize(ar); });
    return nCount <= bytes.size() ? Bytes(bytes.end() - static_cast<std::ptrdiff_t>(nCount), bytes.end()) : Bytes();
}

/// Little-endian bytes of 32-bit values.
inline Bytes Int32Bytes(std::initializer_list<std::int32_t> values)
{
    Bytes bytes;
    for (std::int32_t nValue : values)
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<BYTE>(static_cast<std::uint32_t>(nValue) >> (8 * i)));
    return bytes;
}

/// A file in the temporary folder with the bytes, removed again by its owner.
class CTempTextFile {
public:
    CTempTextFile(const char* pszName, const std::string& strBytes)
        : m_Path(std::filesystem::temp_directory_path() / pszName)
    {
        std::ofstream(m_Path, std::ios::binary) << strBytes;
    }
    ~CTempTextFile() { std::filesystem::remove(m_Path); }
    CString Path() const { return m_Path.string().c_str(); }

private:
    std::filesystem::path m_Path;
};
