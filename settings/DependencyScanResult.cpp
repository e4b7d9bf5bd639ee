/*
 * Hands the scanned paths one at a time to a callback and counts those it accepts.
 */
#include "settings/DependencyScanResult.h"

#include "common/PathHelpers.h"
#include "platform/mfc/StringList.h"
#include "project/ProjectData.h"

int CDependencyScanResult::AddToArchiveFiles(const CStringList& paths, CProjectData& project, const CAddFile& addFile)
{
    // GetHead needs a non-empty list, hence the first test. The folder is set before any file is
    // added and stays even if all are refused.
    if (!paths.IsEmpty() && project.m_BaseFolderArchive.IsEmpty())
        project.m_BaseFolderArchive = GetFolderPart(paths.GetHead());
    int nAdded = 0;
    for (POSITION pos = paths.GetHeadPosition(); pos;)
        if (addFile(paths.GetNext(pos)))
            ++nAdded;
    return nAdded;
}
