#pragma once
// The window that owns the keyboard shortcuts the script window's hot keys are copied into: Scribwell's
// main frame.

class CAcceleratorTable;

class IAcceleratorTableOwner {
public:
    virtual ~IAcceleratorTableOwner() = default;

    /// The frame's table; null when it has none.
    virtual const CAcceleratorTable* GetAcceleratorTable() const = 0;
    /// Makes the table the frame's in place of the old one.
    virtual void SetAcceleratorTable(const CAcceleratorTable& table) = 0;
};
