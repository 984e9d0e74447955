#pragma once
// The dock layer's state: which pinned room's window is open (or collapsed), the picker and the effects
// settings panel, where the member dragged the wide window, the hover hint; the strip's rows with their badges
// and the picker's sections, rebuilt from the room list, the pins and voice. Layout measures are here too, so
// the layer draws what they say.
#include "../chat/chat_zaznamy.h"

#include <QObject>
#include <QPointF>
#include <QQmlEngine>
#include <QRectF>
#include <QTimer>
#include <QVariantList>
#include <optional>

class DokVrstvaStav : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int otevrena READ otevrena NOTIFY zmena)
    Q_PROPERTY(bool sbaleno READ sbaleno NOTIFY zmena)
    Q_PROPERTY(bool vybirac READ vybirac NOTIFY zmena)
    Q_PROPERTY(bool nastaveni READ nastaveni NOTIFY zmena)
    Q_PROPERTY(QString napoveda READ napoveda WRITE setNapoveda NOTIFY zmena)
    // The open room's window is shown: a room is chosen, not collapsed, and the room list holds it.
    Q_PROPERTY(bool oknoViditelne READ oknoViditelne NOTIFY zmena)
    Q_PROPERTY(QString oknoNazev READ oknoNazev NOTIFY zmena)
    // One map per pinned room: id, nazev, ikona, neprectenych, zminky, ztlumena, hlasZivy, jaVHlasu.
    Q_PROPERTY(QVariantList kolecka READ kolecka NOTIFY radkyChanged)
    // The picker: {titul, mistnosti: [{id, nazev, ikona, pripnuto, hlas}]} per non-empty section.
    Q_PROPERTY(QVariantList sekce READ sekce NOTIFY radkyChanged)
    Q_PROPERTY(bool titulky READ titulky NOTIFY titulkyChanged)

public:
    static constexpr double kSiroke = 900, kSirkaOkna = 390;
    static constexpr int kTitulkyMs = 25000;

    explicit DokVrstvaStav(QObject *parent = nullptr);

    int otevrena() const { return int(m_otevrena); }
    bool sbaleno() const { return m_sbaleno; }
    bool vybirac() const { return m_vybirac; }
    bool nastaveni() const { return m_nastaveni; }
    QString napoveda() const { return m_napoveda; }
    void setNapoveda(const QString &n);
    bool oknoViditelne() const;
    QString oknoNazev() const;
    QVariantList kolecka() const { return m_kolecka; }
    QVariantList sekce() const { return m_sekce; }
    bool titulky() const { return m_titulky; }

    // A room button: opens its window, or closes it when it is the open one.
    Q_INVOKABLE void klepni(int id);
    // "+": the picker opens or closes; the settings panel closes.
    Q_INVOKABLE void plus();
    Q_INVOKABLE void zavriPanely();
    Q_INVOKABLE void otevriNastaveni();
    Q_INVOKABLE void sbal();
    Q_INVOKABLE void zavri();
    // "Full screen": closes the window and gives the room to open as a page (0 = none).
    Q_INVOKABLE int naCelouObrazovku();
    Q_INVOKABLE void odepni(int id);
    // A picker row: unpins a pinned room, pins another; a refusal arrives through `zprava`.
    Q_INVOKABLE void prepniPin(int id);
    // A room someone asked for: pinned and opened.
    Q_INVOKABLE void otevriZvenku(int id);

    // Measures. Wide from 900 px.
    Q_INVOKABLE static bool siroke(double sirka) { return sirka >= kSiroke; }
    // The window's rectangle in a wide layout (the dragged place, kept inside).
    Q_INVOKABLE QRectF oknoObdelnik(double sirka, double vyska) const;
    Q_INVOKABLE void posun(double dx, double dy, double sirka, double vyska);
    // The strip's distance from the bottom edge (`okno`: the room's window is shown).
    Q_INVOKABLE static double spodek(double sirka, double vyska, double spodniOkraj, bool okno);
    static double vyskaOkna(double vyska);

    // The room list the rows come from (the chat state's, unless a test gives its own).
    void nastavSeznam(const QList<Mistnost> &seznam);

signals:
    void zmena();
    void radkyChanged();
    void titulkyChanged();
    void zprava(const QString &text);

private:
    void zeSeznamu();
    void prestav();
    void hlidejTitulky();
    void otevri(qint64 id);

    qint64 m_otevrena = 0;
    bool m_sbaleno = false, m_vybirac = false, m_nastaveni = false;
    std::optional<QPointF> m_poloha;
    QString m_napoveda;
    QList<Mistnost> m_seznam;
    QVariantList m_kolecka, m_sekce;
    bool m_titulky = false;
    QTimer m_titulkyKonec;
    bool m_prestavCeka = false;
};
