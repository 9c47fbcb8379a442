#include "view2d/ui/lit_rendering.h"

#include "framework/module.h"

#include <utility>

namespace zr::view2d {

namespace {

IZRFactoryClass* RendererFactory()
{
    return ModuleHost->Factories()->Find(IMatrix3DRender::FactoryName);
}

} // namespace

bool TLitRendering::IsAvailable()
{
    return RendererFactory() != nullptr;
}

TLitRendering::TLitRendering()
{
    OpenGL.OnPaint = [this] { FRenderer->Paint(); };
}

TLitRendering::~TLitRendering()
{
    if (FRendererObject) {
        const auto current = OpenGL.MakeCurrent();
        FRendererObject.reset();
    }
}

bool TLitRendering::CreateRenderer()
{
    IZRFactoryClass* factory = RendererFactory();
    FRendererObject = factory ? factory->Create() : nullptr;
    FRenderer = dynamic_cast<IMatrix3DRender*>(FRendererObject.get());
    if (FRenderer)
        FRenderer->InitGL();
    return FRenderer != nullptr;
}

QImage TLitRendering::Render(IZRDataField* field, const TView3DSettings& settings, QSize size)
{
    OpenGL.Resize(size);
    const auto current = OpenGL.MakeCurrent();
    if (!current || (!FRenderer && !CreateRenderer()))
        return {};

    FRenderer->Resize(size.width(), size.height());
    if (FDataStale && !FRenderer->SetData(field, &settings))
        return {};
    if (!FDataStale)
        FRenderer->SetSettings(settings);
    if (FDataStale || FSkinStale)
        FRenderer->SetSkin(nullptr);
    FDataStale = FSkinStale = false;
    return OpenGL.Render();
}

} // namespace zr::view2d
