#pragma once
// Classifies a mapped file as an executable: a DOS program, or one with a new-style header (NE, LE, LX, PE).

#include "common/MappedFileView.h"

class CExecutableTypeInfo : public CMappedFileView {
public:
    enum EProbeStatus {
        PROBE_OK = 0,
        PROBE_NOT_MAPPED = 1,
        PROBE_NOT_EXECUTABLE = 2,  // shorter than 64 bytes, no "MZ", or (for a PE view) no valid PE image
    };
    enum EKind { KIND_NONE = 0, KIND_DOS = 1, KIND_NE = 2, KIND_LE = 3, KIND_LX = 4, KIND_PE = 5 };

    explicit CExecutableTypeInfo(const char* pszPath);

    int GetProbeStatus() const { return m_nProbeStatus; }
    /// The DOS header's offset of the new-style header; -1 until read.
    LONG GetNewHeaderOffset() const { return m_nNewHeaderOffset; }
    int GetFormatKind() const { return m_nKind; }

protected:
    int m_nProbeStatus = PROBE_NOT_MAPPED;
    LONG m_nNewHeaderOffset = -1;
    int m_nKind = KIND_NONE;
};
