/*
 * Holds the one program-wide selection and the ways it is filled: a catalogue row's chosen parts,
 * a whole history record, the fixed generic system, and the association groups of the model-system
 * pair already set. Each filler overwrites only the fields it names and keeps the rest, so the
 * order of calls decides what survives; the groups lookup reads ModeloID and SistemaID, so it runs
 * after those are set.
 */
#include "selection/selecao_atual.h"

#include "database/catalogo_nomes.h"
#include "database/catalogo_sistema.h"
#include "diagnosis/session/diagnostico.h"

#include <QDate>

namespace travenix {

// Each flag adds its part on its own, so with only comModelo the model follows the make directly:
// make abbreviation + " " + model.
QString TSelecaoAtual::Breadcrumb(bool comGrupo, bool comModelo, bool comCategoria) const {
    QString texto = AbreviaMontadora(MontadoraDesc);
    if (comGrupo)
        texto += QStringLiteral(" - ") + GrupoDesc;
    if (comModelo)
        texto += u' ' + ModeloDesc;
    if (comCategoria)
        texto += QStringLiteral(" - ") + AbreviaCategoria(SiglaDesc);
    return texto;
}

// Only the named fields change; ModeloFlx, ModeloCF, the association groups and the counts keep
// what the last selection left.
void TSelecaoAtual::DefineGenerico(const QDate& hoje) {
    MontadoraID = 48;
    MontadoraDesc = QStringLiteral("GENÉRICO");
    GrupoID = 407;
    GrupoDesc = QStringLiteral("AUTO");
    ModeloID = 1107;
    ModeloDesc = QStringLiteral("OBD");
    SiglaID = QStringLiteral("IJ");
    SiglaDesc = QStringLiteral("INJEÇÃO ELETRÔNICA");
    SistemaID = 700;
    SistemaSimplesDesc = QStringLiteral("J1962");
    SistemaDesc = QStringLiteral("J1962");
    De = QStringLiteral("09");
    // The year's remainder by 100, zero-padded to two digits, so a remainder of 7 reads "07".
    Ate = QStringLiteral("%1").arg(hoje.year() % 100, 2, 10, QChar(u'0'));
    AdaptadorID = 76;
    AdaptadorDesc = QStringLiteral("OBDII (SAE J1962)");
    AdaptadorProg = QStringLiteral("0x0000000000");
}

void TSelecaoAtual::CarregaGruposAssociacao(TDmTravenix& dm, const TOpcoesCatalogo& opcoes) {
    TGruposAssociacao grupos;
    // On an unknown pair the function returns early and the previous group ids stay.
    if (!GruposAssociacao(dm, opcoes, ModeloID, SistemaID, grupos))
        return;
    IDAssociacao = grupos.IdAssociacao;
    IDGrupoFalhas = grupos.GrupoFalhas;
    IDGrupoFalhasGen = grupos.GrupoFalhasGen;
    IDGrupoParametros = grupos.GrupoParametros;
    IDGrupoVisualGraph = grupos.GrupoVisualGraph;
    IDGrupoAjustes = grupos.GrupoAjustes;
    IDGrupoAtuadores = grupos.GrupoAtuadores;
}

void TSelecaoAtual::CopiaDe(const TClassDiagnostico& d) {
    MontadoraID = d.MontadoraID();
    MontadoraDesc = d.MontadoraDesc();
    GrupoID = d.GrupoID();
    GrupoDesc = d.GrupoDesc();
    ModeloID = d.ModeloID();
    ModeloDesc = d.ModeloDesc();
    ModeloFlx = d.ModeloFlx();
    ModeloCF = d.ModeloCF();
    SiglaID = d.SiglaID();
    SiglaDesc = d.SiglaDesc();
    SistemaID = d.SistemaID();
    SistemaSimplesDesc = d.SistemaSimplesDesc();
    SistemaDesc = d.SistemaDesc();
    De = d.De();
    Ate = d.Ate();
    AdaptadorID = d.AdaptadorID();
    AdaptadorDesc = d.AdaptadorDesc();
    AdaptadorProg = d.AdaptadorProg();
}

// Partes is a bit set: a row flagged Montadora|Grupo changes those four fields and leaves model,
// category and system as they were. The system part also brings its year range.
void TSelecaoAtual::Aplica(const TLinhaCatalogo& linha) {
    if (linha.Partes & TLinhaCatalogo::Montadora) {
        MontadoraID = linha.MontadoraID;
        MontadoraDesc = linha.MontadoraDesc;
    }
    if (linha.Partes & TLinhaCatalogo::Grupo) {
        GrupoID = linha.GrupoID;
        GrupoDesc = linha.GrupoDesc;
    }
    if (linha.Partes & TLinhaCatalogo::Modelo) {
        ModeloID = linha.ModeloID;
        ModeloDesc = linha.ModeloDesc;
    }
    if (linha.Partes & TLinhaCatalogo::Categoria) {
        SiglaID = linha.SiglaID;
        SiglaDesc = linha.SiglaDesc;
    }
    if (linha.Partes & TLinhaCatalogo::Sistema) {
        SistemaID = linha.SistemaID;
        SistemaSimplesDesc = linha.SistemaSimplesDesc;
        SistemaDesc = linha.SistemaDesc;
        De = linha.De;
        Ate = linha.Ate;
    }
}

// Function-local static, built on the first call and shared by every caller.
TSelecaoAtual& SelecaoAtual() {
    static TSelecaoAtual selecao;
    return selecao;
}

} // namespace travenix
