#pragma once
// The setup configuration file "vlsetup.dat" that carries the prepared project to the setup runtime: one
// framework archive (4096-byte buffer) with, in this order, the build copies of the global include
// scripts, the archive files, the external files, the screens before, while and after installing, the
// session variables, the packages, the uninstall settings, the project settings, the images, the fonts
// and the message tables, each in its class's binary form, then the build time (marker 0x8000000A and
// the seconds since 1970 as a signed 64-bit number). It has no header or version of its own.

#include "platform/mfc/String.h"

#include <functional>

class CArchive;
class ISetupBuildOutput;

/// Writes one item of the file in its binary form.
using SetupConfigItemWriter = std::function<void(CArchive&)>;

/// The thirteen items before the build time, named after the builder's members.
struct SSetupConfigItems {
    SetupConfigItemWriter GlobalIncludes;
    SetupConfigItemWriter ArchiveFiles;
    SetupConfigItemWriter ExternalFiles;
    SetupConfigItemWriter BeforeScreens;
    SetupConfigItemWriter DuringScreens;
    SetupConfigItemWriter AfterScreens;
    SetupConfigItemWriter SessionVars;
    SetupConfigItemWriter Packages;
    SetupConfigItemWriter UninstallData;
    SetupConfigItemWriter ProjectData;
    SetupConfigItemWriter Images;
    SetupConfigItemWriter Fonts;
    SetupConfigItemWriter LanguageFiles;
};

/// The writer of an item with a Serialize member: the list, record or manager itself.
template <typename T>
SetupConfigItemWriter SerializerOf(T& item)
{
    return [&item](CArchive& ar) { item.Serialize(ar); };
}

class CSetupConfigFile {
public:
    /// Writes the file at the path (replacing one that is there, read-only or not), the build time taken
    /// when the call begins: SOURCE_DATE_EPOCH when it is set, so that a build can be repeated byte for
    /// byte, else the current time. 0; 3010 when the file cannot be created or written (no part of it is
    /// left then); 3011 when SOURCE_DATE_EPOCH is set to something that is not a number of seconds.
    [[nodiscard]] static int Write(const CString& strPath, const SSetupConfigItems& items, ISetupBuildOutput& output);
};
