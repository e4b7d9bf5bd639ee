#include "common/Undo.h"

#include "platform/mfc/Archive.h"
#include "platform/mfc/MemFile.h"
#include "platform/ui/WaitCursor.h"

#include <new>

namespace {

constexpr int kArchiveBuffer = 4096;

}  // namespace

CUndo::CUndo(int nLevels, int nGrowBytes) : m_nGrowBytes(nGrowBytes), m_nMaxLevels(nLevels) {}

CUndo::~CUndo() = default;

void CUndo::ResumeCheckPoints()
{
    if (m_nSuspendCount > 0)
        --m_nSuspendCount;
}

void CUndo::CheckPoint()
{
    if (m_nSuspendCount > 0)
        return;
    auto pFile = std::make_unique<CMemFile>(static_cast<UINT>(m_nGrowBytes));
    // The next state is about the size of the last: one allocation instead of one per growth step.
    // Without the room the snapshot still grows step by step, and fails only if that fails.
    try {
        if (!m_UndoList.empty())
            pFile->Reserve(m_UndoList.front()->GetLength());
    } catch (const std::bad_alloc&) {
    }
    if (!StoreSnapshot(*pFile))
        return;
    AddSnapshot(std::move(pFile));
    ClearRedo();
}

bool CUndo::Undo()
{
    if (m_UndoList.size() <= 1)
        return true;
    CWaitCursor wait;
    m_RedoList.push_front(std::move(m_UndoList.front()));
    m_UndoList.pop_front();
    return LoadSnapshot(*m_UndoList.front());
}

bool CUndo::Redo()
{
    if (m_RedoList.empty())
        return true;
    std::unique_ptr<CMemFile> pFile = std::move(m_RedoList.front());
    m_RedoList.pop_front();
    CMemFile& file = *pFile;
    AddSnapshot(std::move(pFile));
    return LoadSnapshot(file);
}

void CUndo::ClearUndo()
{
    m_UndoList.clear();
}

void CUndo::ClearRedo()
{
    m_RedoList.clear();
}

bool CUndo::StoreSnapshot(CMemFile& file)
{
    file.SeekToBegin();
    file.SetLength(0);
    CArchive ar(&file, CArchive::store, kArchiveBuffer);
    return ArchiveSafely(ar, [this](CArchive& a) { Serialize(a); });
}

bool CUndo::LoadSnapshot(CMemFile& file)
{
    DeleteContents();
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load, kArchiveBuffer);
    return ArchiveSafely(ar, [this](CArchive& a) { Serialize(a); });
}

void CUndo::AddSnapshot(std::unique_ptr<CMemFile> pFile)
{
    if (static_cast<int>(m_UndoList.size()) > m_nMaxLevels)
        m_UndoList.pop_back();
    m_UndoList.push_front(std::move(pFile));
}

void CUndo::AddRedoSnapshot(std::unique_ptr<CMemFile> pFile)
{
    m_RedoList.push_front(std::move(pFile));
}
