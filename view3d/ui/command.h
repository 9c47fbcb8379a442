#pragma once

#include "framework/command.h"

namespace zr::view3d {

/// Opens a new 3D window on the active matrix field, or else on one of its data set.
class TCmdView3D : public TVisibleCmdEx {
public:
    explicit TCmdView3D(IZRFactoryClass& windows);

    void Execute(QObject* sender) override;

private:
    IZRFactoryClass& FWindows;
};

} // namespace zr::view3d
