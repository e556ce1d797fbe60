// The record calls on answers the local service never gives: bare lists with bad elements,
// empty bodies, words where a list belongs, records that do not convert.
#include "ambiente_rest.h"
#include "cloud/rest/chamadas_empresa.h"
#include "cloud/rest/chamadas_relatorio.h"
#include "cloud/rest/chamadas_solucoes.h"
#include "common/falha.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace travenix {
namespace {

using teste::AmbienteRest;

const QByteArray CaminhoSolucoes = "/norvia/api/v1/Solucoes/7/12";

// The ids of the solutions the call gave; "nenhum" when none, "Falha" when it raised.
QString IdsSolucoes(const TClass_RestLib& rest) {
    // Three outcomes are folded into one string so that a whole table can be compared. An empty
    // optional gives "nenhum", a list gives its ids joined by commas, and a thrown Falha gives
    // "Falha".
    try {
        const std::optional<TClassListaSolucoesComEmpresaObj> lista = GetSolucoes(rest, 7, 12);
        // An absent list is kept apart from an empty one: "[]" gives "" and an empty body gives
        // "nenhum".
        if (!lista)
            return QStringLiteral("nenhum");
        QStringList ids;
        for (const TClassSolucaoComEmpresaViewModel& solucao : *lista)
            ids << QString::number(solucao.ID());
        return ids.join(u',');
    } catch (const Falha&) {
        return QStringLiteral("Falha");
    }
}

// Keys are matched whatever their case ("iD", "ID"), and unknown keys such as "liked" are ignored.
// A list element that is not an object, or whose id is not a number, is dropped. Anything that is
// not a list (a bare word, null, a single object, cut-off JSON) raises Falha, and so does status
// 500, even with a valid list.
TEST_F(AmbienteRest, SolucoesDeUmaFalha) {
    const struct {
        QByteArray Resposta;
        int Status;
        const char* Ids;
    } casos[] = {
        {R"([{"iD":3,"dESCRICAO":"a"},{"ID":4,"descricao":"b","liked":true}])", 200, "3,4"},
        // A bad element is left out, the others kept.
        {R"([{"iD":3},{"iD":"tres"},7,{"iD":5}])", 200, "3,5"},
        {"[]", 200, ""},
        {"", 200, "nenhum"},
        {"VAZIO", 200, "Falha"},
        {"null", 200, "Falha"},
        {R"({"iD":3})", 200, "Falha"},
        {R"([{"iD":3})", 200, "Falha"},
        {"[]", 500, "Falha"},
    };
    for (const auto& caso : casos) {
        Responde(CaminhoSolucoes, caso.Resposta, caso.Status);
        // The streamed body names the failing case.
        EXPECT_EQ(IdsSolucoes(FRest), QString::fromLatin1(caso.Ids)) << caso.Resposta.constData();
    }
}

// The failures go up as a bare JSON array of their objects. The answer is read leniently: the
// element whose count is "x" is dropped, leaving one.
TEST_F(AmbienteRest, QtdSolucoesVaiComoArrayNuEVoltaTolerante) {
    const QByteArray caminho = "/norvia/api/v1/Falhas/7/QtdSolucoes";
    TClassListaFalhaObj falhas(2);
    falhas[0].SetFALHA_PC(QStringLiteral("P0100"));
    falhas[1].SetFALHA_PC(QStringLiteral("P0200"));

    Responde(caminho, R"([{"iD":1,"fALHA_PC":"P0100","qTD_SOLUCOES":2},{"qTD_SOLUCOES":"x"}])");
    const std::optional<TClassListaFalhaObjQtd> lida = QtdSolucoes(FRest, 7, falhas);
    ASSERT_TRUE(lida);
    ASSERT_EQ(lida->size(), 1u);
    EXPECT_EQ(lida->front().QTD_SOLUCOES(), 2);
    // Corpo is the body the service received, checked here for the second failure's code under the
    // key "fALHA_PC".
    const QJsonDocument corpo = QJsonDocument::fromJson(Unico().Corpo);
    ASSERT_TRUE(corpo.isArray()) << Unico().Corpo.constData();
    EXPECT_EQ(corpo.array().size(), 2);
    EXPECT_EQ(corpo.array().at(1).toObject().value(QStringLiteral("fALHA_PC")),
              QStringLiteral("P0200"));

    // An empty body, a bare word or an object yields an empty optional and does not throw.
    for (const QByteArray resposta : {"", "ERRO", "{}"}) {
        Responde(caminho, resposta);
        EXPECT_FALSE(QtdSolucoes(FRest, 7, falhas)) << resposta.constData();
    }
}

// A record that does not convert fails the call; it never raises out of a GET.
TEST_F(AmbienteRest, RegistroQueNaoConverteNaoEResultado) {
    // The '@' of the email goes as %40. Each answer wraps one record in "result", with a field of
    // the wrong type: a text id, an array for a record, a number where a list belongs, an object
    // for items.
    Responde("/norvia/metodos/Empresa/a%40b.com", R"({"result":[{"iD":"um"}]})");
    EXPECT_FALSE(GetEmpresa(FRest, QStringLiteral("a@b.com")));
    Responde("/norvia/metodos/Usuario/a%40b.com", R"({"result":[["lista"]]})");
    EXPECT_FALSE(GetUsuario(FRest, QStringLiteral("a@b.com")));
    Responde("/norvia/metodos/Scanner/7", R"({"result":[{"lista":7}]})");
    EXPECT_FALSE(GetScanners(FRest, 7));
    Responde("/norvia/metodos/GetUltimosRelatorios/7", R"({"result":[{"items":{}}]})");
    EXPECT_FALSE(GetUltimosRelatorios(FRest, 7));
    Responde("/norvia/metodos/Relatorio/99", R"({"result":[{"nr_Serie":"x"}]})");
    EXPECT_FALSE(GetRelatorio(FRest, QStringLiteral("99")));
    // The same field as a number converts, so the previous refusal came from the type alone.
    Responde("/norvia/metodos/Relatorio/99", R"({"result":[{"nr_Serie":12}]})");
    const std::optional<TClassNVRelatorio> relatorio = GetRelatorio(FRest, QStringLiteral("99"));
    ASSERT_TRUE(relatorio);
    EXPECT_EQ(relatorio->Nr_Serie(), 12);
}

// The answer must be one object. Status 201 is accepted, fields like "bonus" are read into the
// stored solution, and the body sent equals nova.ParaJson().
TEST_F(AmbienteRest, NovaSolucaoSoDeUmObjeto) {
    const QByteArray caminho = "/norvia/api/v1/Solucoes/12";
    TClassEditorSolucaoParaFalhaViewModel nova;
    nova.SetDESCRICAO(QStringLiteral("Trocar o sensor"));
    nova.SetEMPRESA_ID(7);
    Responde(caminho, R"({"id":9,"descricao":"Trocar o sensor","bonus":1})", 201);
    const std::optional<TClassSolucaoObj> guardada = PostNovaSolucao(FRest, 12, nova);
    ASSERT_TRUE(guardada);
    EXPECT_EQ(guardada->ID(), 9);
    EXPECT_EQ(guardada->BONUS(), 1);
    EXPECT_EQ(QJsonDocument::fromJson(Unico().Corpo).object(), nova.ParaJson());
    // An empty body, an array or plain text gives no solution instead of an exception.
    for (const QByteArray resposta : {"", "[1]", "texto"}) {
        Responde(caminho, resposta);
        EXPECT_FALSE(PostNovaSolucao(FRest, 12, nova)) << resposta.constData();
    }
}

} // namespace
} // namespace travenix
