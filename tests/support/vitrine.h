#pragma once

// What the picture programs ("vitrines") share: their command line OUT_DIR WIDTH HEIGHT, the
// pictures' names and the wait for painting before one, and a throwaway base folder set up as
// the program has it. Header-only: each program links only what it uses of it.
#include "context/program_context.h"
#include "settings/conf_locais.h"
#include "settings/json_ini.h"
#include "support/espera_eventos.h"
#include "ui/images/dm_images.h"

#include <QTemporaryDir>
#include <QWidget>
#include <cstdlib>
#include <memory>
#include <optional>

namespace travenix::teste {

// The folder for the pictures and the window size asked on the command line.
struct TPedidoVitrine {
    QString Pasta;
    int Largura = 0;
    int Altura = 0;

    // Nothing when the arguments are missing.
    static std::optional<TPedidoVitrine> Le(int argc, char** argv) {
        if (argc < 4)
            return std::nullopt;
        return TPedidoVitrine{QString::fromLocal8Bit(argv[1]), std::atoi(argv[2]),
                              std::atoi(argv[3])};
    }
    QString Tamanho() const { return QStringLiteral("%1x%2").arg(Largura).arg(Altura); }
    // OUT_DIR/NAME_WIDTHxHEIGHT.png: the pictures of every size side by side in one folder.
    QString Arquivo(const QString& nome) const {
        return QStringLiteral("%1/%2_%3.png").arg(Pasta, nome, Tamanho());
    }
};

// The widget as it is after the given wait for painting (a blinking line is caught with none).
inline void FotoVitrine(QWidget& tela, const QString& arquivo, int esperaMs = 300) {
    ProcessaEventos(esperaMs);
    tela.grab().save(arquivo);
}

// A throwaway base folder with the local settings and the images, undone at the end.
class TBaseVitrine {
public:
    TBaseVitrine() {
        Contexto().PastaBase = FPasta.path() + u'/';
        DefineConfLocais(std::make_unique<TClass_JsonIni>());
        CriaDmImages();
    }
    ~TBaseVitrine() {
        LiberaDmImages();
        DefineConfLocais(nullptr);
    }
    TBaseVitrine(const TBaseVitrine&) = delete;
    TBaseVitrine& operator=(const TBaseVitrine&) = delete;

    QString Pasta() const { return FPasta.path(); }
    QString Caminho(const QString& nome) const { return FPasta.filePath(nome); }

private:
    QTemporaryDir FPasta;
};

} // namespace travenix::teste
