// libFuzzer target for the chat record readers: any bytes, read as JSON, go through Mistnost::z, Zprava::z and
// Clen::z (the object itself and every object in its lists), then through what screens call on the records.
// Built and run by fuzz.sh.
#include "chat/chat_zaznamy.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <cstdint>

namespace {
void precti(const QJsonObject &o)
{
    if (const auto m = Mistnost::z(o)) {
        (void)m->maEfekty();
        (void)m->maHlas();
        (void)typStitek(*m);
    }
    if (const auto z = Zprava::z(o)) {
        (void)z->jinyJazyk(QStringLiteral("en"));
        const Zprava s = z->sPrekladem(QStringLiteral("cs"), z->text);
        if (!(s.preklady.value(QStringLiteral("cs")) == z->text))
            __builtin_trap();
    }
    (void)Clen::z(o);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QJsonDocument d =
        QJsonDocument::fromJson(QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!d.isObject())
        return 0;
    const QJsonObject o = d.object();
    precti(o);
    for (const char *klic : {"mistnosti", "zpravy", "clenove"})
        for (const QJsonValue &v : o.value(QLatin1String(klic)).toArray())
            if (v.isObject())
                precti(v.toObject());
    return 0;
}
