/*
 * Keeps one program-wide editor in a function-local static, created empty on first use and
 * replaced by each later set.
 */
#include "screendesign/ui/PackagePropertiesEditor.h"

#include <utility>

namespace {

CPackagePropertiesEditor& Editor()
{
    static CPackagePropertiesEditor editor;
    return editor;
}

}  // namespace

void SetPackagePropertiesEditor(CPackagePropertiesEditor editor)
{
    Editor() = std::move(editor);
}

const CPackagePropertiesEditor& GetPackagePropertiesEditor()
{
    return Editor();
}
