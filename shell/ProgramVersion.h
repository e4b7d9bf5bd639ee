#pragma once
// The designer's own file version, "%d.%d.%d.%d", compiled in from the build's project version: it is
// written into every project file and compared with the versions of older project files.

#ifndef TESSALY_PROGRAM_VERSION
#error "TESSALY_PROGRAM_VERSION must come from the build"
#endif

constexpr const char* kProgramVersion = TESSALY_PROGRAM_VERSION;
