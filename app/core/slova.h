#pragma once
// Localisation: the current language, the built-in translation table (one JSON file per language, key -> text),
// the rank names the hub sends per language and a few formatting helpers. Static operations for C++; the same
// operations are invokable from QML on the singleton `S`.
#include <QHash>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QStringList>
#include <QVariantList>

class S : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString jazyk READ jazyk WRITE nastavJazyk NOTIFY jazykChanged)
    Q_PROPERTY(bool jazykZvolen READ jazykZvolen NOTIFY jazykChanged)
    Q_PROPERTY(QString jazykNazev READ jazykNazev NOTIFY jazykChanged)

public:
    struct Jazyk
    {
        QString kod, nazev, vlajka;
    };
    static const QList<Jazyk> &jazyky();

    static S *ja();
    static S *create(QQmlEngine *, QJSEngine *);

    static QString jazyk();
    static void nastavJazyk(const QString &kod);
    static bool jazykZvolen();
    static void nastavJazykZvolen(bool zvolen);

    Q_INVOKABLE static QString t(const QString &klic);
    Q_INVOKABLE static bool ma(const QString &klic, const QString &jazyk);
    Q_INVOKABLE static QString cas(const QString &klic, qint64 n);
    // A text for a count in the grammatical form the current language gives that count: the key with "_1" for
    // the singular form, with "_2" for the Slavic "few" form (2-4), else the key itself; "{n}" becomes n.
    Q_INVOKABLE static QString pocet(const QString &klic, qint64 n);
    // The plural form of a count in a language: 1 (one), 2 (few), 0 (other).
    static int tvar(const QString &jazyk, qint64 n);
    Q_INVOKABLE static QString zServeru(const QString &nazev);
    Q_INVOKABLE static QString jmenoJazyka(const QString &kod);
    Q_INVOKABLE static QString odhad();
    static QString odhadZ(const QString &nazevLocale);
    static QString jazykNazev();
    Q_INVOKABLE static QStringList novinkyVerze();
    // The supported languages for the picker: objects with kod, nazev, vlajka.
    Q_INVOKABLE static QVariantList seznamJazyku();

    // Rank names from the hub: rank -> (language -> name), and alias -> rank.
    using Ranky = QHash<QString, QHash<QString, QString>>;
    static const Ranky &zeServeruRanky();
    static const QHash<QString, QString> &zeServeruAlias();
    static void prevezmiRanky(const Ranky &ranky, const QHash<QString, QString> &alias);
    static void zapomenRanky(); // for a fresh start in tests

signals:
    void jazykChanged();
    void rankyChanged(); // the hub's rank names arrived: what shows a rank reads it again

private:
    explicit S(QObject *parent = nullptr) : QObject(parent) { }
};
