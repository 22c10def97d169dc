// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Card.h"

#include "app/Application.h"
#include "cli/Version.h"
#include "drawing/Colors.h"
#include "drawing/Fonts.h"
#include "platform/Controls.h"
#include "platform/PlaceOnScreen.h"
#include "platform/PlainToolTip.h"
#include "tables/TableRules.h"
#include "temperature/DecimalSeparator.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>

using namespace velmora;

TCardF *CardF = nullptr;

namespace {

// Narrow enough to stand beside the main window on a 1366 px screen: each
// caption stands over its line.
constexpr int kWidth = 320;
constexpr int kMargin = 8;
constexpr int kWide = kWidth - 2 * kMargin;
constexpr int kIndent = 8;
constexpr int kContentLeft = kMargin + kIndent;
constexpr int kContentWidth = kWide - kIndent;
constexpr int kCaptionHeight = 16;
constexpr int kLineHeight = 20;
constexpr int kButtonHeight = 22;
constexpr int kButtonGap = 4;
constexpr int kButtons = 3;
// The other five of the six energy units.
constexpr int kMostEquivalents = 5;
constexpr int kCopiedMilliseconds = 2000;
// Every line shown: the name, the qualifier and the symbol, five captioned
// lines and the difference, then the equivalents under their caption, the
// buttons and what the last copy took.
constexpr int kButtonsTop = kMargin + 24 + kLineHeight + kLineHeight + 4 + 4
                            + 5 * (kCaptionHeight + kLineHeight) + kLineHeight + kCaptionHeight
                            + kMostEquivalents * kLineHeight + kMargin;
constexpr int kHeight =
    kButtonsTop + kButtons * (kButtonHeight + kButtonGap) + kLineHeight + kMargin;

QFont CaptionFont()
{
    return PixelFont(kSansSerif, 12, false);
}

QLabel *Caption(QWidget *parent, const char *text)
{
    return NewLabel(parent, text, {kMargin, 0, kWide, kCaptionHeight}, CaptionFont(), kNavy);
}

SymbolLabel *Content(QWidget *parent, const char *name)
{
    auto *line = new SymbolLabel(parent, {kContentLeft, 0, kContentWidth, 16});
    line->setAccessibleName(QString::fromUtf8(name));
    return line;
}

QLabel *PlainContent(QWidget *parent)
{
    return NewLabel(parent, {}, {kContentLeft, 0, kContentWidth, 16}, CaptionFont(), kBlack);
}

// A label cut at its edge shows its whole text in its tooltip; a screen
// reader reads it as the description of what the label is named.
void SetPlainText(QLabel *label, const QString &text)
{
    label->setText(text);
    label->setToolTip(PlainToolTip(text));
    label->setAccessibleDescription(text);
}

bool CtrlI(const QKeyEvent &event)
{
    return event.modifiers() == Qt::ControlModifier && LatinOnSameKey(event.key()) == Qt::Key_I;
}

} // namespace

