/*
 * Maps a TClassDiagnostico to and from one category of the key store. GravaDiagnosticoIni writes
 * the scalar fields under fixed keys, the customer and the vehicle as prefixed keys (or only a
 * "null" ID), and each fault under keys "FALHA_k_" numbered from 1, with QTD_FALHA holding their
 * count. LeDiagnosticoIni reads the same keys back into a new record, so any key renamed on one
 * side must be renamed on the other. Unsigned fields travel as decimal text in both directions;
 * when read, text that is not a number, or that is too large for the field, raises Falha.
 */
#include "diagnosis/session/diagnostico_ini.h"

#include "common/falha.h"

#include <algorithm>
#include <limits>

namespace travenix {

namespace {

// Written as the ID of a missing customer or vehicle. Presente also passes it as the default when
// reading the ID, so a category with no ID key at all counts as absent.
const QString Nulo = QStringLiteral("null");

// Unsigned values travel as decimal text; AddInteger would not hold all of them.
template <class T>
void GravaSemSinal(TClass_JsonIni& ini, const QString& categoria, const QString& chave, T valor) {
    ini.AddString(categoria, chave, QString::number(valor));
}

// Empty text gives 0 instead of an error. The text is parsed as qulonglong and then checked
// against T: "4294967296" is out of range for quint32, and "-1" fails to parse, so both throw.
template <class T>
T LeSemSinal(const TClass_JsonIni& ini, const QString& categoria, const QString& chave) {
    const QString texto = ini.ReadString(categoria, chave);
    if (texto.isEmpty())
        return 0;
    bool ok = false;
    const qulonglong valor = texto.toULongLong(&ok);
    if (!ok || valor > std::numeric_limits<T>::max())
        throw Falha(QStringLiteral("'%1' is not a valid integer value").arg(texto));
    return static_cast<T>(valor);
}

// A customer or vehicle is present unless its ID says "null" (in any case) or nothing.
bool Presente(const TClass_JsonIni& ini, const QString& categoria, const QString& chaveID) {
    const QString id = ini.ReadString(categoria, chaveID, Nulo);
    return !id.isEmpty() && id.toUpper() != Nulo.toUpper();
}

// With no customer, only clienteID is written, as "null"; LeCliente then stops at Presente and
// never looks for the other customer keys.
void GravaCliente(TClass_JsonIni& ini, const QString& cat, const TClassNVCliente* cliente) {
    if (!cliente) {
        ini.AddString(cat, QStringLiteral("clienteID"), Nulo);
        return;
    }
    ini.AddInteger(cat, QStringLiteral("clienteID"), cliente->ID());
    ini.AddString(cat, QStringLiteral("clienteNOME"), cliente->NOME());
    ini.AddString(cat, QStringLiteral("clienteCPF"), cliente->CPF());
    ini.AddString(cat, QStringLiteral("clienteEMAIL"), cliente->EMAIL());
}

std::shared_ptr<TClassNVCliente> LeCliente(const TClass_JsonIni& ini, const QString& cat) {
    if (!Presente(ini, cat, QStringLiteral("clienteID")))
        return nullptr;
    auto cliente = std::make_shared<TClassNVCliente>();
    // Presente has already ruled out an empty or "null" ID, so the ID is read as the integer
    // GravaCliente wrote.
    cliente->SetID(ini.ReadInteger(cat, QStringLiteral("clienteID"), 0));
    cliente->SetNOME(ini.ReadString(cat, QStringLiteral("clienteNOME")));
    cliente->SetCPF(ini.ReadString(cat, QStringLiteral("clienteCPF")));
    cliente->SetEMAIL(ini.ReadString(cat, QStringLiteral("clienteEMAIL")));
    return cliente;
}

// Mirrors GravaCliente: a missing vehicle writes only veiculoID as "null".
void GravaVeiculo(TClass_JsonIni& ini, const QString& cat, const TClassNVVeiculo* veiculo) {
    if (!veiculo) {
        ini.AddString(cat, QStringLiteral("veiculoID"), Nulo);
        return;
    }
    ini.AddInteger(cat, QStringLiteral("veiculoID"), veiculo->ID());
    ini.AddString(cat, QStringLiteral("veiculoPLACA"), veiculo->PLACA());
    ini.AddString(cat, QStringLiteral("veiculoCHASSI"), veiculo->CHASSI());
    ini.AddString(cat, QStringLiteral("veiculoMONTADORA_STR"), veiculo->MONTADORA_STR());
    ini.AddString(cat, QStringLiteral("veiculoGRUPO_MODELO_STR"), veiculo->GRUPO_MODELO_STR());
    ini.AddString(cat, QStringLiteral("veiculoMODELO_STR"), veiculo->MODELO_STR());
    ini.AddInteger(cat, QStringLiteral("veiculoANO"), veiculo->ANO());
}

// The key names must match GravaVeiculo's exactly, or the field comes back empty or zero.
std::shared_ptr<TClassNVVeiculo> LeVeiculo(const TClass_JsonIni& ini, const QString& cat) {
    if (!Presente(ini, cat, QStringLiteral("veiculoID")))
        return nullptr;
    auto veiculo = std::make_shared<TClassNVVeiculo>();
    veiculo->SetID(ini.ReadInteger(cat, QStringLiteral("veiculoID"), 0));
    veiculo->SetPLACA(ini.ReadString(cat, QStringLiteral("veiculoPLACA")));
    veiculo->SetCHASSI(ini.ReadString(cat, QStringLiteral("veiculoCHASSI")));
    veiculo->SetMONTADORA_STR(ini.ReadString(cat, QStringLiteral("veiculoMONTADORA_STR")));
    veiculo->SetGRUPO_MODELO_STR(ini.ReadString(cat, QStringLiteral("veiculoGRUPO_MODELO_STR")));
    veiculo->SetMODELO_STR(ini.ReadString(cat, QStringLiteral("veiculoMODELO_STR")));
    veiculo->SetANO(ini.ReadInteger(cat, QStringLiteral("veiculoANO"), 0));
    return veiculo;
}

// The lookup uses the upper-cased category name, and an unknown category counts 0 keys. The count
// covers all of the category's keys, not only the fault keys, so it is a loose bound: a record
// with no customer or vehicle writes 34 keys plus 11 per fault, so with 3 faults a damaged
// QTD_FALHA of 1000000 is capped at 67, not 3.
int QuantidadeChaves(const TClass_JsonIni& ini, const QString& cat) {
    const TClass_Categoria* categoria = nullptr;
    if (!ini.TryGetValue(cat.toUpper(), categoria))
        return 0;
    return static_cast<int>(categoria->Chaves().size());
}

// k starts at 1, so the status key of the second fault is "FALHA_2_statusID".
QString ChaveFalha(int k, const QString& nome) {
    return QStringLiteral("FALHA_%1_").arg(k) + nome;
}

// Each ID goes through GravaSemSinal, so the scanner ID, which is read back as quint64, keeps all
// of its digits; the text fields are written as they are.
void GravaFalha(TClass_JsonIni& ini, const QString& cat, int k, const TClassFalhaDTB& falha) {
    const auto chave = [k](const char* nome) {
        return ChaveFalha(k, QString::fromLatin1(nome));
    };
    GravaSemSinal(ini, cat, chave("grupoID"), falha.GrupoID());
    GravaSemSinal(ini, cat, chave("falhaID"), falha.FalhaID());
    GravaSemSinal(ini, cat, chave("scannerID"), falha.ScannerID());
    ini.AddString(cat, chave("codHexa"), falha.CodHexa());
    ini.AddString(cat, chave("falhaPC"), falha.FalhaPC());
    GravaSemSinal(ini, cat, chave("tituloID"), falha.TituloID());
    ini.AddString(cat, chave("descricao"), falha.Descricao());
    GravaSemSinal(ini, cat, chave("msgAdicionalID"), falha.MsgAdicionalID());
    ini.AddString(cat, chave("msgAdicionalDesc"), falha.MsgAdicionalDesc());
    GravaSemSinal(ini, cat, chave("statusID"), falha.StatusID());
    ini.AddString(cat, chave("statusDesc"), falha.StatusDesc());
}

// The keys and the unsigned widths must match GravaFalha. A value wider than its field, such as a
// statusID of 4294967296, throws Falha from LeSemSinal, and the whole record is lost.
std::unique_ptr<TClassFalhaDTB> LeFalha(const TClass_JsonIni& ini, const QString& cat, int k) {
    const auto chave = [k](const char* nome) {
        return ChaveFalha(k, QString::fromLatin1(nome));
    };
    auto falha = std::make_unique<TClassFalhaDTB>();
    falha->SetGrupoID(LeSemSinal<quint32>(ini, cat, chave("grupoID")));
    falha->SetFalhaID(LeSemSinal<quint32>(ini, cat, chave("falhaID")));
    falha->SetScannerID(LeSemSinal<quint64>(ini, cat, chave("scannerID")));
    falha->SetCodHexa(ini.ReadString(cat, chave("codHexa")));
    falha->SetFalhaPC(ini.ReadString(cat, chave("falhaPC")));
    falha->SetTituloID(LeSemSinal<quint32>(ini, cat, chave("tituloID")));
    falha->SetDescricao(ini.ReadString(cat, chave("descricao")));
    falha->SetMsgAdicionalID(LeSemSinal<quint32>(ini, cat, chave("msgAdicionalID")));
    falha->SetMsgAdicionalDesc(ini.ReadString(cat, chave("msgAdicionalDesc")));
    falha->SetStatusID(LeSemSinal<quint32>(ini, cat, chave("statusID")));
    falha->SetStatusDesc(ini.ReadString(cat, chave("statusDesc")));
    return falha;
}

} // namespace

// Unsigned fields use GravaSemSinal and signed ints use AddInteger; LeDiagnosticoIni must read
// each key the same way it was written.
void GravaDiagnosticoIni(TClass_JsonIni& ini, const QString& cat, const TClassDiagnostico& d) {
    GravaSemSinal(ini, cat, QStringLiteral("pk_Value"), d.Pk_Value());
    ini.AddString(cat, QStringLiteral("diagID"), d.DiagID());
    ini.AddString(cat, QStringLiteral("relatorioID"), d.RelatorioID());
    GravaSemSinal(ini, cat, QStringLiteral("empresaID"), d.EmpresaID());
    GravaSemSinal(ini, cat, QStringLiteral("usuarioID"), d.UsuarioID());
    GravaCliente(ini, cat, d.Cliente().get());
    GravaVeiculo(ini, cat, d.Veiculo().get());
    GravaSemSinal(ini, cat, QStringLiteral("nrSerie"), d.NrSerie());
    GravaSemSinal(ini, cat, QStringLiteral("sP"), d.SP());
    ini.AddString(cat, QStringLiteral("firmware"), d.Firmware());
    ini.AddBoolean(cat, QStringLiteral("comunicou"), d.Comunicou());
    ini.AddString(cat, QStringLiteral("montadoraDesc"), d.MontadoraDesc());
    ini.AddString(cat, QStringLiteral("adaptadorDesc"), d.AdaptadorDesc());
    ini.AddString(cat, QStringLiteral("siglaID"), d.SiglaID());
    ini.AddString(cat, QStringLiteral("sistemaSimplesDesc"), d.SistemaSimplesDesc());
    ini.AddString(cat, QStringLiteral("sistemaDesc"), d.SistemaDesc());
    ini.AddString(cat, QStringLiteral("adaptadorProg"), d.AdaptadorProg());
    ini.AddString(cat, QStringLiteral("modeloDesc"), d.ModeloDesc());
    ini.AddInteger(cat, QStringLiteral("grupoID"), d.GrupoID());
    ini.AddInteger(cat, QStringLiteral("modeloFlx"), d.ModeloFlx());
    ini.AddInteger(cat, QStringLiteral("modeloCF"), d.ModeloCF());
    ini.AddString(cat, QStringLiteral("siglaDesc"), d.SiglaDesc());
    ini.AddInteger(cat, QStringLiteral("montadoraID"), d.MontadoraID());
    ini.AddInteger(cat, QStringLiteral("adaptadorID"), d.AdaptadorID());
    ini.AddString(cat, QStringLiteral("grupoDesc"), d.GrupoDesc());
    ini.AddInteger(cat, QStringLiteral("sistemaID"), d.SistemaID());
    ini.AddInteger(cat, QStringLiteral("modeloID"), d.ModeloID());
    ini.AddString(cat, QStringLiteral("ate"), d.Ate());
    ini.AddString(cat, QStringLiteral("de"), d.De());
    ini.AddString(cat, QStringLiteral("status"), d.Status());
    ini.AddString(cat, QStringLiteral("data"), d.Data());
    ini.AddString(cat, QStringLiteral("dataSQL"), d.DataSql());
    ini.AddString(cat, QStringLiteral("hora"), d.Hora());
    ini.AddInteger(cat, QStringLiteral("QTD_FALHA"), d.ListaFalhas().Count());
    // The pre-increment numbers the faults from 1, the first k that LeDiagnosticoIni reads.
    int k = 0;
    for (const auto& falha : d.ListaFalhas())
        GravaFalha(ini, cat, ++k, *falha);
}

// Starts from the default record rather than the clock-stamped one, because DiagID, Data, DataSql
// and Hora are all read from the category.
std::unique_ptr<TClassDiagnostico> LeDiagnosticoIni(const TClass_JsonIni& ini, const QString& cat) {
    auto d = std::make_unique<TClassDiagnostico>();
    d->SetPk_Value(LeSemSinal<quint64>(ini, cat, QStringLiteral("pk_Value")));
    d->SetDiagID(ini.ReadString(cat, QStringLiteral("diagID")));
    d->SetRelatorioID(ini.ReadString(cat, QStringLiteral("relatorioID")));
    d->SetEmpresaID(LeSemSinal<quint32>(ini, cat, QStringLiteral("empresaID")));
    d->SetUsuarioID(LeSemSinal<quint32>(ini, cat, QStringLiteral("usuarioID")));
    d->SetCliente(LeCliente(ini, cat));
    d->SetVeiculo(LeVeiculo(ini, cat));
    d->SetNrSerie(LeSemSinal<quint32>(ini, cat, QStringLiteral("nrSerie")));
    d->SetSP(LeSemSinal<quint32>(ini, cat, QStringLiteral("sP")));
    d->SetFirmware(ini.ReadString(cat, QStringLiteral("firmware")));
    d->SetComunicou(ini.ReadBoolean(cat, QStringLiteral("comunicou"), false));
    d->SetMontadoraDesc(ini.ReadString(cat, QStringLiteral("montadoraDesc")));
    d->SetAdaptadorDesc(ini.ReadString(cat, QStringLiteral("adaptadorDesc")));
    d->SetSiglaID(ini.ReadString(cat, QStringLiteral("siglaID")));
    d->SetSistemaSimplesDesc(ini.ReadString(cat, QStringLiteral("sistemaSimplesDesc")));
    d->SetSistemaDesc(ini.ReadString(cat, QStringLiteral("sistemaDesc")));
    d->SetAdaptadorProg(ini.ReadString(cat, QStringLiteral("adaptadorProg")));
    d->SetModeloDesc(ini.ReadString(cat, QStringLiteral("modeloDesc")));
    d->SetGrupoID(ini.ReadInteger(cat, QStringLiteral("grupoID"), 0));
    d->SetModeloFlx(ini.ReadInteger(cat, QStringLiteral("modeloFlx"), 0));
    d->SetModeloCF(ini.ReadInteger(cat, QStringLiteral("modeloCF"), 0));
    d->SetSiglaDesc(ini.ReadString(cat, QStringLiteral("siglaDesc")));
    d->SetMontadoraID(ini.ReadInteger(cat, QStringLiteral("montadoraID"), 0));
    d->SetAdaptadorID(ini.ReadInteger(cat, QStringLiteral("adaptadorID"), 0));
    d->SetGrupoDesc(ini.ReadString(cat, QStringLiteral("grupoDesc")));
    d->SetSistemaID(ini.ReadInteger(cat, QStringLiteral("sistemaID"), 0));
    d->SetModeloID(ini.ReadInteger(cat, QStringLiteral("modeloID"), 0));
    d->SetAte(ini.ReadString(cat, QStringLiteral("ate")));
    d->SetDe(ini.ReadString(cat, QStringLiteral("de")));
    d->SetStatus(ini.ReadString(cat, QStringLiteral("status")));
    d->SetData(ini.ReadString(cat, QStringLiteral("data")));
    d->SetDataSql(ini.ReadString(cat, QStringLiteral("dataSQL")));
    d->SetHora(ini.ReadString(cat, QStringLiteral("hora")));
    // Every fault has keys of its own: a count beyond the category's keys is damage, and
    // must not make us build millions of empty faults.
    const int qtdFalhas =
        std::min(ini.ReadInteger(cat, QStringLiteral("QTD_FALHA"), 0), QuantidadeChaves(ini, cat));
    // A negative QTD_FALHA stays negative after min, so the loop does not run and no faults are
    // added. Faults are added in key order, so the list keeps the numbering they were written
    // with.
    for (int k = 1; k <= qtdFalhas; ++k)
        d->ListaFalhas().Add(LeFalha(ini, cat, k));
    return d;
}

} // namespace travenix
