#pragma once
// Carries the output of an outside program that the build runs (compressor, packer, signing tool) into
// the build log, and lets the build's cancel and message pump act while the program runs.

#include "common/VLExecute.h"

class ISetupBuildOutput;

class CSetupBuilderReceiver : public CVLExecute::CRedirectReceiver {
public:
    explicit CSetupBuilderReceiver(ISetupBuildOutput& builder) : m_pBuilder(&builder) {}

    /// Each piece becomes one log line, unchanged; after a cancel the piece is dropped and the run stops.
    bool OnStdOut(const char* pszText) override;
    bool OnStdErr(const char* pszText) override;
    bool IsCancelled() override;
    void OnIdle() override;

private:
    bool Receive(const char* pszText);

    ISetupBuildOutput* m_pBuilder;  // not owned
};
