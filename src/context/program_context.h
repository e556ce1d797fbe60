#pragma once

#include <QString>

namespace travenix {

// Program-wide values, filled once by the start sequence and only read afterwards.
// Folders always end with "/".
struct TContextoPrograma {
    QString Idioma = QStringLiteral("PT");
    float FatorEscala = 1.0f;
    int LarguraTela = 360;
    int AlturaTela = 640;
    float AlturaUtil = 640 - 200;
    float MargemUtil = 200;
    bool InternetDisponivel = false;
    bool ModoTeste = false;
    bool EdicaoParceiro = false;
    bool DebugTotal = false;
    bool DebugAtivo = false;

    QString PastaBase;
    QString PastaLogs;
    QString PastaDados;
    QString PastaScriptsTeste; // empty outside test mode
    QString PastaZips;
    QString PastaAutoUpdate;
    QString PastaComum;

    QString EnderecoCatalogo;  // file server folder of packages and catalogue files
    QString EnderecoProgramas; // file server folder of program versions
};

// The one program-wide context.
TContextoPrograma& Contexto();

inline const QString ArquivoMarcadorDebug = QStringLiteral("travenix_debug_all.txt");
inline const QString ArquivoMarcadorParceiro = QStringLiteral("velmora.oem");
inline const QString PastaModoTeste = QStringLiteral("homolog");

// The base folder: TRAVENIX_BASE_DIR when set, otherwise the GUID folder in the documents folder.
QString CalculaPastaBase();
// The common folder: TRAVENIX_COMMON_DIR when set, otherwise "Travenix" in the shared data folder.
QString CalculaPastaComum();
// The file server host: TRAVENIX_FILE_SERVER when set, otherwise the maker's server.
QString ServidorArquivos();
// A server host: the environment variable when set, otherwise padrao; without a trailing "/".
QString HostServidor(const char* variavel, const QString& padrao);

// Base and logs folders, test mode, data and test-script folders and the two server addresses.
void CalculaPastasPrincipais(TContextoPrograma& ctx);
// Common, zips and autoupdate folders (after the main ones).
void CalculaPastasComplementares(TContextoPrograma& ctx);
// Creates the missing folders in the order autoupdate, data, zips, logs, base.
// Throws Falha naming the folder that could not be created.
void CriaPastas(const TContextoPrograma& ctx);
// Sets EdicaoParceiro from the partner marker file in the base folder.
void VerificaEdicaoParceiro(TContextoPrograma& ctx);

// Scale factor for a screen of the given size; above 5000 pixels wide the previous one stays.
float CalculaEscala(int largura, int altura, float fatorAnterior);
// Fills the screen size, FatorEscala, AlturaUtil and MargemUtil.
void CalculaEscala(TContextoPrograma& ctx, int larguraTela, int alturaTela);
// True when the screen is wider than high.
bool Landscape(const TContextoPrograma& ctx = Contexto());

} // namespace travenix
