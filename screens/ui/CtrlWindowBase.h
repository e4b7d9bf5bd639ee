#pragma once
// What every control window shares, over the wx window it is: the control window operations the models
// drive, design-mode forwarding (mouse input goes to the canvas at the same screen point and the window
// does not act on it), Tab passed to the screen, and the colours of a screen that uses its own.
//
// The model owns the object: Destroy only hides the window and cuts it off from its model; the window
// goes when the model deletes the object.

#include "screens/CtrlWindow.h"
#include "screens/TSYCtrlBase.h"

#include "common/ui/WxVLFont.h"
#include "platform/ui/wx/WxText.h"
#include "platform/win32/WindowStyles.h"

#include "screens/StyleData.h"

#include <wx/event.h>
#include <wx/window.h>

#include <optional>

/// Colours across the GUI edge.
inline wxColour ToWxColour(COLORREF color)
{
    return wxColour(GetRValue(color), GetGValue(color), GetBValue(color));
}

/// Which mouse input a window forwards in design mode.
enum ECtrlForwarding : int {
    CTRL_FORWARD_BOTH_BUTTONS,  // left and right buttons and moves
    CTRL_FORWARD_LEFT_BUTTON,  // left button and moves; the right button reaches the window
};

/// The window's part of the creation request, kept for the life of the window.
struct SCtrlWindowState {
    explicit SCtrlWindowState(const SCtrlWindowSpec& spec)
        : nKind(spec.nKind),
          dwStyle(spec.dwStyle),
          nID(spec.nID),
          pModel(spec.pModel)
    {
        if (spec.pCustomColors)
            customColors.emplace(*spec.pCustomColors);
    }

    int nKind;
    DWORD dwStyle;
    int nID;
    CTSYCtrlBase* pModel;  // null once the window is destroyed
    std::optional<CStyleData> customColors;  // the screen's style when it uses its own colours
    bool bLive = true;
};

/// What the canvas asks of its control windows beyond the models' operations.
class ICtrlWindowTraits {
public:
    virtual ~ICtrlWindowTraits() = default;
    /// Created with WS_TABSTOP, and live.
    virtual bool IsTabStop() const = 0;
};

/// The model's Destroy, Show and Enable under names of their own: the wx window beside it has its own.
class CCtrlWindowFace : public ICtrlWindow, public ICtrlWindowTraits {
public:
    void Destroy() final { DestroyCtrl(); }
    void Show(bool bShow) final { ShowCtrl(bShow); }
    void Enable(bool bEnable) final { EnableCtrl(bEnable); }

protected:
    virtual void DestroyCtrl() = 0;
    virtual void ShowCtrl(bool bShow) = 0;
    virtual void EnableCtrl(bool bEnable) = 0;
};

template <typename TWindow>
class CCtrlWindowBase : public TWindow, public CCtrlWindowFace {
public:
    using TWindow::Destroy;
    using TWindow::Enable;
    using TWindow::Show;

    bool IsTabStop() const override { return m_State.bLive && HasStyle(WS_TABSTOP); }
    bool IsLive() const override { return m_State.bLive; }
    void Move(const CRect& rect, bool bRepaint) override
    {
        TWindow::SetSize(rect.left, rect.top, rect.Width(), rect.Height());
        if (bRepaint)
            TWindow::Refresh();
    }
    CString GetText() const override { return FromWx(TWindow::GetLabel()); }
    void SetText(const CString& strText) override { TWindow::SetLabel(ToWx(strText)); }
    void SetFont(const CVLFont& font) override { TWindow::SetFont(MakeWxFont(font)); }
    using TWindow::SetFont;
    void SetFocus() override { TWindow::SetFocus(); }
    void Redraw() override
    {
        TWindow::Refresh();
        TWindow::Update();
    }
    int GetKind() const override { return m_State.nKind; }
    CTSYCtrlBase* GetModel() const override { return m_State.pModel; }

    bool HasStyle(DWORD dwStyle) const { return (m_State.dwStyle & dwStyle) == dwStyle; }
    const CStyleData* GetCustomColors() const { return m_State.customColors ? &*m_State.customColors : nullptr; }
    bool IsInDesignMode() const { return m_State.pModel && m_State.pModel->GetDesignMode(); }

protected:
    template <typename... TArgs>
    explicit CCtrlWindowBase(const SCtrlWindowSpec& spec, TArgs&&... args)
        : TWindow(std::forward<TArgs>(args)...),
          m_State(spec)
    {
        TWindow::SetName("ScreenCtrl");
        TWindow::Hide();
    }

    /// Writes the user's state back into the model before the window is cut off from it.
    virtual void OnDestroyWindow() {}
    void DestroyCtrl() override
    {
        if (!m_State.bLive)
            return;
        OnDestroyWindow();
        TWindow::Hide();
        m_State.bLive = false;
        m_State.pModel = nullptr;
    }
    void ShowCtrl(bool bShow) override { TWindow::Show(bShow); }
    void EnableCtrl(bool bEnable) override { TWindow::Enable(bEnable); }

    /// Forwards mouse input in design mode from this window, or from a part of it that receives its own.
    void BindDesignForwarding(ECtrlForwarding nForwarding, wxEvtHandler* pSource = nullptr)
    {
        wxEvtHandler* pFrom = pSource ? pSource : this;
        for (const auto& type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK, wxEVT_MOTION})
            pFrom->Bind(type, &CCtrlWindowBase::OnDesignMouse, this);
        if (nForwarding == CTRL_FORWARD_BOTH_BUTTONS)
            for (const auto& type : {wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP, wxEVT_RIGHT_DCLICK})
                pFrom->Bind(type, &CCtrlWindowBase::OnDesignMouse, this);
    }

    /// Tab (Shift+Tab backwards) moves the focus through the screen; true when it was taken.
    bool PassTab(const wxKeyEvent& event)
    {
        if (event.GetKeyCode() != WXK_TAB || !m_State.pModel)
            return false;
        m_State.pModel->MoveFocus(event.ShiftDown(), this);
        return true;
    }

private:
    void OnDesignMouse(wxMouseEvent& event)
    {
        if (!IsInDesignMode()) {
            event.Skip();
            return;
        }
        auto* pSource = dynamic_cast<wxWindow*>(event.GetEventObject());
        wxWindow* pCanvas = TWindow::GetParent();
        if (!pSource || !pCanvas)
            return;
        auto* pForwarded = new wxMouseEvent(event);
        pForwarded->SetPosition(pCanvas->ScreenToClient(pSource->ClientToScreen(event.GetPosition())));
        pForwarded->SetEventObject(pCanvas);
        pForwarded->SetId(pCanvas->GetId());
        pCanvas->GetEventHandler()->QueueEvent(pForwarded);
    }

    SCtrlWindowState m_State;
};
