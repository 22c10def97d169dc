// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tables/ConstantCard.h"

#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <vector>

class QLabel;

namespace velmora {
class SpeedButton;
class SymbolButton;
class SymbolLabel;
} // namespace velmora

// A constant's card: everything known of one entry of the main table, in a
// window of its own beside the main window. It never takes the focus from
// the main window as it opens or follows the current entry; the user may
// click into it. Created at its first opening, so the start does not wait
// for it. Esc or Ctrl+I in it closes it.
class TCardF : public QWidget
{
public:
    TCardF();

    // The entry's name, bold, and its qualifier.
    QLabel *Label1;
    QLabel *Label2;
    // The symbol, the value with its uncertainty and unit, the standard and
    // the relative standard uncertainty: drawn as the grid draws them.
    velmora::SymbolLabel *SymbolLabel1;
    QLabel *Label3;
    velmora::SymbolLabel *SymbolLabel2;
    QLabel *Label4;
    velmora::SymbolLabel *SymbolLabel3;
    QLabel *Label5;
    velmora::SymbolLabel *SymbolLabel4;
    // Status and source, plain text.
    QLabel *Label6;
    QLabel *Label7;
    QLabel *Label8;
    QLabel *Label9;
    // How the entry's value differs from the linked one.
    velmora::SymbolLabel *SymbolLabel5;
    // The value in the other energy units, each a button copying its number.
    QLabel *Label10;
    std::vector<velmora::SymbolButton *> Equivalents;
    // «Копировать значение», «Копировать как текст», «Копировать для LaTeX».
    velmora::SpeedButton *SpeedButton1;
    velmora::SpeedButton *SpeedButton2;
    velmora::SpeedButton *SpeedButton3;
    // What the last copy took, for a while.
    QLabel *Label11;

    // Shows the card of a row of the main table, its cells in column order;
    // an empty row leaves the card blank.
    void ShowEntry(const QStringList &row);
    const velmora::ConstantCard &Card() const { return m_card; }

    // Shows the window beside `owner` (first time) or where it was left,
    // leaving the activation with `owner`.
    void Open(QWidget *owner);
    // Hides the window, to reopen where it is now.
    void Close();
    // Around a sub-window, for which the main window hides: the card goes
    // with it and comes back with it.
    void HideWithOwner();
    void ShowWithOwner(QWidget *owner);

    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void EquivalentClick(int index);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Stacks the lines that have a text, top down, and hides the rest.
    void LayOut();
    void Copy(const QString &text);
    // Shows the window, leaving the activation with `owner` where it has it.
    void ShowBeside(QWidget *owner, bool ownerActive);

    QStringList m_row;
    velmora::ConstantCard m_card;
    QTimer m_copiedShown;
    bool m_placed = false;
    bool m_hiddenWithOwner = false;
    // The window to give the activation back to, as the card shows.
    QPointer<QWidget> m_keepsActivation;
};

extern TCardF *CardF;
