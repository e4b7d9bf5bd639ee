/*
 * Forwards the status notifications of a WinINet session to the owner set with SetOwner, and drops
 * them while there is none. The owner is only borrowed, so it must outlive the session or be reset
 * to null first.
 */
#include "common/VLInternetSession.h"

#include "common/VLWinInetPOST.h"

CVLInternetSession::CVLInternetSession(const char* pszAgent, DWORD_PTR dwContext, DWORD dwAccessType,
                                       const char* pszProxyName, const char* pszProxyBypass, DWORD dwFlags)
    : CInternetSession(pszAgent, dwContext, dwAccessType, pszProxyName, pszProxyBypass, dwFlags)
{
    EnableStatusCallback(true);
}

CVLInternetSession::~CVLInternetSession()
{
    Close();
}

void CVLInternetSession::OnStatusCallback(DWORD_PTR dwContext, DWORD dwInternetStatus, LPVOID pvStatusInformation,
                                          DWORD dwStatusInformationLength)
{
    if (m_pOwner)
        m_pOwner->OnStatusCallback(dwContext, dwInternetStatus, pvStatusInformation, dwStatusInformationLength);
}
