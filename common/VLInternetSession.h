#pragma once
// The internet session of one post attempt; it passes its status notifications on to the post object.

#include "platform/win32/InternetSession.h"

class CVLWinInetPOST;

class CVLInternetSession : public CInternetSession {
public:
    /// Status notifications are on; no owner.
    CVLInternetSession(const char* pszAgent, DWORD_PTR dwContext, DWORD dwAccessType, const char* pszProxyName,
                       const char* pszProxyBypass, DWORD dwFlags);
    ~CVLInternetSession() override;

    void SetOwner(CVLWinInetPOST* pOwner) { m_pOwner = pOwner; }
    void OnStatusCallback(DWORD_PTR dwContext, DWORD dwInternetStatus, LPVOID pvStatusInformation,
                          DWORD dwStatusInformationLength) override;

private:
    CVLWinInetPOST* m_pOwner = nullptr;
};
