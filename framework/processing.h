#pragma once

#include "api/data.h"
#include "framework/core/parameters.h"
#include "platform/data/matrix_data.h"

// The road of a processing command: result field, change notice, protocol record, view.

namespace zr {

/// Shows the host's progress for as long as it lives.
class TProgress {
public:
    TProgress();
    ~TProgress();
    Q_DISABLE_COPY_MOVE(TProgress)

    /// Answers whether the user asked to stop.
    bool Set(double percent) const;
};

struct TResultTexts {
    /// Stored records find the result by this name: it is made from the parameters that they keep.
    QString Name;
    /// Empty: the name. What the name does not say, such as the rows as the view's Y axis shows them.
    QString Description;
    /// The names that the previous version gave such a result, with the view's Y axis counting upward and with
    /// its "Left-top axis" on, so that a replay finds the sources that its records name after them.
    QStringList FormerNames;
};

/// Has the host place a copy of the matrix field `source`, lets `rewrite` change it and announces the
/// change. Where `rewrite` answers false or throws, nothing stays behind and the answer is empty.
IH<IZRDataField> MakeResultField(IZRDataField* source, const TResultTexts& texts, IZRClass* sender,
                                 const std::function<bool(TPZRMatrixData& result)>& rewrite);

/// Logs an operation on `source`, whose name becomes the item "DataField". Silent without the protocol module.
void RecordOperation(IZRDataField* source, const QString& gate, TParameterList parameters);

/// The field that a replayed record names: a result of an earlier step of the replay before a field of that name.
/// Where there is none, the replay stops and says that `function` misses it; the answer is null.
IZRDataField* RecordedField(IZRDataSet* target, const TParameterList& parameters, const QString& function);

/// Makes the field the active one and shows it, where the 2D view module is loaded.
void ShowResult(IZRDataField* result);

} // namespace zr
