#include "common/RandomValueMaker.h"

#include <random>

namespace {

// The operating system's entropy source: values that must not be guessed come from no fixed seed.
std::random_device& Source()
{
    thread_local std::random_device device;
    return device;
}

char RandomChar(char chFirst, int nChoices)
{
    std::uniform_int_distribution<int> pick(0, nChoices - 1);
    return static_cast<char>(chFirst + pick(Source()));
}

char ReplacementFor(char ch)
{
    switch (ch) {
    case '#':
        return RandomChar('0', 10);
    case '*':
        return RandomChar('A', 26);
    case '@':
        return RandomChar('a', 26);
    case '?':
        return std::bernoulli_distribution(0.3)(Source()) ? RandomChar('0', 10) : RandomChar('A', 26);
    default:
        return ch;
    }
}

}  // namespace

CString CRandomValueMaker::MakeValue(const CString& strPattern)
{
    CString strValue = strPattern.Left(kMaxPattern);
    for (int i = strValue.GetLength() - 1; i >= 0; --i)
        strValue.SetAt(i, ReplacementFor(strValue[i]));
    return strValue;
}

int CRandomValueMaker::RandomInRange(int nLow, int nHigh)
{
    if (nHigh <= nLow)
        return nLow;
    return std::uniform_int_distribution<int>(nLow, nHigh)(Source());
}
