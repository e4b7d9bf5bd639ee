#pragma once
// A table of the messages a build step reports with a number. Several messages may share one number, so
// each row is found by its own id, and the rows stand in the order of the ids. Numbers from 7000 on are
// warnings.

#include <array>
#include <cstddef>

template <typename EId>
struct SMessageRow {
    EId nId;
    int nNumber;
    const char* pszFormat;
};

template <typename EId, size_t N>
class CMessageTable {
public:
    static constexpr int kFirstWarningNumber = 7000;

    constexpr explicit CMessageTable(const std::array<SMessageRow<EId>, N>& rows) : m_rows(rows) {}

    /// Whether every row stands at the position of its id; the lookups rely on it.
    constexpr bool IsIndexedById() const
    {
        for (size_t i = 0; i < N; ++i)
            if (m_rows[i].nId != static_cast<EId>(i))
                return false;
        return true;
    }

    /// The number a message is reported with.
    constexpr int GetNumber(EId nId) const { return m_rows[static_cast<size_t>(nId)].nNumber; }
    /// The message's printf text.
    constexpr const char* GetFormat(EId nId) const { return m_rows[static_cast<size_t>(nId)].pszFormat; }
    /// Whether the message is reported as a warning.
    constexpr bool IsWarning(EId nId) const { return GetNumber(nId) >= kFirstWarningNumber; }

private:
    std::array<SMessageRow<EId>, N> m_rows;
};
