#include "prihlaseni_stav.h"
#include "adresy.h"
#include "prohlizec.h"

QString PrihlaseniStav::adresaPrihlaseni() { return Adresy::site() + QStringLiteral("/member/appstart.php?cil=win"); }

void PrihlaseniStav::prihlasPresProhlizec()
{
    m_otevira = true;
    emit oteviraChanged();
    Prohlizec::otevri(adresaPrihlaseni());
    m_otevira = false;
    emit oteviraChanged();
}
