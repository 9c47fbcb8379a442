#pragma once

#include "api/data.h"
#include "api/matrix_info.h"
#include "api/types.h"
#include "platform/data/sample_block.h"
#include "platform/data/sample_type.h"

#include <optional>
#include <span>
#include <utility>

namespace zr {

/// Sets the texts and the scale of an axis that starts at 0.
TSPMAxisInfo MakeAxisInfo(const QString& name, const QString& unit, double scale = 1);

/// The header and the samples of a matrix field, reached through `TPZRMatrixData`.
///
/// A *value* is a height in Z units; a *raw value* is the stored sample, which the Z axis maps to it.
/// Nothing is cached, so any number of wrappers may work on one field. Samples outside the matrix
/// read as 0 and are not written; an invalid wrapper behaves as a matrix of 0 by 0.
///
/// A write never wraps or clips. An integer matrix rounds to its nearest step, and a value that the
/// sample type cannot hold widens the whole matrix to a real type first. Writing announces nothing:
/// call `IZRDataField::DataChanged` when the work is done.
class TPMatrixDataBase {
public:
    static constexpr int MaxSize = 65535;

    /// A new field of zeros; null without a data set, or when a size is not 1 to `MaxSize`.
    static IZRDataField* CreateZRMatrixData(IZRDataSet* dataSet, const QString& type, const QString& name, int nx,
                                            int ny, TDataType dataType);
    /// The same with a whole header. `samples`, unless empty, are the raw values row by row, and must fit it.
    static IZRDataField* CreateZRMatrixData(IZRDataSet* dataSet, const QString& type, const QString& name,
                                            const TSPMMatrixMinInfo& info, std::vector<std::byte> samples = {});

    /// The samples `source`, which `info` describes, in the type `to`; `info` then describes the result.
    ///
    /// Raw values that the new type holds stay as they are (`dt4r` rounds to its 24 bits). Others,
    /// fractions too, are shifted or spread over the integer type's whole range, and the Z axis
    /// changes so that the heights stay what they were, to half a step. Integers know no NaN or
    /// infinity: such a sample becomes the lowest finite one, or for +inf the highest.
    /// Empty, with `info` unchanged, when `source` does not match it or the heights pass 1e38.
    static std::vector<std::byte> ConvertZRMatrixData(TSPMMatrixMinInfo& info, std::span<const std::byte> source,
                                                      TDataType to);
    /// `ConvertZRMatrixData<std::int32_t>(info, matrix->GetSamples())`
    template <class T>
    static std::vector<T> ConvertZRMatrixData(TSPMMatrixMinInfo& info, std::span<const std::byte> source)
    {
        std::vector<T> samples(std::size_t{info.Nx} * info.Ny);
        if (!ConvertSamples(info, source, SampleTypeOf<T>(), std::as_writable_bytes(std::span(samples))))
            samples.clear();
        return samples;
    }

    IZRDataField* GetField() const { return FField; }
    int GetNx() const { return Header().Nx; }
    int GetNy() const { return Header().Ny; }
    /// These follow the field's header, and last as long as the wrapper.
    const TSPMAxisInfo& GetXAxis() const { return Header().X; }
    const TSPMAxisInfo& GetYAxis() const { return Header().Y; }
    const TSPMAxisInfo& GetZAxis() const { return Header().Z; }

    TSPMMatrixMinInfo GetSPMMatrixMinInfo() const { return Header(); }
    /// The raw values keep their column and row, new ones are 0, and the new axes apply to them; a new
    /// sample type is then set as by `SetMatrixDataType`. False, and no change, where that fails or
    /// the header describes no samples.
    bool SetSPMMatrixMinInfo(const TSPMMatrixMinInfo& info);
    TDataType GetMatrixDataType() const { return Header().DataType; }
    /// Converts as `ConvertZRMatrixData` does, but refuses to turn NaN or infinity into an integer.
    bool SetMatrixDataType(TDataType type);
    /// Brackets a rewrite. Its start widens an integer matrix, without loss and for good, to `dt4r`
    /// (`dt8r` from 4 bytes), so that fractions and negative heights are kept.
    void SetUpdating(bool updating);