TCardF::TCardF()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QString(kApplicationTitle) + QStringLiteral(" - Константа"));
    setWindowIcon(ProgramIcon());
    setFixedSize(kWidth, kHeight);
    setFont(PixelFont(kSansSerif, 11, false));
    // The focus stays in the main grid, whose current entry the card follows.
    setAttribute(Qt::WA_ShowWithoutActivating);

    const int wide = kWide;
    Label1 = NewLabel(this, {}, {kMargin, 0, wide, 20}, PixelFont(kSansSerif, 15, true), kNavy);
    Label1->setAccessibleName(QStringLiteral("Наименование"));
    Label2 = NewLabel(this, {}, {kMargin, 0, wide, 16}, CaptionFont(), kBlack);
    Label2->setAccessibleName(QStringLiteral("Уточнение"));
    SymbolLabel1 = new SymbolLabel(this, {kMargin, 0, wide, 16});
    SymbolLabel1->setAccessibleName(QStringLiteral("Обозначение"));
    Label3 = Caption(this, "Значение:");
    SymbolLabel2 = Content(this, "Значение");
    Label4 = Caption(this, "Стандартная неопределённость:");
    SymbolLabel3 = Content(this, "Стандартная неопределённость");
    Label5 = Caption(this, "Относительная неопределённость:");
    SymbolLabel4 = Content(this, "Относительная неопределённость");
    Label6 = Caption(this, "Статус:");
    Label7 = PlainContent(this);
    Label7->setAccessibleName(QStringLiteral("Статус"));
    Label8 = Caption(this, "Источник:");
    Label9 = PlainContent(this);
    Label9->setAccessibleName(QStringLiteral("Источник"));
    SymbolLabel5 = new SymbolLabel(this, {kMargin, 0, wide, 16});
    SymbolLabel5->setAccessibleName(QStringLiteral("Отличие"));
    Label10 = Caption(this, "В других единицах:");
    for (int i = 0; i < kMostEquivalents; ++i) {
        auto *equivalent = new SymbolButton(this, {kContentLeft - 2, 0, kContentWidth + 2, 18});
        equivalent->setAccessibleDescription(QStringLiteral("Копировать число"));
        connect(equivalent, &QAbstractButton::clicked, this, [this, i] { EquivalentClick(i); });
        Equivalents.push_back(equivalent);
    }

    const QFont buttonFont = PixelFont(kSansSerif, 12, true);
    const QFontMetrics measure(buttonFont);
    const char *const captions[kButtons] = {"Копировать значение", "Копировать как текст",
                                            "Копировать для LaTeX"};
    int buttonWidth = 0;
    for (const char *caption : captions)
        buttonWidth = std::max(buttonWidth, measure.horizontalAdvance(QString::fromUtf8(caption)) + 16);
    int top = kButtonsTop;
    auto button = [&](const char *caption, void (TCardF::*handler)()) {
        auto *speedButton = new SpeedButton(this, caption, {kMargin, top, buttonWidth, kButtonHeight},
                                            buttonFont, kBlue);
        // Unlike the main window's, these are reached with Tab: the card
        // has no grid to keep the keys.
        speedButton->setFocusPolicy(Qt::StrongFocus);
        connect(speedButton, &QToolButton::clicked, this, handler);
        top += kButtonHeight + kButtonGap;
        return speedButton;
    };
    SpeedButton1 = button(captions[0], &TCardF::SpeedButton1Click);
    SpeedButton2 = button(captions[1], &TCardF::SpeedButton2Click);
    SpeedButton3 = button(captions[2], &TCardF::SpeedButton3Click);
    Label11 = NewLabel(this, {}, {kMargin, top, wide, 16}, CaptionFont(), kNavy);
    Label11->setAccessibleName(QStringLiteral("Скопировано"));

    m_copiedShown.setSingleShot(true);
    m_copiedShown.setInterval(kCopiedMilliseconds);
    connect(&m_copiedShown, &QTimer::timeout, Label11, &QLabel::clear);
    LayOut();
}

void TCardF::ShowEntry(const QStringList &row)
{
    m_row = row;
    m_card = CardOf(row);
    m_copiedShown.stop();
    Label11->clear();

    SetPlainText(Label1, m_card.name);
    SetPlainText(Label2, m_card.qualifier);
    SymbolLabel1->SetText(m_card.symbol);
    QString value = m_card.value;
    if (!m_card.unit.isEmpty())
        value += (value.isEmpty() ? QString() : QStringLiteral(" ")) + m_card.unit;
    SymbolLabel2->SetText(value);
    SymbolLabel3->SetText(m_card.uncertainty);
    SymbolLabel4->SetText(m_card.relativeUncertainty);
    SetPlainText(Label7, m_card.status);
    SetPlainText(Label9, m_card.source);
    SymbolLabel5->SetText(m_card.difference);
    for (int i = 0; i < kMostEquivalents; ++i) {
        const ConstantCard::Equivalent shown = m_card.equivalents.value(i);
        Equivalents[i]->SetText(shown.value.isEmpty() ? QString()
                                                      : shown.value + QStringLiteral(" ") + shown.unit);
    }

    const QChar separator = QChar::fromLatin1(DecimalSeparator());
    SpeedButton1->setEnabled(!RowValue(Table::Constants, m_row, separator).isEmpty());
    SpeedButton2->setEnabled(!m_card.value.isEmpty());
    SpeedButton3->setEnabled(!m_card.value.isEmpty());
    LayOut();
}

