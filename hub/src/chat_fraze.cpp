// The hub's translator stand-in: the quick phrases of the app, which it knows in every language it serves.
// Any other text it does not translate (and says so).
#include "chat.h"

namespace hub {

namespace {
const QStringList JAZYKY = {"cs", "pl", "de", "es", "fr", "uk", "en"};

// One row per phrase, one column per language of JAZYKY.
const QList<QStringList> &fraze()
{
    static const QList<QStringList> f = {
        {"RUSH A", "RUSH A", "RUSH A", "RUSH A", "RUSH A", "RUSH A", "RUSH A"},
        {"RUSH B", "RUSH B", "RUSH B", "RUSH B", "RUSH B", "RUSH B", "RUSH B"},
        {"ROTACE", "ROTACJA", "ROTIEREN", "ROTAD", "ROTATION", "РОТАЦІЯ", "ROTATE"},
        {"DRŽÍM", "TRZYMAJ", "HALTEN", "AGUANTAD", "TENEZ", "ТРИМАЙ", "HOLD"},
        {"PUSH", "PUSH", "PUSH", "EMPUJAD", "PUSH", "PUSH", "PUSH"},
        {"POTŘEBUJU HEAL", "POTRZEBUJĘ HEALA", "BRAUCHE HEAL", "NECESITO CURA", "BESOIN DE SOIN", "ТРЕБА ХІЛ",
         "NEED HEAL"},
        {"PLANTUJU", "PODKŁADAM", "PLANTE", "PLANTANDO", "JE PLANTE", "ЗАКЛАДАЮ", "PLANTING"},
        {"DEFUSUJU", "ROZBRAJAM", "ENTSCHÄRFE", "DESACTIVANDO", "JE DÉSAMORCE", "РОЗМІНОВУЮ", "DEFUSING"},
        {"PARÁDA!", "NICE!", "NICE!", "¡BIEN!", "BIEN JOUÉ !", "NICE!", "NICE!"},
        {"GG", "GG", "GG", "GG", "GG", "GG", "GG"},
        {"SORRY", "SORKI", "SORRY", "PERDÓN", "DÉSOLÉ", "ВИБАЧ", "SORRY"},
        {"MINUTKU", "MINUTKA", "EINE MINUTE", "UN MINUTO", "UNE MINUTE", "ХВИЛИНКУ", "ONE MINUTE"},
    };
    return f;
}
} // namespace

std::optional<Chat::Fraze> Chat::najdiFrazi(const QString &text, const QString &jazykPisatele)
{
    const QString orez = text.trimmed();
    const int j = JAZYKY.indexOf(jazykPisatele);
    for (const QStringList &radek : fraze()) {
        if (j >= 0 && radek.at(j) == orez) // many phrases read the same in several languages
            return Fraze{radek, jazykPisatele};
        for (int i = 0; i < radek.size(); ++i)
            if (radek.at(i) == orez)
                return Fraze{radek, JAZYKY.at(i)};
    }
    return std::nullopt;
}

QString Chat::prelozFrazi(const QString &text, const QString &jazyk)
{
    const auto f = najdiFrazi(text);
    const int j = JAZYKY.indexOf(jazyk);
    return f && j >= 0 ? f->radek.at(j) : QString();
}

} // namespace hub
