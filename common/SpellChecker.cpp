/*
 * Cuts code-page text into words and decides whether each is known, with Hunspell doing the
 * dictionary work. ScanForMisspelling finds the words with a character table shared by all
 * checkers, passes over addresses and hands each remaining word to IsWordCorrect, which asks the
 * options, then the custom lists, then the main dictionaries. Custom words are held twice, in the
 * lists kept here and inside each open Hunspell object, so opening, closing and adding have to
 * update both. Words travel from the code page through UTF-8 to the dictionary's own encoding, and
 * suggestions travel back the same way.
 */
#include "common/SpellChecker.h"

#include "platform/base/CodePage.h"
#include "platform/mfc/NativePath.h"
#include "platform/mfc/RegularFileReader.h"
#include "platform/win32/AtomicFileWriter.h"

#include <hunspell/hunspell.hxx>

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <sys/stat.h>

namespace {

constexpr const char* kSystemDictionary = "/usr/share/hunspell/en_US.dic";
// The typographic apostrophe; a code-page byte that maps to it joins the parts of a word just as
// the ASCII one does.
constexpr char16_t kRightSingleQuote = u'\u2019';
// A word list of its own beyond any language's whole dictionary is no word list.
constexpr size_t kMaxWordListSize = size_t{256} << 20;

bool FileExists(const std::string& strNative)
{
    struct stat st {};
    // stat follows symbolic links, so a link to a regular file counts, while a folder or a device
    // does not.
    return stat(strNative.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool ReadFile(const std::string& strNative, std::string& content)
{
    return CRegularFileReader::ReadFile(strNative.c_str(), content, kMaxWordListSize);
}

// One iconv direction; an encoding iconv does not know leaves it invalid.
class CConverter {
public:
    // The target encoding comes first, as in iconv_open itself.
    CConverter(const char* pszTo, const char* pszFrom) : m_cd(iconv_open(pszTo, pszFrom)) {}
    ~CConverter()
    {
        // iconv_open reports failure as -1, a value that must not reach iconv_close.
        if (IsValid())
            iconv_close(m_cd);
    }
    // The object owns its descriptor; a copy would close it a second time.
    CConverter(const CConverter&) = delete;
    CConverter& operator=(const CConverter&) = delete;

    bool IsValid() const { return m_cd != reinterpret_cast<iconv_t>(-1); }
    /// False when a character has no form in the target encoding.
    bool Convert(const std::string& in, std::string& out) const
    {
        out.clear();
        // Null buffers put the descriptor back in its initial state, so that whatever an earlier,
        // broken-off conversion left behind does not affect this one.
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        std::array<char, 256> buffer{};
        char* pIn = const_cast<char*>(in.data());
        size_t nInLeft = in.size();
        // A full buffer ends the iconv call with E2BIG, with pIn and nInLeft already advanced, so
        // the loop stores the piece and goes on: 600 ASCII bytes take three rounds of 256, 256 and
        // 88. Any other error returns false, and out then holds only the part converted so far.
        while (nInLeft > 0) {
            char* pOut = buffer.data();
            size_t nOutLeft = buffer.size();
            const size_t nDone = iconv(m_cd, &pIn, &nInLeft, &pOut, &nOutLeft);
            out.append(buffer.data(), buffer.size() - nOutLeft);
            if (nDone == static_cast<size_t>(-1) && errno != E2BIG)
                return false;
        }
        return true;
    }

private:
    iconv_t m_cd;
};

// Letters, digits and apostrophes of the code page, classified once per page for the single bytes.
enum ECharClass : unsigned char { CHAR_OTHER, CHAR_LETTER, CHAR_DIGIT, CHAR_APOSTROPHE };

// Holds one class for each byte value of the active code page, so that scanning a text does not
// convert every character to UTF-16.
class CCharClasses {
public:
    static const CCharClasses& Get()
    {
        static CCharClasses s_classes;
        // A change of the active code page is noticed here, on the next call. The table is
        // refilled in place, so references handed out earlier see the new classes too.
        if (s_classes.m_nCodePage != CCodePage::GetACP())
            s_classes.Build();
        return s_classes;
    }

    // p has to point at the first byte of a character, because the length is judged from there. A
    // double-byte character is a letter whichever it is, so a run of them forms one word.
    ECharClass Classify(const char* p) const
    {
        const auto ch = static_cast<unsigned char>(*p);
        if (CCodePage::CharLength(p) == 2)
            return CHAR_LETTER;
        return m_classes[ch];
    }

private:
    void Build()
    {
        m_nCodePage = CCodePage::GetACP();
        // Lead bytes of double-byte characters get an entry as well, but Classify answers for such
        // characters before it reads the table.
        for (int n = 0; n < 256; ++n) {
            const char ch = static_cast<char>(n);
            m_classes[static_cast<size_t>(n)] = ClassifyByte(ch);
        }
    }

    // ASCII is decided directly, higher bytes by their Unicode value. On code page 1252, byte 0xE9
    // becomes U+00E9 and is a letter, 0x92 becomes U+2019 and is an apostrophe, and 0x80 becomes
    // U+20AC, which lies beyond 0x2000, and is neither.
    static ECharClass ClassifyByte(char ch)
    {
        // Unsigned, because std::isalpha is undefined for negative values and a signed byte above
        // 0x7F would pass the test for ASCII.
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80) {
            if (std::isalpha(b))
                return CHAR_LETTER;
            if (std::isdigit(b))
                return CHAR_DIGIT;
            return b == '\'' ? CHAR_APOSTROPHE : CHAR_OTHER;
        }
        const std::u16string u = CCodePage::ToUtf16(std::string_view(&ch, 1));
        if (u.size() != 1)
            return CHAR_OTHER;
        if (u[0] == kRightSingleQuote)
            return CHAR_APOSTROPHE;
        // Latin, Greek, Cyrillic and the other alphabets before the punctuation block; not x and ÷.
        const bool bLetter = u[0] >= 0xC0 && u[0] < 0x2000 && u[0] != 0xD7 && u[0] != 0xF7;
        return bLetter ? CHAR_LETTER : CHAR_OTHER;
    }

    // Starts at 0, so the first Get under a nonzero code page builds the table.
    UINT m_nCodePage = 0;
    std::array<ECharClass, 256> m_classes{};
};

// Apostrophes are left out: they belong to a word only between two word characters, which the scan
// checks by looking ahead.
bool IsWordChar(ECharClass c)
{
    return c == CHAR_LETTER || c == CHAR_DIGIT;
}

// These values lie below the second bytes of double-byte characters, so the byte-wise search for
// the start of a chunk cannot take half a character for a blank.
bool IsBlank(char ch)
{
    return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n' || ch == '\f' || ch == '\v';
}

// URLs, mail addresses and file paths, judged on the blank-delimited chunk that holds the word.
bool IsAddress(const std::string_view chunk)
{
    // One slash or backslash anywhere is enough, so "and/or" is passed over as well.
    if (chunk.find("://") != std::string_view::npos || chunk.find('\\') != std::string_view::npos ||
        chunk.find('/') != std::string_view::npos)
        return true;
    if (chunk.size() > 4 && CCodePage::CompareNoCase(chunk.substr(0, 4), "www.") == 0)
        return true;
    const size_t nAt = chunk.find('@');
    return nAt != std::string_view::npos && nAt > 0 && chunk.find('.', nAt) != std::string_view::npos;
}

}  // namespace

// One Hunspell dictionary with the conversions between the code page and its own encoding.
class CSpellChecker::CMainDictionary {
public:
    CMainDictionary(const CString& strPath, const std::string& strAff, const std::string& strDic)
        : m_strPath(strPath),
          m_hunspell(strAff.c_str(), strDic.c_str()),
          m_toDictionary(m_hunspell.get_dict_encoding().c_str(), "UTF-8"),
          m_fromDictionary("UTF-8", m_hunspell.get_dict_encoding().c_str())
    {}

