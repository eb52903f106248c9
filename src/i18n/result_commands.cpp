/*
 * Gives the menu labels and the save-failure text of the result view from one constant table,
 * apart from the Copy label, which comes from the message catalogue. Both functions first map the
 * language index to a valid row, so the table and the catalogue fall back to the same language.
 */
#include "i18n/result_commands.hpp"

#include <array>
#include <cstddef>

#include "i18n/catalogue.hpp"

namespace zetra {

namespace {

// One block per language, in the order of the language records: Copy as LaTeX, Save as PDF…,
// Print…, Save as HTML…, and what the view says when a file could not be saved.
struct block {
  std::string_view code;
  // Holds the commands after copy, in result_command order, so each sits one place below its
  // enumerator's value.
  std::array<std::string_view, 4> labels;
  std::string_view save_failed;
};
constexpr std::array<block, mg_language_number> blocks{{
    {"cs",
     {"Kopírovat jako LaTeX", "Uložit jako PDF…", "Tisk…", "Uložit jako HTML…"},
     "Soubor se nepodařilo uložit."},
    {"en",
     {"Copy as LaTeX", "Save as PDF…", "Print…", "Save as HTML…"},
     "The file could not be saved."},
    {"ru",
     {"Копировать как LaTeX", "Сохранить как PDF…", "Печать…", "Сохранить как HTML…"},
     "Не удалось сохранить файл."},
    {"de",
     {"Als LaTeX kopieren", "Als PDF speichern…", "Drucken…", "Als HTML speichern…"},
     "Die Datei konnte nicht gespeichert werden."},
    {"fr",
     {"Copier en LaTeX", "Enregistrer en PDF…", "Imprimer…", "Enregistrer en HTML…"},
     "Le fichier n'a pas pu être enregistré."},
    {"es",
     {"Copiar como LaTeX", "Guardar como PDF…", "Imprimir…", "Guardar como HTML…"},
     "No se pudo guardar el archivo."},
    {"pt",
     {"Copiar como LaTeX", "Salvar como PDF…", "Imprimir…", "Salvar como HTML…"},
     "Não foi possível salvar o arquivo."},
    {"da",
     {"Kopiér som LaTeX", "Gem som PDF…", "Udskriv…", "Gem som HTML…"},
     "Filen kunne ikke gemmes."},
    {"nl",
     {"Kopiëren als LaTeX", "Opslaan als PDF…", "Afdrukken…", "Opslaan als HTML…"},
     "Het bestand kon niet worden opgeslagen."},
    {"it",
     {"Copia come LaTeX", "Salva come PDF…", "Stampa…", "Salva come HTML…"},
     "Impossibile salvare il file."},
    {"fi",
     {"Kopioi LaTeX-muodossa", "Tallenna PDF-tiedostona…", "Tulosta…", "Tallenna HTML-tiedostona…"},
     "Tiedostoa ei voitu tallentaa."},
    {"el",
     {"Αντιγραφή ως LaTeX", "Αποθήκευση ως PDF…", "Εκτύπωση…", "Αποθήκευση ως HTML…"},
     "Δεν ήταν δυνατή η αποθήκευση του αρχείου."},
    {"tr",
     {"LaTeX olarak kopyala", "PDF olarak kaydet…", "Yazdır…", "HTML olarak kaydet…"},
     "Dosya kaydedilemedi."},
    {"ja",
     {"LaTeX としてコピー", "PDF として保存…", "印刷…", "HTML として保存…"},
     "ファイルを保存できませんでした。"},
    {"ko", {"LaTeX로 복사", "PDF로 저장…", "인쇄…", "HTML로 저장…"}, "파일을 저장할 수 없습니다."},
    {"no",
     {"Kopier som LaTeX", "Lagre som PDF…", "Skriv ut…", "Lagre som HTML…"},
     "Filen kunne ikke lagres."},
    {"sv",
     {"Kopiera som LaTeX", "Spara som PDF…", "Skriv ut…", "Spara som HTML…"},
     "Filen kunde inte sparas."},
    {"zh", {"复制为 LaTeX", "另存为 PDF…", "打印…", "另存为 HTML…"}, "无法保存文件。"},
}};
// The check needs only size() and a code member, so it accepts this struct as well as text_block.
// It does not look at the labels or save_failed.
static_assert(one_block_per_language(blocks), "one block of result commands per language");

}  // namespace

std::string_view result_save_failed(int language) {
  return blocks[language_row(language)].save_failed;
}

std::string_view result_command_label(int language, result_command command) {
  const std::size_t row = language_row(language);
  // message gives an empty text for an index out of range, so it gets the mapped row: language 40
  // becomes row 1 and Copy reads in English like the other commands.
  if (command == result_command::copy) return message(static_cast<int>(row), msg::copy);
  // Copy has returned by now, so the subtraction stays at zero or above: copy_latex is 1 and reads
  // label 0, save_html is 4 and reads label 3.
  return blocks[row].labels[static_cast<std::size_t>(command) - 1];
}

}  // namespace zetra
