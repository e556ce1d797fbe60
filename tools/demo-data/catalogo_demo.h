#pragma once

#include "textos_demo.h"

#include <QHash>
#include <QList>

namespace travenix {

// The demo catalogue as the generator lays it out, before it becomes SQL rows and script
// packages. Deterministic: the same texts and scale always give the same catalogue.

struct TMontadoraGerada {
    int ID = 0;
    QString Nome;
    int Icone = 0; // 0/3 light, 1/2 heavy
};

struct TGrupoGerado {
    int ID = 0;
    int Montadora = 0;
    QString Nome;
};

struct TModeloGerado {
    int ID = 0;
    int Grupo = 0;
    QString Nome;
};

// One diagnosable system; its content groups carry the system's own number (0: none).
struct TSistemaGerado {
    int ID = 0;
    QString Nome;
    QString Sigla;
    bool Pesado = false;
    int Variante = 0; // picks how its vehicle behaves in the script package
    int GrupoFalhas = 0;
    int GrupoFalhasGen = 0;
    int GrupoParametros = 0;
    int GrupoVisualGraph = 0;
    int GrupoAtuadores = 0;
    int GrupoAjustes = 0;
    QList<int> Parametros;        // ids of its parameter group
    QList<int> ParametrosGrafico; // ids of its graph group
    QList<int> Atuadores, Ajustes;
    QList<int> ModelosFlx; // device model codes of its associations
    int Info = 0;          // question asked before communicating (0: none)
    int Revisao = 0;       // revisions of its package since the first catalogue version
    QString ArquivoScript() const;
};

struct TAssociacaoGerada {
    int ID = 0;
    int Modelo = 0;
    int Sistema = 0;
    QString AnoDe, AnoAte;
    int ModeloCF = 0, ModeloFlx = 0;
    int Adaptador = 0; // below 100 one adapter, else a pair
    QString Local;
};

// One fault row: the code in the device's numbering and as shown.
struct TFalhaGerada {
    int ID = 0;
    int Grupo = 0;
    quint16 Dtc = 0; // standard two-byte code: family in the top two bits
    QString FalhaPC; // "P1A3F"
    int Titulo = 0;
    QString CodHexa() const; // the code bytes' hex digits without leading zeros
};

struct TTituloGerado {
    int ID = 0;
    QString Texto;
};

// The generic OBD entry the selection screen offers without a make.
inline constexpr int MontadoraGenerica = 48;
inline constexpr int GrupoGenerico = 407;
inline constexpr int ModeloGenerico = 1107;
inline constexpr int SistemaGenerico = 700;
inline constexpr int AdaptadorObdII = 76;
inline constexpr int GrupoFalhasSae = 1;

// The automatic search's demo vehicle, FIAT UNO "1.0 WAY": every system on the plain OBD
// cable, their vehicles chosen so that a search meets units that answer with faults, silent
// ones, one whose device message comes before a lost link, and the generic system, which the
// search treats as native. Numbered apart and made once whatever the
// scale, so that nothing else in the catalogue moves.
inline constexpr int ModeloBusca = 1900;
inline constexpr int PrimeiroSistemaBusca = 801;
inline constexpr int SistemasBusca = 8;

class TCatalogoDemo {
public:
    TCatalogoDemo(const TTextosDemo& textos, int escala);

    const TTextosDemo& Textos() const { return FTextos; }
    const std::vector<TMontadoraGerada>& Montadoras() const { return FMontadoras; }
    const std::vector<TGrupoGerado>& Grupos() const { return FGrupos; }
    const std::vector<TModeloGerado>& Modelos() const { return FModelos; }
    const std::vector<TSistemaGerado>& Sistemas() const { return FSistemas; }
    const std::vector<TAssociacaoGerada>& Associacoes() const { return FAssociacoes; }
    const std::vector<TTituloGerado>& Titulos() const { return FTitulos; }
    // The SAE generic codes (group GrupoFalhasSae).
    const std::vector<TFalhaGerada>& FalhasSae() const { return FFalhasSae; }
    // The make-specific codes of a system's own fault group, made on demand (a large scale
    // holds about a million of them).
    std::vector<TFalhaGerada> FalhasDoSistema(const TSistemaGerado& sistema) const;

    // Adds a model to a make's model group (by name, first copy) with new systems of the given
    // categories, numbered after every existing one so that nothing else changes. Throws Falha
    // for an unknown make, group or category.
    void AcrescentaModelo(const TModeloNovoDemo& novo);
    // A new revision of a system's package: the package changes, the catalogue rows do not.
    // Throws Falha for an unknown system.
    void RevisaPacote(int sistema);

private:
    void GeraMontadora(const TMontadoraDemo& modelo, int copia);
    // The variant picks how its vehicle behaves; by default the next one in the catalogue.
    TSistemaGerado NovoSistema(const QString& sigla, const QString& nome, bool pesado,
                               int variante = -1);
    void GeraSistemaGenerico();
    void GeraVeiculoBusca();
    void GeraTitulos();

    const TTextosDemo& FTextos;
    std::vector<TMontadoraGerada> FMontadoras;
    std::vector<TGrupoGerado> FGrupos;
    std::vector<TModeloGerado> FModelos;
    std::vector<TSistemaGerado> FSistemas;
    std::vector<TAssociacaoGerada> FAssociacoes;
    std::vector<TTituloGerado> FTitulos;
    std::vector<TFalhaGerada> FFalhasSae;
    // First title id of each category's "component - defect" titles.
    QHash<QString, int> FPrimeiroTituloCategoria;
    int FProximaMontadora = 1, FProximoGrupo = 500, FProximoModelo = 2000, FProximoSistema = 1000;
    // Variants handed out in order; the search's vehicle picks its own and takes none.
    int FProximaVariante = 0;
};

// Faults in a system's own group.
inline constexpr int FalhasPorSistema = 100;

} // namespace travenix
