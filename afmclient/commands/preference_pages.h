#pragma once

#include "afmclient/link/settings.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/form.h"

#include <QComboBox>
#include <QRadioButton>

namespace zr::afmclient {

/// A page of the preferences, which the host has show, apply and read its settings.
class TPreferencePage : public TForm {
protected:
    virtual void ShowSettings() = 0;
    /// Takes the settings from the controls, and stores them.
    virtual TStatus ApplySettings() = 0;
    virtual void ReadSettings() = 0;

private:
    void HandleEvent(int event, void* a, void* b) final;
};

class TfrmPrefConnect : public TPreferencePage {
public:
    explicit TfrmPrefConnect(ToptAfmConnect& settings);

private:
    void ShowSettings() override;
    TStatus ApplySettings() override;
    void ReadSettings() override;

    ToptAfmConnect& FSettings;
    QComboBox* cobIPAddress;
    TGQEdit* edPort;
    QLineEdit* edName;
};

class TfrmPrefVideo : public TPreferencePage {
    Q_OBJECT

public:
    explicit TfrmPrefVideo(ToptVideoCamera& settings);

signals:
    /// The user wants to choose the internal camera's source.
    void SourceRequested();

private:
    void ShowSettings() override;
    TStatus ApplySettings() override;
    void ReadSettings() override;
    void sbtPathClick();

    ToptVideoCamera& FSettings;
    QRadioButton* rbtInternal;
    QRadioButton* rbtExternal;
    QLineEdit* edtPath;
    QLineEdit* edtWindowCaption;
};

} // namespace zr::afmclient
