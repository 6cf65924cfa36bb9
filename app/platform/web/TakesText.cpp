/*
 * Asks the object through a synchronous event; a query left unanswered reads as false.
 */
#include "TakesText.h"

#include <QCoreApplication>
#include <QInputMethodQueryEvent>
#include <QVariant>

bool TakesText(QObject& object)
{
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QCoreApplication::sendEvent(&object, &query);
    return query.value(Qt::ImEnabled).toBool();
}
