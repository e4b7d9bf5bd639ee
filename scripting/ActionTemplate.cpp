#include "scripting/ActionTemplate.h"

#include "scripting/ActionArgument.h"

CActionTemplate::~CActionTemplate()
{
    while (!m_Arguments.IsEmpty())
        delete m_Arguments.RemoveHead();
}
