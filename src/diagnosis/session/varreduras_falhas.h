#pragma once

#include "diagnosis/model/falha_dtb.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <vector>

namespace travenix {

class TClassDiagnostico;
class TListaDiagnosticos;

// Where a fault of a scan stands against the last scan before an erase: a scan with no erase
// since the one before it has nothing to compare with (esSimples).
enum class TEstadoFalhaVarredura : quint8 { esSimples, esPresente, esNova };

// One fault as its line showed it: the code shown, the catalogue's text and the status and
// additional-message titles.
struct TFalhaVarredura {
    QString Codigo;
    QString Descricao;
    QString Status;
    QString Mensagem;
    TEstadoFalhaVarredura Estado = TEstadoFalhaVarredura::esSimples;

    // The same fault in two scans: code, description and message (as the history tells them
    // apart); the status may change between scans.
    bool MesmaFalha(const TFalhaVarredura& outra) const;
};

// One request of the faults and what it found. After an erase, Ausentes lists the faults of
// the last scan before the erase that this one no longer finds.
struct TVarreduraFalhas {
    QDateTime Momento;
    bool AposApagar = false;
    std::vector<TFalhaVarredura> Falhas;
    std::vector<TFalhaVarredura> Ausentes;
};

// The scans of one diagnosis in the order they were taken, with the erases between them.
class TVarredurasFalhas {
public:
    // A scan of these faults (their states are set here).
    const TVarreduraFalhas& Registra(const QDateTime& AMomento,
                                     std::vector<TFalhaVarredura> AFalhas);
    // The device confirmed an erase: the next scan compares with the last one before it.
    void MarcaApagamento();

    const std::vector<TVarreduraFalhas>& Itens() const { return FItens; }
    bool IsEmpty() const { return FItens.empty(); }

    QJsonObject ParaJson() const;
    // The scans of a finished diagnosis (a pending erase is not kept). Raises Falha when the
    // value does not describe scans.
    static TVarredurasFalhas DeJson(const QJsonValue& json);

private:
    std::vector<TVarreduraFalhas> FItens;
    // The scan the next one compares with, when an erase came after it.
    int FBase = -1;
    bool FApagou = false;
};

// A described fault as a scan keeps it.
TFalhaVarredura FalhaVarredura(const TClassFalhaDTB& ADescrita);

// The faults a diagnosis ends with, as its record keeps them (with their catalogue ids): those
// of its last scan, or every fault of the record when no scan was kept. The record keeps each
// fault ever seen, erased ones too; both reports of a diagnosis take their faults from here.
std::vector<const TClassFalhaDTB*> FalhasFinais(const TClassDiagnostico& ADiagnostico);

// The scans file, in the data folder beside the history file.
inline const QString ArquivoVarredurasFalhas = QStringLiteral("varreduras_falhas.json");
// The scans file beside the given history file.
QString ArquivoVarredurasAoLado(const QString& AArquivoHistorico);

// Writes the scans of the records the history file keeps (the newest ones), by diagnosis id;
// the previous file stays whole until the new one is complete. False when it could not be
// written. Never raises.
bool SalvaVarredurasFalhas(const TListaDiagnosticos& AHistorico, const QString& AFileName);
// Gives each record of the history the scans the file keeps under its id. A missing file
// gives none; a damaged one gives none, is traced and moved aside (".danificado"), so the
// next save does not silently replace what could still be read by hand. Never raises.
void CarregaVarredurasFalhas(TListaDiagnosticos& AHistorico, const QString& AFileName);

} // namespace travenix
