#pragma once
// What the open project is busy with: a build, a stop the user asked of it, or an import. While the
// project is busy it must not change under the work; a stopped build still runs until it sees the request.

class CProjectActivity {
public:
    enum class EState { Idle, Building, CancelRequested, Importing };

    void StartBuild() { m_State = EState::Building; }
    void StartImport() { m_State = EState::Importing; }
    /// A build or an import that runs is asked to stop; otherwise nothing changes.
    void RequestCancel()
    {
        if (IsBusy())
            m_State = EState::CancelRequested;
    }
    /// The work has ended, stopped or not.
    void End() { m_State = EState::Idle; }

    /// A build or an import runs and has not been asked to stop.
    bool IsBusy() const { return m_State == EState::Building || m_State == EState::Importing; }
    bool IsBuilding() const { return m_State == EState::Building; }
    bool IsImporting() const { return m_State == EState::Importing; }
    bool IsCancelRequested() const { return m_State == EState::CancelRequested; }

private:
    EState m_State = EState::Idle;
};
