#pragma once
// A file's bytes as one string, for tests that compare what was written with what they expect.

#include <filesystem>
#include <string>

/// Every byte of the file; empty when it cannot be read.
std::string ReadWholeFile(const std::filesystem::path& path);
