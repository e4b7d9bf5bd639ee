#pragma once
// The requirements the built setup checks on the target computer before it installs. Its binary form is
// part of the setup configuration file: the layout is fixed.

#include "platform/mfc/Object.h"
#include "project/OSCondition.h"

class CXMLDocument;
class CSessionVariableManager;

enum RequirementFailAction : std::int32_t {
    REQUIREMENT_WARN_AND_CONTINUE = 0,
    REQUIREMENT_STOP = 1,
};

class CTSYSetupRequirements : public CObject {
    DECLARE_SERIAL(CTSYSetupRequirements)
public:
    CTSYSetupRequirements();

    /// Every system, no minimums, administrator rights required, warn and continue.
    void SetDefaults();
    void Serialize(CArchive& ar) override;
    /// Appends "SetupRequirements" as a child of the current element; always TRUE.
    BOOL WriteXML(CXMLDocument& doc) const;
    /// Reads "SetupRequirements" at the child cursor, else the first of the current element; FALSE (record
    /// unchanged) when there is none. Missing children keep their values.
    [[nodiscard]] BOOL ReadXML(CXMLDocument& doc);
    /// The requirements hold no text: nothing to expand.
    void ExpandSessionVariables(const CSessionVariableManager&) {}

    OSCondition m_OSCond;
    std::int32_t m_ScreenWidth = 0;  // pixels
    std::int32_t m_ScreenHeight = 0;  // pixels
    std::int32_t m_ColorDepth = 0;  // bits per pixel
    std::int32_t m_RAM = 0;  // MB
    std::int32_t m_AdminReq = 1;
    std::int32_t m_Action = REQUIREMENT_WARN_AND_CONTINUE;
};
