#pragma once

#include <QByteArrayView>
#include <array>
#include <string>

// The seven number texts of one record, places 1..5 front and 6..7 back
// (index 0..6), and the whole numbers they read as. The record is split at
// "+" into a front and a back part; the front part's pieces 0..4 (split at
// single blanks) are places 1..5, the back part's pieces 1 and 2 places 6
// and 7 (piece 0 is the empty text before the blank after "+"). A missing
// piece is an empty text; a text that is not a number reads as 0.
struct TicketNumbers
{
    std::array<QByteArrayView, 7> text{};
    std::array<int, 7> value{};
    // The record already reads as its survivor text (a ticket text).
    bool asSurvivor = false;

    // The five front numbers as the record lists them.
    const int *front() const { return value.data(); }
};

TicketNumbers splitRecord(QByteArrayView record);
// The same into `numbers`, every field replaced: a run over many records
// keeps one object and spares clearing it for each.
void splitRecord(QByteArrayView record, TicketNumbers &numbers);

// The number a text reads as, rounded to a whole number.
int ticketNumber(QByteArrayView text);

// The text a filter run writes back for a survivor: places 1..5 joined by
// single blanks, " + ", place 6, a blank, place 7. A ticket text comes out
// unchanged; a record without back part gains " + " and a blank.
void survivorText(const TicketNumbers &numbers, std::string &out);
