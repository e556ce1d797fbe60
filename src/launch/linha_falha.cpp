/*
 * Turns a fault read from the device into the described record the user sees and the history
 * keeps. DescreveFalha picks, by the fault's kind, whether and how to look it up in the
 * description list: by scanner id for some kinds, by hex code text for the new kinds, and not at
 * all for reserved codes. It then fills the shown code, the description, the hex and, for
 * looked-up kinds only, the catalogue titles. TextoLinhaFalha renders a described fault, or a
 * fault a reading kept, as one line. MarcaFalha gives the translated mark for a fault's state
 * after an erase.
 */
#include "launch/linha_falha.h"

#include "device/protocol/hexa_string.h"
#include "i18n/dicionario.h"

namespace travenix {

namespace {

// The code text new-kind descriptions are keyed by: 00 12 34 is "1234".
QString HexaSemZerosAEsquerda(const HexaString& hexa) {
    const QString texto = HexaSemEspacos(hexa);
    // Only leading '0' characters are skipped, and i stops at the text's size. A text of all zeros
    // therefore yields an empty string, not "0".
    qsizetype i = 0;
    while (i < texto.size() && texto.at(i) == u'0')
        ++i;
    return texto.mid(i);
}

// Catalogue titles only count when the catalogue has them.
void PreencheTitulos(TClassFalhaDTB& descrita, const TClassFalha& falha,
                     const TTitulosFalha& titulos, bool comMensagem) {
    // comMensagem is false only for tfOldConhecido, so that kind never gets an additional-message
    // title.
    if (comMensagem) {
        // The message id is the hex field read as an integer. The id and its text are set
        // together, and only when the catalogue returns text for it.
        const qint64 id = static_cast<qint64>(HexaToInt(falha.MsgAdicionalID()));
        const QString mensagem = titulos.MensagemAdicional(id);
        if (!mensagem.isEmpty()) {
            descrita.SetMsgAdicionalID(static_cast<quint32>(id));
            descrita.SetMsgAdicionalDesc(mensagem);
        }
    }
    // Status is looked up for every looked-up kind. A blank title leaves both status id and text
    // unset here.
    const QString status = titulos.Status(falha.StatusID());
    if (!status.isEmpty()) {
        descrita.SetStatusID(falha.StatusID());
        descrita.SetStatusDesc(status);
    }
}

} // namespace

TClassFalhaDTB DescreveFalha(const TClassFalha& AFalha, const TListaFalhasDTB& ADescricoes,
                             const TTitulosFalha& ATitulos, const QString& ATextoReservado) {
    const TClassFalhaDTB* encontrada = nullptr;
    // procurada: the fault is looked up in the descriptions. When false, the code shown is fixed
    // in the switch and no titles are filled.
    bool procurada = true;
    bool comMensagem = true;
    QString codigo;
    // Example: a tfGenerico fault with a reserved code shows CodPCBU, while a non-reserved one is
    // searched by scanner id like tfOldConhecido.
    switch (AFalha.TipoFalha()) {
    case TTipoFalha::tfOldConhecido:
        encontrada = ADescricoes.GetFalhaByScannerID(AFalha.ID());
        comMensagem = false;
        break;
    case TTipoFalha::tfGenerico:
        if (AFalha.CodReservado()) {
            procurada = false;
            codigo = AFalha.CodPCBU();
        } else {
            encontrada = ADescricoes.GetFalhaByScannerID(AFalha.ID());
        }
        break;
    case TTipoFalha::tfOldReservado:
        procurada = false;
        // The old reserved kind keeps its whole hex text, leading zeros included, unlike the new
        // kinds below.
        codigo = HexaSemEspacos(AFalha.FalhaHexa());
        break;
    case TTipoFalha::tfNew:
    case TTipoFalha::tfNewMsgAdicExt:
        // New kinds are keyed by hex without leading zeros, matching how the description list
        // indexes them.
        encontrada = ADescricoes.GetFalhaByHexa(HexaSemZerosAEsquerda(AFalha.FalhaHexa()));
        break;
    }

    TClassFalhaDTB descrita;
    // A found entry supplies the code shown (its FalhaPC), overriding anything set in the switch.
    if (encontrada) {
        descrita.SetGrupoID(encontrada->GrupoID());
        descrita.SetScannerID(encontrada->ScannerID());
        descrita.SetTituloID(encontrada->TituloID());
        descrita.SetDescricao(encontrada->Descricao());
        codigo = encontrada->FalhaPC();
    } else {
        // Not found: the reserved text stands in as description. Only looked-up kinds fall back to
        // the zero-stripped hex as code; reserved kinds keep the code the switch chose.
        descrita.SetDescricao(ATextoReservado);
        if (procurada)
            codigo = HexaSemZerosAEsquerda(AFalha.FalhaHexa());
    }
    descrita.SetFalhaID(static_cast<quint32>(AFalha.ID()));
    descrita.SetFalhaPC(codigo);
    descrita.SetCodHexa(AFalha.FalhaHexa());
    // The reserved kinds carry neither message nor status.
    if (procurada)
        PreencheTitulos(descrita, AFalha, ATitulos, comMensagem);
    return descrita;
}

QString TextoLinhaFalha(const TClassFalhaDTB& ADescrita) {
    // With no code the line is the description alone, with no leading " - ".
    if (ADescrita.FalhaPC().isEmpty())
        return ADescrita.DescCompleta();
    return ADescrita.FalhaPC() + QStringLiteral(" - ") + ADescrita.DescCompleta();
}

QString TextoLinhaFalha(const TFalhaVarredura& AFalha) {
    // The kept reading is copied into a temporary described record, so both overloads format the
    // line by the same rule.
    TClassFalhaDTB descrita;
    descrita.SetFalhaPC(AFalha.Codigo);
    descrita.SetDescricao(AFalha.Descricao);
    descrita.SetMsgAdicionalDesc(AFalha.Mensagem);
    descrita.SetStatusDesc(AFalha.Status);
    return TextoLinhaFalha(descrita);
}

QString MarcaFalha(TEstadoFalhaVarredura AEstado) {
    switch (AEstado) {
    case TEstadoFalhaVarredura::esPresente:
        return Traduz(QStringLiteral("RelatorioFalhaPresente"));
    case TEstadoFalhaVarredura::esNova:
        return Traduz(QStringLiteral("RelatorioFalhaNova"));
    case TEstadoFalhaVarredura::esSimples:
        break;
    }
    // esSimples, and any value the switch does not name, carries no mark.
    return {};
}

} // namespace travenix
