#pragma once

#include "device/protocol/hexa_string.h"
#include "diagnosis/model/unidade.h"

#include <QString>

namespace travenix {

// One live-data parameter of the chosen system: catalogue data, the user's choices, and the
// last value the device sent with the extremes seen so far.
class TClassParametro {
public:
    TClassParametro();
    TClassParametro(const TClassParametro&) = delete;
    TClassParametro& operator=(const TClassParametro&) = delete;
    virtual ~TClassParametro() = default;

    quint16 GrupoID() const { return FGrupoID; }
    void SetGrupoID(quint16 v) { FGrupoID = v; }
    // The same number identifies the parameter on the device.
    quint32 ID() const { return FID; }
    void SetID(quint32 v) { FID = v; }
    // Position on the panel.
    quint16 Indice() const { return FIndice; }
    void SetIndice(quint16 v) { FIndice = v; }
    const QString& Titulo() const { return FTitulo; }
    void SetTitulo(const QString& v) { FTitulo = v; }
    const QString& Abreviacao() const { return FAbreviacao; }
    void SetAbreviacao(const QString& v) { FAbreviacao = v; }
    // "VGC" for parameters with visual-graph limits.
    const QString& CategoriaStr() const { return FCategoriaStr; }
    void SetCategoriaStr(const QString& v) { FCategoriaStr = v; }

    const TClassUnidade& Unidade() const { return FUnidade; }
    void AddUnidade(quint32 AID, const QString& ATitulo);

    // The value format code; 0 until the device reports it. Also sets FormatoStr.
    quint8 Formato() const { return FFormato; }
    void SetFormato(quint8 v);

    // The raw value as received. A text value (format 6Fh) arrives in four-byte chunks and
    // changes only once complete; any other value is taken whole and updates the extremes.
    const HexaString& Value() const { return FValue; }
    void SetValue(const HexaString& v);

    bool Selecionado() const { return FSelecionado; }
    void SetSelecionado(bool v) { FSelecionado = v; }
    // Only a numeric parameter can be chosen for the graph; true is ignored otherwise.
    bool GraficoSelecionado() const { return FGraficoSelecionado; }
    void SetGraficoSelecionado(bool v);
    bool VisualGraph() const { return FVisualGraph; }
    void SetVisualGraph(bool v) { FVisualGraph = v; }
    double MenorValor() const { return FMenorValor; }
    double MaiorValor() const { return FMaiorValor; }
    // Shown on the screen in front; the session controller skips hidden parameters.
    bool Visible() const { return FVisible; }
    void SetVisible(bool v) { FVisible = v; }
    // Reported available by the device.
    bool Disponivel() const { return FDisponivel; }
    void SetDisponivel(bool v) { FDisponivel = v; }
    // The number format of Formato; "0.00" on creation, empty for non-numeric formats.
    const QString& FormatoStr() const { return FFormatoStr; }

    bool ParamNumerico() const;
    // A numeric value written with FormatoStr; any other value is the raw text.
    QString ValorFormatado() const;
    // The extremes written with FormatoStr for a numeric parameter, the raw value otherwise.
    QString MenorValorFormatado() const;
    QString MaiorValorFormatado() const;

private:
    QString ExtremoFormatado(double extremo) const;
    void AdicionaPedacoTexto(const HexaString& pedaco);
    void AtualizaExtremos();

    quint16 FGrupoID = 0;
    quint32 FID = 0;
    quint16 FIndice = 0;
    QString FTitulo;
    QString FAbreviacao;
    QString FCategoriaStr;
    TClassUnidade FUnidade;
    quint8 FFormato = 0;
    HexaString FValue;
    HexaString FValueAux;
    bool FSelecionado = false;
    bool FGraficoSelecionado = false;
    bool FVisualGraph = false;
    double FMenorValor = 99999999;
    double FMaiorValor = -99999999;
    bool FNewValueStr = true;
    bool FVisible = false;
    bool FDisponivel = true;
    QString FFormatoStr;
};

// The parameter as lists and tiles name it: its title, and its unit in brackets when the unit
// has a title.
QString TituloComUnidade(const TClassParametro& AParametro);

} // namespace travenix
