// engine-cipher PLAIN ENCIPHERED: enciphers a setup engine with the engine key (the built-in key, or the
// key setting when it is set), as the archive writer expects the engine file of the program's data folder.

#include "common/SetupEngineKey.h"
#include "common/VLBlowfish.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "Usage: engine-cipher PLAIN ENCIPHERED\n");
        return 2;
    }
    CSetupEngineKey key;
    CString strError;
    if (!CSetupEngineKey::FromSettings(key, strError)) {
        std::fprintf(stderr, "engine-cipher: %s\n", strError.GetString());
        return 1;
    }
    CVLBlowfish cipher;
    if (int nResult = cipher.EncryptFile(argv[1], argv[2], key.GetKey()); nResult != BF_OK) {
        std::fprintf(stderr, "engine-cipher: %s -> %s: %s (%d)\n", argv[1], argv[2],
                     CVLBlowfish::GetResultText(nResult), nResult);
        return 1;
    }
    return 0;
}
