#pragma once

#include <QString>
#include <functional>

namespace travenix {

// Replaces a per-user install folder by a new one in one step, with folders beside it on the
// same filesystem so each move is a rename:
//   Nova()     the new version, unpacked before the swap;
//   Antiga()   the old version while the new one has not been confirmed;
//   Descarte() the old version being deleted after the confirmation.
// A swap cut short (the updater killed) is repaired by Recupera on the next run: the old
// version comes back unless the new one had been confirmed.
class TTrocaInstalacao {
public:
    explicit TTrocaInstalacao(const QString& raiz);

    QString Raiz() const { return FRaiz; }
    QString Nova() const { return FRaiz + QStringLiteral(".novo"); }
    QString Antiga() const { return FRaiz + QStringLiteral(".antigo"); }
    QString Descarte() const { return FRaiz + QStringLiteral(".descartar"); }

    // Puts back what a cut-short run left: an unconfirmed swap is undone and leftovers of the
    // other folders are deleted. True when the old version had to be put back.
    bool Recupera();
    // The old root aside, the new one into place. Raises Falha, with the old root in place,
    // when either move fails.
    void Troca();
    // Undoes Troca: the new root goes, the old one comes back. Raises Falha.
    void Desfaz();
    // The new version started: the old one is deleted.
    void Confirma();

    // Runs between the two moves of Troca (tests cut the updater there).
    void SetEntreMovimentos(std::function<void()> acao) { FEntreMovimentos = std::move(acao); }

private:
    QString FRaiz;
    std::function<void()> FEntreMovimentos;
};

// Renames origem to destino (a folder), raising Falha when it cannot.
void RenomeiaPasta(const QString& origem, const QString& destino);

} // namespace travenix
