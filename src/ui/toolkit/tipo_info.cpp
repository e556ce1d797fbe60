/*
 * Checks typed values by kind. ValidaEntrada dispatches to a helper for each kind, which either
 * returns the value to use or throws Falha with one of the header's messages. The character sets
 * behind CaracterPermitido also drive the Hexa and Texto checks.
 */
#include "ui/toolkit/tipo_info.h"

#include "common/falha.h"
#include "validation/validacao.h"

#include <algorithm>

namespace travenix {

namespace {

constexpr int PrimeiroAnoAceito = 1990;

bool EhLetraOuDigito(QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

QString ValidaDocumento(const QString& texto) {
    const QString digitos = SoNumeros(texto);
    // Only 11-digit or 14-digit results are checked; a result with any other number of digits is
    // returned unchecked.
    if (digitos.size() == 11 && !ValidaCPF(digitos))
        throw Falha(MsgCPFInvalido);
    if (digitos.size() == 14 && !ValidaCNPJ(digitos))
        throw Falha(MsgCNPJInvalido);
    return digitos;
}

QString ValidaAno(const QString& texto, int anoAtual) {
    const QString digitos = SoNumeros(texto);
    // Only digits are kept, so "19-95" becomes 1995 and passes as long as anoAtual is at least
    // 1995.
    const int ano = digitos.toInt();
    if (digitos.size() != 4 || ano < PrimeiroAnoAceito || ano > anoAtual)
        throw Falha(MsgAnoInvalido);
    return digitos;
}

QString ValidaConjunto(TTipoInfo tipo, const QString& texto) {
    // Every character must be in the kind's set, so an empty text passes.
    if (!std::all_of(texto.begin(), texto.end(),
                     [&](QChar c) { return CaracterPermitido(tipo, c); }))
        throw Falha(MsgValorInvalido);
    return texto;
}

} // namespace

bool CaracterPermitido(TTipoInfo tipo, QChar c) {
    switch (tipo) {
    case TTipoInfo::Hexa:
        // Lower-case a-f are rejected here.
        return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F');
    case TTipoInfo::Texto:
        return EhLetraOuDigito(c);
    default:
        return true;
    }
}

QString ValidaEntrada(TTipoInfo tipo, const QString& texto, int anoAtual) {
    switch (tipo) {
    case TTipoInfo::Placa:
        return ValidaPlaca(texto);
    case TTipoInfo::CPF_CNPJ:
        return ValidaDocumento(texto);
    case TTipoInfo::Ano:
        return ValidaAno(texto, anoAtual);
    case TTipoInfo::Hexa:
    case TTipoInfo::Texto:
        return ValidaConjunto(tipo, texto);
    default:
        return texto;
    }
}

} // namespace travenix
