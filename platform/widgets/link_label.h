#pragma once

#include <QAbstractButton>

namespace zr {

/// A command that looks like a link. It is a button: use `setText` and `clicked`.
class TGQLinkLabel : public QAbstractButton {
    Q_OBJECT

public:
    explicit TGQLinkLabel(const QString& text = {}, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace zr
