/*
 * Copies the raw stream buffer, so whitespace and line ends stay as stored.
 */
#include "WholeFile.h"

#include <fstream>
#include <iterator>

std::string ReadWholeFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