    // To be asked before the first Spell, Suggest or Add, since the conversions use their
    // descriptors without checking them.
    bool IsUsable() const { return m_toDictionary.IsValid() && m_fromDictionary.IsValid(); }
    const CString& GetPath() const { return m_strPath; }

    // A word that has no form in the dictionary's encoding cannot be in the dictionary, so it
    // counts as unknown.
    bool Spell(const CString& strWord)
    {
        std::string word;
        return ToDictionary(strWord, word) && m_hunspell.spell(word);
    }

    // Appends to the vector and keeps Hunspell's order, which lets GetSuggestions collect from
    // several dictionaries in turn.
    void Suggest(const CString& strWord, std::vector<CString>& suggestions)
    {
        std::string word;
        if (!ToDictionary(strWord, word))
            return;
        for (const std::string& suggestion : m_hunspell.suggest(word)) {
            CString strSuggestion;
            if (FromDictionary(suggestion, strSuggestion))
                suggestions.push_back(strSuggestion);
        }
    }

    // Changes only the dictionary in memory, not its file. A word that cannot be converted is left
    // out here; IsCustomWord still accepts it, as it compares code-page bytes.
    void Add(const CString& strWord)
    {
        std::string word;
        if (ToDictionary(strWord, word))
            m_hunspell.add(word);
    }

