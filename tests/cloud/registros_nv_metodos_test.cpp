/*
 * Tests record methods other than JSON reading. It covers formatted phone, CPF and CNPJ views, and
 * merging one typed phone into a company's list. It also covers building a report ID from a serial
 * and moment, the list counts written after Trunc, and looking up selected vehicles and scanner
 * serials. Each case builds fresh records, so no state is shared between checks.
 */
#include "cloud/nv_relatorio.h"
#include "cloud/nv_scanner.h"
#include "registros_nv_exemplos.h"
#include "support/qt_gtest.h"

#include <gtest/gtest.h>

using namespace travenix;
using namespace travenix::teste;

namespace {

// A phone of 8 or 9 digits gets a hyphen before its last four. A CPF is formatted only at exactly
// 11 digits, and is otherwise empty. A CNPJ takes the CPF form at 11 digits, its own form at 14,
// and otherwise stays as typed.
TEST(RegistrosNVMetodosTest, FormattedViews) {
    const struct {
        QString Entrada;
        QString Telefone;
        QString CPF;
        QString CNPJ;
    } casos[] = {
        {"33334444", "3333-4444", "", "33334444"},
        {"933334444", "93333-4444", "", "933334444"},
        {"3333444", "3333444", "", "3333444"},
        {"5299822472", "5299822472", "", "5299822472"},
        {"52998224725", "52998224725", "529.982.247-25", "529.982.247-25"},
        {"11222333000181", "11222333000181", "", "11.222.333/0001-81"},
        {"", "", "", ""},
    };
    for (const auto& caso : casos) {
        TClassNVTelefone telefone;
        telefone.SetTelefone(caso.Entrada);
        TClassNVUsuario usuario;
        usuario.SetCPF(caso.Entrada);
        TClassNVEmpresa empresa;
        empresa.SetCNPJ(caso.Entrada);
        EXPECT_EQ(telefone.TelefoneFormatado(), caso.Telefone) << caso.Entrada;
        EXPECT_EQ(usuario.CPFFormatado(), caso.CPF) << caso.Entrada;
        EXPECT_EQ(empresa.CNPJFormatado(), caso.CNPJ) << caso.Entrada;
    }
}

// A company with the phones (area code, number, country code) in this order.
TClassNVEmpresa EmpresaComTelefones(std::initializer_list<std::array<const char*, 3>> telefones) {
    // Every phone starts dated and from Portal, so updated phones (new date) and added ones
    // (Norvia) stand out.
    TClassNVEmpresa empresa;
    for (const auto& [ddd, numero, ddi] : telefones) {
        TClassNVTelefone telefone;
        telefone.SetDDD(ddd);
        telefone.SetTelefone(numero);
        telefone.SetDDI(ddi);
        telefone.SetUlt_Alteracao("2020-01-01");
        telefone.SetOrigem("Portal");
        empresa.ListaTelefone().push_back(telefone);
    }
    return empresa;
}

// One string per phone: DDI, DDD, number, date and origin separated by blanks.
QStringList Telefones(const TClassNVEmpresa& empresa) {
    QStringList lista;
    for (const TClassNVTelefone& t : empresa.ListaTelefone())
        lista << t.DDI() + u' ' + t.DDD() + u' ' + t.Telefone() + u' ' + t.Ult_Alteracao() + u' ' +
                     t.Origem();
    return lista;
}

const QDate Hoje(2024, 3, 9);

// Phones match on area code and number digits, ignoring brackets, blanks and hyphens. An active
// phone updates the last match: its DDI and date change, its origin stays. Without a match it is
// added with the given DDI, no date and origin Norvia. An inactive phone removes only the last
// match.
TEST(RegistrosNVMetodosTest, AddOuAtualizaTelMergesOnePhone) {
    const struct {
        const char* Nome;
        QString DDD;
        QString Telefone;
        bool Ativo;
        QStringList Depois;
    } casos[] = {
        {"typed with brackets, blanks and hyphen: updated",
         "11",
         "(3333) 4444-",
         true,
         {"55 11 33334444 2020-01-01 Portal", "55 21 912345678 2020-01-01 Portal",
          "1 11 33334444 2024-03-09 Portal"}},
        {"another area code: added",
         "31",
         "3333-4444",
         true,
         {"55 11 33334444 2020-01-01 Portal", "55 21 912345678 2020-01-01 Portal",
          "54 11 33334444 2020-01-01 Portal", "1 31 33334444  Norvia"}},
        {"removed: the last match goes, the earlier one stays",
         "11",
         "3333 4444",
         false,
         {"55 11 33334444 2020-01-01 Portal", "55 21 912345678 2020-01-01 Portal"}},
        {"removing a phone that is not there changes nothing",
         "21",
         "33334444",
         false,
         {"55 11 33334444 2020-01-01 Portal", "55 21 912345678 2020-01-01 Portal",
          "54 11 33334444 2020-01-01 Portal"}},
    };
    for (const auto& caso : casos) {
        TClassNVEmpresa empresa = EmpresaComTelefones(
            {{"11", "33334444", "55"}, {"21", "912345678", "55"}, {"11", "33334444", "54"}});
        empresa.AddOuAtualizaTel("1", caso.DDD, caso.Telefone, caso.Ativo, Hoje);
        EXPECT_EQ(Telefones(empresa), caso.Depois) << caso.Nome;
    }
}

// Removing from an empty list does nothing. The third call matches the phone the second added,
// despite different typing, and only replaces its DDI and sets the date. The added phone gets ID
// 0.
TEST(RegistrosNVMetodosTest, AddOuAtualizaTelAddsToAnEmptyListOnlyWhenActive) {
    TClassNVEmpresa empresa;
    empresa.AddOuAtualizaTel("55", "11", "33334444", false, Hoje);
    EXPECT_TRUE(empresa.ListaTelefone().empty());
    empresa.AddOuAtualizaTel("55", "11", "9 3333-4444", true, Hoje);
    empresa.AddOuAtualizaTel("56", "11", "933334444", true, Hoje);
    ASSERT_EQ(empresa.ListaTelefone().size(), 1u);
    EXPECT_EQ(Telefones(empresa), QStringList{"56 11 933334444 2024-03-09 Norvia"});
    EXPECT_EQ(empresa.ListaTelefone()[0].ID(), 0);
}

// The ID is yyMMdd, then the serial padded to at least six digits, then hhmmss. A serial of 1234
// becomes 001234, eight digits are kept whole, and zero becomes 000000.
TEST(RegistrosNVMetodosTest, GeraIDStampsDateTimeAndId) {
    const struct {
        int Serie;
        QDateTime Momento;
        const char* ID;
    } casos[] = {
        {1234, QDateTime(QDate(2024, 3, 9), QTime(14, 5, 9)), "240309001234140509"},
        {12345678, QDateTime(QDate(2031, 12, 31), QTime(23, 59, 58)), "31123112345678235958"},
        {0, QDateTime(QDate(2000, 1, 1), QTime(0, 0, 0)), "000101000000000000"},
    };
    for (const auto& caso : casos) {
        TClassNVRelatorio relatorio;
        relatorio.SetNr_Serie(caso.Serie);
        relatorio.GeraID(caso.Momento);
        EXPECT_EQ(relatorio.ID(), caso.ID);
    }
    // GeraID also fills the display and SQL forms of the date and time from the same moment.
    TClassNVRelatorio relatorio;
    relatorio.SetNr_Serie(1234);
    relatorio.GeraID(casos[0].Momento);
    EXPECT_EQ(relatorio.Data(), "09/03/2024");
    EXPECT_EQ(relatorio.Hora(), "14:05:09");
    EXPECT_EQ(relatorio.DataSQL(), "2024-03-09");
    EXPECT_EQ(relatorio.HoraSQL(), "14:05:09");
}

// Every owning list in the JSON has "listHelper" equal to its number of "items"; gives how
// many lists it saw.
int ConfereListas(const QJsonValue& valor) {
    int listas = 0;
    const QJsonObject objeto = valor.toObject();
    if (objeto.contains("ownsObjects")) {
        ++listas;
        EXPECT_EQ(objeto.value("listHelper"), (QJsonArray{objeto.value("items").toArray().size()}));
    }
    for (const QJsonValue& membro : objeto)
        listas += ConfereListas(membro);
    for (const QJsonValue& item : valor.toArray())
        listas += ConfereListas(item);
    return listas;
}

// After a list grows and shrinks, Trunc brings its capacity down to its size. ParaJson then writes
// each listHelper from the current item count.
TEST(RegistrosNVMetodosTest, AfterTruncEveryListCountsItsItems) {
    TClassNVRelatorio relatorio = TClassNVRelatorio::DeJson(RelatorioExemplo());
    // Lists that grew and shrank before the report is sent.
    relatorio.ListaLogs().reserve(8);
    relatorio.ListaLogs().push_back(relatorio.ListaLogs().front());
    relatorio.ListaLogs()[1].ListaFalhas().pop_back();
    relatorio.ListaFalhasExtra().clear();
    relatorio.Trunc();
    // Two logs remain after the push_back above, and the extra-fault list was emptied.
    EXPECT_EQ(relatorio.ListaLogs().capacity(), 2u);
    EXPECT_EQ(relatorio.ListaFalhasExtra().capacity(), 0u);
    const QJsonObject json = relatorio.ParaJson();
    // the report's two, each section's, the company's phones and the customer's vehicles
    EXPECT_EQ(ConfereListas(json), 6);
    // The copied section lost one of its two faults, so its count reads [1].
    EXPECT_EQ(json.value("listaLogs")["items"][1]["listaFalhas"]["listHelper"], QJsonArray{1});
    EXPECT_EQ(json.value("listaFalhasExtra")["listHelper"], QJsonArray{0});
}

// GetVeiculoSelected returns the first selected vehicle, or nullptr when none is selected or the
// list is empty. NrSerieNaLista needs an exact serial, so 123 does not match 1234.
TEST(RegistrosNVMetodosTest, Lookups) {
    TClassNVListaVeiculos veiculos(3);
    EXPECT_EQ(GetVeiculoSelected(veiculos), nullptr);
    veiculos[1].SetSelecionado(true);
    veiculos[2].SetSelecionado(true);
    EXPECT_EQ(GetVeiculoSelected(veiculos), &veiculos[1]);
    EXPECT_EQ(GetVeiculoSelected({}), nullptr);

    TListaNVScanners scanners;
    EXPECT_FALSE(scanners.NrSerieNaLista(0));
    scanners.Lista().resize(2);
    scanners.Lista()[0].SetSerieReduzido(1234);
    scanners.Lista()[1].SetSerieReduzido(99);
    EXPECT_TRUE(scanners.NrSerieNaLista(99));
    EXPECT_TRUE(scanners.NrSerieNaLista(1234));
    EXPECT_FALSE(scanners.NrSerieNaLista(123));
}

} // namespace
