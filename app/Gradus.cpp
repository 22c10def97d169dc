#include "Gradus.h"

#include "Application.h"
#include "Controls.h"
#include "ConvertTemperature.h"
#include "DecimalSeparator.h"
#include "Fonts.h"
#include "Platform.h"
#include "Scales.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QLocale>

TGradusF *GradusF = nullptr;

namespace {

const QColor kNavy(0, 0, 128);

QComboBox *NewScaleList(QWidget *parent)
{
    auto *list = new QComboBox(parent);
    list->setGeometry(8, 9, 113, 24);
    list->setFont(PixelFont("MS Sans Serif", 13, true));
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

void UseSystemDecimalSeparator()
{
    const QString point = QLocale::system().decimalPoint();
    const bool plain = point.size() == 1 && point.front().unicode() < 0x80;
    SetDecimalSeparator(plain ? char(point.front().unicode()) : '.');
}

TGradusF::TGradusF() : SubWindow("Velmora 2.1 - Расчет температур", {242, 226}, Qt::WindowTitleHint)
{
    setFont(PixelFont("MS Sans Serif", 11, false));
    const QFont labelFont = PixelFont("MS Sans Serif", 11, true);

    Label1 = NewLabel(this, "Первая система температур", {10, 11, 222, 13}, labelFont, Qt::black,
                      Qt::AlignHCenter | Qt::AlignTop);
    Panel1 = NewScalePanel(this, 25);
    ComboBox1 = NewScaleList(Panel1);
    Edit1 = new QLineEdit(Panel1);
    Edit1->setGeometry(128, 8, 89, 24);
    Edit1->setFont(PixelFont("MS Sans Serif", 13, true));
    QPalette editPalette = Edit1->palette();
    editPalette.setColor(QPalette::Text, kNavy);
    Edit1->setPalette(editPalette);

    SpeedButton2 = new SpeedButton(this, "КОНВЕРТАЦИЯ", {8, 71, 225, 41},
                                   PixelFont("MS Sans Serif", 19, true), QColor(255, 0, 0));
    connect(SpeedButton2, &QToolButton::clicked, this, &TGradusF::SpeedButton2Click);

    Label3 = NewLabel(this, "Вторая вистема температур", {10, 121, 223, 13}, labelFont, Qt::black,
                      Qt::AlignHCenter | Qt::AlignTop);
    Panel2 = NewScalePanel(this, 135);
    ComboBox2 = NewScaleList(Panel2);
    Label2 = NewLabel(Panel2, "", {123, 11, 94, 20}, PixelFont("MS Sans Serif", 16, true), kNavy);

    SpeedButton1 = new SpeedButton(this, "Закрыть", {80, 200, 97, 22},
                                   PixelFont("MS Sans Serif", 11, true), QColor(0, 0, 255));
    connect(SpeedButton1, &QToolButton::clicked, this, &TGradusF::SpeedButton1Click);

    setTabOrder(ComboBox1, Edit1);
    setTabOrder(Edit1, ComboBox2);
    UseSystemDecimalSeparator();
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
    const QString input = Edit1->text();
    if (input.isEmpty()) {
        CurrentPlatform().MessageBox("Какую величину переводить?");
        return;
    }
    if (ComboBox1->currentText() == ComboBox2->currentText()) {
        CurrentPlatform().MessageBox(
            "У Вас одинаковые системы температур! По этому величина остается прежней!");
        SetResult(input);
        return;
    }
    // A text that is no number, or an overflow, goes to the error box. It is
    // caught here: Qt's own frames are not built to be unwound through.
    try {
        SetResult(QString::fromStdString(ConvertTemperature(ComboBox1->currentText().toStdString(),
                                                            ComboBox2->currentText().toStdString(),
                                                            input.toStdString())));
    } catch (const std::exception &error) {
        Application.ShowException(error);
    }
}

void TGradusF::SpeedButton1Click()
{
    close();
}

void TGradusF::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LocaleChange)
        UseSystemDecimalSeparator();
    SubWindow::changeEvent(event);
}

void TGradusF::SetResult(const QString &text)
{
    Label2->setText(text);
    // the label cuts a long result at its edge; the tooltip keeps all of it
    Label2->setToolTip(text);
}