void TCardF::LayOut()
{
    int top = kMargin;
    // A line, and the caption over it, shown or left out together.
    const auto place = [&top](QWidget *line, bool shown, int height, QWidget *caption = nullptr) {
        line->setVisible(shown);
        if (caption)
            caption->setVisible(shown);
        if (!shown)
            return;
        if (caption) {
            caption->move(caption->x(), top);
            top += kCaptionHeight;
        }
        line->move(line->x(), top + (height - line->height()) / 2);
        top += height;
    };
    place(Label1, !Label1->text().isEmpty(), 24);
    place(Label2, !Label2->text().isEmpty(), kLineHeight);
    place(SymbolLabel1, !SymbolLabel1->Text().isEmpty(), kLineHeight + 4);
    top += 4;
    place(SymbolLabel2, !SymbolLabel2->Text().isEmpty(), kLineHeight, Label3);
    place(SymbolLabel3, !SymbolLabel3->Text().isEmpty(), kLineHeight, Label4);
    place(SymbolLabel4, !SymbolLabel4->Text().isEmpty(), kLineHeight, Label5);
    place(Label7, !Label7->text().isEmpty(), kLineHeight, Label6);
    place(Label9, !Label9->text().isEmpty(), kLineHeight, Label8);
    place(SymbolLabel5, !SymbolLabel5->Text().isEmpty(), kLineHeight);
    const bool anyEquivalent = !Equivalents.front()->text().isEmpty();
    Label10->setVisible(anyEquivalent);
    if (anyEquivalent) {
        Label10->move(Label10->x(), top);
        top += kCaptionHeight;
    }
    for (SymbolButton *equivalent : Equivalents)
        place(equivalent, !equivalent->text().isEmpty(), kLineHeight);
}

void TCardF::Open(QWidget *owner)
{
    if (isVisible())
        return;
    if (!m_placed) {
        m_placed = true;
        // Qt learns the frame once the window is shown; the owner's stands for it.
        const QSize frame = size() + (owner->frameGeometry().size() - owner->size());
        const QScreen *screen = owner->screen();
        if (screen)
            move(PlaceBeside(frame, owner->frameGeometry(), screen->availableGeometry()));
    }
    ShowBeside(owner, owner->isActiveWindow());
}

void TCardF::ShowBeside(QWidget *owner, bool ownerActive)
{
    m_keepsActivation = ownerActive ? owner : nullptr;
    show();
}

bool TCardF::event(QEvent *event)
{
    // Where the window system activates a window as it shows, whatever it
    // was asked, the owner takes the activation back; that comes before
    // the first paint. Asking the owner where no such activation came would
    // raise it over the card.
    if (event->type() == QEvent::WindowActivate && m_keepsActivation) {
        QWidget *owner = m_keepsActivation;
        m_keepsActivation = nullptr;
        owner->activateWindow();
    } else if (event->type() == QEvent::Paint) {
        m_keepsActivation = nullptr;
    }
    return QWidget::event(event);
}

void TCardF::Close()
{
    if (!isVisible())
        return;
    const bool active = isActiveWindow();
    // Its client area, as SubWindow keeps it, so it comes back where it was.
    const QRect where = geometry();
    hide();
    setGeometry(where);
    if (QWidget *owner = Application.MainForm(); active && owner && owner->isVisible())
        owner->activateWindow();
}

void TCardF::HideWithOwner()
{
    m_hiddenWithOwner = isVisible();
    if (!m_hiddenWithOwner)
        return;
    const QRect where = geometry();
    hide();
    setGeometry(where);
}

void TCardF::ShowWithOwner(QWidget *owner)
{
    if (!m_hiddenWithOwner)
        return;
    m_hiddenWithOwner = false;
    // The owner, shown again by the program, is the window to activate.
    ShowBeside(owner, true);
}

void TCardF::SpeedButton1Click()
{
    Copy(RowValue(Table::Constants, m_row, QChar::fromLatin1(DecimalSeparator())));
}

void TCardF::SpeedButton2Click()
{
    Copy(CardValueText(m_card));
}

void TCardF::SpeedButton3Click()
{
    Copy(CardLatex(m_card));
}

void TCardF::EquivalentClick(int index)
{
    if (index < m_card.equivalents.size())
        Copy(EquivalentNumber(m_card.equivalents[index], QChar::fromLatin1(DecimalSeparator())));
}

void TCardF::Copy(const QString &text)
{
    if (text.isEmpty())
        return;
    QGuiApplication::clipboard()->setText(text);
    Label11->setText(QStringLiteral("Скопировано: ") + text);
    m_copiedShown.start();
}

void TCardF::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) || CtrlI(*event)) {
        event->accept();
        Close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TCardF::closeEvent(QCloseEvent *event)
{
    // The title bar's close as Esc: the window stays for the next opening.
    event->ignore();
    Close();
}

void TCardF::paintEvent(QPaintEvent *)
{
    // White whatever the desktop's theme, as the other windows.
    QPainter(this).fillRect(rect(), QColor(kWhite));
}
