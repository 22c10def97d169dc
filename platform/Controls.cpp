// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Controls.h"

#include "drawing/Colors.h"
#include "drawing/SymbolCellText.h"
#include "platform/PlainToolTip.h"
#include "tables/SymbolText.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QStyledItemDelegate>
#include <QHash>
#include <QPainter>
#include <QStyleOption>

namespace velmora {

int LatinOnSameKey(int key)
{
    // ЙЦУКЕН over QWERTY; Qt names a letter key by its capital.
    static const QHash<int, int> latin{
        {0x419, Qt::Key_Q}, {0x426, Qt::Key_W}, {0x423, Qt::Key_E}, {0x41A, Qt::Key_R},
        {0x415, Qt::Key_T}, {0x41D, Qt::Key_Y}, {0x413, Qt::Key_U}, {0x428, Qt::Key_I},
        {0x429, Qt::Key_O}, {0x417, Qt::Key_P}, {0x424, Qt::Key_A}, {0x42B, Qt::Key_S},
        {0x412, Qt::Key_D}, {0x410, Qt::Key_F}, {0x41F, Qt::Key_G}, {0x420, Qt::Key_H},
        {0x41E, Qt::Key_J}, {0x41B, Qt::Key_K}, {0x414, Qt::Key_L}, {0x42F, Qt::Key_Z},
        {0x427, Qt::Key_X}, {0x421, Qt::Key_C}, {0x41C, Qt::Key_V}, {0x418, Qt::Key_B},
        {0x422, Qt::Key_N}, {0x42C, Qt::Key_M}};
    return latin.value(key, key);
}

QLabel *NewLabel(QWidget *parent, const QString &text, const QRect &geometry, const QFont &font,
                 const QColor &color, Qt::Alignment alignment)
{
    auto *label = new QLabel(text, parent);
    label->setGeometry(geometry);
    label->setFont(font);
    label->setAlignment(alignment);
    label->setWordWrap(false);
    label->setTextFormat(Qt::PlainText);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

SpeedButton::SpeedButton(QWidget *parent, const QString &caption, const QRect &geometry,
                         const QFont &font, const QColor &color)
    : QToolButton(parent)
{
    setText(caption);
    setAccessibleName(caption);
    setGeometry(geometry);
    setFont(font);
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The face shown under the mouse is as fixed as the caption's colour.
    QPalette palette = this->palette();
    palette.setColor(QPalette::ButtonText, color);
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Button, kWhite);
    setPalette(palette);
}

SymbolLabel::SymbolLabel(QWidget *parent, const QRect &geometry) : QWidget(parent)
{
    setGeometry(geometry);
}

void SymbolLabel::SetText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    const QString plain = SymbolPlainText(text);
    setToolTip(PlainToolTip(plain));
    // also tells a screen reader that the line changed
    setAccessibleDescription(plain);
    update();
}

void SymbolLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // drawn on the panels' fixed yellow
    painter.setPen(QColor(kBlack));
    DrawSymbolPieces(painter, LayOutSymbolText(m_text, rect(), SymbolFit::EndEllipsis, Qt::AlignLeft));
}

SymbolButton::SymbolButton(QWidget *parent, const QRect &geometry) : QAbstractButton(parent)
{
    setGeometry(geometry);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

void SymbolButton::SetText(const QString &text)
{
    setText(text);
    const QString plain = SymbolPlainText(text);
    setAccessibleName(plain);
    setToolTip(PlainToolTip(plain));
}

void SymbolButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // drawn on the windows' fixed white, as the speed buttons' captions
    painter.setPen(QColor(kBlue));
    const QRect inside = rect().adjusted(2, 1, -2, -1);
    DrawSymbolPieces(painter, LayOutSymbolText(text(), inside, SymbolFit::EndEllipsis, Qt::AlignLeft));
    if (hasFocus()) {
        QStyleOptionFocusRect frame;
        frame.initFrom(this);
        frame.backgroundColor = QColor(kWhite);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
    }
}

namespace {

class FixedRowDelegate : public QStyledItemDelegate
{
public:
    FixedRowDelegate(int height, QObject *parent) : QStyledItemDelegate(parent), m_height(height) {}

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), m_height};
    }

private:
    int m_height;
};

} // namespace

void SetPopupRowHeight(QComboBox *list, int height)
{
    list->setItemDelegate(new FixedRowDelegate(height, list));
}

Panel::Panel(QWidget *parent, const QRect &geometry, Bevel outer, Bevel inner, int bevelWidth)
    : QFrame(parent), m_outer(outer), m_inner(inner), m_bevelWidth(bevelWidth)
{
    setGeometry(geometry);
}

void Panel::paintEvent(QPaintEvent *)
{
    // Painted, not set in the palette: the lists and fields on the panel
    // keep the desktop's colours whole.
    QPainter painter(this);
    painter.fillRect(rect(), QColor(kTipYellow));
    const QColor light = Qt::white;
    const QColor dark(128, 128, 128);
    auto bevel = [&](QRect rect, Bevel kind) {
        const QColor topLeft = kind == Bevel::Raised ? light : dark;
        const QColor bottomRight = kind == Bevel::Raised ? dark : light;
        for (int i = 0; i < m_bevelWidth; ++i) {
            painter.setPen(topLeft);
            painter.drawLine(rect.topLeft(), rect.topRight());
            painter.drawLine(rect.topLeft(), rect.bottomLeft());
            painter.setPen(bottomRight);
            painter.drawLine(rect.bottomLeft(), rect.bottomRight());
            painter.drawLine(rect.topRight(), rect.bottomRight());
            rect.adjust(1, 1, -1, -1);
        }
        return rect;
    };
    const QRect inside = bevel(rect(), m_outer);
    bevel(inside, m_inner);
}

} // namespace velmora
