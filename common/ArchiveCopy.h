#pragma once
// Copies through the binary form: what one side stores into a memory file, the other reads back. Records
// are copied this way wherever a window works on a copy, and screens for their previews.

#include "platform/mfc/Archive.h"
#include "platform/mfc/MemFile.h"

#include <functional>

/// The memory file's buffer size for each archive.
constexpr int kArchiveCopyBuffer = 4096;

/// fnStore writes into the rewound file, fnLoad reads it back from its start; false when either side
/// failed (the target may then be partly read).
[[nodiscard]] bool CopyThroughArchive(const std::function<void(CArchive&)>& fnStore,
                                      const std::function<void(CArchive&)>& fnLoad, CMemFile& file);

/// The source's binary form read into the target.
template <typename T>
[[nodiscard]] bool CopyThroughArchive(T& source, T& target, CMemFile& file)
{
    return CopyThroughArchive([&source](CArchive& ar) { source.Serialize(ar); },
                              [&target](CArchive& ar) { target.Serialize(ar); }, file);
}

/// The same with the fields only the project file keeps (SerializeDesignFields), for records whose setup form
/// lacks them.
template <typename T>
[[nodiscard]] bool CopyWithDesignFields(T& source, T& target, CMemFile& file)
{
    return CopyThroughArchive(
        [&source](CArchive& ar) {
            source.Serialize(ar);
            source.SerializeDesignFields(ar);
        },
        [&target](CArchive& ar) {
            target.Serialize(ar);
            target.SerializeDesignFields(ar);
        },
        file);
}
