#pragma once
// A script window's logic over the in-memory edit control, with a host that records what it was asked and
// answers from what the test set.

#include "platform/mfc/ObList.h"
#include "platform/mfc/StringList.h"
#include "platform/ui/RecordingUserInterface.h"
#include "platform/ui/WorkingWithCancel.h"
#include "scribwell/AcceleratorTable.h"
#include "scribwell/AcceleratorTableOwner.h"
#include "scribwell/ScriptWindowCommands.h"
#include "scribwell/ScriptWindowHost.h"
#include "scripting/ActionArgument.h"
#include "scripting/ActionDialogs.h"
#include "scripting/ActionTemplate.h"
#include "scripting/MemoryCodeEditorControl.h"
#include "scripting/RegFileImporter.h"
#include "scripting/TSYAction.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CQuietBusy : public IWorkingWithCancel {
public:
    void Open(int*) override {}
    void SetStatusText(const CString&) override {}
    void PumpMessages() override {}
    void Close() override {}
};

class CFrameShortcuts : public IAcceleratorTableOwner {
public:
    const CAcceleratorTable* GetAcceleratorTable() const override { return m_Table ? &*m_Table : nullptr; }
    void SetAcceleratorTable(const CAcceleratorTable& table) override
    {
        m_Table = table;
        ++m_nSets;
    }

    std::optional<CAcceleratorTable> m_Table;
    int m_nSets = 0;
};

class CScriptWindowTestHost : public IScriptWindowHost, public IActionDialogs {
public:
    IActionDialogs* GetActionDialogs() override { return this; }
    bool ChooseVariable(const CStringList& names, CString& strName) override
    {
        for (POSITION pos = names.GetHeadPosition(); pos;)
            m_Offered.push_back(names.GetNext(pos));
        strName = m_strVariable;
        return !m_strVariable.IsEmpty();
    }
    void DisplayHelpTopic(const CString& strTopicId) override { m_Topics.push_back(strTopicId); }
    void OnScriptTextChanged() override { ++m_nTextChanges; }
    bool ChooseRegistryKey(SRegistryKeyChoice& choice) override
    {
        m_nOfferedMode = choice.m_nMode;
        if (!m_RegistryChoice)
            return false;
        choice = *m_RegistryChoice;
        return true;
    }
    std::unique_ptr<IWorkingWithCancel> CreateBusyWindow() override { return std::make_unique<CQuietBusy>(); }
    std::unique_ptr<IRegFileImporter> CreateRegFileImporter() override
    {
        return m_MakeImporter ? m_MakeImporter() : nullptr;
    }
    IAcceleratorTableOwner* GetAcceleratorTableOwner() override { return &m_Frame; }

    // IActionDialogs: the wizard writes m_NewAction; the editor applies m_EditArguments (none: as read).
    bool EditAction(const CActionTemplate& actionTemplate, CTSYAction& action, const SActionDialogContext&) override
    {
        m_Edited.push_back(actionTemplate.m_strName);
        if (m_EditArguments) {
            action.m_Arguments.RemoveAll();
            for (const CString& strArgument : *m_EditArguments)
                action.m_Arguments.AddTail(strArgument);
        }
        return m_bAccept;
    }
    bool NewAction(CTSYAction& action, const SActionDialogContext&) override
    {
        if (!m_bAccept)
            return false;
        action.m_Name = m_strNewName;
        for (const CString& strArgument : m_NewArguments)
            action.m_Arguments.AddTail(strArgument);
        return true;
    }

    CString m_strVariable;
    std::vector<CString> m_Offered;
    std::vector<CString> m_Topics;
    int m_nTextChanges = 0;
    std::optional<SRegistryKeyChoice> m_RegistryChoice;
    int m_nOfferedMode = -1;
    std::function<std::unique_ptr<IRegFileImporter>()> m_MakeImporter;
    CFrameShortcuts m_Frame;
    bool m_bAccept = true;
    CString m_strNewName = "File.Copy";
    std::vector<CString> m_NewArguments{"\"a.txt\"", "\"b.txt\""};
    std::optional<std::vector<CString>> m_EditArguments;
    std::vector<CString> m_Edited;
};

class ScriptWindowFixture : public ::testing::Test {
protected:
    ScriptWindowFixture()
    {
        AddTemplate("File.Copy", {"Source", "Target"}, "string");
        AddTemplate("File.Delete", {"Path"}, "");
        m_Commands.InitializeControl();
        m_Commands.SetActionTemplates(&m_List);
        m_Commands.AddConstant("MB_OK", "MB_OK=0");
        m_Commands.AddGlobalVariable("_SourceFolder", "_SourceFolder=The setup's folder.");
        m_Commands.AddGlobalVariable("_TempFolder", "_TempFolder=The temporary folder.");
        m_Commands.BuildCompletionLists();
    }
    ~ScriptWindowFixture() override { m_List.RemoveAll(); }

    void AddTemplate(const char* pszName, const std::vector<const char*>& arguments, const char* pszReturnType)
    {
        auto& pTemplate = m_Templates.emplace_back(std::make_unique<CActionTemplate>());
        pTemplate->m_strName = pszName;
        pTemplate->m_strReturnValueType = pszReturnType;
        for (const char* pszArgument : arguments) {
            auto* pArgument = new CActionArgument;
            pArgument->m_strName = pszArgument;
            pTemplate->m_Arguments.AddTail(pArgument);
        }
        m_List.AddTail(pTemplate.get());
    }
    void SetText(const CString& strText, int nLine, int nColumn)
    {
        m_Control.SetAllText(strText);
        m_Control.MoveCaret(nLine, nColumn);
    }
    SEditorPosition Caret() const
    {
        SEditorPosition start;
        SEditorPosition end;
        m_Control.GetSelection(start, end);
        return end;
    }

    CRecordingUserInterface m_Ui;
    std::vector<std::unique_ptr<CActionTemplate>> m_Templates;
    CObList m_List;
    CScriptWindowTestHost m_Host;
    CMemoryCodeEditorControl m_Control;
    CScriptWindowCommands m_Commands{m_Control, m_Host};
};
