#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>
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
    QJsonObject Fases; // the simulator's phases, as written there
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
    std::vector<TInfoDemo> Infos;
    QString DataCriacao;
    std::vector<TAcaoDemo> Atuadores, Ajustes;
    std::vector<TAdaptadorDemo> Adaptadores;
    std::vector<TParAdaptadoresDemo> Pares;
    QStringList Locais;

    const TCategoriaDemo& Categoria(const QString& sigla) const;
};

// Reads the texts folder; throws Falha naming the file and the problem.
TTextosDemo LeTextosDemo(const QString& pasta);

} // namespace travenix
