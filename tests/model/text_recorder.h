// A model view that records the developer texts it is sent and registers itself for its lifetime.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/model_view.h"

class TextRecorder : public ModelView {
public:
    TextRecorder() { SetModelView(this); }
    ~TextRecorder() override { SetModelView(nullptr); }
    TextRecorder(const TextRecorder&) = delete;
    TextRecorder& operator=(const TextRecorder&) = delete;

    void GroupNews(std::string_view line) override { News.emplace_back(line); }
    void MigrationReport(std::string_view line) override { Report.emplace_back(line); }
    void CargoDiagnostic(std::string_view text) override { Cargo.emplace_back(text); }

    std::vector<std::string> News, Report, Cargo;
};
