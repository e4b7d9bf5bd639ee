#pragma once
// What a build is handed: the configuration to build. The caller owns both and restores the
// configuration after the build, because the stages change it in place.

#include "platform/mfc/Object.h"

class CBuildConfig;

class CTSY7BuildSettings : public CObject {
public:
    CBuildConfig* m_pConfig = nullptr;
};
