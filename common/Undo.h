#pragma once
// Undo and redo by whole-state snapshots: after each change the owner's binary form is stored in a memory
// file at the head of the undo list, so the head is always the current state. The undo list holds the
// current state and up to the level limit of earlier ones; undo and redo empty the owner and reload a
// snapshot.

#include <deque>
#include <memory>

class CArchive;
class CMemFile;

class CUndo {
public:
    /// Empty lists; every owner in the designer uses 25 levels and a growth step of 32768 bytes.
    CUndo(int nLevels, int nGrowBytes);
    CUndo(const CUndo&) = delete;
    CUndo& operator=(const CUndo&) = delete;
    virtual ~CUndo();

    /// The owner's binary form.
    virtual void Serialize(CArchive& ar) = 0;
    /// Empties the owner.
    virtual void DeleteContents() = 0;

    /// Records the current state (nothing while suspended); the oldest snapshot beyond the limit is
    /// dropped and the redo list emptied. A snapshot that cannot be stored is not recorded.
    void CheckPoint();
    /// Goes back one state; nothing with one snapshot or none. FALSE when a snapshot did not load whole.
    [[nodiscard]] bool Undo();
    /// Goes forward one state; nothing with an empty redo list. FALSE when the snapshot did not load whole.
    [[nodiscard]] bool Redo();
    void ClearUndo();
    void ClearRedo();

    bool CanUndo() const { return m_UndoList.size() > 1; }
    bool CanRedo() const { return !m_RedoList.empty(); }
    int GetUndoCount() const { return static_cast<int>(m_UndoList.size()); }
    int GetRedoCount() const { return static_cast<int>(m_RedoList.size()); }

    /// While suspended (calls nest), CheckPoint records nothing.
    void SuspendCheckPoints() { ++m_nSuspendCount; }
    void ResumeCheckPoints();

    /// Rewinds the file and stores the owner into it; false when the owner's form failed.
    [[nodiscard]] bool StoreSnapshot(CMemFile& file);
    /// Empties the owner, rewinds the file and reads the owner from it; false when the read failed.
    [[nodiscard]] bool LoadSnapshot(CMemFile& file);
    /// Pushes a snapshot on the undo list with the limit rule.
    void AddSnapshot(std::unique_ptr<CMemFile> pFile);
    /// Pushes a snapshot on the redo list.
    void AddRedoSnapshot(std::unique_ptr<CMemFile> pFile);

private:
    std::deque<std::unique_ptr<CMemFile>> m_UndoList;  // newest at the front
    std::deque<std::unique_ptr<CMemFile>> m_RedoList;  // newest at the front
    int m_nGrowBytes;
    int m_nMaxLevels;
    int m_nSuspendCount = 0;
};
