#pragma once
// A copy of something's binary form kept in memory, so that a window that edits it in place can put it
// back as it was: the screen of the Screen Properties sheet, the stages of the screen sheets, a theme's
// style, the project's languages.

#include "platform/mfc/Archive.h"
#include "platform/mfc/MemFile.h"

#include <memory>

class CMemoryBackup {
public:
    static constexpr int kGrowBytes = 32768;
    static constexpr int kArchiveBuffer = 4096;

    /// Keeps the binary form of the object; false (nothing kept) when it did not store.
    template <typename T>
    [[nodiscard]] bool Store(T& object)
    {
        m_pFile = std::make_unique<CMemFile>(kGrowBytes);
        CArchive ar(m_pFile.get(), CArchive::store, kArchiveBuffer);
        if (SerializeSafely(object, ar))
            return true;
        m_pFile.reset();
        return false;
    }

    /// Reads the kept form into the object, which the caller has emptied; false without a copy or when it
    /// did not read whole. The copy stays for another restore.
    template <typename T>
    [[nodiscard]] bool Restore(T& object) const
    {
        if (!m_pFile)
            return false;
        m_pFile->SeekToBegin();
        CArchive ar(m_pFile.get(), CArchive::load, kArchiveBuffer);
        return SerializeSafely(object, ar);
    }

    bool HasCopy() const { return m_pFile != nullptr; }

private:
    std::unique_ptr<CMemFile> m_pFile;
};
