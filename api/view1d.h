#pragma once

namespace zr {

class IZRDataField;

class IView1DServiceObject {
public:
    static constexpr char ServiceName[] = "TCrossSectionServiceObject";

    /// Opens a new profile window on a table field; does nothing for any other field.
    virtual void ShowTable(IZRDataField* field) = 0;

protected:
    ~IView1DServiceObject() = default;
};

} // namespace zr
