/*
 * Formats an operator's CPF and converts the operator to and from the service's JSON, with the
 * password written exactly as held in FPW.
 */
#include "cloud/nv_usuario.h"

#include "cloud/registro_nv_json.h"
#include "validation/validacao.h"

namespace travenix {

QString TClassNVUsuario::CPFFormatado() const {
    // The length counts characters: a CPF of exactly 11 goes to FormataCPF_CNPJ, and anything
    // shorter, longer or empty gives an empty string instead of partial punctuation.
    return FCPF.size() == 11 ? FormataCPF_CNPJ(FCPF) : QString();
}

QJsonObject TClassNVUsuario::ParaJson() const {
    return TEscritorJson()
        .Campo(u"FID", FID)
        .Campo(u"FCPF", FCPF)
        .Campo(u"FNome", FNome)
        .Campo(u"FEmail", FEmail)
        .Campo(u"FEnderecoID", FEnderecoID)
        .Campo(u"FPW", FPW)
        .Campo(u"FAdmin", FAdmin)
        .Campo(u"FAtivo", FAtivo)
        .Campo(u"FUltAlteracao", FUltAlteracao)
        .Objeto();
}

TClassNVUsuario TClassNVUsuario::DeJson(const QJsonValue& json) {
    const TLeitorJson l = LeitorRegistroNV(json);
    TClassNVUsuario usuario;
    // The fallback passed for FID, and for FEnderecoID below, is the class's -1, the marker of a
    // new operator with no id or address.
    usuario.FID = l.Inteiro32(u"FID", usuario.FID);
    usuario.FCPF = l.Texto(u"FCPF", usuario.FCPF);
    usuario.FNome = l.Texto(u"FNome", usuario.FNome);
    usuario.FEmail = l.Texto(u"FEmail", usuario.FEmail);
    usuario.FEnderecoID = l.Inteiro32(u"FEnderecoID", usuario.FEnderecoID);
    usuario.FPW = l.Texto(u"FPW", usuario.FPW);
    usuario.FAdmin = l.Texto(u"FAdmin", usuario.FAdmin);
    usuario.FAtivo = l.Texto(u"FAtivo", usuario.FAtivo);
    usuario.FUltAlteracao = l.Texto(u"FUltAlteracao", usuario.FUltAlteracao);
    return usuario;
}

} // namespace travenix
