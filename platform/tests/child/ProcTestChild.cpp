// A program for the process tests: it runs its arguments as a list of commands, in order.
//   out TEXT | err TEXT   write TEXT to standard output / error (no line end added)
//   bytes N               write N bytes to standard output with one write call
//   mb N | errmb N        write N MiB to standard output / error
//   sleep MS              sleep
//   forever               sleep until killed
//   ignore-term           ignore SIGTERM from here on
//   orphan MS             start a child that keeps both outputs open for MS and print its id
//   pwd                   print the working folder
//   nul                   write "ab", a NUL byte and "cd"
//   args                  print every later argument as "[arg]" on its own line, then stop
//   exit CODE             end with CODE (the default end is 0)

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

void WriteAll(int fd, const char* p, size_t n)
{
    while (n > 0) {
        ssize_t nDone = write(fd, p, n);
        if (nDone <= 0)
            _exit(99);
        p += nDone;
        n -= static_cast<size_t>(nDone);
    }
}

void WriteText(int fd, const std::string& text)
{
    WriteAll(fd, text.data(), text.size());
}

std::string Pattern(size_t n)
{
    std::string text(n, ' ');
    for (size_t i = 0; i < n; ++i)
        text[i] = static_cast<char>('a' + i % 26);
    return text;
}

void WriteMegabytes(int fd, long nMegabytes)
{
    const std::string chunk = Pattern(65536);
    for (long i = 0; i < nMegabytes * 16; ++i)
        WriteText(fd, chunk);
}

void SleepMs(long nMs)
{
    usleep(static_cast<useconds_t>(nMs) * 1000);
}

}  // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string command = argv[i];
        const char* pszValue = i + 1 < argc ? argv[i + 1] : "";
        if (command == "args") {
            for (int j = i + 1; j < argc; ++j)
                WriteText(STDOUT_FILENO, std::string("[") + argv[j] + "]\n");
            return 0;
        }
        if (command == "out")
            WriteText(STDOUT_FILENO, pszValue);
        else if (command == "err")
            WriteText(STDERR_FILENO, pszValue);
        else if (command == "bytes")
            WriteText(STDOUT_FILENO, Pattern(std::strtoul(pszValue, nullptr, 10)));
        else if (command == "mb")
            WriteMegabytes(STDOUT_FILENO, std::strtol(pszValue, nullptr, 10));
        else if (command == "errmb")
            WriteMegabytes(STDERR_FILENO, std::strtol(pszValue, nullptr, 10));
        else if (command == "sleep")
            SleepMs(std::strtol(pszValue, nullptr, 10));
        else if (command == "exit")
            return std::atoi(pszValue);
        else if (command == "orphan") {
            pid_t pid = fork();
            if (pid == 0) {
                SleepMs(std::strtol(pszValue, nullptr, 10));
                _exit(0);
            }
            WriteText(STDOUT_FILENO, std::to_string(pid) + "\n");
        } else if (command == "pwd") {
            char szFolder[4096];
            WriteText(STDOUT_FILENO, getcwd(szFolder, sizeof szFolder) ? szFolder : "?");
        } else if (command == "nul") {
            WriteAll(STDOUT_FILENO, "ab\0cd", 5);
            continue;
        } else if (command == "ignore-term") {
            signal(SIGTERM, SIG_IGN);
            continue;
        } else if (command == "forever") {
            for (;;)
                pause();
        } else {
            WriteText(STDERR_FILENO, "unknown command: " + command + "\n");
            return 98;
        }
        ++i;  // the command's value
    }
    return 0;
}
