#pragma once
// What the hub says about chat, as immutable records: a room of the member's list, a message, a room member.
// Each is built only by its `z`; a field of the wrong type fails the whole read (nothing is returned).
#include <QHash>
#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

struct Mistnost
{
    qint64 id = 0;
    QString nazev, typ, jazyk;
    QString ikona = QStringLiteral("💬");
    QString majitel, kategorie;
    qint64 clenu = 0, neprectenych = 0, zminky = 0;
    QString posledniText, posledniAutor;
    qint64 cas = 0;
    bool ztlumena = false, jsemMajitel = false;
    qint64 pripnuto = 0;

    static std::optional<Mistnost> z(const QJsonObject &o);
    bool maEfekty() const;
    bool maHlas() const;
};

// The kind label of a room card ("" for kinds without one).
QString typStitek(const Mistnost &m);
// A room list's preview of its last message: a sticker, GIF, poll or challenge (no text of its own, or a poll's
// question) says what it was; a text stays as it is.
QString textNahledu(const QString &typ, const QString &text);

struct Anketa
{
    QString otazka;
    QStringList moznosti;
    QMap<int, qint64> hlasy;
    int mujHlas = -1;
    bool operator==(const Anketa &) const = default;
};

struct ChatVyzva
{
    QString rezim;
    qint64 kdy = 0, kapacita = 0;
    QStringList prihlaseni;
    QString stav;
    qint64 zapasMistnost = 0;
    bool operator==(const ChatVyzva &) const = default;
};

struct EfektZpravy
{
    QString efekt, nazev, komuJmeno, komu;
    bool automaticky = false;
    bool operator==(const EfektZpravy &) const = default;
};

struct Zprava
{
    qint64 id = 0;
    QString cislo, jmeno, text, jazyk;
    qint64 cas = 0, odpovedNa = 0;
    QMap<QString, qint64> reakce;
    QStringList mojeReakce;
    bool pripnuta = false, smazana = false, skryta = false;
    QHash<QString, QString> preklady;
    QString typ = QStringLiteral("text");
    QString mediaUrl, nahledUrl;
    qint64 sirka = 0, vyska = 0;
    QString nalepkaId;
    std::optional<Anketa> anketa;
    std::optional<ChatVyzva> vyzva;
    std::optional<EfektZpravy> efekt;
    QStringList emojiKv;

    static std::optional<Zprava> z(const QJsonObject &o);
    bool jinyJazyk(const QString &jazyk) const;
    Zprava sPrekladem(const QString &jazyk, const QString &text) const;
    bool operator==(const Zprava &) const = default;
};
// Every member is an implicitly shared Qt value or a plain one: a room's long list grows and shifts by moving
// bytes, not by copying each message.
Q_DECLARE_TYPEINFO(Zprava, Q_RELOCATABLE_TYPE);

struct Clen
{
    QString cislo, jmeno;
    QString role = QStringLiteral("clen");
    QString stav = QStringLiteral("offline");

    static std::optional<Clen> z(const QJsonObject &o);
};
