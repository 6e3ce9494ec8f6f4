// A reporter that keeps every message, so a test can check what the user would have seen.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "table/reporter.h"

namespace esp::test {

class RecordingReporter : public Reporter {
public:
    struct Entry {
        enum class Kind { Fail, Inform, Confirm } kind;
        Message id;
        std::u16string text;  // the whole text the user would see
        std::u16string title;
    };

    void fail(Message message, const Detail& detail = {}) override
    {
        entries.push_back({Entry::Kind::Fail, message, messageText(message, detail), {}});
    }
    void inform(Message message, const Detail& detail = {}, std::u16string_view title = {}) override
    {
        entries.push_back(
            {Entry::Kind::Inform, message, messageText(message, detail), std::u16string(title)});
    }
    bool confirm(Message question, std::u16string_view title = {}) override
    {
        entries.push_back({Entry::Kind::Confirm, question, messageText(question), std::u16string(title)});
        return answer;
    }
    void keepResponsive() override
    {
        ++responsiveCalls;
        if (onResponsive) {
            onResponsive();
        }
    }

    bool hasFailure() const
    {
        for (const Entry& e : entries) {
            if (e.kind == Entry::Kind::Fail) {
                return true;
            }
        }
        return false;
    }
    bool has(Message id) const
    {
        for (const Entry& e : entries) {
            if (e.id == id) {
                return true;
            }
        }
        return false;
    }

    std::vector<Entry> entries;
    bool answer = false;  // what confirm() answers
    int responsiveCalls = 0;
    std::function<void()> onResponsive;  // lets a test press "cancel" mid-loop
};

}  // namespace esp::test
