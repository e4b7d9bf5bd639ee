#pragma once
// How the importers add files to the project's archive file list: the archive files view implements it
// (it indexes the project's files so that none is added twice); CDocumentFileAdder does it on the document
// alone.

#include "platform/mfc/String.h"

class CSetupFileData;

class IProjectFileAdder {
public:
    virtual ~IProjectFileAdder() = default;
    /// Rebuilds the index of the files already in the list.
    virtual void IndexProjectFiles() = 0;
    /// The new entry at the end of the list; null when the file is already listed or its file status cannot
    /// be read.
    virtual CSetupFileData* AddFile(const CString& strPath) = 0;
};
