#pragma once
// Whether the system clipboard changed hands: reading it asks the program that holds it, over the
// display, and waits for the answer, and the editors ask whether they can paste at every idle time.
// Every copy, by this program or another, is a change. Where the display tells of no new owners, every
// look counts as one.

class CClipboardWatch {
public:
    CClipboardWatch() = default;
    ~CClipboardWatch();
    CClipboardWatch(const CClipboardWatch&) = delete;
    CClipboardWatch& operator=(const CClipboardWatch&) = delete;

    /// A number that is the same as last time only while the clipboard has not changed since; it starts
    /// watching on the first call, once the toolkit runs.
    unsigned long GetState();

private:
    void Watch();
    static void OnOwnerChange(void* pClipboard, void* pEvent, void* pWatch);

    void* m_pClipboard = nullptr;
    unsigned long m_nHandler = 0;
    unsigned long m_nChanges = 0;
};
