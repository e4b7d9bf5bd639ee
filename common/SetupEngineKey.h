#pragma once
// The values the setup engine file, the archive writer and the setup runtime must agree on: the key that
// enciphers the engine file "w32wiz.da2" in the program's data folder, and the byte and length of the
// head scramble applied to the deciphered engine inside a setup. The built-in values below are the ones
// the runtime stand-ins are built with; a user who installs another runtime overrides them with the
// environment settings named here (each on its own).

#include "platform/base/WinTypes.h"
#include "platform/mfc/String.h"

class CSetupEngineKey {
public:
    static constexpr char kDefaultKey[] = "Tessaly8EngineKey!";  // 18 characters
    static constexpr BYTE kDefaultScrambleByte = 0x6B;
    static constexpr int kDefaultScrambleLength = 1024;

    static constexpr char kKeySetting[] = "TESSALY_ENGINE_KEY";
    static constexpr char kScrambleByteSetting[] = "TESSALY_ENGINE_SCRAMBLE_BYTE";  // 0-255, decimal or 0x hex
    static constexpr char kScrambleLengthSetting[] = "TESSALY_ENGINE_SCRAMBLE_LENGTH";  // bytes, decimal

    /// The cipher's key schedule uses at most this many key bytes.
    static constexpr int kMaxKeyLength = 72;
    static constexpr int kMaxScrambleLength = 1 << 20;

    /// The built-in values.
    CSetupEngineKey() = default;

    /// The built-in values with every override of the environment applied. An override that is set but
    /// not valid (an empty or too long key, a byte above 255, a length that is no number) is an error
    /// with its text in strError: a setting the user gave is never ignored.
    [[nodiscard]] static bool FromSettings(CSetupEngineKey& key, CString& strError);

    const CString& GetKey() const { return m_strKey; }
    BYTE GetScrambleByte() const { return m_nScrambleByte; }
    int GetScrambleLength() const { return m_nScrambleLength; }

private:
    [[nodiscard]] bool ApplyKey(const char* pszValue, CString& strError);
    [[nodiscard]] bool ApplyScrambleByte(const char* pszValue, CString& strError);
    [[nodiscard]] bool ApplyScrambleLength(const char* pszValue, CString& strError);

    CString m_strKey = kDefaultKey;
    BYTE m_nScrambleByte = kDefaultScrambleByte;
    int m_nScrambleLength = kDefaultScrambleLength;
};
