/*
 * Exercises the history file that TListaDiagnosticos writes with SaveToFileIni and reads back with
 * LoadFromFileIni, stored through TClass_JsonIni. The file holds a LISTA category whose QTD_DIAG
 * gives the record count, then one DIAG_n category per record with its fields, and its faults
 * under FALHA_k_ prefixes counted by QTD_FALHA. Several tests build that layout by hand with
 * GravaDiagnosticoIni, AddString and AddInteger, so they can plant nulls, bad numbers or oversized
 * counts before loading. Each test works in its own temporary directory from the fixture, and the
 * crash test runs the crash helper as a separate process against the same path.
 */
#include "diagnosis/session/diagnostico_ini.h"
#include "diagnosis/session/lista_diagnosticos.h"
#include "historico_teste.h"
#include "support/temp_base.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace travenix;
using namespace travenix::teste;

namespace {

// Each test gets a fresh QTemporaryDir, so files never leak between tests and are removed when the
// fixture is destroyed.
class HistoricoIniTest : public ::testing::Test {
protected:
    // The history file always sits directly inside the temporary directory, which exists for the
    // fixture's whole life.
    QString Arquivo() const { return temp.path() + QStringLiteral("/ult_testados.ini"); }

    // An empty list of the history kind, the kind every test here saves and loads.
    static TListaDiagnosticos Ultimos() {
        return TListaDiagnosticos(TTipoListaDiagnostico::ldUltimosSistemas);
    }

    // A history of `quantidade` records numbered from 1.
    static void Preenche(TListaDiagnosticos& lista, int quantidade) {
        // Record n carries sistemaID 1000 + n from DiagnosticoCompleto, so the tests can tell
        // which records a save kept from that field alone.
        for (int n = 1; n <= quantidade; ++n)
            lista.Add(DiagnosticoCompleto(n));
    }

