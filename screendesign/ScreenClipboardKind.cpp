#include "screendesign/ScreenClipboardKind.h"

#include "common/XMLDocument.h"
#include "common/XmlValueFunctions.h"
#include "screens/ScreenFactory.h"
#include "screens/TSYScreenBase.h"

BOOL CScreenClipboardKind::WriteObject(const CObject& object, CXMLDocument& doc) const
{
    // The writer drops the unused item ids and adds them back: the screen is the same afterwards.
    auto* pScreen = dynamic_cast<CTSYScreenBase*>(const_cast<CObject*>(&object));
    return pScreen && pScreen->WriteXML(doc, TRUE);
}

std::unique_ptr<CObject> CScreenClipboardKind::ReadObject(CXMLDocument& doc) const
{
    DWORD nKind = 0;
    if (doc.EnterElement()) {
        if (!XmlReadUIntElem(doc, "Type", nKind))
            nKind = 0;
        XmlLeaveElem(doc);
    }
    std::unique_ptr<CTSYScreenBase> pScreen(CreateScreenByType(nKind));
    if (!pScreen || !pScreen->ReadXML(doc, TRUE))
        return nullptr;
    return pScreen;
}