    void Remove(const CString& strWord)
    {
        std::string word;
        if (ToDictionary(strWord, word))
            m_hunspell.remove(word);
    }

private:
    bool ToDictionary(const CString& strWord, std::string& word) const
    {
        return m_toDictionary.Convert(CCodePage::ToUtf8(strWord.Str()), word);
    }

    // A suggestion the code page cannot hold is of no use in the text.
    bool FromDictionary(const std::string& word, CString& strWord) const
    {
        std::string utf8;
        if (!m_fromDictionary.Convert(word, utf8))
            return false;
        int nUnmapped = 0;
        strWord = CString(CCodePage::FromUtf8(utf8, &nUnmapped));
        return nUnmapped == 0;
    }

    CString m_strPath;
    // Must stay declared before the converters: members are initialised in order of declaration,
    // and both converters ask this one for its encoding.
    Hunspell m_hunspell;
    CConverter m_toDictionary;
    CConverter m_fromDictionary;
};

// Constructor and destructor are defined here because unique_ptr needs the complete
// CMainDictionary to delete it, and the header only declares that class.
CSpellChecker::CSpellChecker() = default;
CSpellChecker::~CSpellChecker() = default;

CString CSpellChecker::GetDefaultDictionaryPath()
{
    return kSystemDictionary;
}

int CSpellChecker::OpenDictionary(const CString& strPath)
{
    // Paths are stored and compared exactly as given, so closing a dictionary takes the same
    // spelling that opened it.
    for (const auto& pDictionary : m_mainDictionaries)
        if (pDictionary->GetPath() == strPath)
            return SPELL_ALREADY_OPEN;
    std::string base = ToNativePath(strPath.Str());
    // Only a dot in the last part of the path starts an extension: "/dict/en_US.dic" is cut to
    // "/dict/en_US", while in "/my.dict/en_US" a slash follows the last dot and the path stays
    // whole.
    const size_t nDot = base.rfind('.');
    if (nDot != std::string::npos && base.find('/', nDot) == std::string::npos)
        base.resize(nDot);
    const std::string strAff = base + ".aff";
    const std::string strDic = base + ".dic";
    if (!FileExists(strAff) || !FileExists(strDic))
        return SPELL_FILE_NOT_FOUND;
    // Hunspell takes any file without complaint; a word list begins with its approximate word count.
    CRegularFileReader dic;
    char chFirst = 0;
    if (!dic.Open(strDic.c_str()) || dic.Read(&chFirst, 1) != 1 || !std::isdigit(static_cast<unsigned char>(chFirst)))
        return SPELL_INVALID_DICTIONARY;
    auto pDictionary = std::make_unique<CMainDictionary>(strPath, strAff, strDic);
    if (!pDictionary->IsUsable())
        return SPELL_INVALID_DICTIONARY;
    // A dictionary opened after the custom lists has to learn their words too. IsWordCorrect would
    // find the listed spellings by itself, but suggestions and capitalised forms come from
    // Hunspell alone.
    for (const SCustomDictionary& custom : m_customDictionaries)
        for (const CString& strWord : custom.words)
            pDictionary->Add(strWord);
    // Added last, so a failure above leaves the open dictionaries as they were. The order of
    // opening also sets the index of each dictionary and whose suggestions come first.
    m_mainDictionaries.push_back(std::move(pDictionary));
    return SPELL_OK;
}

int CSpellChecker::CloseDictionary(const CString& strPath)
{
    const auto it = std::find_if(m_mainDictionaries.begin(), m_mainDictionaries.end(),
                                 [&](const auto& pDictionary) { return pDictionary->GetPath() == strPath; });
    if (it == m_mainDictionaries.end())
        return SPELL_NOT_OPEN;
    // The dictionaries opened later move down by one index.
    m_mainDictionaries.erase(it);
    return SPELL_OK;
}

int CSpellChecker::GetDictionaryCount() const
{
    return static_cast<int>(m_mainDictionaries.size());
}

int CSpellChecker::GetDictionaryPath(int nIndex, CString& strPath) const
{
    // With two dictionaries open, 1 reads element 0 and 2 reads element 1; 0 and 3 are refused.
    if (nIndex < 1 || nIndex > GetDictionaryCount())
        return SPELL_NO_DICTIONARY_AT_INDEX;
    strPath = m_mainDictionaries[static_cast<size_t>(nIndex - 1)]->GetPath();
    return SPELL_OK;
}

int CSpellChecker::OpenCustomDictionary(const CString& strPath)
{
    if (FindCustom(strPath))
        return SPELL_ALREADY_OPEN;
    const std::string strNative = ToNativePath(strPath.Str());
    std::string content;
    if (!FileExists(strNative) || !ReadFile(strNative, content))
        return SPELL_FILE_NOT_FOUND;
    // A zero byte shows that this is no word list in the code page; English text saved as UTF-16,
    // for one, is full of them.
    if (content.find('\0') != std::string::npos)
        return SPELL_INVALID_DICTIONARY;
    SCustomDictionary custom{strPath, {}};
    int nStart = 0;
    const CString strContent(std::move(content));
    while (nStart < strContent.GetLength()) {
        CString strWord = strContent.Tokenize("\r\n", nStart);
        // Trim changes strWord itself, so the trimmed form is what is compared and stored. Blank
        // lines and repeats are dropped, and the rest keeps the order of the file.
        if (!strWord.Trim().IsEmpty() &&
            std::find(custom.words.begin(), custom.words.end(), strWord) == custom.words.end())
            custom.words.push_back(strWord);
    }
    for (const CString& strWord : custom.words)
        TeachWord(strWord);
    m_customDictionaries.push_back(std::move(custom));
    return SPELL_OK;
}

int CSpellChecker::CloseCustomDictionary(const CString& strPath)
{
    const auto it = std::find_if(m_customDictionaries.begin(), m_customDictionaries.end(),
                                 [&](const SCustomDictionary& custom) { return custom.strPath == strPath; });
    if (it == m_customDictionaries.end())
        return SPELL_NOT_OPEN;
    // The words are moved out and the entry erased before any word is forgotten, so that
    // IsCustomWord sees only the lists that stay open. With lists {foo, bar} and {bar}, closing
    // the first forgets foo and keeps bar.
    const std::vector<CString> words = std::move(it->words);
    m_customDictionaries.erase(it);
    for (const CString& strWord : words)
        if (!IsCustomWord(strWord))
            ForgetWord(strWord);
    return SPELL_OK;
}

int CSpellChecker::GetCustomDictionaryCount() const
{
    return static_cast<int>(m_customDictionaries.size());
}

int CSpellChecker::GetCustomDictionaryPath(int nIndex, CString& strPath) const
{
    if (nIndex < 1 || nIndex > GetCustomDictionaryCount())
        return SPELL_NO_DICTIONARY_AT_INDEX;
    strPath = m_customDictionaries[static_cast<size_t>(nIndex - 1)].strPath;
    return SPELL_OK;
}

int CSpellChecker::SetActiveCustomDictionaryPath(const CString& strPath)
{
    // An existing file is loaded first, so that AddWord extends its words. When loading fails, the
    // former active path stays in force.
    if (!FindCustom(strPath) && FileExists(ToNativePath(strPath.Str()))) {
        if (const int nResult = OpenCustomDictionary(strPath); nResult != SPELL_OK)
            return nResult;
    }
    m_strActiveCustom = strPath;
    return SPELL_OK;
}

int CSpellChecker::AddWord(const CString& strWord)
{
    // A line break would come back as two words when the file is read again, and the scan never
    // produces a word with a blank in it, so such an entry could not match.
    if (strWord.IsEmpty() || std::any_of(strWord.Str().begin(), strWord.Str().end(), IsBlank))
        return SPELL_INVALID_WORD;
    if (m_strActiveCustom.IsEmpty())
        return SPELL_NO_ACTIVE_CUSTOM;
    SCustomDictionary* pCustom = FindCustom(m_strActiveCustom);
    // Works on a copy: if the file cannot be written, the open list and the Hunspell dictionaries
    // remain as they were.
    std::vector<CString> words = pCustom ? pCustom->words : std::vector<CString>();
    if (std::find(words.begin(), words.end(), strWord) != words.end())
        return SPELL_OK;
    words.push_back(strWord);
    // The whole file is written anew from the list, one word a line, so blank lines, repeats and
    // outer blanks that loading dropped disappear from the file as well.
    std::string content;
    for (const CString& strListed : words)
        content += strListed.Str() + "\n";
    CAtomicFileWriter writer(m_strActiveCustom);
    if (!writer.Open() || !writer.Write(content.data(), content.size()) || !writer.Commit())
        return SPELL_WRITE_FAILED;
    // A list that was not open gets its entry only now, after the commit, so a failed first write
    // leaves no empty dictionary behind.
    if (!pCustom) {
        m_customDictionaries.push_back({m_strActiveCustom, {}});
        pCustom = &m_customDictionaries.back();
    }
    pCustom->words = std::move(words);
    TeachWord(strWord);
    return SPELL_OK;
}

// The custom lists are asked directly because they must count even with no main dictionary open.
// One dictionary that knows the word is enough, so a text may mix the languages of several. With
// none open, each word that is neither ignored nor listed is wrong.
bool CSpellChecker::IsWordCorrect(const CString& strWord) const
{
    if (IsIgnored(strWord) || IsCustomWord(strWord))
        return true;
    return std::any_of(m_mainDictionaries.begin(), m_mainDictionaries.end(),
                       [&](const auto& pDictionary) { return pDictionary->Spell(strWord); });
}

bool CSpellChecker::FindNextMisspelling(const CString& strText, int nStart, SMisspelling& found) const
{
    const CCharClasses& classes = CCharClasses::Get();
    const char* const pText = strText.GetString();
    const int nLength = strText.GetLength();
    // A word that begins before nStart is not one of those asked for: go on after it.
    int nPos = 0;
    bool bInWord = false;
    // Walks from the start of the text, since character boundaries can only be told from the front
    // and nStart may fall inside a double-byte character. In "helo wrld" with nStart 2, this stops
    // at 2 inside a word, the next loop moves on to 4, and the scan then finds "wrld" at 5.
    while (nPos < nLength && nPos < nStart) {
        bInWord = IsWordChar(classes.Classify(pText + nPos));
        nPos += std::max(CCodePage::CharLength(pText + nPos), 1);
    }
    while (bInWord && nPos < nLength &&
           (IsWordChar(classes.Classify(pText + nPos)) || classes.Classify(pText + nPos) == CHAR_APOSTROPHE))
        nPos += std::max(CCodePage::CharLength(pText + nPos), 1);
    return ScanForMisspelling(strText, nPos, found);
}

// nPos is a character boundary outside any word.
bool CSpellChecker::ScanForMisspelling(const CString& strText, int nPos, SMisspelling& found) const
{
    const CCharClasses& classes = CCharClasses::Get();
    const char* const pText = strText.GetString();
    const int nLength = strText.GetLength();
    int nChunkStart = 0;
    // Lies before any position, so the first word works out its chunk.
    int nChunkEnd = -1;
    while (nPos < nLength) {
        const int nCharLength = std::max(CCodePage::CharLength(pText + nPos), 1);
        if (!IsWordChar(classes.Classify(pText + nPos))) {
            nPos += nCharLength;
            continue;
        }
        // The word: word characters, with apostrophes only between two of them.
        int nEnd = nPos;
        while (nEnd < nLength) {
            const int nLen = std::max(CCodePage::CharLength(pText + nEnd), 1);
            const ECharClass c = classes.Classify(pText + nEnd);
            if (IsWordChar(c)) {
                nEnd += nLen;
                continue;
            }
            // An apostrophe is taken only when a word character follows: "don't" is one word,
            // "dogs'" ends before its apostrophe, and the word in "'tis" begins at the t.
            if (c == CHAR_APOSTROPHE && nEnd + nLen < nLength && IsWordChar(classes.Classify(pText + nEnd + nLen))) {
                nEnd += nLen;
                continue;
            }
            break;
        }
        if (m_bIgnoreAddresses) {
            // The bounds are worked out once per chunk and reused for its other words. The search
            // also goes back before nPos, so a scan that starts in the middle of an address still
            // judges all of it.
            if (nPos >= nChunkEnd) {
                for (nChunkStart = nPos; nChunkStart > 0 && !IsBlank(pText[nChunkStart - 1]); --nChunkStart) {
                }
                for (nChunkEnd = nEnd; nChunkEnd < nLength && !IsBlank(pText[nChunkEnd]); ++nChunkEnd) {
                }
            }
            if (IsAddress(std::string_view(pText + nChunkStart, static_cast<size_t>(nChunkEnd - nChunkStart)))) {
                // The chunk ends at a blank or at the end of the text, so nPos is again a boundary
                // outside any word, and it lies beyond the current word.
                nPos = nChunkEnd;
                continue;
            }
        }
        const CString strWord(pText + nPos, nEnd - nPos);
        if (!IsWordCorrect(strWord)) {
            found = {nPos, nEnd - nPos, strWord};
            return true;
        }
        nPos = nEnd;
    }
    return false;
}

// Calls the scan directly, not FindNextMisspelling, which walks from the start of the text each
// time. The end of a word is a valid place to resume: after a hit at 5 of length 4 the scan goes
// on at 9.
std::vector<SMisspelling> CSpellChecker::FindMisspellings(const CString& strText) const
{
    std::vector<SMisspelling> misspellings;
    SMisspelling found;
    // Each search goes on where the last word ended, so a long text is walked once.
    for (int nPos = 0; ScanForMisspelling(strText, nPos, found); nPos = found.nOffset + found.nLength)
        misspellings.push_back(found);
    return misspellings;
}

std::vector<CString> CSpellChecker::GetSuggestions(const CString& strWord) const
{
    std::vector<CString> all;
    for (const auto& pDictionary : m_mainDictionaries)
        pDictionary->Suggest(strWord, all);
    std::vector<CString> suggestions;
    for (const CString& strSuggestion : all) {
        // Keeps the first occurrence, so the suggestions of the dictionary opened first stay in
        // front.
        if (std::find(suggestions.begin(), suggestions.end(), strSuggestion) != suggestions.end())
            continue;
        // Custom words have been taught to each Hunspell object, which may therefore suggest them;
        // they can only be told apart here.
        if (m_bMainOnly && IsCustomWord(strSuggestion))
            continue;
        suggestions.push_back(strSuggestion);
    }
    return suggestions;
}

bool CSpellChecker::IsIgnored(const CString& strWord) const
{
    const CCharClasses& classes = CCharClasses::Get();
    bool bHasDigit = false;
    // Steps by whole characters, so the second byte of a double-byte character is not classed on
    // its own.
    for (int n = 0; n < strWord.GetLength(); n += std::max(CCodePage::CharLength(strWord.GetString() + n), 1))
        bHasDigit = bHasDigit || classes.Classify(strWord.GetString() + n) == CHAR_DIGIT;
    if (m_bIgnoreWithNumbers && bHasDigit)
        return true;
    if (!m_bIgnoreUppercase)
        return false;
    CString strUpper(strWord);
    CString strLower(strWord);
    // The second test demands a letter that has a lower case: "NATO" is ignored, while "123"
    // equals both of its forms and is not taken for uppercase. "Nato" already fails the first
    // test.
    return strUpper.MakeUpper() == strWord && strLower.MakeLower() != strWord;
}

// Compares exact bytes, case included; the capitalised forms of a listed word are left to
// Hunspell.
bool CSpellChecker::IsCustomWord(const CString& strWord) const
{
    return std::any_of(m_customDictionaries.begin(), m_customDictionaries.end(), [&](const SCustomDictionary& custom) {
        return std::find(custom.words.begin(), custom.words.end(), strWord) != custom.words.end();
    });
}

// The pointer refers into the vector and holds only until a custom dictionary is opened, created
// or closed.
CSpellChecker::SCustomDictionary* CSpellChecker::FindCustom(const CString& strPath)
{
    const auto it = std::find_if(m_customDictionaries.begin(), m_customDictionaries.end(),
                                 [&](const SCustomDictionary& custom) { return custom.strPath == strPath; });
    return it == m_customDictionaries.end() ? nullptr : &*it;
}

// Hunspell also accepts the capitalised forms of a taught word, as it does for its own words.
void CSpellChecker::TeachWord(const CString& strWord)
{
    for (const auto& pDictionary : m_mainDictionaries)
        pDictionary->Add(strWord);
}

void CSpellChecker::ForgetWord(const CString& strWord)
{
    for (const auto& pDictionary : m_mainDictionaries)
        pDictionary->Remove(strWord);
}
