/*
 * Records the fault scans of one diagnosis and classifies each scan's faults against the last scan
 * taken before an erase. It also stores the scans of the history's records in a JSON file keyed by
 * diagnosis id. MarcaApagamento must come between two Registra calls for the second scan to be
 * compared: it fixes the base scan and sets a flag that the next Registra uses and then clears.
 * Loading reads the whole file before it assigns anything, and moves an unreadable file aside.
 */
#include "diagnosis/session/varreduras_falhas.h"

#include "common/falha.h"
#include "diagnosis/session/lista_diagnosticos.h"
#include "trace/debug.h"

#include "json/json_form.h"
#include "json/json_lib.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <utility>

namespace travenix {

namespace {

// Each state's name as the scans file stores it; the name is stored, not the enumeration number.
const std::array<std::pair<TEstadoFalhaVarredura, QString>, 3> NomesEstado = {{
    {TEstadoFalhaVarredura::esSimples, QStringLiteral("simples")},
    {TEstadoFalhaVarredura::esPresente, QStringLiteral("presente")},
    {TEstadoFalhaVarredura::esNova, QStringLiteral("nova")},
}};

const QString MembroDiagnosticos = QStringLiteral("diagnosticos");

QString NomeEstado(TEstadoFalhaVarredura estado) {
    for (const auto& [valor, nome] : NomesEstado)
        if (valor == estado)
            return nome;
    // Only reached for a value missing from the table, and an empty name would then fail to parse
    // back in EstadoDoNome.
    return {};
}

TEstadoFalhaVarredura EstadoDoNome(const QString& nome) {
    for (const auto& [valor, texto] : NomesEstado)
        if (texto == nome)
            return valor;
    throw Falha(QStringLiteral("Estado de falha desconhecido: ") + nome);
}

bool Contem(const std::vector<TFalhaVarredura>& falhas, const TFalhaVarredura& falha) {
    return std::any_of(falhas.begin(), falhas.end(),
                       [&](const TFalhaVarredura& f) { return f.MesmaFalha(falha); });
}

QJsonValue FalhaParaJson(const TFalhaVarredura& falha) {
    return TEscritorJson()
        .Campo(u"FCodigo", falha.Codigo)
        .Campo(u"FDescricao", falha.Descricao)
        .Campo(u"FStatus", falha.Status)
        .Campo(u"FMensagem", falha.Mensagem)
        .Campo(u"FEstado", NomeEstado(falha.Estado))
        .Objeto();
}

TFalhaVarredura FalhaDeJson(const QJsonValue& json) {
    const TLeitorJson leitor(json);
    TFalhaVarredura falha;
    falha.Codigo = leitor.Texto(u"FCodigo");
    falha.Descricao = leitor.Texto(u"FDescricao");
    falha.Status = leitor.Texto(u"FStatus");
    falha.Mensagem = leitor.Texto(u"FMensagem");
    // The default passed here is the name of esSimples, so a fault without FEstado is meant to
    // read as esSimples; an unknown name raises Falha.
    falha.Estado = EstadoDoNome(leitor.Texto(u"FEstado", NomeEstado(falha.Estado)));
    return falha;
}

QJsonValue VarreduraParaJson(const TVarreduraFalhas& varredura) {
    return TEscritorJson()
        .Campo(u"FMomento", varredura.Momento.toString(Qt::ISODateWithMs))
        .Campo(u"FAposApagar", varredura.AposApagar)
        .Campo(u"FFalhas", ListaParaJson(varredura.Falhas, FalhaParaJson))
        .Campo(u"FAusentes", ListaParaJson(varredura.Ausentes, FalhaParaJson))
        .Objeto();
}

TVarreduraFalhas VarreduraDeJson(const QJsonValue& json) {
    const TLeitorJson leitor(json);
    TVarreduraFalhas varredura;
    varredura.Momento = QDateTime::fromString(leitor.Texto(u"FMomento"), Qt::ISODateWithMs);
    // The time is written with Qt::ISODateWithMs in VarreduraParaJson; any text that does not
    // parse in that form is rejected.
    if (!varredura.Momento.isValid())
        throw Falha(QStringLiteral("Momento de varredura inválido"));
    varredura.AposApagar = leitor.Booleano(u"FAposApagar");
    varredura.Falhas = ListaDeJson<TFalhaVarredura>(leitor.Valor(u"FFalhas"), FalhaDeJson);
    varredura.Ausentes = ListaDeJson<TFalhaVarredura>(leitor.Valor(u"FAusentes"), FalhaDeJson);
    return varredura;
}

} // namespace

bool TFalhaVarredura::MesmaFalha(const TFalhaVarredura& outra) const {
    return Codigo == outra.Codigo && Descricao == outra.Descricao && Mensagem == outra.Mensagem;
}

const TVarreduraFalhas& TVarredurasFalhas::Registra(const QDateTime& AMomento,
                                                    std::vector<TFalhaVarredura> AFalhas) {
    TVarreduraFalhas varredura{AMomento, false, std::move(AFalhas), {}};
    // A comparison needs both an erase since the previous scan and a scan before that erase. An
    // erase marked while no scan existed leaves FBase at -1, so the next scan is esSimples
    // throughout.
    const bool compara = FApagou && FBase >= 0;
    for (TFalhaVarredura& falha : varredura.Falhas)
        falha.Estado = !compara ? TEstadoFalhaVarredura::esSimples
                       : Contem(FItens[static_cast<size_t>(FBase)].Falhas, falha)
                           ? TEstadoFalhaVarredura::esPresente
                           : TEstadoFalhaVarredura::esNova;
    // Example: scan 0 finds P1 and P2, then an erase, then scan 1 finds P2 and P3. P2 becomes
    // esPresente, P3 becomes esNova, and Ausentes gets P1 as esSimples.
    if (compara) {
        varredura.AposApagar = true;
        for (const TFalhaVarredura& anterior : FItens[static_cast<size_t>(FBase)].Falhas)
            if (!Contem(varredura.Falhas, anterior)) {
                TFalhaVarredura ausente = anterior;
                ausente.Estado = TEstadoFalhaVarredura::esSimples;
                varredura.Ausentes.push_back(std::move(ausente));
            }
    }
    // The erase counts for one scan only. A later scan with no new erase is not compared again.
    FApagou = false;
    FItens.push_back(std::move(varredura));
    // The reference stays valid only until the next Registra, since push_back may reallocate
    // FItens.
    return FItens.back();
}

void TVarredurasFalhas::MarcaApagamento() {
    // With scans already taken, the latest one becomes the base. Marking twice before a scan
    // simply keeps the latest as the base.
    if (!FItens.empty())
        FBase = static_cast<int>(FItens.size()) - 1;
    FApagou = true;
}

QJsonObject TVarredurasFalhas::ParaJson() const {
    return ListaParaJson(FItens, VarreduraParaJson);
}

TVarredurasFalhas TVarredurasFalhas::DeJson(const QJsonValue& json) {
    TVarredurasFalhas varreduras;
    // Only the scans are restored; FBase and FApagou keep their defaults, so a reloaded list never
    // compares its next scan.
    varreduras.FItens = ListaDeJson<TVarreduraFalhas>(json, VarreduraDeJson);
    return varreduras;
}

TFalhaVarredura FalhaVarredura(const TClassFalhaDTB& ADescrita) {
    return {ADescrita.FalhaPC(), ADescrita.Descricao(), ADescrita.StatusDesc(),
            ADescrita.MsgAdicionalDesc(), TEstadoFalhaVarredura::esSimples};
}

// Keeps the record's own fault objects in the record's order. A fault is kept when no scan exists,
// or when the last scan has a fault that matches it by code, description and message, whatever its
// status.
std::vector<const TClassFalhaDTB*> FalhasFinais(const TClassDiagnostico& ADiagnostico) {
    std::vector<const TClassFalhaDTB*> falhas;
    const auto& varreduras = ADiagnostico.Varreduras().Itens();
    for (const auto& registro : ADiagnostico.ListaFalhas()) {
        const TFalhaVarredura vista = FalhaVarredura(*registro);
        if (varreduras.empty() ||
            std::any_of(varreduras.back().Falhas.begin(), varreduras.back().Falhas.end(),
                        [&](const TFalhaVarredura& f) { return f.MesmaFalha(vista); }))
            falhas.push_back(registro.get());
    }
    return falhas;
}

QString ArquivoVarredurasAoLado(const QString& AArquivoHistorico) {
    return QFileInfo(AArquivoHistorico).dir().filePath(ArquivoVarredurasFalhas);
}

bool SalvaVarredurasFalhas(const TListaDiagnosticos& AHistorico, const QString& AFileName) {
    try {
        QJsonObject porDiagnostico;
        // The same newest-records window as TListaDiagnosticos::SaveToFileIni, so this file covers
        // the records the history file keeps.
        const int primeiro =
            std::max(0, AHistorico.Count() - TListaDiagnosticos::MaxDiagnosticosArquivo);
        for (int i = primeiro; i < AHistorico.Count(); ++i) {
            const TClassDiagnostico* diagnostico = AHistorico.Items(i);
            // Records without scans are left out. Two records with the same DiagID share one
            // member, and the later record's scans replace the earlier's.
            if (!diagnostico->Varreduras().IsEmpty())
                porDiagnostico.insert(diagnostico->DiagID(), diagnostico->Varreduras().ParaJson());
        }
        TJsonLib::SaveJsonToFile(QJsonObject{{MembroDiagnosticos, porDiagnostico}}, AFileName);
        return true;
    } catch (const Falha& falha) {
        DebugText(QStringLiteral("SalvaVarredurasFalhas: ") + falha.Texto());
        return false;
    }
}

void CarregaVarredurasFalhas(TListaDiagnosticos& AHistorico, const QString& AFileName) {
    if (!QFile::exists(AFileName))
        return;
    try {
        const QJsonValue diagnosticos =
            TJsonLib::LoadFileToJson(AFileName).value(MembroDiagnosticos);
        const QJsonObject porDiagnostico = ObjetoJson(diagnosticos);
        // Read whole before any record takes its scans: a damaged file gives none at all.
        std::vector<std::pair<TClassDiagnostico*, TVarredurasFalhas>> lidas;
        // Records whose id is not in the file keep the scans they already had.
        for (const auto& diagnostico : AHistorico)
            if (porDiagnostico.contains(diagnostico->DiagID()))
                lidas.emplace_back(
                    diagnostico.get(),
                    TVarredurasFalhas::DeJson(porDiagnostico.value(diagnostico->DiagID())));
        for (auto& [diagnostico, varreduras] : lidas)
            diagnostico->Varreduras() = std::move(varreduras);
    } catch (const Falha& falha) {
        // Any earlier ".danificado" copy is removed first so the rename can take its name.
        const QString aParte = AFileName + QStringLiteral(".danificado");
        QFile::remove(aParte);
        QFile::rename(AFileName, aParte);
        DebugText(QStringLiteral("Varreduras de falhas ilegíveis, guardadas em ") + aParte +
                  QStringLiteral(": ") + falha.Texto());
    }
}

} // namespace travenix
