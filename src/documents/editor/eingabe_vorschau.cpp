#include "documents/editor/eingabe_vorschau.h"

namespace zv::belege
{

namespace
{
Eingabevorschau& eingesetzt()
{
    static Eingabevorschau vorschau;
    return vorschau;
}
} // namespace

void setzeEingabevorschau(Eingabevorschau vorschau)
{
    eingesetzt() = std::move(vorschau);
}

bool zeigeEingabevorschau(QWidget* parent, const Eingabekopf& kopf)
{
    if (!eingesetzt())
        return false;
    eingesetzt()(parent, kopf);
    return true;
}

} // namespace zv::belege
