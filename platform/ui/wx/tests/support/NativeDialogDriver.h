#pragma once
// Answers the native GTK dialogs that the seam shows (message boxes, file choosers, folder pickers) as a
// user does: once the dialog is on the screen, inside its own event loop, the answer moves the real
// pointer and presses real keys (XTest), so the toolkit's own buttons and key handling give the result.

#include <functional>
#include <string>
#include <vector>

class wxWindow;
typedef struct _GtkWidget GtkWidget;

/// Runs each answer on the next native dialog shown, in order: a dialog counts once it is mapped, and the
/// next answer goes to another dialog than the one answered last while that is still on the screen.
class CNativeDialogDriver {
public:
    using CAnswer = std::function<void(GtkWidget& dialog)>;

    explicit CNativeDialogDriver(CAnswer answer) : CNativeDialogDriver(std::vector<CAnswer>{std::move(answer)}) {}
    explicit CNativeDialogDriver(std::vector<CAnswer> answers);
    ~CNativeDialogDriver();
    /// How many dialogs were answered.
    size_t Answered() const { return m_nAnswered; }

private:
    static int OnPoll(void* pData);
    static void OnUnmap(GtkWidget* pDialog, void* pData);

    std::vector<CAnswer> m_Answers;
    size_t m_nAnswered = 0;
    GtkWidget* m_pAnswering = nullptr;  // still on the screen after its answer
    unsigned long m_nUnmapHandler = 0;
    unsigned m_nSource = 0;
    int m_nIdlePolls = 0;
};

/// A click with the real pointer on the dialog's button whose label (mnemonics aside) is the text; false
/// when the dialog has no such button.
bool ClickDialogButton(GtkWidget& dialog, const std::string& strLabel);
/// A click with the real pointer in the middle of a wx window (a button of the program's own dialogs).
void ClickWindow(wxWindow& window);
/// The labels of the dialog's buttons on the screen, for a failure's message.
std::string DialogButtonLabels(GtkWidget& dialog);
/// A click with the real pointer on the first row of the dialog's file list; false when it has none.
bool ClickDialogList(GtkWidget& dialog);
/// The pointer over the dialog, then the key (a wx key code, such as WXK_ESCAPE) with the modifiers.
void PressDialogKey(GtkWidget& dialog, int nKeyCode, int nModifiers = 0);
/// Replaces the text of the dialog's focused field with real key presses; false when no field took it.
bool TypeIntoDialog(GtkWidget& dialog, const std::string& strText);
