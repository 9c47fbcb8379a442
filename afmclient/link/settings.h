#pragma once

#include "api/status.h"

#include <QStringList>

namespace zr::afmclient {

// `key` is the module's key for `TReg`. A value that is not stored keeps its present one.

struct ToptAfmConnect {
    static constexpr char LocalHost[] = "localhost";

    QString UserName;
    QString IP = LocalHost;
    int Port = 1024;
    QStringList IPList{LocalHost};

    void Read(const QString& key);
    TStatus Write(const QString& key) const;
};

struct ToptVideoCamera {
    QString ExtProgramPath;
    QString WindowCaption;
    bool Internal = false;

    void Read(const QString& key);
    TStatus Write(const QString& key) const;
};

struct ToptProgram {
    ToptAfmConnect Connect;
    ToptVideoCamera Video;
};

} // namespace zr::afmclient
