#pragma once
// The club's custom emoji and the 3D effects (`Katalog`, loaded once per interface language) and the sticker
// packs with the reaction pictures (`Nalepky`, loaded once per run). Failed loads keep what was there.
#include <QJsonObject>
#include <QObject>
#include <QQmlEngine>
#include <QVariantList>
#include <optional>

struct EmojiKv
{
    QString kod, nazev, url;
    bool vyrobit = false;
    bool maObrazek() const { return !url.isEmpty() && !vyrobit; }
};

struct Efekt
{
    QString id, nazev, nahledUrl;
    int cenaSakura = 0;
    bool vyrobit = false;
    static Efekt z(const QJsonObject &o, const QString &zaklad);
    // The token by which a message refers to the effect.
    QString znacka() const { return QStringLiteral(":efekt:") + id + QLatin1Char(':'); }
};

class Katalog : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool nacteno READ nacteno NOTIFY zmena)
    // For the picker: the club emoji with pictures ({kod, nazev, url, znak}), whether the set is still being made,
    // the free effects on offer ({id, nazev, nahled, znak, vyrobit, znacka}) and the sending caps.
    Q_PROPERTY(QVariantList kvEmoji READ kvEmojiQml NOTIFY zmena)
    Q_PROPERTY(bool kvSeVyrabi READ emojiSeVyrabi NOTIFY zmena)
    Q_PROPERTY(QVariantList efektyZdarma READ efektyZdarmaQml NOTIFY zmena)
    Q_PROPERTY(bool maEfekty READ maEfektyNaNabidku NOTIFY zmena)
    Q_PROPERTY(int stropHodina READ stropHodina NOTIFY zmena)
    Q_PROPERTY(int stropDen READ stropDen NOTIFY zmena)

public:
    static Katalog *ja();
    static Katalog *create(QQmlEngine *, QJSEngine *);

    Q_INVOKABLE void zajisti();
    bool nacteno() const { return !m_nactenJazyk.isEmpty(); }
    const QHash<QString, EmojiKv> &emoji() const { return m_emoji; }
    const QList<Efekt> &efekty() const { return m_efekty; }
    bool zapnuto() const { return m_zapnuto; }
    int stropHodina() const { return m_stropHodina; }
    int stropDen() const { return m_stropDen; }
    std::optional<EmojiKv> emojiPodle(const QString &kod) const;
    std::optional<Efekt> podleId(const QString &id) const;
    QList<EmojiKv> emojiSObrazkem() const;
    bool emojiSeVyrabi() const;
    QList<Efekt> naNabidku() const;
    bool maEfektyNaNabidku() const { return !naNabidku().isEmpty(); }
    QVariantList kvEmojiQml() const;
    QVariantList efektyZdarmaQml() const;
    // The picture address of a code, "" without one.
    QString obrazekEmoji(const QString &kod) const;
    // Rich text of a message text (see textSEmoji), and its one-line preview.
    Q_INVOKABLE QString bohatyText(const QString &text, qreal velikost) const;
    Q_INVOKABLE static bool jeBohaty(const QString &text);
    Q_INVOKABLE QString nahled(const QString &text) const;
    Q_INVOKABLE static QString glyf(const QString &kod);
    // The glyph of one of the club's reactions, standing in for its picture.
    Q_INVOKABLE static QString glyfReakce(const QString &kod);

signals:
    void zmena();

private:
    friend class Relace;
    explicit Katalog(QObject *parent = nullptr) : QObject(parent) { }
    QHash<QString, EmojiKv> m_emoji;
    QList<Efekt> m_efekty;
    bool m_zapnuto = true;
    int m_stropHodina = 3, m_stropDen = 10;
    bool m_nacitam = false;
    QString m_nactenJazyk;
};

class Nalepky : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool nacteno READ nacteno NOTIFY zmena)
    // The ready stickers for the panel: maps with id, url, nahled (preview or picture) and nazev.
    Q_PROPERTY(QVariantList hotove READ hotoveQml NOTIFY zmena)

public:
    static Nalepky *ja();
    static Nalepky *create(QQmlEngine *, QJSEngine *);

    Q_INVOKABLE void zajisti();
    bool nacteno() const { return m_nacteno; }
    const QList<QJsonObject> &hotove() const { return m_hotove; }
    const QHash<QString, QString> &reakceObrazky() const { return m_reakce; }
    QVariantList hotoveQml() const;
    // The picture of a sticker id ("" when it is not among the ready ones).
    Q_INVOKABLE QString obrazek(const QString &id) const;
    Q_INVOKABLE QString obrazekReakce(const QString &kod) const { return m_reakce.value(kod); }

signals:
    void zmena();

private:
    friend class Relace;
    explicit Nalepky(QObject *parent = nullptr) : QObject(parent) { }
    QList<QJsonObject> m_hotove;
    QHash<QString, QString> m_reakce;
    bool m_nacteno = false, m_nacitam = false;
};
