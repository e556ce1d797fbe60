#pragma once

#include <QList>
#include <QString>

namespace travenix {

// The two lists of the parameters tab: with visual-graph limits and plain.
enum class TListaParam { lpCVG, lpSVG };

// How a line is marked. A line ticked by itself and lines ticked by a "Todos" switch are told
// apart by their text colour.
enum class TMarcaLinha { mlDesmarcada, mlMarcada, mlMarcadaTodos };

// One parameter line: the parameter's ID is its tag.
struct TLinhaParametro {
    quint32 ID = 0;
    QString Texto;
    bool operator==(const TLinhaParametro&) const = default;
};

// Where a list's container goes across the frame: shown or not, its left edge and its width,
// as fractions of the frame's width.
struct TPosicaoLista {
    bool Visivel = false;
    double Esquerda = 0;
    double Largura = 0;
    bool operator==(const TPosicaoLista&) const = default;
};

struct TDisposicaoListas {
    TPosicaoLista CVG;
    TPosicaoLista SVG;
    bool operator==(const TDisposicaoListas&) const = default;
};

// What the parameter list frame's logic needs from its widget. Keys are dictionary keys; the
// dialogs do not block.
class TVistaParamLista {
public:
    virtual ~TVistaParamLista() = default;

    // Replaces the list's lines, all unmarked with black text, scrolled to the top.
    virtual void PreencheLista(TListaParam lista, const QList<TLinhaParametro>& linhas) = 0;
    virtual void Disposicao(const TDisposicaoListas& disposicao) = 0;
    virtual void MarcaLinha(TListaParam lista, quint32 id, TMarcaLinha marca) = 0;
    // Sets the list's "Todos" switch without it reporting back.
    virtual void SwitchTodos(TListaParam lista, bool ligado) = 0;
    virtual void Mensagem(const QString& titulo, const QString& chave) = 0;
};

} // namespace travenix
