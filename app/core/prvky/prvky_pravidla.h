#pragma once
// The rules behind the shared screen elements, kept out of QML so they can be tested and reused: the initial
// of a name, the states of the lobby step bar, the countdown ring's share and colour, picture decode widths,
// the phone frame, the cover placement of the office picture and the statistics strip's figures.
// Static for C++; the same operations are invokable from QML on the singleton `Prvky`.
#include <QColor>
#include <QObject>
#include <QQmlEngine>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QUrl>
#include <QVariant>

class Prvky : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    enum StavKroku { Hotovo, Aktualni, Dalsi };
    Q_ENUM(StavKroku)

    static Prvky *ja();
    static Prvky *create(QQmlEngine *, QJSEngine *);

    // The first character of the trimmed name in capitals; "?" for an empty name.
    Q_INVOKABLE static QString iniciala(const QString &jmeno);
    // State of step `krok` (0-based) in a bar whose current step is `aktualni`.
    Q_INVOKABLE static int stavKroku(int krok, int aktualni);
    // cast / celek clamped to 0..1; 0 when the whole is not above 0 (also the share of a vote bar).
    Q_INVOKABLE static double podil(double cast, double celek);
    // A countdown warns at 5 seconds left or fewer.
    Q_INVOKABLE static bool varovani(double zbyva);
    // The ring colour: `klid` while more than 5 seconds are left, else the warning red.
    Q_INVOKABLE static QColor barvaOdpoctu(double zbyva, const QColor &klid);
    static QColor cervenaOdpoctu() { return QColor(0xFF, 0x6B, 0x6B); }

    // Decode width of a picture strip: 320..1280 pixels, 720 when the width is unknown (0 or less).
    Q_INVOKABLE static int sirkaPasu(double pozadovana);
    // Decode width of a skin avatar: side x 2 x pixel ratio (2 when unknown), rounded, 64..320 pixels.
    Q_INVOKABLE static int sirkaSkinu(double strana, double pomerPixelu);
    // Decode width of the office picture: width x pixel ratio, rounded, 480..1920 pixels.
    Q_INVOKABLE static int sirkaSceny(double sirka, double pomerPixelu);
    // The office picture on the site.
    Q_INVOKABLE static QString obrazekSceny();
    // The address as a URL when it is an absolute http(s) one with a host, else an empty URL: remote pictures
    // and links from the hub load or open only through this, never from file:, qrc:, data: or relative paths.
    Q_INVOKABLE static QUrl jenWeb(const QString &adresa);

    // The phone frame inside a window: none (an empty rect) up to 700 px of width, else 480 x (height - 28)
    // centred.
    Q_INVOKABLE static QRectF ramecekTelefonu(double sirkaOkna, double vyskaOkna);
    // Where a picture of `obrazek` size goes to cover `oblast`, aligned horizontally at the centre and
    // vertically at `zarovnaniY` (-1 top, 0 centre, 1 bottom).
    Q_INVOKABLE static QRectF pokryti(const QSizeF &oblast, const QSizeF &obrazek, double zarovnaniY);

    // A figure as text: "—" for a missing or empty value.
    Q_INVOKABLE static QString cisloNeboPomlcka(const QVariant &hodnota);
    // The three figures of the statistics strip from a statistics map: objects {klic, hodnota} for matches,
    // wins and the rating (or the win rate with " %" when there is no rating).
    Q_INVOKABLE static QVariantList statistiky(const QVariantMap &staty);

private:
    explicit Prvky(QObject *parent = nullptr) : QObject(parent) { }
};
