// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Gradus.h"

#include "app/Application.h"
#include "drawing/Colors.h"
#include "drawing/Fonts.h"
#include "platform/Controls.h"
#include "platform/FirstShow.h"
#include "platform/PlainToolTip.h"
#include "platform/Platform.h"
#include "platform/WindowFrame.h"
#include "temperature/ConvertScales.h"
#include "temperature/Scales.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>

using namespace velmora;

TGradusF *GradusF = nullptr;

namespace {

QComboBox *NewScaleList(QWidget *parent)
{
    auto *list = new QComboBox(parent);
    list->setGeometry(8, 9, 113, 24);
    list->setEditable(false);
    for (const std::string_view name : kScaleNames)
        list->addItem(QString::fromUtf8(name.data(), qsizetype(name.size())));
    return list;
}

Panel *NewScalePanel(QWidget *parent, int top)
{
    return new Panel(parent, {8, top, 225, 41}, Panel::Bevel::Raised, Panel::Bevel::Lowered);
}

} // namespace

TGradusF::TGradusF() : SubWindow("Расчет температур", {242, 226}, Qt::WindowTitleHint)
{
    // The fields measure their fonts as soon as they have them; loaded
    // before the main window shows, those would hold it up.
    OnFirstShow(this, [this] {
        setFont(PixelFont(kSansSerif, 11, false));
        for (QWidget *field : std::initializer_list<QWidget *>{ComboBox1, Edit1, ComboBox2})
            field->setFont(PixelFont(kSansSerif, 13, true));
        // the rows' height lays out the lists, measuring their fonts
        for (QComboBox *list : {ComboBox1, ComboBox2})
            SetPopupRowHeight(list, 16);
    });
    const QFont labelFont = PixelFont(kSansSerif, 11, true);

    Label1 = NewLabel(this, "Первая система температур", {10, 11, 222, 13}, labelFont, Qt::black,
                      Qt::AlignHCenter | Qt::AlignTop);
    Panel1 = NewScalePanel(this, 25);
    ComboBox1 = NewScaleList(Panel1);
    Edit1 = new QLineEdit(Panel1);
    Edit1->setGeometry(128, 8, 89, 24);
    // navy needs a light field under it, whatever the desktop's fields are
    QPalette editPalette = Edit1->palette();
    editPalette.setColor(QPalette::Base, kWhite);
    editPalette.setColor(QPalette::Text, kNavy);
    Edit1->setPalette(editPalette);

    SpeedButton2 = new SpeedButton(this, "КОНВЕРТАЦИЯ", {8, 71, 225, 41},
                                   PixelFont(kSansSerif, 19, true), kRed);
    connect(SpeedButton2, &QToolButton::clicked, this, &TGradusF::SpeedButton2Click);
    // Enter alone stays the dialog's and does not convert; Ctrl+Enter, on
    // either Enter key, does from any field.
    auto *convert = new QAction(SpeedButton2->text(), this);
    convert->setShortcuts({Qt::CTRL | Qt::Key_Return, Qt::CTRL | Qt::Key_Enter});
    convert->setShortcutContext(Qt::WindowShortcut);
    convert->setAutoRepeat(false);
    connect(convert, &QAction::triggered, this, &TGradusF::SpeedButton2Click);
    addAction(convert);
    SpeedButton2->setToolTip(QStringLiteral("%1 (Ctrl+Enter)").arg(SpeedButton2->text()));

    // The caption's spelling is the one the program has always shown.
    Label3 = NewLabel(this, "Вторая вистема температур", {10, 121, 223, 13}, labelFont, Qt::black,
                      Qt::AlignHCenter | Qt::AlignTop);
    Panel2 = NewScalePanel(this, 135);
    ComboBox2 = NewScaleList(Panel2);
    Label2 = NewLabel(Panel2, "", {123, 11, 94, 20}, PixelFont(kSansSerif, 16, true), kNavy);
    m_copyResult = new QAction(QStringLiteral("Копировать результат"), this);
    m_copyResult->setShortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_C);
    m_copyResult->setShortcutContext(Qt::WindowShortcut);
    connect(m_copyResult, &QAction::triggered, this, &TGradusF::CopyResult);
    // the window's for the key, the label's for its menu
    addAction(m_copyResult);
    Label2->addAction(m_copyResult);
    Label2->setContextMenuPolicy(Qt::ActionsContextMenu);

    SpeedButton1 = new SpeedButton(this, "Закрыть", {80, 200, 97, 22},
                                   PixelFont(kSansSerif, 11, true), kBlue);
    connect(SpeedButton1, &QToolButton::clicked, this, &TGradusF::SpeedButton1Click);

    // The captions sit outside the panels, where a screen reader does not
    // look for a field's label; a list's name is its current scale.
    ComboBox1->setAccessibleDescription(QStringLiteral("Первая система температур"));
    Edit1->setAccessibleName(QStringLiteral("Величина"));
    ComboBox2->setAccessibleDescription(QStringLiteral("Вторая система температур"));
    Label2->setAccessibleName(QStringLiteral("Результат"));

    setTabOrder(ComboBox1, Edit1);
    setTabOrder(Edit1, ComboBox2);
}

void TGradusF::FormActivate()
{
    ComboBox1->setCurrentIndex(0);
    ComboBox2->setCurrentIndex(1);
    Edit1->clear();
    SetResult({});
    ComboBox1->setFocus();
    SubWindow::FormActivate();
}

void TGradusF::SpeedButton2Click()
{
    // Caught here: Qt's own frames are not built to be unwound through.
    try {
        const ScaleConversion answer = ConvertBetweenScales(ComboBox1->currentText().toStdString(),
                                                            ComboBox2->currentText().toStdString(),
                                                            Edit1->text().toStdString());
        if (!answer.message.empty())
            CurrentPlatform().MessageBox(QString::fromStdString(answer.message));
        if (!answer.error.empty())
            CurrentPlatform().ErrorBox(QString::fromStdString(answer.error));
        if (!answer.result.empty())
            SetResult(QString::fromStdString(answer.result));
    } catch (const std::exception &error) {
        Application.ShowException(error);
    }
}

void TGradusF::showEvent(QShowEvent *event)
{
    // Its native window is new at every opening; ask before it is mapped.
    AskForTitleOnly(this);
    SubWindow::showEvent(event);
}

void TGradusF::SpeedButton1Click()
{
    close();
}

void TGradusF::CopyResult()
{
    if (!Label2->text().isEmpty())
        QGuiApplication::clipboard()->setText(Label2->text());
}

void TGradusF::keyPressEvent(QKeyEvent *event)
{
    // A keymap without a Latin group leaves Ctrl+Shift+C Cyrillic, the
    // letter on the same key, and no shortcut matches it.
    if (event->key() != Qt::Key_C && LatinOnSameKey(event->key()) == Qt::Key_C
        && event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)) {
        event->accept();
        CopyResult();
        return;
    }
    SubWindow::keyPressEvent(event);
}

void TGradusF::SetResult(const QString &text)
{
    Label2->setText(text);
    m_copyResult->setEnabled(!text.isEmpty());
    // the label cuts a long result at its edge; the tooltip keeps all of it
    Label2->setToolTip(PlainToolTip(text));
    Label2->setAccessibleDescription(text);
}
