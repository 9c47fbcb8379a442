#pragma once

#include <QObject>

namespace zr::afmclient {

enum class TNoticeKind { Information, Warning, Error };

/// What the link and the processes have to tell the user. Posting never waits for the user.
class TNotices : public QObject {
    Q_OBJECT

public:
    void Post(TNoticeKind kind, const QString& text) { emit Posted(kind, text); }

signals:
    void Posted(zr::afmclient::TNoticeKind kind, const QString& text);
};

} // namespace zr::afmclient
