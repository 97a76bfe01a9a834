// Writes keys 1..count of one store section, one save per key, as a second
// program saving at the same moment as another would.

#include "common/settingsstore.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    const QString section = QString::fromLocal8Bit(argv[1]);
    const int count = QByteArray(argv[2]).toInt();
    common::SettingsStore store;
    for (int key = 1; key <= count; ++key)
        store.writeInt(section, QString::number(key), key * 7);
    return 0;
}
