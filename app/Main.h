// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <QTimer>
#include <QWidget>

class QLabel;
class QPainter;

namespace velmora {
class Panel;
class SpeedButton;
class StringGrid;
class SymbolLabel;
} // namespace velmora

// The main window: the physical values table with its entry count and the
// button bar that leads to everything else.
class TMainF : public QWidget
{
public:
    TMainF();

    QLabel *Label1;
    // Tells a newcomer that typing finds an entry; gone at the first letter.
    QLabel *SearchHint;
    QLabel *Image1;
    velmora::StringGrid *StringGrid1;
    velmora::Panel *Panel4;
    QLabel *Label2;
    QLabel *Label3;
    // The current entry in full: symbol, value, unit, relative uncertainty;
    // for a while after a copy, what was copied.
    velmora::SymbolLabel *Label4;
    velmora::SpeedButton *SpeedButton7;
    velmora::SpeedButton *SpeedButton6;
    velmora::SpeedButton *SpeedButton8;
    velmora::SpeedButton *SpeedButton9;
    velmora::SpeedButton *SpeedButton1;
    velmora::SpeedButton *SpeedButton2;
    velmora::SpeedButton *SpeedButton3;

    // Complete entry rows after the last load; 0 while a load runs.
    int EntryCount = 0;

    void FormCreate();
    void FormActivate();
    void StringGrid1DrawCell(QPainter &canvas, int col, int row, const QRect &rect, bool selected,
                             const QString &text);
    void StringGrid1SelectCell(int col, int row);
    void StringGrid1Copied(const QString &said);
    // Opens the card of the entry in `row` (TCardF), or shows it there.
    void StringGrid1OpenRow(int row);
    // Ctrl+I: the current entry's card, or closes the card shown.
    void CardToggle();
    // The cells of `row` in column order, as the card reads them.
    QStringList EntryCells(int row) const;

    void SpeedButton7Click();
    void SpeedButton6Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // How long Label4 says what was copied, unless the row changes first.
    QTimer m_copiedShown;
    // Set on the first paint (SmallProgramIcon until then).
    bool m_wholeIcon = false;
};

extern TMainF *MainF;
