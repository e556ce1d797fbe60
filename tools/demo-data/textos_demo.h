#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace travenix {

// The hand-written texts of the demo catalogue (data/demo-catalogue), as the generator
// combines them.

struct TGrupoDemo {
    QString Nome;
    QStringList Modelos;
};

struct TMontadoraDemo {
    QString Nome;
    bool Pesado = false;
    std::vector<TGrupoDemo> Grupos;
};

struct TCategoriaDemo {
    QString Sigla;
    QString Titulo;
    QChar Letra;         // P, C, B or U: the family of its fault codes
    QStringList Leves;   // system names for light vehicles
    QStringList Pesados; // and for heavy ones
    QStringList Componentes;
};

struct TIdTexto {
    int ID = 0;
    QString Texto;
};

struct TStatusParametroDemo {
    int ID = 0;
    QString Titulo;
    QString Abrev;
};

struct TParametroDemo {
    int ID = 0;
    QString Titulo;
    QString Abrev;
    int Unidade = 0; // 0: no unit
    QString Formato; // format code byte as two hex digits
    QStringList Categorias;
    bool Grafico = false;
    double LimiteInferior = 0, LimiteSuperior = 0;
    QJsonObject Sinal; // the simulator's signal, as written there
};

struct TFalhaSaeDemo {
    QString Codigo; // "P0123"
    QString Titulo;
};

struct TInfoDemo {
    int ID = 0;
    QString Titulo;
    int Opcao1 = 0, Opcao2 = 0;
};

// A device message (MSG_USUARIO ids): its text and the buttons it offers, if any.
struct TMensagemDemo {
    int Mensagem = 0;
    QList<int> Botoes;
};

// What the device does when a typed value is refused: names the problem, then refuses the
// adjustment with this frame (F4..FC).
struct TRecusaDemo {
    TMensagemDemo Mensagem;
    QString Frame;
};

// The data request of an adjustment whose catalogue row asks for typed data: the prompt, the
// number of characters, and the choices a vehicle may make of what it accepts (an "aceitas"
// list or a "de"/"ate" range, as the simulator reads them) and of how it refuses the rest.
struct TEntradaDemo {
    int Texto = 0;
    int Quantidade = 0;
    std::vector<QJsonObject> Criterios;
    std::vector<TRecusaDemo> Recusas;
};

// An actuator test or an adjustment with its command texts and the device dialogue.
struct TAcaoDemo {
    int ID = 0;
    QString Titulo;
    QString Abrev;
    QStringList Categorias;
    QStringList Comandos; // on, off, add
    QList<int> Parametros;
    int IniciaExecutando = 0;
    int EsperaCmdSaida = 0;
    int EntradaDados = 0;
    std::optional<TEntradaDemo> Entrada; // present exactly when EntradaDados is 1 or 2
    // The simulator's phases, as written there; with Entrada, "inicia" is what follows an
    // accepted value.
    QJsonObject Fases;
};

struct TAdaptadorDemo {
    int ID = 0;
    QString Nome;
    QString Arquivo;
    QString ProgV3;
    QString ProgMA;
};

struct TParAdaptadoresDemo {
    int ID = 0;
    int Adaptador1 = 0, Adaptador2 = 0;
};

// A model the second catalogue version adds to an existing make's model group, with new
// systems of the given categories.
struct TModeloNovoDemo {
    QString Montadora, Grupo, Nome;
    QStringList Siglas;
};

// What the second catalogue version changes (versao2.json): the creation record, the texts of
// some SAE codes, a new model with its systems, and packages revised without a catalogue change.
struct TVersao2Demo {
    QString DataCriacao;
    std::vector<TFalhaSaeDemo> FalhasSae;
    TModeloNovoDemo ModeloNovo;
    QList<int> PacotesRevisados;
};

struct TTextosDemo {
    std::vector<TMontadoraDemo> Montadoras;
    std::vector<TCategoriaDemo> Categorias;
    QStringList Defeitos;
    QStringList SistemasLeves, SistemasPesados; // category codes, one per system of a make
    std::vector<TFalhaSaeDemo> FalhasSae;
    std::vector<TIdTexto> Unidades;
    std::vector<TStatusParametroDemo> StatusParametros;
    std::vector<TParametroDemo> Parametros;
    std::vector<TIdTexto> MsgUsuario, StatusFalha, MsgAdicFalhas, OpcoesInfo;
    // Device messages a vehicle may send some time into the diagnosis.
    std::vector<TMensagemDemo> AvisosDiagnostico;
    std::vector<TInfoDemo> Infos;
    QString DataCriacao;
    std::vector<TAcaoDemo> Atuadores, Ajustes;
    std::vector<TAdaptadorDemo> Adaptadores;
    std::vector<TParAdaptadoresDemo> Pares;
    QStringList Locais;
    TVersao2Demo Versao2;

    const TCategoriaDemo& Categoria(const QString& sigla) const;
};

// Reads the texts folder; throws Falha naming the file and the problem.
TTextosDemo LeTextosDemo(const QString& pasta);

} // namespace travenix
