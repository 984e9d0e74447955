#include "predvolby.h"

#include <QDir>
#include <QStandardPaths>

std::unique_ptr<QSettings> Predvolby::s_store;
QString Predvolby::s_profil;

void Predvolby::nastavProfil(const QString &slozka)
{
    s_profil = slozka;
    s_store.reset();
}

QString Predvolby::profil()
{
    return s_profil;
}

QString Predvolby::datovaSlozka()
{
    if (!s_profil.isEmpty())
        return s_profil;
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QSettings &Predvolby::store()
{
    if (!s_store) {
        QString soubor;
        if (!s_profil.isEmpty()) {
            QDir().mkpath(s_profil);
            soubor = QDir(s_profil).filePath(QStringLiteral("korvale.ini"));
        } else {
            const QString slozka = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
            QDir().mkpath(slozka);
            soubor = QDir(slozka).filePath(QStringLiteral("korvale.ini"));
        }
        s_store = std::make_unique<QSettings>(soubor, QSettings::IniFormat);
    }
    return *s_store;
}

bool Predvolby::uloz()
{
    QSettings &s = store();
    s.sync();
    return s.status() == QSettings::NoError;
}
