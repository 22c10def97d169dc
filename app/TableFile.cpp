#include "app/TableFile.h"

#include "platform/Platform.h"
#include "tables/LoadCellTable.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

using namespace velmora;

namespace {

// Waits for the window's first exposure, then lets it paint before the box.
class ErrorAfterExposure : public QObject
{
public:
    ErrorAfterExposure(QWindow *window, QString message)
        : QObject(window), m_window(window), m_message(std::move(message))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::Expose && m_window->isExposed()) {
            m_window->removeEventFilter(this);
            QTimer::singleShot(0, m_window, [message = m_message] {
                CurrentPlatform().ErrorBox(message);
            });
            deleteLater();
        }
        return false;
    }

private:
    QWindow *m_window;
    QString m_message;
};

} // namespace

void ShowErrorOver(QWidget *window, const QString &message)
{
    QWindow *native = window ? window->windowHandle() : nullptr;
    if (!native || native->isExposed()) {
        CurrentPlatform().ErrorBox(message);
        return;
    }
    new ErrorAfterExposure(native, message);
}

int LoadTableBesideProgram(CellGrid &grid, const QString &fileName, int columns, QWidget *window)
{
    const QString path = CurrentPlatform().ExecutableFolder() + fileName;
    const LoadedTable table = LoadCellTable(grid, path, columns);
    if (table.result == FileRead::Unreadable)
        ShowErrorOver(window, QStringLiteral("Не удалось прочитать файл таблицы «%1».").arg(path));
    else if (table.result == FileRead::TooLarge)
        ShowErrorOver(window, QStringLiteral("Файл таблицы «%1» больше 16 МБ и не прочитан.").arg(path));
    return table.nextRow;
}
