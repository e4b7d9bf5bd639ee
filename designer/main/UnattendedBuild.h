#pragma once
// The unattended build of the command line: open the project, find the configuration, build it without
// any window, and give the build scripts an exit status.

class CCommandLine;

/// Runs the build that "/BUILD" asks for: 0 when the setup was built, -3 without the configuration, -4
/// when the project cannot be opened, -5 for a project of a previous version, otherwise the number of
/// the error that ended the build.
int RunUnattendedBuild(const CCommandLine& commandLine);

/// The process exit status of such a result: 0 only for success; -3, -4 and -5 as 253, 252 and 251;
/// every other result 1, because a status keeps only 8 bits and error 1024 would read as success.
int ToProcessExitStatus(int nResult);
