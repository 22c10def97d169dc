// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Platform.h"

#include <QStringList>

#include <functional>

#include <utility>
#include <vector>

// Records what the program asked of the desktop instead of doing it, and
// installs itself for its lifetime. Tables are read from `folder`.
class FakePlatform : public velmora::Platform
{
public:
    explicit FakePlatform(QString folder = {});
    ~FakePlatform() override;

    void StartProgram(const QString &name) override { startedPrograms << name; }
    void OpenUrl(const QString &url) override { openedUrls << url; }
    void ShowHelp(const QString &helpFile, int context) override
    {
        helpRequests.emplace_back(helpFile, context);
    }
    void MessageBox(const QString &text) override
    {
        messages << text;
        if (whenBox)
            whenBox();
    }
    void ErrorBox(const QString &text) override
    {
        errors << text;
        if (whenBox)
            whenBox();
    }
    QString ExecutableFolder() const override { return folder; }

    QString folder;
    QStringList startedPrograms;
    QStringList openedUrls;
    std::vector<std::pair<QString, int>> helpRequests;
    QStringList messages;
    QStringList errors;
    // Called as a box would come up, to look at the screen at that moment.
    std::function<void()> whenBox;
};
