#ifndef VORBIX_TESTS_DICTIONARY_INDEX_SCAN_ANSWERS_H_
#define VORBIX_TESTS_DICTIONARY_INDEX_SCAN_ANSWERS_H_

#include <cstddef>
#include <string>
#include <vector>

namespace vorbix::testing {

// Asks each of `texts` of the lists "english" and "turkish" in the current
// folder, whose bytes are `english` and `turkish`, with buffers of
// `buffer_size`: of one WordIndex, every text in turn; of the one-word lookup
// through the kept places; and of the scan. Each answer must be the scan's,
// and the scan's the reference's. Fails fatally at the first that differs,
// naming `context` and the text.
void ExpectAnswersAsTheScan(const std::string& english, const std::string& turkish,
                            const std::vector<std::string>& texts, std::size_t buffer_size,
                            const std::string& context);

}  // namespace vorbix::testing

#endif  // VORBIX_TESTS_DICTIONARY_INDEX_SCAN_ANSWERS_H_
