/*
 * Sets the variable only where the user left it unset, and later removes only its own.
 */
#include "scribwell/ToolkitEnvironment.h"

#include <cstdlib>

void CToolkitEnvironment::Prepare()
{
    m_bSetGl = std::getenv(kGlVariable) == nullptr && setenv(kGlVariable, kNoGl, 0) == 0;
}

void CToolkitEnvironment::Restore()
{
    if (m_bSetGl)
        (void)unsetenv(kGlVariable);
    m_bSetGl = false;
}
