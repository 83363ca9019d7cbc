/*
 * Keeps records_ and comments_ the same length, so record r and its comment both sit at index r -
 * 1, and every change touches both.
 */
#include "records/record_table.h"

namespace lt {

// unreadFile is left as it is.
void RecordTable::clear() {
    records_.clear();
    comments_.clear();
    DataFileComments.clear();
}

void RecordTable::reserve(std::size_t count) {
    records_.reserve(count);
    comments_.reserve(count);
}

void RecordTable::addAtEnd(CamRecord record, std::string comment) {
    records_.push_back(std::move(record));
    comments_.push_back(std::move(comment));
}

void RecordTable::insertAtTop(std::span<const CamRecord> newRecords) {
    records_.insert(records_.begin(), newRecords.begin(), newRecords.end());
    comments_.insert(comments_.begin(), newRecords.size(), std::string{});
}

// Each record after r takes the number one lower.
void RecordTable::remove(int r) {
    records_.erase(records_.begin() + (r - 1));
    comments_.erase(comments_.begin() + (r - 1));
}

} // namespace lt
