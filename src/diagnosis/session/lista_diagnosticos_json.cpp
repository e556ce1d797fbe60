/*
 * Converts faults, diagnosis records and whole diagnosis lists to and from JSON objects, and saves
 * or loads a list file. Writing goes downward through the ParaJson functions, list to record to
 * fault. Reading goes the same way and raises Falha at the first value out of range or of the
 * wrong kind. Only the two file functions catch Falha: they trace it and turn it into false or
 * nullptr.
 */
#include "diagnosis/session/lista_diagnosticos_json.h"

#include "cloud/registro_nv_json.h"
#include "common/falha.h"
#include "trace/debug.h"

#include "json/json_form.h"
#include "json/json_lib.h"
#include <QJsonArray>
#include <array>

namespace travenix {

namespace {

// Indexed by the enumeration's numeric value, so these names must stay in the same order as the
// TTipoListaDiagnostico members.
constexpr std::array NomesTipo = {u"ldBuscaAutomaticaCategoria", u"ldBuscaAutomaticaSistema",
                                  u"ldUltimosSistemas"};

QString NomeTipo(TTipoListaDiagnostico tipo) {
    return QString::fromUtf16(NomesTipo.at(static_cast<std::size_t>(tipo)));
}

// Matches the stored name exactly and case-sensitively; any other text, an empty one included,
// raises Falha rather than falling back to a default kind.
TTipoListaDiagnostico TipoDoNome(const QString& nome) {
    for (std::size_t i = 0; i < NomesTipo.size(); ++i)
        if (nome == QString::fromUtf16(NomesTipo[i]))
            return static_cast<TTipoListaDiagnostico>(i);
    throw Falha(QStringLiteral("Tipo de lista inválido: ") + nome);
}

// The elements that count: a list may carry spare entries after its "listHelper" count.
QJsonArray ItensContados(const QJsonValue& lista) {
    const QJsonArray itens = ItensListaJson(lista);
    const QJsonValue contagem = lista.toObject().value(QStringLiteral("listHelper"));
    // A missing, non-array or empty "listHelper" leaves every item counted.
    if (!contagem.isArray() || contagem.toArray().isEmpty())
        return itens;
    // A first entry that is not an integer reads as -1 and so is rejected just below. With three
    // items, [2] keeps the first two, [3] keeps all of them, and [5] raises Falha.
    const qint64 quantidade = contagem.toArray().first().toInteger(-1);
    if (quantidade < 0 || quantidade > itens.size())
        throw Falha(QStringLiteral("Lista com \"listHelper\" inválido"));
    QJsonArray contados;
    for (qint64 i = 0; i < quantidade; ++i)
        contados.append(itens.at(i));
    return contados;
}

// Reads an integer member and checks that it fits the unsigned target type before casting it. For
// quint16, both -1 and 70000 raise Falha. For quint64, only negative values can fail, since every
// non-negative qint64 fits.
template <class T> T SemSinal(const TLeitorJson& leitor, QStringView campo) {
    const qint64 valor = leitor.Inteiro(campo);
    if (valor < 0 || static_cast<quint64>(valor) > std::numeric_limits<T>::max())
        throw Falha(QStringLiteral("Valor inválido no membro \"%1\"").arg(NomeMembroJson(campo)));
    return static_cast<T>(valor);
}

} // namespace

// Each id member is range-checked for its field's type, so a negative id or one too large raises
// Falha instead of being stored as a wrapped value.
std::unique_ptr<TClassFalhaDTB> FalhaDeJson(const QJsonValue& json) {
    const TLeitorJson l(json);
    auto f = std::make_unique<TClassFalhaDTB>();
    f->SetGrupoID(SemSinal<quint32>(l, u"FGrupoID"));
    f->SetFalhaID(SemSinal<quint32>(l, u"FFalhaID"));
    f->SetScannerID(SemSinal<quint64>(l, u"FScannerID"));
    f->SetCodHexa(l.Texto(u"FCodHexa"));
    f->SetFalhaPC(l.Texto(u"FFalhaPC"));
    f->SetTituloID(SemSinal<quint32>(l, u"FTituloID"));
    f->SetDescricao(l.Texto(u"FDescricao"));
    f->SetMsgAdicionalID(SemSinal<quint32>(l, u"FMsgAdicionalID"));
    f->SetMsgAdicionalDesc(l.Texto(u"FMsgAdicionalDesc"));
    f->SetStatusID(SemSinal<quint32>(l, u"FStatusID"));
    f->SetStatusDesc(l.Texto(u"FStatusDesc"));
    return f;
}

// The unsigned ids are written as qint64, the integer width the reader side takes back through
// SemSinal.
QJsonObject FalhaParaJson(const TClassFalhaDTB& f) {
    return TEscritorJson()
        .Campo(u"FGrupoID", static_cast<qint64>(f.GrupoID()))
        .Campo(u"FFalhaID", static_cast<qint64>(f.FalhaID()))
        .Campo(u"FScannerID", static_cast<qint64>(f.ScannerID()))
        .Campo(u"FCodHexa", f.CodHexa())
        .Campo(u"FFalhaPC", f.FalhaPC())
        .Campo(u"FTituloID", static_cast<qint64>(f.TituloID()))
        .Campo(u"FDescricao", f.Descricao())
        .Campo(u"FMsgAdicionalID", static_cast<qint64>(f.MsgAdicionalID()))
        .Campo(u"FMsgAdicionalDesc", f.MsgAdicionalDesc())
        .Campo(u"FStatusID", static_cast<qint64>(f.StatusID()))
        .Campo(u"FStatusDesc", f.StatusDesc())
        .Objeto();
}

// Member names follow the record's field names. The serial number's member is FNrSerieDiag and the
// SQL date's is FDataSQL, so DiagnosticoDeJson must read those same names.
QJsonObject DiagnosticoParaJson(const TClassDiagnostico& d) {
    return TEscritorJson()
        .Campo(u"FPk_Value", static_cast<qint64>(d.Pk_Value()))
        .Campo(u"FDiagID", d.DiagID())
        .Campo(u"FRelatorioID", d.RelatorioID())
        .Campo(u"FEmpresaID", static_cast<qint64>(d.EmpresaID()))
        .Campo(u"FUsuarioID", static_cast<qint64>(d.UsuarioID()))
        .Campo(u"FCliente", RegistroOuNulo(d.Cliente()))
        .Campo(u"FVeiculo", RegistroOuNulo(d.Veiculo()))
        .Campo(u"FNrSerieDiag", static_cast<qint64>(d.NrSerie()))
        .Campo(u"FSP", static_cast<qint64>(d.SP()))
        .Campo(u"FFirmware", d.Firmware())
        .Campo(u"FComunicou", d.Comunicou())
        .Campo(u"FMontadoraDesc", d.MontadoraDesc())
        .Campo(u"FAdaptadorDesc", d.AdaptadorDesc())
        .Campo(u"FAdaptadorImg", d.AdaptadorImg())
        .Campo(u"FSiglaID", d.SiglaID())
        .Campo(u"FSistemaSimplesDesc", d.SistemaSimplesDesc())
        .Campo(u"FSistemaDesc", d.SistemaDesc())
        .Campo(u"FAdaptadorProg", d.AdaptadorProg())
        .Campo(u"FModeloDesc", d.ModeloDesc())
        .Campo(u"FGrupoID", d.GrupoID())
        .Campo(u"FModeloFlx", d.ModeloFlx())
        .Campo(u"FModeloCF", d.ModeloCF())
        .Campo(u"FSiglaDesc", d.SiglaDesc())
        .Campo(u"FMontadoraID", d.MontadoraID())
        .Campo(u"FAdaptadorID", d.AdaptadorID())
        .Campo(u"FGrupoDesc", d.GrupoDesc())
        .Campo(u"FSistemaID", d.SistemaID())
        .Campo(u"FModeloID", d.ModeloID())
        .Campo(u"FAte", d.Ate())
        .Campo(u"FDe", d.De())
        .Campo(u"FStatus", d.Status())
        .Campo(u"FData", d.Data())
        .Campo(u"FDataSQL", d.DataSql())
        .Campo(u"FHora", d.Hora())
        .Campo(u"FListaFalhas",
               ListaParaJson(d.ListaFalhas(), [](const auto& f) { return FalhaParaJson(*f); }))
        .Objeto();
}

std::unique_ptr<TClassDiagnostico> DiagnosticoDeJson(const QJsonValue& json) {
    const TLeitorJson l(json);
    auto d = std::make_unique<TClassDiagnostico>();
    d->SetPk_Value(SemSinal<quint64>(l, u"FPk_Value"));
    d->SetDiagID(l.Texto(u"FDiagID"));
    d->SetRelatorioID(l.Texto(u"FRelatorioID"));
    d->SetEmpresaID(SemSinal<quint32>(l, u"FEmpresaID"));
    d->SetUsuarioID(SemSinal<quint32>(l, u"FUsuarioID"));
    // Customer and vehicle go through RegistroOuNada, so the null that RegistroOuNulo writes for
    // an absent one is read back into the record.
    d->SetCliente(RegistroOuNada<TClassNVCliente>(l.Valor(u"FCliente")));
    d->SetVeiculo(RegistroOuNada<TClassNVVeiculo>(l.Valor(u"FVeiculo")));
    d->SetNrSerie(SemSinal<quint32>(l, u"FNrSerieDiag"));
    d->SetSP(SemSinal<quint32>(l, u"FSP"));
    d->SetFirmware(l.Texto(u"FFirmware"));
    d->SetComunicou(l.Booleano(u"FComunicou"));
    d->SetMontadoraDesc(l.Texto(u"FMontadoraDesc"));
    d->SetAdaptadorDesc(l.Texto(u"FAdaptadorDesc"));
    d->SetAdaptadorImg(l.Texto(u"FAdaptadorImg"));
    d->SetSiglaID(l.Texto(u"FSiglaID"));
    d->SetSistemaSimplesDesc(l.Texto(u"FSistemaSimplesDesc"));
    d->SetSistemaDesc(l.Texto(u"FSistemaDesc"));
    d->SetAdaptadorProg(l.Texto(u"FAdaptadorProg"));
    d->SetModeloDesc(l.Texto(u"FModeloDesc"));
    d->SetGrupoID(l.Inteiro32(u"FGrupoID"));
    d->SetModeloFlx(l.Inteiro32(u"FModeloFlx"));
    d->SetModeloCF(l.Inteiro32(u"FModeloCF"));
    d->SetSiglaDesc(l.Texto(u"FSiglaDesc"));
    d->SetMontadoraID(l.Inteiro32(u"FMontadoraID"));
    d->SetAdaptadorID(l.Inteiro32(u"FAdaptadorID"));
    d->SetGrupoDesc(l.Texto(u"FGrupoDesc"));
    d->SetSistemaID(l.Inteiro32(u"FSistemaID"));
    d->SetModeloID(l.Inteiro32(u"FModeloID"));
    d->SetAte(l.Texto(u"FAte"));
    d->SetDe(l.Texto(u"FDe"));
    d->SetStatus(l.Texto(u"FStatus"));
    d->SetData(l.Texto(u"FData"));
    d->SetDataSql(l.Texto(u"FDataSQL"));
    d->SetHora(l.Texto(u"FHora"));
    // Faults go through ItensContados, so spare entries after the fault list's own "listHelper"
    // count are skipped. A bad fault raises out of this function and leaves no partly read record.
    for (const QJsonValue& falha : ItensContados(l.Valor(u"FListaFalhas")))
        d->ListaFalhas().Add(FalhaDeJson(falha));
    return d;
}

QJsonObject ListaDiagnosticosParaJson(const TListaDiagnosticos& lista) {
    QJsonObject json =
        ListaParaJson(lista, [](const auto& diag) { return DiagnosticoParaJson(*diag); });
    // The cursor and the kind are added after the list members, and the kind is written by name
    // rather than by its number.
    json.insert(QStringLiteral("index"), lista.Index());
    json.insert(QStringLiteral("tipo"), NomeTipo(lista.Tipo()));
    return json;
}

std::unique_ptr<TListaDiagnosticos> ListaDiagnosticosDeJson(const QJsonValue& json) {
    const TLeitorJson leitor(json);
    // The kind is read first; an unknown name raises before any record is read.
    auto lista = std::make_unique<TListaDiagnosticos>(TipoDoNome(leitor.Texto(u"tipo")));
    // The cursor is range-checked only against quint16, not against the record count; a cursor
    // beyond the records makes Atual give nullptr.
    lista->SetIndex(SemSinal<quint16>(leitor, u"index"));
    for (const QJsonValue& diag : ItensContados(json))
        lista->Add(DiagnosticoDeJson(diag));
    return lista;
}

bool SalvaListaDiagnosticosJson(const TListaDiagnosticos& lista, const QString& FileName) {
    try {
        // Any Falha from building the JSON or from writing the file ends here as false.
        TJsonLib::SaveJsonToFile(ListaDiagnosticosParaJson(lista), FileName);
        return true;
    } catch (const Falha& falha) {
        DebugText(QStringLiteral("SalvaListaDiagnosticosJson: ") + falha.Texto());
        return false;
    }
}

std::unique_ptr<TListaDiagnosticos> CarregaListaDiagnosticosJson(const QString& FileName) {
    try {
        // A Falha raised anywhere in parsing, at the file, list, record or fault level, yields
        // nullptr, never a partly read list.
        return ListaDiagnosticosDeJson(TJsonLib::LoadFileToJson(FileName));
    } catch (const Falha& falha) {
        DebugText(QStringLiteral("CarregaListaDiagnosticosJson: ") + falha.Texto());
        return nullptr;
    }
}

} // namespace travenix
