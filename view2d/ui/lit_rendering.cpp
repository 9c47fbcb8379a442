/*
 * Draws lit pictures of a field with the 3D module's renderer into an off-screen OpenGL context.
 * The renderer is made at the first `Render`, and the flags noted since the last call decide
 * whether heights, settings or skin are handed to it again. It is created, painted and destroyed
 * while the context is current.
 */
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

TLitRendering::TLitRendering(std::shared_ptr<TGQOpenGL> context) : FOpenGL(std::move(context)) {}

TLitRendering::~TLitRendering()
{
    // OpenGL resources can be released only in their context, so the renderer goes here, while
    // `current` lives, and not later with the members.
    if (FRendererObject) {
        const auto current = FOpenGL->MakeCurrent();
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

QImage TLitRendering::Render(IZRDataField* field, const TView3DSettings& settings, const QRect& pixels)
{
    // One framebuffer of the largest part serves them all.
    FOpenGL->Resize(FOpenGL->Size().expandedTo(pixels.size()));
    const auto current = FOpenGL->MakeCurrent();
    if (!current || (!FRenderer && !CreateRenderer()))
        return {};

    if (field != FField.Get())
        FDataStale = true;
    FField = field;
    // A failed load leaves `FDataStale` set, so the next call tries again although `FField`
    // already names this field.
    if (FDataStale && !FRenderer->SetPartData(field, &settings))
        return {};
    if (!FDataStale && FSettingsStale)
        FRenderer->SetSettings(settings);
    if (FDataStale || FSkinStale)
        FRenderer->SetSkin(nullptr);
    FDataStale = FSkinStale = FSettingsStale = false;
    const TRect part{pixels.left(), pixels.top(), pixels.right(), pixels.bottom()};
    FOpenGL->OnPaint = [&] { FRenderer->PaintNodes(1, part); };
    QImage picture = FOpenGL->Render();
    // The callback refers to locals of this call, so it must not stay in the shared context.
    FOpenGL->OnPaint = nullptr;
    return picture;
}

} // namespace zr::view2d
