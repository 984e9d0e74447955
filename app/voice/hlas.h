#pragma once
// The voice controller: the member's one voice room at a time. Joins with a token from the hub, publishes the
// microphone, keeps the participant list and who is speaking, and takes live subtitles from the data channel
// (topic "titulky") and from the hub's history. A singleton (`Hlas.ja`); screens rebuild on `zmena`.
#include "media_mistnost.h"
#include "titulky.h"

#include <QDateTime>
#include <QJsonObject>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QSet>
#include <QVariantList>
#include <optional>

struct VHlasu
{
    QString jmeno;
    bool mluvi = false;
    bool operator==(const VHlasu &) const = default;
};

class Hlas : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Room ids fit an int; QML has no 64-bit integer property type.
    Q_PROPERTY(int id READ idQml NOTIFY zmena)
    Q_PROPERTY(bool pripojuji READ pripojuji NOTIFY zmena)
    Q_PROPERTY(bool mikrofon READ mikrofon NOTIFY zmena)
    Q_PROPERTY(bool titulky READ titulky NOTIFY zmena)
    Q_PROPERTY(bool maCoUkazat READ maCoUkazat NOTIFY zmena)
    Q_PROPERTY(QVariantList lidi READ lidiQml NOTIFY zmena)
    Q_PROPERTY(double posledniTitulek READ posledniTitulekQml NOTIFY zmena)

public:
    static constexpr auto kTema = "titulky";

    static Hlas *ja();
    static Hlas *create(QQmlEngine *, QJSEngine *);
    // Another media client (tests); an empty one restores the Janus client.
    static void nastavTovarnu(TovarnaMedia t);

    // Joins the voice of a room: "" on success (or when nothing had to be done), else a message to show.
    QCoro::Task<QString> pripoj(qint64 mistnost);
    Q_INVOKABLE void odejdi();
    Q_INVOKABLE void prepniMikrofon();
    Q_INVOKABLE void prijmiTitulek(const QJsonObject &o);
    // A data message of the media room from `od` (as the media server reports him; empty for the hub's
    // announcements). A subtitle from a participant is shown under him, whatever name its payload gives, and
    // under the name the hub knows him by.
    void prijmiData(const MediaUcastnik &od, const QString &tema, const QByteArray &obsah);

    qint64 id() const { return m_id; }
    int idQml() const { return int(m_id); }
    bool pripojuji() const { return m_pripojuji; }
    bool mikrofon() const { return m_mikrofon; }
    bool titulky() const { return m_titulky; }
    bool maCoUkazat() const { return !m_seznam.prazdny(); }
    const QList<VHlasu> &lidi() const { return m_lidi; }
    const QSet<QString> &mluvici() const { return m_mluvici; }
    // Who a participant is comes from the hub (from the voice token it gave him), never from what his client
    // announced: the name the hub gave for his participant id, "someone" while the hub has not named him.
    QString jmenoUcastnika(const QString &identita) const;
    const SeznamTitulku &seznam() const { return m_seznam; }
    std::optional<QDateTime> posledniTitulek() const { return m_posledniTitulek; }
    bool maMistnost() const { return m_mistnost != nullptr; }
    QList<Titulek> proObrazovku(int n) const { return m_seznam.proObrazovku(n); }
    // The lines of a subtitle view of n lines in the interface language: {text (styled), konec}.
    Q_INVOKABLE QVariantList radky(int n) const;

signals:
    void zmena();

private:
    friend class Relace;
    explicit Hlas(QObject *parent = nullptr);
    QCoro::Task<> dotahniHistorii(qint64 mistnost);
    QCoro::Task<> nastavMikrofon(bool zapnuto);
    // Asks the hub who is in the call (one request at a time; a change meanwhile asks once more afterwards).
    QCoro::Task<> zjistiJmena();
    void uklid();
    void prepocitejLidi();
    QVariantList lidiQml() const;
    double posledniTitulekQml() const;

    qint64 m_id = 0;
    bool m_pripojuji = false;
    bool m_mikrofon = true;
    bool m_titulky = false;
    SeznamTitulku m_seznam;
    QList<VHlasu> m_lidi;
    QSet<QString> m_mluvici;
    QHash<QString, QString> m_jmena; // participant id -> the hub's name for him
    bool m_zjistuje = false, m_zjistitZnovu = false;
    std::optional<QDateTime> m_posledniTitulek;
    QPointer<MediaMistnost> m_mistnost;
    QPointer<MediaPosluchac> m_posluchac;
};
