#pragma once
// What the web view may do: pages shown in installer screens run no script.

class wxWebView;

void TurnOffScripts(wxWebView& webView);
