// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

class QKeyEvent;
class QLabel;
class QWidget;

namespace velmora {

// What type-ahead needs of a grid: its entry rows 1 to Count(), the current
// one, whether a row answers a query, and a way to make a row current.
struct TypeAheadRows
{
    std::function<int()> current;
    std::function<int()> count;
    std::function<bool(int row, const QString &query)> matches;
    std::function<void(int row)> go;
};

// Finding an entry by typing in a grid. Typed text moves to the first
// matching row at or after the row where the search began, round from the
// end; while nothing matches, back to that row. F3, and Enter while a search
// shows, move to the next match, round from the end, and the search goes
// on from there; Shift+F3 to the previous. The typed text, with «не найдено»
// when nothing matches, shows at the grid's lower left until 2 s pass
// without typing, or Esc; while it shows, Space types a space and Backspace
// takes the last character back. It is never wider than the grid: typed
// text too long for it loses its start ("…"), «не найдено» always shows.
// The same place can show a note (ShowNote) for 2 s; a note is no search.
class TypeAhead : public QObject
{
public:
    static constexpr int kShownMilliseconds = 2000;

    TypeAhead(QWidget *grid, TypeAheadRows rows);

    // Takes the grid's key press if it belongs to the search; false leaves
    // it to the grid (and its window: Esc closes a dialog when no search
    // shows).
    bool KeyPress(QKeyEvent *event);

    // Typed text that does not come as a key press (an input method's).
    void TypeText(const QString &text) { Type(text); }

    bool Shown() const;
    // Shows `note` where the typed text shows, cut at its end to the grid's
    // width, until 2 s pass, Esc, typing or Clear; ends a search shown.
    void ShowNote(const QString &note);
    bool NoteShown() const { return m_note; }
    // Called at each typed character that searches.
    void SetTyping(std::function<void()> handler) { m_typing = std::move(handler); }
    // The text typed so far; "" when no search shows.
    QString Typed() const { return m_typed; }
    // The line at the lower left, for the tests to read.
    const QLabel *Tip() const { return m_tip; }
    void Clear();

private:
    void Type(const QString &text);
    // The next matching row from `from` on, `step` 1 or -1, round from the
    // end; 0 when none.
    int Find(const QString &query, int from, int step) const;
    void Step(int step);
    void ShowTip(bool found);
    void ShowLabel(const QString &text, Qt::TextElideMode elide, const QString &suffix);

    QWidget *m_grid;
    TypeAheadRows m_rows;
    QLabel *m_tip;
    QTimer m_timeout;
    QString m_typed;
    // The last search, for F3 after the typed text is gone.
    QString m_query;
    // The row the search began at, where it starts each time the typed
    // text changes.
    int m_origin = 0;
    bool m_note = false;
    std::function<void()> m_typing;
};

} // namespace velmora