    QTemporaryDir temp;
};

// Compares every scalar field of two records; faults are checked by count only, and customer and
// vehicle are left to the caller to check.
void EsperaIgual(const TClassDiagnostico& lido, const TClassDiagnostico& d) {
    EXPECT_EQ(lido.Pk_Value(), d.Pk_Value());
    EXPECT_EQ(lido.DiagID(), d.DiagID());
    EXPECT_EQ(lido.RelatorioID(), d.RelatorioID());
    EXPECT_EQ(lido.EmpresaID(), d.EmpresaID());
    EXPECT_EQ(lido.UsuarioID(), d.UsuarioID());
    EXPECT_EQ(lido.NrSerie(), d.NrSerie());
    EXPECT_EQ(lido.SP(), d.SP());
    EXPECT_EQ(lido.Firmware(), d.Firmware());
    EXPECT_EQ(lido.Comunicou(), d.Comunicou());
    EXPECT_EQ(lido.MontadoraDesc(), d.MontadoraDesc());
    EXPECT_EQ(lido.AdaptadorDesc(), d.AdaptadorDesc());
    EXPECT_EQ(lido.SiglaID(), d.SiglaID());
    EXPECT_EQ(lido.SistemaSimplesDesc(), d.SistemaSimplesDesc());
    EXPECT_EQ(lido.SistemaDesc(), d.SistemaDesc());
    EXPECT_EQ(lido.AdaptadorProg(), d.AdaptadorProg());
    EXPECT_EQ(lido.ModeloDesc(), d.ModeloDesc());
    EXPECT_EQ(lido.GrupoID(), d.GrupoID());
    EXPECT_EQ(lido.ModeloFlx(), d.ModeloFlx());
    EXPECT_EQ(lido.ModeloCF(), d.ModeloCF());
    EXPECT_EQ(lido.SiglaDesc(), d.SiglaDesc());
    EXPECT_EQ(lido.MontadoraID(), d.MontadoraID());
    EXPECT_EQ(lido.AdaptadorID(), d.AdaptadorID());
    EXPECT_EQ(lido.GrupoDesc(), d.GrupoDesc());
    EXPECT_EQ(lido.SistemaID(), d.SistemaID());
    EXPECT_EQ(lido.ModeloID(), d.ModeloID());
    EXPECT_EQ(lido.Ate(), d.Ate());
    EXPECT_EQ(lido.De(), d.De());
    EXPECT_EQ(lido.Status(), d.Status());
    EXPECT_EQ(lido.Data(), d.Data());
    EXPECT_EQ(lido.DataSql(), d.DataSql());
    EXPECT_EQ(lido.Hora(), d.Hora());
    EXPECT_EQ(lido.ListaFalhas().Count(), d.ListaFalhas().Count());
}

// A full round trip: scalar fields, a customer, a vehicle and two faults must all come back equal,
// accented text included.
TEST_F(HistoricoIniTest, RecordWithCustomerVehicleAndFaultsMakesTheTrip) {
    auto lista = Ultimos();
    auto* d = lista.Add(DiagnosticoCompleto(1));
    auto cliente = std::make_shared<TClassNVCliente>();
    cliente->SetID(77);
    cliente->SetNOME(QStringLiteral("José da Silva"));
    cliente->SetCPF(QStringLiteral("12345678909"));
    cliente->SetEMAIL(QStringLiteral("jose@exemplo.com.br"));
    d->SetCliente(cliente);
    auto veiculo = std::make_shared<TClassNVVeiculo>();
    veiculo->SetID(88);
    veiculo->SetPLACA(QStringLiteral("ABC-1D23"));
    veiculo->SetCHASSI(QStringLiteral("9BWZZZ377VT004251"));
    veiculo->SetMONTADORA_STR(QStringLiteral("FIAT"));
    veiculo->SetGRUPO_MODELO_STR(QStringLiteral("PALIO"));
    veiculo->SetMODELO_STR(QStringLiteral("1.0 FIRE"));
    veiculo->SetANO(2004);
    d->SetVeiculo(veiculo);
    for (int k = 1; k <= 2; ++k) {
        auto falha = std::make_unique<TClassFalhaDTB>();
        falha->SetGrupoID(k);
        falha->SetFalhaID(20 + k);
        // For k = 1 this is 0x10000000000, above 32 bits, so the test fails if scanner ids pass
        // through a 32-bit type on the way through the file.
        falha->SetScannerID(0xFFFFFFFFFFull + k);
        falha->SetCodHexa(QStringLiteral("03%1").arg(k));
        falha->SetFalhaPC(QStringLiteral("P030%1").arg(k));
        falha->SetTituloID(k + 5);
        falha->SetDescricao(QStringLiteral("falha de ignição %1").arg(k));
        falha->SetMsgAdicionalID(k + 6);
        falha->SetMsgAdicionalDesc(QStringLiteral("verifique o chicote"));
        falha->SetStatusID(k + 7);
        falha->SetStatusDesc(QStringLiteral("Intermitente"));
        d->ListaFalhas().Add(std::move(falha));
    }

    // The save must succeed before the load is worth checking; the load goes into a separate list
    // so nothing is shared with the original.
    ASSERT_TRUE(lista.SaveToFileIni(Arquivo()));
    auto lida = Ultimos();
    ASSERT_TRUE(lida.LoadFromFileIni(Arquivo()));

    ASSERT_EQ(lida.Count(), 1);
    const TClassDiagnostico& l = *lida.Items(0);
    EsperaIgual(l, *d);
    ASSERT_NE(l.Cliente(), nullptr);
    EXPECT_EQ(l.Cliente()->ID(), 77);
    EXPECT_EQ(l.Cliente()->NOME(), "José da Silva");
    EXPECT_EQ(l.Cliente()->CPF(), "12345678909");
    EXPECT_EQ(l.Cliente()->EMAIL(), "jose@exemplo.com.br");
    ASSERT_NE(l.Veiculo(), nullptr);
    EXPECT_EQ(l.Veiculo()->ID(), 88);
    EXPECT_EQ(l.Veiculo()->PLACA(), "ABC-1D23");
    EXPECT_EQ(l.Veiculo()->CHASSI(), "9BWZZZ377VT004251");
    EXPECT_EQ(l.Veiculo()->MONTADORA_STR(), "FIAT");
    EXPECT_EQ(l.Veiculo()->GRUPO_MODELO_STR(), "PALIO");
    EXPECT_EQ(l.Veiculo()->MODELO_STR(), "1.0 FIRE");
    EXPECT_EQ(l.Veiculo()->ANO(), 2004);
    // Faults are compared position by position, so the file must keep their order as well as their
    // values.
    for (int k = 0; k < 2; ++k) {
        const TClassFalhaDTB& f = *l.ListaFalhas().Items(k);
        const TClassFalhaDTB& o = *d->ListaFalhas().Items(k);
        EXPECT_EQ(f.GrupoID(), o.GrupoID());
        EXPECT_EQ(f.FalhaID(), o.FalhaID());
        EXPECT_EQ(f.ScannerID(), o.ScannerID());
        EXPECT_EQ(f.CodHexa(), o.CodHexa());
        EXPECT_EQ(f.FalhaPC(), o.FalhaPC());
        EXPECT_EQ(f.TituloID(), o.TituloID());
        EXPECT_EQ(f.Descricao(), o.Descricao());
        EXPECT_EQ(f.MsgAdicionalID(), o.MsgAdicionalID());
        EXPECT_EQ(f.MsgAdicionalDesc(), o.MsgAdicionalDesc());
        EXPECT_EQ(f.StatusID(), o.StatusID());
        EXPECT_EQ(f.StatusDesc(), o.StatusDesc());
    }
}

// Reads the saved file with TClass_JsonIni directly, pinning the key names and the text forms
// other readers of the store depend on.
TEST_F(HistoricoIniTest, FileUsesTheCategoriesAndKeysOfTheStore) {
    auto lista = Ultimos();
    lista.Add(DiagnosticoCompleto(1));
    auto* d = lista.Add(DiagnosticoCompleto(2));
    auto falha = std::make_unique<TClassFalhaDTB>();
    falha->SetFalhaPC(QStringLiteral("P0300"));
    falha->SetScannerID(5);
    d->ListaFalhas().Add(std::move(falha));
    ASSERT_TRUE(lista.SaveToFileIni(Arquivo()));

    const auto ini = TClass_JsonIni::Carrega(Arquivo());
    ASSERT_NE(ini, nullptr);
    EXPECT_EQ(ini->ReadString("LISTA", "QTD_DIAG"), "2");
    // Record 1 has pk_Value 18446744073709551615 - 1, so the full unsigned 64-bit decimal must be
    // written, not a signed or floating form.
    EXPECT_EQ(ini->ReadString("DIAG_1", "pk_Value"), "18446744073709551614");
    // A record without a customer or vehicle writes the text "null" for their ids.
    EXPECT_EQ(ini->ReadString("DIAG_1", "clienteID"), "null");
    EXPECT_EQ(ini->ReadString("DIAG_1", "veiculoID"), "null");
    // No customer detail keys are written when there is no customer; the read falls back to its
    // default "ausente".
    EXPECT_FALSE(ini->ReadString("DIAG_1", "clienteNOME", "ausente") != "ausente");
    // Record 1 is odd, so Comunicou is true, and booleans are written as upper-case TRUE.
    EXPECT_EQ(ini->ReadString("DIAG_1", "comunicou"), "TRUE");
    // 3000000001 is above the signed 32-bit range, so this pins unsigned output.
    EXPECT_EQ(ini->ReadString("DIAG_1", "nrSerie"), "3000000001");
    EXPECT_EQ(ini->ReadString("DIAG_1", "modeloFlx"), "-3");
    EXPECT_EQ(ini->ReadString("DIAG_1", "dataSQL"), "2024-03-05");
    // Backslashes in the program path are stored verbatim, with no escaping visible to the reader.
    EXPECT_EQ(ini->ReadString("DIAG_1", "adaptadorProg"), "C:\\prog\\obd 1");
    // A record without faults has a zero count and no fault keys.
    EXPECT_EQ(ini->ReadString("DIAG_1", "QTD_FALHA"), "0");
    EXPECT_EQ(ini->ReadString("DIAG_1", "FALHA_1_falhaPC", "ausente"), "ausente");
    // Faults are numbered from 1 within their record's category, with QTD_FALHA holding the count.
    EXPECT_EQ(ini->ReadString("DIAG_2", "QTD_FALHA"), "1");
    EXPECT_EQ(ini->ReadString("DIAG_2", "FALHA_1_falhaPC"), "P0300");
    EXPECT_EQ(ini->ReadString("DIAG_2", "FALHA_1_scannerID"), "5");
    EXPECT_EQ(ini->ReadString("DIAG_2", "FALHA_2_falhaPC", "ausente"), "ausente");
    // The category names are the store's: upper case.
    const TClass_Categoria* categoria = nullptr;
    // TryGetValue gives the category object itself, so the check sees the stored identifier rather
    // than a lookup by the mixed-case names used above.
    ASSERT_TRUE(ini->TryGetValue("DIAG_2", categoria));
    EXPECT_TRUE(categoria->Chaves().ContainsIdentificador("SISTEMASIMPLESDESC"));
}

// 25 records against a file limit of 20: the save drops the 5 oldest, so DIAG_1 is record 6
// (sistemaID 1006) and DIAG_20 is record 25.
TEST_F(HistoricoIniTest, SavingMoreThanTwentyKeepsTheNewest) {
    auto lista = Ultimos();
    Preenche(lista, 25);
    ASSERT_TRUE(lista.SaveToFileIni(Arquivo()));

    const auto ini = TClass_JsonIni::Carrega(Arquivo());
    ASSERT_NE(ini, nullptr);
    EXPECT_EQ(ini->ReadInteger("LISTA", "QTD_DIAG", -1), 20);
    EXPECT_EQ(ini->ReadInteger("DIAG_1", "sistemaID", -1), 1006);
    EXPECT_EQ(ini->ReadInteger("DIAG_20", "sistemaID", -1), 1025);
    EXPECT_FALSE(ini->ContainsIdentificador("DIAG_21"));

    auto lida = Ultimos();
    ASSERT_TRUE(lida.LoadFromFileIni(Arquivo()));
    ASSERT_EQ(lida.Count(), 20);
    // Position i of the reloaded list holds record i + 6, so the kept records also keep their
    // order.
    for (int i = 0; i < 20; ++i)
        EsperaIgual(*lida.Items(i), *DiagnosticoCompleto(i + 6));
}

// A file announcing more than 20 records loads only DIAG_1 to DIAG_20 (sistemaID 1001 to 1020),
// the front of the file, and still reports success.
TEST_F(HistoricoIniTest, FileAnnouncingThirtyLoadsTwenty) {
    TClass_JsonIni ini;
    ini.AddInteger("LISTA", "QTD_DIAG", 30);
    for (int n = 1; n <= 30; ++n)
        GravaDiagnosticoIni(ini, QStringLiteral("DIAG_%1").arg(n), *DiagnosticoCompleto(n));
    ini.Salva(Arquivo());

    auto lida = Ultimos();
    EXPECT_TRUE(lida.LoadFromFileIni(Arquivo()));
    ASSERT_EQ(lida.Count(), 20);
    EXPECT_EQ(lida.Items(0)->SistemaID(), 1001);
    EXPECT_EQ(lida.Items(19)->SistemaID(), 1020);
}

// Any casing of "null", or an empty string, in clienteID or veiculoID means no customer or
// vehicle, even when customer detail keys are present.
TEST_F(HistoricoIniTest, NullCustomerAndVehicleInAnyCaseLoadAsNone) {
    // The empty string is included so that a blank id counts as no customer rather than as damage.
    const QString valores[] = {"null", "NULL", "Null", "nUlL", ""};
    for (const QString& valor : valores) {
        TClass_JsonIni ini;
        ini.AddInteger("LISTA", "QTD_DIAG", 1);
        GravaDiagnosticoIni(ini, "DIAG_1", *DiagnosticoCompleto(1));
        ini.AddString("DIAG_1", "clienteID", valor);
        ini.AddString("DIAG_1", "clienteNOME", "não deve aparecer");
        ini.AddString("DIAG_1", "veiculoID", valor);
        ini.Salva(Arquivo());

        auto lida = Ultimos();
        ASSERT_TRUE(lida.LoadFromFileIni(Arquivo())) << valor;
        ASSERT_EQ(lida.Count(), 1);
        EXPECT_EQ(lida.Items(0)->Cliente(), nullptr) << valor;
        EXPECT_EQ(lida.Items(0)->Veiculo(), nullptr) << valor;
    }
}

// A category holding only sistemaID still loads: absent keys take defaults, a missing clienteID
// means no customer and a missing QTD_FALHA means no faults.
TEST_F(HistoricoIniTest, MissingCustomerKeyMeansNoCustomer) {
    TClass_JsonIni ini;
    ini.AddInteger("LISTA", "QTD_DIAG", 1);
    ini.AddInteger("DIAG_1", "sistemaID", 5);
    ini.Salva(Arquivo());
    auto lida = Ultimos();
    ASSERT_TRUE(lida.LoadFromFileIni(Arquivo()));
    ASSERT_EQ(lida.Count(), 1);
    EXPECT_EQ(lida.Items(0)->SistemaID(), 5);
    EXPECT_EQ(lida.Items(0)->Cliente(), nullptr);
    EXPECT_TRUE(lida.Items(0)->ListaFalhas().IsEmpty());
}

// Failed loads return false and leave the records read before the failure in the list; they do not
// clear it.
TEST_F(HistoricoIniTest, DamagedOrMissingFilesGiveFalseAndKeepWhatWasRead) {
    auto lista = Ultimos();
    EXPECT_FALSE(lista.LoadFromFileIni(Arquivo()));
    EXPECT_EQ(lista.Count(), 0);

    GravaArquivo(Arquivo(), "isto não é JSON");
    EXPECT_FALSE(lista.LoadFromFileIni(Arquivo()));
    // Valid JSON that lacks the store's layout is rejected the same way as text that is not JSON.
    GravaArquivo(Arquivo(), R"({"items": 3})");
    EXPECT_FALSE(lista.LoadFromFileIni(Arquivo()));
    EXPECT_EQ(lista.Count(), 0);

    // The second record holds text where a number belongs: the first stays in the list.
    TClass_JsonIni ini;
    // Three records with the second damaged: loading stops at DIAG_2, returns false and keeps only
    // record 1, so record 3 is never read.
    ini.AddInteger("LISTA", "QTD_DIAG", 3);
    for (int n = 1; n <= 3; ++n)
        GravaDiagnosticoIni(ini, QStringLiteral("DIAG_%1").arg(n), *DiagnosticoCompleto(n));
    ini.AddString("DIAG_2", "sistemaID", "mil");
    ini.Salva(Arquivo());
    EXPECT_FALSE(lista.LoadFromFileIni(Arquivo()));
    ASSERT_EQ(lista.Count(), 1);
    EXPECT_EQ(lista.Items(0)->SistemaID(), 1001);

    // Unsigned values beyond their size are damage too.
    ini.AddString("DIAG_2", "sistemaID", "1002");
    // 4294967296 is 2^32, one past the largest 32-bit unsigned value; sistemaID is restored first
    // so nrSerie is the only damage, and again only record 1 loads.
    ini.AddString("DIAG_2", "nrSerie", "4294967296");
    ini.Salva(Arquivo());
    auto outra = Ultimos();
    EXPECT_FALSE(outra.LoadFromFileIni(Arquivo()));
    EXPECT_EQ(outra.Count(), 1);
}

// QTD_FALHA claims two billion faults with no fault keys behind it; the check only requires fewer
// than 100 faults, so loading must not build one empty fault per announced number.
TEST_F(HistoricoIniTest, FaultCountBeyondTheKeysDoesNotBuildEmptyFaults) {
    TClass_JsonIni ini;
    ini.AddInteger("LISTA", "QTD_DIAG", 1);
    GravaDiagnosticoIni(ini, "DIAG_1", *DiagnosticoCompleto(1));
    ini.AddInteger("DIAG_1", "QTD_FALHA", 2000000000);
    ini.Salva(Arquivo());
    auto lida = Ultimos();
    ASSERT_TRUE(lida.LoadFromFileIni(Arquivo()));
    ASSERT_EQ(lida.Count(), 1);
    EXPECT_LT(lida.Items(0)->ListaFalhas().Count(), 100);
}

// Loading appends to what the list already holds: 2 saved records loaded into the same list make
// 4.
TEST_F(HistoricoIniTest, LoadingAppendsToTheList) {
    auto lista = Ultimos();
    Preenche(lista, 2);
    ASSERT_TRUE(lista.SaveToFileIni(Arquivo()));
    ASSERT_TRUE(lista.LoadFromFileIni(Arquivo()));
    EXPECT_EQ(lista.Count(), 4);
}

// An empty list still writes a LISTA category with QTD_DIAG 0, and that file loads successfully
// with no records.
TEST_F(HistoricoIniTest, EmptyListWritesAZeroCount) {
    auto lista = Ultimos();
    ASSERT_TRUE(lista.SaveToFileIni(Arquivo()));
    const auto ini = TClass_JsonIni::Carrega(Arquivo());
    ASSERT_NE(ini, nullptr);
    EXPECT_EQ(ini->ReadInteger("LISTA", "QTD_DIAG", -1), 0);
    auto lida = Ultimos();
    EXPECT_TRUE(lida.LoadFromFileIni(Arquivo()));
    EXPECT_EQ(lida.Count(), 0);
}

// The parent directory does not exist, so the save cannot open its file; it must return false
// rather than throw, which would fail the test.
TEST_F(HistoricoIniTest, SaveThatCannotWriteGivesFalseWithoutRaising) {
    auto lista = Ultimos();
    Preenche(lista, 1);
    EXPECT_FALSE(lista.SaveToFileIni(temp.path() + QStringLiteral("/sem_pasta/ult_testados.ini")));
}

// First writes a three-record history, then lets the helper die while overwriting that same file
// with a larger one.
TEST_F(HistoricoIniTest, CrashWhileSavingLeavesThePreviousHistory) {
    auto lista = Ultimos();
    Preenche(lista, 3);
    ASSERT_TRUE(lista.SaveToFileIni(Arquivo()));

    // The helper dies with the file-size signal in the middle of writing a bigger history.
    QProcess ajudante;
    // The helper takes the target path as its only argument; it lowers RLIMIT_FSIZE to 16384 bytes
    // and saves 20 records with 2000-character statuses, which cannot fit under that limit.
    ajudante.start(QStringLiteral(HISTORICO_CRASH_HELPER), {Arquivo()});
    // Waits up to 30 seconds for the helper to end.
    ASSERT_TRUE(ajudante.waitForFinished(30000));
    // CrashExit shows the helper was killed by a signal; if the save had finished instead, the
    // helper's stderr message is printed with the failure.
    ASSERT_EQ(ajudante.exitStatus(), QProcess::CrashExit)
        << ajudante.readAllStandardError().toStdString();

    auto lida = Ultimos();
    // The three-record history must still load intact, so a save that dies partway through must
    // leave the previous file whole.
    ASSERT_TRUE(lida.LoadFromFileIni(Arquivo()));
    ASSERT_EQ(lida.Count(), 3);
    for (int i = 0; i < 3; ++i)
        EsperaIgual(*lida.Items(i), *DiagnosticoCompleto(i + 1));
}

} // namespace
