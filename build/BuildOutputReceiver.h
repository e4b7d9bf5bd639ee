#pragma once
// Carries the output of an outside program that the writer runs (compressor, packer, signing tool) into
// the build log, and lets the build's cancel and message pump act while the program runs.

#include "common/VLExecute.h"

class ISetupBuildOutput;

class CBuildOutputReceiver : public CVLExecute::CRedirectReceiver {
public:
    explicit CBuildOutputReceiver(ISetupBuildOutput& output) : m_Output(output) {}

    /// Each piece becomes one log line, unchanged; after a cancel the piece is dropped and the run stops.
    bool OnStdOut(const char* pszText) override { return Receive(pszText); }
    bool OnStdErr(const char* pszText) override { return Receive(pszText); }
    bool IsCancelled() override;
    void OnIdle() override;

private:
    bool Receive(const char* pszText);

    ISetupBuildOutput& m_Output;
};
