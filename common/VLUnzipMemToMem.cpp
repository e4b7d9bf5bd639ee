#include "common/VLUnzipMemToMem.h"

#include "platform/win32/ZipArchive.h"

int CVLUnzipMemToMem::Run(const void* pInput, DWORD nInputSize, void* pOutput, DWORD nOutputSize)
{
    CZipArchive archive;
    if (const EZipResult nResult = archive.OpenMemory(pInput, nInputSize); nResult != UNZIP_OK)
        return nResult;
    for (const SZipMember& member : archive.GetMembers())
        if (!member.bFolder)
            return archive.ExtractToBuffer(member, pOutput, nOutputSize);
    return UNZIP_NO_MEMBER;
}
