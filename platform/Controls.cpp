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
#include <QPainter>
#include <QStyleOption>

namespace velmora {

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
