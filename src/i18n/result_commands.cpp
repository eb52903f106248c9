#include "i18n/result_commands.hpp"

#include <array>

#include "i18n/catalogue.hpp"

namespace zetra {

namespace {

// Copy as LaTeX, Save as PDF…, Print…, Save as HTML…, by language index.
constexpr std::array<std::array<std::string_view, 4>, mg_language_number> labels{{
    {"Kopírovat jako LaTeX", "Uložit jako PDF…", "Tisk…", "Uložit jako HTML…"},
    {"Copy as LaTeX", "Save as PDF…", "Print…", "Save as HTML…"},
    {"Копировать как LaTeX", "Сохранить как PDF…", "Печать…", "Сохранить как HTML…"},
    {"Als LaTeX kopieren", "Als PDF speichern…", "Drucken…", "Als HTML speichern…"},
    {"Copier en LaTeX", "Enregistrer en PDF…", "Imprimer…", "Enregistrer en HTML…"},
    {"Copiar como LaTeX", "Guardar como PDF…", "Imprimir…", "Guardar como HTML…"},
    {"Copiar como LaTeX", "Salvar como PDF…", "Imprimir…", "Salvar como HTML…"},
    {"Kopiér som LaTeX", "Gem som PDF…", "Udskriv…", "Gem som HTML…"},
    {"Kopiëren als LaTeX", "Opslaan als PDF…", "Afdrukken…", "Opslaan als HTML…"},
    {"Copia come LaTeX", "Salva come PDF…", "Stampa…", "Salva come HTML…"},
    {"Kopioi LaTeX-muodossa", "Tallenna PDF-tiedostona…", "Tulosta…", "Tallenna HTML-tiedostona…"},
    {"Αντιγραφή ως LaTeX", "Αποθήκευση ως PDF…", "Εκτύπωση…", "Αποθήκευση ως HTML…"},
    {"LaTeX olarak kopyala", "PDF olarak kaydet…", "Yazdır…", "HTML olarak kaydet…"},
    {"LaTeX としてコピー", "PDF として保存…", "印刷…", "HTML として保存…"},
    {"LaTeX로 복사", "PDF로 저장…", "인쇄…", "HTML로 저장…"},
    {"Kopier som LaTeX", "Lagre som PDF…", "Skriv ut…", "Lagre som HTML…"},
    {"Kopiera som LaTeX", "Spara som PDF…", "Skriv ut…", "Spara som HTML…"},
    {"复制为 LaTeX", "另存为 PDF…", "打印…", "另存为 HTML…"},
}};

constexpr std::array<std::string_view, mg_language_number> save_failed{
    "Soubor se nepodařilo uložit.",
    "The file could not be saved.",
    "Не удалось сохранить файл.",
    "Die Datei konnte nicht gespeichert werden.",
    "Le fichier n'a pas pu être enregistré.",
    "No se pudo guardar el archivo.",
    "Não foi possível salvar o arquivo.",
    "Filen kunne ikke gemmes.",
    "Het bestand kon niet worden opgeslagen.",
    "Impossibile salvare il file.",
    "Tiedostoa ei voitu tallentaa.",
    "Δεν ήταν δυνατή η αποθήκευση του αρχείου.",
    "Dosya kaydedilemedi.",
    "ファイルを保存できませんでした。",
    "파일을 저장할 수 없습니다.",
    "Filen kunne ikke lagres.",
    "Filen kunde inte sparas.",
    "无法保存文件。",
};

}  // namespace

std::string_view result_save_failed(int language) {
  if (language < 0 || language >= mg_language_number) language = 1;
  return save_failed[static_cast<std::size_t>(language)];
}

std::string_view result_command_label(int language, result_command command) {
  if (language < 0 || language >= mg_language_number) language = 1;
  if (command == result_command::copy) return message(language, msg::copy);
  return labels[static_cast<std::size_t>(language)][static_cast<std::size_t>(command) - 1];
}

}  // namespace zetra