    /// For single samples; loops use rows.
    double GetValue(int x, int y) const;
    void SetValue(int x, int y, double value);
    double GetRawValue(int x, int y) const;
    void SetRawValue(int x, int y, double value);

    /// `values.size()` samples of row `y`, from `firstColumn` on.
    void ReadRow(int y, std::span<double> values, int firstColumn = 0) const;
    void WriteRow(int y, std::span<const double> values, int firstColumn = 0);
    void ReadRawRow(int y, std::span<double> values, int firstColumn = 0) const;
    void WriteRawRow(int y, std::span<const double> values, int firstColumn = 0);

    /// `values.size()` samples of column `x`, from `firstRow` on.
    void ReadColumn(int x, std::span<double> values, int firstRow = 0) const;
    void WriteColumn(int x, std::span<const double> values, int firstRow = 0);
    void ReadRawColumn(int x, std::span<double> values, int firstRow = 0) const;
    void WriteRawColumn(int x, std::span<const double> values, int firstRow = 0);

    /// All values, row by row.
    std::vector<double> ReadValues() const;
    /// `area` ordered and moved into the matrix; all of the matrix without one.
    TRect ClampArea(std::optional<TRect> area) const;
    /// The lowest and the highest finite value in `area`, which is clamped to the matrix, or in all of it.
    std::optional<TRange> GetRange(std::optional<TRect> area = {}) const;

    /// The stored block, row by row. It moves when any wrapper resizes, converts or widens the matrix.
    std::span<const std::byte> GetSamples() const;
    std::span<std::byte> GetSamples();
    /// Replaces the header and the block together; false, and no change, when they disagree.
    bool SetSamples(const TSPMMatrixMinInfo& info, std::vector<std::byte> samples);

    /// Hands `visit` the stored block as a span of its own type, and answers what `visit` answers:
    /// `matrix->VisitSamples([&](auto samples) { ... samples[y * nx + x] ... })`.
    template <class Visitor>
    auto VisitSamples(Visitor&& visit) const
    {
        return VisitSampleType(GetMatrixDataType(), [&]<class T>(T) { return visit(SamplesAs<T>(GetSamples())); });
    }
    /// The same with writable samples. Keeping them within their type is then up to `visit`.
    template <class Visitor>
    auto VisitSamples(Visitor&& visit)
    {
        return VisitSampleType(GetMatrixDataType(), [&]<class T>(T) { return visit(SamplesAs<T>(GetSamples())); });
    }

private:
    friend class TPZRMatrixData;

    /// A straight run of samples that starts at `First`.
    struct TLine {
        TPoint First;
        bool IsColumn = false;
    };

    explicit TPMatrixDataBase(IZRDataField* field);

    /// The default header while there is none that agrees with the block.
    const TSPMMatrixMinInfo& Header() const;
    void Read(TLine line, std::span<double> values, bool raw) const;
    void Write(TLine line, std::span<const double> values, bool raw);

    IH<IZRDataField> FField;
    IH<IZRDataProperty> FInfo;
    IH<IZRDataProperty> FData;
};

/// A field seen as a matrix. It holds a reference on the field, so a companion must not keep one.
class TPZRMatrixData {
public:
    TPZRMatrixData(IZRDataField* field = nullptr) : FMatrix(field) {}
    TPZRMatrixData(const IH<IZRDataField>& field) : FMatrix(field) {}

    /// Whether the field is a matrix of at least one sample whose header and block agree.
    explicit operator bool() const { return FMatrix.GetNx() > 0; }

    TPMatrixDataBase* operator->() { return &FMatrix; }
    const TPMatrixDataBase* operator->() const { return &FMatrix; }
    TPMatrixDataBase& operator*() { return FMatrix; }
    const TPMatrixDataBase& operator*() const { return FMatrix; }

private:
    TPMatrixDataBase FMatrix;
};

} // namespace zr
