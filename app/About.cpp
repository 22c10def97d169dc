// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/About.h"

#include "app/Application.h"
#include "cli/Version.h"
#include "drawing/Colors.h"
#include "drawing/Fonts.h"
#include "platform/Controls.h"
#include "platform/FirstShow.h"
#include "platform/Platform.h"

#include <QFontMetrics>
#include <QMouseEvent>

#include <algorithm>

using namespace velmora;

TAboutF *AboutF = nullptr;

namespace {

// The contact lines are ours, not the ones the boxes were drawn for: a line
// longer than its box widens it, as the designer's auto-sized labels did.
void FitWidthToText(QLabel *label)
{
    const int textWidth = QFontMetrics(label->font()).horizontalAdvance(label->text());
    label->resize(std::max(label->width(), textWidth), label->height());
}

} // namespace

TAboutF::TAboutF()
    : SubWindow("Авторы", {283, 286},
                Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setFont(PixelFont(kSansSerif, 11, false));
    const QColor text = kBlack;
    const QFont small = PixelFont(kSansSerif, 11, true);

    Image1 = new QLabel(this);
    Image1->setGeometry(0, 0, 283, 112);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setScaledContents(true);
    Image1->setAccessibleName(QStringLiteral("Эмблема программы"));

    Label1 = NewLabel(this, QStringLiteral("Velmora v.") + kVersion, {28, 120, 220, 37},
                      PixelFont(kSansSerif, 32, true), text);
    Label3 = NewLabel(this, kMakerLine, {32, 184, 185, 13}, small, text,
                      Qt::AlignHCenter | Qt::AlignTop);
    Label4 = NewLabel(this, "Home page:", {32, 203, 69, 13}, small, text);
    Label5 = NewLabel(this, kHomePage, {104, 203, 154, 13}, small, kBlue);
    Label5->setCursor(Qt::PointingHandCursor);
    Label5->installEventFilter(this);
    Label6 = NewLabel(this, "E-mail:", {33, 221, 39, 13}, small, text);
    Label7 = NewLabel(this, kEmail, {103, 222, 93, 13}, small, kBlue);
    // Measured and read only when the window opens, not at the program's start.
    OnFirstShow(this, [this] {
        Image1->setPixmap(ResourcePixmap(":/velmora/about.png"));
        FitWidthToText(Label5);
        FitWidthToText(Label7);
    });

    SpeedButton1 = new SpeedButton(this, "Закрыть", {96, 256, 100, 22}, small, kBlue);
    connect(SpeedButton1, &QToolButton::clicked, this, &TAboutF::SpeedButton1Click);
}

void TAboutF::SpeedButton1Click()
{
    close();
}

void TAboutF::Label5Click()
{
    CurrentPlatform().OpenUrl(Label5->text());
}

bool TAboutF::eventFilter(QObject *watched, QEvent *event)
{
    // The release comes to the label the press was on; as with a button, it
    // counts only while the pointer is still over the label.
    if (watched == Label5 && event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton && Label5->rect().contains(mouse->position().toPoint())) {
            Label5Click();
            return true;
        }
    }
    return SubWindow::eventFilter(watched, event);
}
