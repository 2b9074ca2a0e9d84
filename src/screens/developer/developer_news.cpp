#include "screens/developer/developer_news.h"

#include <string>

#include "screens/developer/developer_form.h"

TF_NEWS::TF_NEWS() : TForm("F_NEWS") {
    MakeDeveloperWindow(*this);
    LB1.Name = "LB1";
    LB1.Place(this, 8, 8, 784, 584);
    // Keys go to the form, so Escape closes it; the list scrolls with the wheel and its bar.
    OnActivate = [this] { SetActiveControl(nullptr); };
}

void TF_NEWS::AddLine(std::string_view line) {
    LB1.Items.emplace_back(line);
    if (Visible()) Invalidate();
}
