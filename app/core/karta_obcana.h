#pragma once
// What the citizen card shows of the signed-in member: the card number (or "KV-????"), the rank, the date since
// when the member plays, and the addresses behind the QR code.
#include <QObject>
#include <QQmlEngine>

class KartaObcana : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(KartaObcanaData)
    Q_PROPERTY(QString cislo READ cislo NOTIFY zmena)
    Q_PROPERTY(QString jmeno READ jmeno NOTIFY zmena)
    Q_PROPERTY(QString rank READ rank NOTIFY zmena)
    Q_PROPERTY(QString od READ od NOTIFY zmena)
    Q_PROPERTY(QString odkazProfilu READ odkazProfilu NOTIFY zmena)
    Q_PROPERTY(QString adresaQr READ adresaQr NOTIFY zmena)

public:
    explicit KartaObcana(QObject *parent = nullptr);
    QString cislo() const;
    QString jmeno() const;
    QString rank() const;
    QString od() const;
    QString odkazProfilu() const;
    QString adresaQr() const;

    static QString cisloNaKarte(const QString &cislo);
    static QString datumOd(const QString &od);

signals:
    void zmena();
};
