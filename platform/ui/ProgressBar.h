#pragma once
// A progress bar that headless work moves; the window code implements it over its control.

class IProgressBar {
public:
    virtual ~IProgressBar() = default;
    virtual void SetRange(int nLower, int nUpper) = 0;
    virtual void SetPos(int nPos) = 0;
};
