#pragma once

#include "api/view2d.h"
#include "tests/support/test_bed.h"

namespace zr::test {

/// Brings up the field's 2D view, with these nodes selected. The test bed must have loaded "zrv2d".
inline void SelectInView(TTestBed& bed, IZRDataField* field, TSelectionType type, const TSelPoints& nodes)
{
    bed.Service<IView2DServiceObject>().ShowView(field);
    dynamic_cast<IView2D&>(*field->Objects().Find(IView2D::ObjectName)).SetSelection(type, &nodes);
    Settle();
}

} // namespace zr::test
