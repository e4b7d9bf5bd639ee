#pragma once
// How far a screen's control area stands in from the edges of its body, for one banner style.
//
// Binary form (versionable schema 1): int32 left, top, right, bottom.
// XML form: "CAOff" with the children "Left", "Top", "Right", "Bottom".

#include "platform/mfc/Object.h"

class CXMLDocument;

class CStyleControlAreaOffsets : public CObject {
    DECLARE_SERIAL(CStyleControlAreaOffsets)
public:
    CStyleControlAreaOffsets() = default;
    CStyleControlAreaOffsets(int nLeft, int nTop, int nRight, int nBottom)
        : m_Left(nLeft),
          m_Top(nTop),
          m_Right(nRight),
          m_Bottom(nBottom)
    {}
    CStyleControlAreaOffsets(const CStyleControlAreaOffsets&) = default;
    CStyleControlAreaOffsets& operator=(const CStyleControlAreaOffsets&) = default;
    bool operator==(const CStyleControlAreaOffsets& other) const
    {
        return m_Left == other.m_Left && m_Top == other.m_Top && m_Right == other.m_Right && m_Bottom == other.m_Bottom;
    }

    void Serialize(CArchive& ar) override;
    /// Appends "CAOff" as a child of the current element; TRUE.
    BOOL WriteXML(CXMLDocument& doc) const;
    /// Reads the "CAOff" at the child cursor (missing children keep their values); FALSE when the child
    /// cursor is not on a "CAOff".
    [[nodiscard]] BOOL ReadXML(CXMLDocument& doc);

    std::int32_t m_Left = 0;
    std::int32_t m_Top = 0;
    std::int32_t m_Right = 0;
    std::int32_t m_Bottom = 0;
};
